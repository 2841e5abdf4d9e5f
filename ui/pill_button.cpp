#include "ui/pill_button.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "ui/fonts.h"

namespace quarnelle::ui {

std::array<QPointF, 12> round_rect_points(double x1, double y1, double x2, double y2, double r) {
    return {QPointF(x1 + r, y1), QPointF(x2 - r, y1), QPointF(x2, y1),     QPointF(x2, y1 + r),
            QPointF(x2, y2 - r), QPointF(x2, y2),     QPointF(x2 - r, y2), QPointF(x1 + r, y2),
            QPointF(x1, y2),     QPointF(x1, y2 - r), QPointF(x1, y1 + r), QPointF(x1, y1)};
}

QPainterPath _round_rect(double x1, double y1, double x2, double y2, double r) {
    const auto points = round_rect_points(x1, y1, x2, y2, r);
    const size_t n = points.size();
    auto mid = [](QPointF a, QPointF b) { return (a + b) / 2.0; };
    QPainterPath path;
    path.moveTo(mid(points[n - 1], points[0]));
    for (size_t i = 0; i < n; ++i) {
        path.quadTo(points[i], mid(points[i], points[(i + 1) % n]));
    }
    path.closeSubpath();
    return path;
}

QFont default_button_font() {
    QFont f(kFamily, 16);
    f.setBold(true);
    return f;
}

PillButton::PillButton(QWidget* master, const QString& caption, std::function<void()> cmd, QColor bg,
                       QColor fg, int r, int px, int py, QFont f)
    : QWidget(master),
      command(std::move(cmd)),
      text(caption),
      bg_color(bg),
      fg_color(fg),
      radius(r),
      padx(px),
      pady(py),
      font(std::move(f)) {
    setAttribute(Qt::WA_Hover, false);
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, palette::APP_BG);
    setPalette(p);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::ArrowCursor);
}

QSize PillButton::caption_size() const {
    QFontMetrics metrics(font);
    return {metrics.horizontalAdvance(text), metrics.height()};
}

QSize PillButton::sizeHint() const {
    QSize caption = caption_size();
    return {caption.width() + 2 * padx, caption.height() + 2 * pady};
}

void PillButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QSize size = sizeHint();
    painter.fillPath(_round_rect(1, 1, size.width() - 1, size.height() - 1, radius), bg_color);
    painter.setPen(fg_color);
    painter.setFont(font);
    QFontMetrics metrics(font);
    painter.drawText(QPointF(padx, pady + metrics.ascent()), text);
}

void PillButton::_hover(bool on) {
    bg_color = on ? palette::RED : palette::ORANGE;
    update();
}

void PillButton::enterEvent(QEnterEvent*) { _hover(true); }
void PillButton::leaveEvent(QEvent*) { _hover(false); }

void PillButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    // The command runs from the event loop, after the press has been handled.
    if (!command) return;
    ++pending_;
    QTimer::singleShot(1, this, [this, run = command] {
        --pending_;
        run();
    });
}

}  // namespace quarnelle::ui
