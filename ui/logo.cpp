/*
 * Finds the logo file, decodes it once and shows it scaled to the width of the actions bar.
 * make_logo_label picks the path and tries to open a BaseLogo; LogoLabel then owns that decoded
 * image and asks it for a fresh copy whenever the computed size changes, so quality does not
 * degrade over repeated resizes. Two pieces of static state steer this: the folder override and
 * the flag set by init_image_library, which must run before the label is made. Built without zimg,
 * open returns null and the label shows the file as it is.
 */
#include "ui/logo.h"

#include "ui/ui_testing.h"

#ifdef QUARNELLE_HAVE_ZIMG
#include <zimg.h>
#endif

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace quarnelle::ui {
namespace {

QString& folder_override() {
    static QString folder;
    return folder;
}

bool& library_available() {
    static bool available = false;
    return available;
}

}  // namespace

QString resource_folder() {
    // Looked up anew on each call, so a changed override takes effect at the next lookup.
    if (!folder_override().isEmpty()) return folder_override();
    QString dir = QCoreApplication::applicationDirPath();
#if defined(Q_OS_MACOS)
    // An app bundle keeps its data in Contents/Resources.
    QDir resources(dir + "/../Resources");
    if (resources.exists()) return resources.absolutePath();
#elif defined(Q_OS_UNIX)
    // Installed, <prefix>/bin/quarnelle finds its data in <prefix>/share/quarnelle.
    QDir installed(dir + "/../share/quarnelle");
    if (installed.exists()) return installed.absolutePath();
#endif
    return QDir(dir).absolutePath();
}

void set_resource_folder(const QString& folder) { folder_override() = folder; }

// An absolute name comes back unchanged, because QDir::filePath does not prefix it.
QString resource_path(const QString& rel_name) { return QDir(resource_folder()).filePath(rel_name); }

std::optional<QString> find_logo_path() {
    // The last two names differ only in case, which matters on a case-sensitive file system.
    for (const char* name : {"QVR.png", "mossGlint.png", "mossglint.png"}) {
        QString path = resource_path(name);
        if (QFileInfo(path).isFile()) return path;  // follows links; a folder does not count
    }
    return std::nullopt;
}

// Until this has run the flag is false and BaseLogo::open returns null; a label made earlier stays
// at the file's own size for good. Built without zimg, the flag keeps its initial false.
bool init_image_library() {
#ifdef QUARNELLE_HAVE_ZIMG
    // zimg needs no set-up; a library of an older interface than the one built against is not used.
    library_available() = zimg_get_api_version(nullptr, nullptr) >= ZIMG_API_VERSION;
#endif
    return library_available();
}

bool image_library_available() { return library_available(); }

// Both sides of `base` must be positive, as each is a divisor. In a bar 700 wide the width limit
// is 340: a 184×92 logo is bound by height (scale 0.5) and becomes 92×46, a 1360×92 one by width
// (scale 0.25) and becomes 340×23.
QSize logo_size(int bar_width, QSize base) {
    const int w_a = std::max(1, bar_width);
    const double max_w = std::max(160, std::min(420, w_a - 360));
    const double w = base.width();
    const double h = base.height();
    const double s = std::min(46.0 / h, max_w / w);
    // Truncation could take the short side of a very elongated logo to 0, which resized() would
    // refuse, hence the floor of 1.
    return {std::max(1, static_cast<int>(std::trunc(w * s))), std::max(1, static_cast<int>(std::trunc(h * s)))};
}

#ifdef QUARNELLE_HAVE_ZIMG

namespace {

// zimg reads and writes planes whose rows start on 64-byte boundaries (its widest vector unit).
constexpr std::size_t kPlaneAlignment = 64;

// One channel of an image, row by row, each row aligned for zimg.
class Plane {
public:
    // Rounds the row length up to a multiple of 64, so a width of 100 gives a stride of 128. The
    // extra 64 bytes leave room to move the start to an aligned address.
    Plane(int width, int height)
        : stride_((static_cast<std::size_t>(width) + kPlaneAlignment - 1) / kPlaneAlignment * kPlaneAlignment),
          bytes_(stride_ * static_cast<std::size_t>(height) + kPlaneAlignment) {}
    std::uint8_t* row(int y) { return data() + stride_ * static_cast<std::size_t>(y); }
    // The aligned start is worked out on each call, not stored: copying a Plane gives its vector
    // another buffer, where a saved pointer would still refer to the old one.
    std::uint8_t* data() {
        void* start = bytes_.data();
        std::size_t room = bytes_.size();
        return static_cast<std::uint8_t*>(std::align(kPlaneAlignment, 1, start, room));
    }
    std::ptrdiff_t stride() const { return static_cast<std::ptrdiff_t>(stride_); }

private:
    std::size_t stride_;
    std::vector<std::uint8_t> bytes_;
};

// Source and destination differ only in size, so the graph resizes without converting colours. The
// defaults come first because they set the version and the fields not assigned here.
zimg_image_format rgba_format(QSize size) {
    zimg_image_format format;
    zimg_image_format_default(&format, ZIMG_API_VERSION);
    format.width = static_cast<unsigned>(size.width());
    format.height = static_cast<unsigned>(size.height());
    format.pixel_type = ZIMG_PIXEL_BYTE;
    format.color_family = ZIMG_COLOR_RGB;
    format.matrix_coefficients = ZIMG_MATRIX_RGB;
    format.pixel_range = ZIMG_RANGE_FULL;
    format.alpha = ZIMG_ALPHA_STRAIGHT;  // zimg weights the colours by their alpha while it filters
    return format;
}

}  // namespace

struct BaseLogo::Impl {
    QImage image;  // RGBA8888, straight alpha
};

std::unique_ptr<BaseLogo> BaseLogo::open(const QString& path) {
    if (!image_library_available()) return nullptr;
    // Decoded now, so that a broken file fails here and not at the first placement.
    QImage decoded(path);
    if (decoded.isNull()) return nullptr;
    std::unique_ptr<BaseLogo> logo(new BaseLogo);
    logo->impl_ = std::make_unique<Impl>();
    // Fixes the layout at four bytes per pixel in the order R, G, B, A, which resized() relies on
    // when it splits the channels.
    logo->impl_->image = decoded.convertToFormat(QImage::Format_RGBA8888);
    return logo;
}

QSize BaseLogo::size() const { return impl_->image.size(); }

QImage BaseLogo::resized(QSize target) const {
    const QImage& base = impl_->image;
    // A negative side would become a huge size_t in Plane.
    if (target.isEmpty()) return {};
    std::vector<Plane> from(4, Plane(base.width(), base.height()));
    std::vector<Plane> to(4, Plane(target.width(), target.height()));
    // zimg works on separate planes, so byte c of each interleaved pixel goes to plane c; the loop
    // at the end puts them back together.
    for (int y = 0; y < base.height(); ++y) {
        const uchar* pixel = base.constScanLine(y);
        for (int x = 0; x < base.width(); ++x, pixel += 4) {
            for (int c = 0; c < 4; ++c) from[c].row(y)[x] = pixel[c];
        }
    }

    const zimg_image_format source = rgba_format(base.size());
    const zimg_image_format destination = rgba_format(target);
    zimg_graph_builder_params params;
    zimg_graph_builder_params_default(&params, ZIMG_API_VERSION);
    params.resample_filter = ZIMG_RESIZE_LANCZOS;
    params.filter_param_a = 3;  // taps
    std::unique_ptr<zimg_filter_graph, decltype(&zimg_filter_graph_free)> graph(
        zimg_filter_graph_build(&source, &destination, &params), &zimg_filter_graph_free);
    if (!graph) return {};
    std::size_t tmp_size = 0;
    if (zimg_filter_graph_get_tmp_size(graph.get(), &tmp_size) != ZIMG_ERROR_SUCCESS) return {};
    // A Plane of one row gives the scratch memory the same 64-byte alignment.
    Plane tmp(static_cast<int>(tmp_size), 1);

    zimg_image_buffer_const in;
    in.version = ZIMG_API_VERSION;
    zimg_image_buffer out;
    out.version = ZIMG_API_VERSION;
    for (int c = 0; c < 4; ++c) {
        // ZIMG_BUFFER_MAX says that the whole plane is in memory, not a circular buffer of a few
        // rows.
        in.plane[c] = {from[c].data(), from[c].stride(), ZIMG_BUFFER_MAX};
        out.plane[c] = {to[c].data(), to[c].stride(), ZIMG_BUFFER_MAX};
    }
    if (zimg_filter_graph_process(graph.get(), &in, &out, tmp.data(), nullptr, nullptr, nullptr, nullptr) !=
        ZIMG_ERROR_SUCCESS) {
        return {};
    }

    QImage scaled(target, QImage::Format_RGBA8888);
    for (int y = 0; y < target.height(); ++y) {
        uchar* pixel = scaled.scanLine(y);
        for (int x = 0; x < target.width(); ++x, pixel += 4) {
            for (int c = 0; c < 4; ++c) pixel[c] = to[c].row(y)[x];
        }
    }
    return scaled;
}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
BaseLogo::~BaseLogo() = default;

#else

struct BaseLogo::Impl {};
std::unique_ptr<BaseLogo> BaseLogo::open(const QString&) { return nullptr; }
QSize BaseLogo::size() const { return {}; }
QImage BaseLogo::resized(QSize) const { return {}; }
BaseLogo::~BaseLogo() = default;

#endif

LogoLabel::LogoLabel(QWidget* bar, std::unique_ptr<BaseLogo> base, const QString& path)
    : QLabel(bar), bar_(bar), base_(std::move(base)) {
    setObjectName("logo");
    setAlignment(Qt::AlignCenter);
    if (!base_) {
        setPixmap(QPixmap(path));
        return;
    }
    // The bar's layout gives the label its width; the scaled logo never asks for more.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setMinimumWidth(1);
    place();
}

LogoLabel::~LogoLabel() = default;

void LogoLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    place();
}

void LogoLabel::place() {
    if (!base_) return;
    // The bar's width counts, not the label's own, which is a result of the layout.
    const QSize size = logo_size(bar_->width(), base_->size());
    // Skips needless scaling, for instance between bars 780 and 900 wide, where the limit is 420
    // for both. The initial shown_ is an invalid size, so the first call gets past this.
    if (size == shown_) return;
    QImage scaled = base_->resized(size);
    if (scaled.isNull()) return;
    setPixmap(QPixmap::fromImage(scaled));
    setMinimumHeight(scaled.height());
    // Recorded only after success, so that the next resize tries a failed size again.
    shown_ = size;
}

LogoLabel* make_logo_label(QWidget* bar) {
    std::optional<QString> path = find_logo_path();
    if (!path) return nullptr;
    std::unique_ptr<BaseLogo> base = image_library_available() ? BaseLogo::open(*path) : nullptr;
    // Without a base the file is decoded here as a test, so no label is made for one Qt cannot
    // read.
    if (!base && QPixmap(*path).isNull()) return nullptr;
    // The bar becomes the label's Qt parent and deletes it.
    return new LogoLabel(bar, std::move(base), *path);
}

}  // namespace quarnelle::ui
