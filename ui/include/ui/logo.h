#pragma once
// The logo of the actions bar: looked up by name among the program's data files, decoded by Qt
// and scaled with zimg's Lanczos filter when the program was built with zimg, else shown at its
// own size.

#include <QImage>
#include <QLabel>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

namespace quarnelle::ui {

// The folder of the program's data files: a macOS bundle's Resources folder, an installed
// program's <prefix>/share/quarnelle, else the folder of its executable. Tests may point it
// elsewhere (ui/ui_testing.h).
QString resource_folder();

// The path of `rel_name` in the resource folder.
QString resource_path(const QString& rel_name);

// The first of "QVR.png", "mossGlint.png", "mossglint.png" that is a regular file (or a link to
// one) in the resource folder; only existence counts, not whether it decodes.
std::optional<QString> find_logo_path();

// Settles once whether the image library can be used; call before the window is built.
bool init_image_library();
bool image_library_available();

// The size a logo of `base` pixels is shown at in an actions bar `bar_width` pixels wide:
// 46 pixels high unless that is wider than max(160, min(420, bar_width − 360)).
QSize logo_size(int bar_width, QSize base);

// The logo as decoded, in RGBA, kept unchanged; every scaled copy is made
// from it.
class BaseLogo {
public:
    // Nothing when the library is not available or cannot open or decode the file.
    static std::unique_ptr<BaseLogo> open(const QString& path);
    ~BaseLogo();
    QSize size() const;
    // A copy resized to `size` with the Lanczos kernel; a null image when that fails.
    QImage resized(QSize size) const;

private:
    BaseLogo() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The logo shown in the actions bar, scaled anew from the base logo for the bar's width each
// time the label is laid out; without a base logo it shows the file at its own size.
class LogoLabel : public QLabel {
    Q_OBJECT
public:
    // `bar`: the actions bar whose width sets the logo's size; `base`: the decoded logo, or null
    // for the file `path` at its own size.
    LogoLabel(QWidget* bar, std::unique_ptr<BaseLogo> base, const QString& path);
    ~LogoLabel() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Scales the logo for the bar's current width and shows it; a failed scaling leaves it as it
    // was until the next resize.
    void place();

    QWidget* bar_;
    std::unique_ptr<BaseLogo> base_;
    QSize shown_;
};

// The logo label for the first logo file of the resource folder, or null when there is none or
// it cannot be shown.
LogoLabel* make_logo_label(QWidget* bar);

}  // namespace quarnelle::ui
