// glib, under libvips, names a struct member "signals", which Qt defines as a keyword: it comes first.
#ifdef QUARNELLE_HAVE_VIPS
#include <vips/vips.h>
#endif

#include "ui/logo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

namespace quarnelle::ui {
namespace {

// Built on first use, so it can be read or set at any point of the start-up.
QString& folder_override() {
    static QString folder;
    return folder;
}

// Stays false in a build without libvips, where no code sets it; everything else here asks this
// flag before it touches the library.
bool& library_available() {
    static bool available = false;
    return available;
}

}  // namespace

// An override wins and is returned as given, without a check that it exists. Otherwise the
// installed layout is tried, and the executable's own folder is the fallback, as for a program run
// from its build folder. The disk is asked again at each call.
QString resource_folder() {
    if (!folder_override().isEmpty()) return folder_override();
    QString dir = QCoreApplication::applicationDirPath();
#if defined(Q_OS_MACOS)
    // An app bundle keeps its data in Contents/Resources.
    QDir resources(dir + "/../Resources");
    // Qt defines Q_OS_UNIX on macOS too, so this branch has to be tested before the one for Unix.
    if (resources.exists()) return resources.absolutePath();
#elif defined(Q_OS_UNIX)
    // Installed, <prefix>/bin/quarnelle finds its data in <prefix>/share/quarnelle.
    QDir installed(dir + "/../share/quarnelle");
    if (installed.exists()) return installed.absolutePath();
#endif
    return QDir(dir).absolutePath();
}

// An empty `folder` switches the override off again, because resource_folder() takes empty for
// unset.
void set_resource_folder(const QString& folder) { folder_override() = folder; }

QString resource_path(const QString& rel_name) { return QDir(resource_folder()).filePath(rel_name); }

// Tries the names in order and takes the first that is a file. The last two differ only in case,
// which matters on file systems that tell case apart.
std::optional<QString> find_logo_path() {
    for (const char* name : {"QVR.png", "mossGlint.png", "mossglint.png"}) {
        QString path = resource_path(name);
        if (QFileInfo(path).isFile()) return path;  // follows links; a folder does not count
    }
    return std::nullopt;
}

bool init_image_library([[maybe_unused]] const char* argv0) {
#ifdef QUARNELLE_HAVE_VIPS
    // The static runs VIPS_INIT once; later calls repeat the first result, whatever `argv0` they
    // pass.
    static const bool ok = VIPS_INIT(argv0) == 0;
    library_available() = ok;
#endif
    return library_available();
}

bool image_library_available() { return library_available(); }

// Scales the base to 46 pixels of height or to the width the bar can spare, whichever gives the
// smaller logo, and keeps its proportions. The bar keeps 360 pixels for its other contents, and
// the logo's limit stays between 160 (bars up to 520) and 420 (bars from 780). A base of 800 by
// 184 becomes 200 by 46 in a bar of 1000, and 160 by 36 in a bar of 400. Neither side falls below
// 1, and a small base is enlarged.
QSize logo_size(int bar_width, QSize base) {
    const int w_a = std::max(1, bar_width);
    const double max_w = std::max(160, std::min(420, w_a - 360));
    const double w = base.width();
    const double h = base.height();
    const double s = std::min(46.0 / h, max_w / w);
    return {std::max(1, static_cast<int>(std::trunc(w * s))), std::max(1, static_cast<int>(std::trunc(h * s)))};
}

#ifdef QUARNELLE_HAVE_VIPS

// Owns one reference to the decoded image and gives it back with the logo.
struct BaseLogo::Impl {
    VipsImage* image = nullptr;
    ~Impl() {
        if (image != nullptr) g_object_unref(image);
    }
};

namespace {

// Holds a VipsImage reference for the length of a scope.
struct Ref {
    VipsImage* image = nullptr;
    ~Ref() {
        if (image != nullptr) g_object_unref(image);
    }
};

}  // namespace

// Brings the file to one fixed layout, sRGB with alpha at one byte per band, which resized()
// relies on when it hands the pixels to Qt. Null on any failure; the Ref holders then release the
// steps made so far.
std::unique_ptr<BaseLogo> BaseLogo::open(const QString& path) {
    if (!image_library_available()) return nullptr;
    Ref loaded, srgb, rgba, cast;
    QByteArray file = QFile::encodeName(path);
    loaded.image = vips_image_new_from_file(file.constData(), nullptr);
    if (loaded.image == nullptr) return nullptr;
    if (vips_colourspace(loaded.image, &srgb.image, VIPS_INTERPRETATION_sRGB, nullptr) != 0) return nullptr;
    VipsImage* with_alpha = srgb.image;
    // A picture without transparency gets a fully opaque alpha band.
    if (vips_image_get_bands(srgb.image) == 3) {
        if (vips_bandjoin_const1(srgb.image, &rgba.image, 255.0, nullptr) != 0) return nullptr;
        with_alpha = rgba.image;
    }
    if (vips_image_get_bands(with_alpha) != 4) return nullptr;
    if (vips_cast_uchar(with_alpha, &cast.image, nullptr) != 0) return nullptr;
    // Decode now, so that a broken file fails here and not at the first placement.
    VipsImage* decoded = vips_image_copy_memory(cast.image);
    if (decoded == nullptr) return nullptr;
    std::unique_ptr<BaseLogo> logo(new BaseLogo);
    logo->impl_ = std::make_unique<Impl>();
    // The logo takes over this reference, so it must not go into a Ref as well.
    logo->impl_->image = decoded;
    return logo;
}

QSize BaseLogo::size() const { return {vips_image_get_width(impl_->image), vips_image_get_height(impl_->image)}; }

// Scales each axis by its own factor, since the whole-pixel target rarely keeps the exact
// proportions: 800 by 184 to 160 by 36 takes 0.2 and about 0.196. Returns a null image on failure.
QImage BaseLogo::resized(QSize target) const {
    VipsImage* base = impl_->image;
    const double hscale = static_cast<double>(target.width()) / vips_image_get_width(base);
    const double vscale = static_cast<double>(target.height()) / vips_image_get_height(base);
    Ref scaled, exact;
    if (vips_resize(base, &scaled.image, hscale, "vscale", vscale, "kernel", VIPS_KERNEL_LANCZOS3, nullptr) != 0) {
        return {};
    }
    // Rounding inside the resize may miss by a pixel: cut or pad to the exact size.
    if (vips_gravity(scaled.image, &exact.image, VIPS_COMPASS_DIRECTION_CENTRE, target.width(), target.height(),
                     "extend", VIPS_EXTEND_BLACK, nullptr) != 0) {
        return {};
    }
    size_t bytes = 0;
    void* data = vips_image_write_to_memory(exact.image, &bytes);
    if (data == nullptr) return {};
    QImage image(static_cast<const uchar*>(data), target.width(), target.height(), target.width() * 4,
                 QImage::Format_RGBA8888);
    // `image` only borrows the memory of libvips, so the deep copy has to be made before g_free.
    QImage copy = image.copy();
    g_free(data);
    return copy;
}

BaseLogo::~BaseLogo() = default;

#else

struct BaseLogo::Impl {};
// Without libvips no BaseLogo is ever made, and LogoLabel shows the file through QPixmap instead.
std::unique_ptr<BaseLogo> BaseLogo::open(const QString&) { return nullptr; }
QSize BaseLogo::size() const { return {}; }
QImage BaseLogo::resized(QSize) const { return {}; }
BaseLogo::~BaseLogo() = default;

#endif

LogoLabel::LogoLabel(QWidget* bar, std::unique_ptr<BaseLogo> base, const QString& path)
    : QLabel(bar), bar_(bar), base_(std::move(base)) {
    setObjectName("logo");
    setAlignment(Qt::AlignCenter);
    // Without a base the picture stands at its own size, and place() leaves it alone from then on.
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

// Fits the logo to the bar's present width, not to the label's own.
void LogoLabel::place() {
    if (!base_) return;
    const QSize size = logo_size(bar_->width(), base_->size());
    // Skips the costly resize when nothing changed, and ends the round in which a new pixmap
    // causes another resize event. `shown_` is set only after success, so a failed resize keeps
    // the old picture and is tried again at the next event.
    if (size == shown_) return;
    QImage scaled = base_->resized(size);
    if (scaled.isNull()) return;
    setPixmap(QPixmap::fromImage(scaled));
    setMinimumHeight(scaled.height());
    shown_ = size;
}

// Null when there is no logo file or neither library can read it. The label is a child of `bar`,
// which deletes it.
LogoLabel* make_logo_label(QWidget* bar) {
    std::optional<QString> path = find_logo_path();
    if (!path) return nullptr;
    std::unique_ptr<BaseLogo> base = image_library_available() ? BaseLogo::open(*path) : nullptr;
    if (!base && QPixmap(*path).isNull()) return nullptr;
    return new LogoLabel(bar, std::move(base), *path);
}

}  // namespace quarnelle::ui
