#pragma once
// The header banner: a yellow rounded rectangle inside a 2-pixel rim, the title "quarnelle" at
// the left and the subtitle at the right, both centred on the header's middle line.

#include <QFont>
#include <QRectF>
#include <QWidget>
#include <functional>

namespace quarnelle::ui {

inline const QString kTitle = "quarnelle";
// "search & preview • remove & save", in the window's language.
QString subtitle();

// Where the banner's parts go for a canvas of `size`: the rectangle, and the boxes of the two
// texts (the title's left edge 20 pixels in, the subtitle's right edge 16 pixels before the end,
// both centred on the line h ÷ 2).
struct HeaderLayout {
    QRectF banner;
    QRectF title;
    QRectF subtitle;
};
HeaderLayout header_layout(QSize size);

QFont title_font();     // "Didact Gothic" 26 points bold
QFont subtitle_font();  // "Didact Gothic" 18 points

// Paints the banner for a canvas of `size`; any size works, also one smaller than the rim.
void paint_header(QPainter& painter, QSize size);

// The header canvas: paints the banner for its current size and reports each new size.
class HeaderCanvas : public QWidget {
    Q_OBJECT
public:
    // `on_resize` runs after every change of the canvas's size.
    explicit HeaderCanvas(QWidget* parent, std::function<void()> on_resize = {});

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    std::function<void()> on_resize_;
};

}  // namespace quarnelle::ui
