/*
 * Measures the two texts, derives the banner's boxes from them and the canvas size, and paints the
 * result. header_layout and paint_header take their fonts from the same two functions, so a text
 * is drawn in the font its box was measured with. Nothing is cached: HeaderCanvas has the layout
 * computed anew on each paint, while a resize only runs the callback.
 */
#include "ui/header.h"

#include <QCoreApplication>
#include <QPainter>

#include "ui/fonts.h"
#include "ui/palette.h"
#include "ui/pill_button.h"

namespace quarnelle::ui {

QFont title_font() {
    QFont f(kFamily, 26);
    f.setFamilies(QStringList{kFamily} + kFallbackFamilies);
    f.setBold(true);
    return f;
}

QFont subtitle_font() {
    QFont f(kFamily, 18);
    f.setFamilies(QStringList{kFamily} + kFallbackFamilies);
    return f;
}

QString subtitle() {
    return QCoreApplication::translate("quarnelle::ui::HeaderCanvas", "search & preview • remove & save");
}

HeaderLayout header_layout(QSize size) {
    const int w = size.width();
    const int h = size.height();
    const int middle = h / 2;
    QFontMetricsF title(title_font());
    QFontMetricsF subtitle(subtitle_font());
    const double title_w = title.horizontalAdvance(kTitle);
    const double subtitle_w = subtitle.horizontalAdvance(ui::subtitle());
    // The subtitle is placed from the right: on a canvas 800 wide, a text 300 wide starts at 800 −
    // 16 − 300 = 484 and ends at 784.
    return {QRectF(QPointF(2, 2), QPointF(w - 2, h - 2)),
            QRectF(20, middle - title.height() / 2, title_w, title.height()),
            QRectF(w - 16 - subtitle_w, middle - subtitle.height() / 2, subtitle_w, subtitle.height())};
}

void paint_header(QPainter& painter, QSize size) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The whole canvas is filled first, since the rounded banner leaves the rim and its corners
    // uncovered.
    painter.fillRect(QRect(QPoint(0, 0), size), palette::kAppBg);
    HeaderLayout layout = header_layout(size);
    const QRectF& b = layout.banner;
    painter.fillPath(round_rect(b.left(), b.top(), b.right(), b.bottom(), 12), palette::kYellow);
    painter.setPen(palette::kTxtOnYellow);
    // Both texts are drawn whole, wherever they land.
    painter.setFont(title_font());
    painter.drawText(layout.title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, kTitle);
    painter.setFont(subtitle_font());
    painter.drawText(layout.subtitle, Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, subtitle());
    painter.restore();
}

HeaderCanvas::HeaderCanvas(QWidget* parent, std::function<void()> on_resize)
    : QWidget(parent), on_resize_(std::move(on_resize)) {
    setFocusPolicy(Qt::NoFocus);
}

void HeaderCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint_header(painter, size());
}

void HeaderCanvas::resizeEvent(QResizeEvent*) {
    // The callback is optional, and calling an empty std::function throws.
    if (on_resize_) on_resize_();
}

}  // namespace quarnelle::ui
