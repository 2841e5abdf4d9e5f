/*
 * Draws a button as a spline-outlined pill and replaces the press handling of QAbstractButton with
 * its own. A left press or an activating key goes to activate(), which counts the press and starts
 * a 1 ms timer; the timer calls click(), whose clicked() signal runs the command. Pointer and
 * focus events only change what paintEvent draws. The size hint ties the parts together: caption,
 * padding and outline are all computed from it or from the values behind it.
 */
#include "ui/pill_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "ui/fonts.h"
#include "ui/ui_testing.h"

namespace quarnelle::ui {

std::array<QPointF, 12> round_rect_points(double x1, double y1, double x2, double y2, double r) {
    return {QPointF(x1 + r, y1), QPointF(x2 - r, y1), QPointF(x2, y1),     QPointF(x2, y1 + r),
            QPointF(x2, y2 - r), QPointF(x2, y2),     QPointF(x2 - r, y2), QPointF(x1 + r, y2),
            QPointF(x1, y2),     QPointF(x1, y2 - r), QPointF(x1, y1 + r), QPointF(x1, y1)};
}

// With r = 16 and a corner at (0, 0), the curve leaves the left edge at (0, 8) and meets the top
// edge at (8, 0): the rounding reaches only r ÷ 2 along each side.
QPainterPath round_rect(double x1, double y1, double x2, double y2, double r) {
    const auto points = round_rect_points(x1, y1, x2, y2, r);
    const size_t n = points.size();
    auto mid = [](QPointF a, QPointF b) { return (a + b) / 2.0; };
    QPainterPath path;
    path.moveTo(mid(points[n - 1], points[0]));
    for (size_t i = 0; i < n; ++i) {
        // The modulus wraps the last arc to the first point, so it ends exactly where moveTo
        // began.
        path.quadTo(points[i], mid(points[i], points[(i + 1) % n]));
    }
    path.closeSubpath();
    return path;
}

QFont default_button_font() {
    QFont f(kFamily, 16);
    f.setFamilies(QStringList{kFamily} + kFallbackFamilies);
    f.setBold(true);
    return f;
}

PillButton::PillButton(QWidget* parent, const QString& text, std::function<void()> command, QColor bg, QColor fg,
                       int radius, int padx, int pady, const QFont& font)
    : QAbstractButton(parent), bg_color_(bg), fg_color_(fg), radius_(radius), padx_(padx), pady_(pady), font_(font) {
    setText(text);
    setAttribute(Qt::WA_Hover, false);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    // The pill does not cover the corners of its widget, so these are filled with the window's
    // background colour.
    QPalette p = palette();
    p.setColor(QPalette::Window, palette::kAppBg);
    setPalette(p);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::ArrowCursor);
    // Connected only when given, since calling an empty std::function throws.
    if (command) connect(this, &QAbstractButton::clicked, this, [run = std::move(command)] { run(); });
}

QSize PillButton::caption_size() const {
    QFontMetrics metrics(font_);
    return {metrics.horizontalAdvance(text()), metrics.height()};
}

QSize PillButton::sizeHint() const {
    QSize caption = caption_size();
    return {caption.width() + 2 * padx_, caption.height() + 2 * pady_};
}

void PillButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pill takes its size from the hint, not from the widget; the Fixed size policy makes
    // layouts keep the two equal.
    QSize size = sizeHint();
    painter.fillPath(round_rect(1, 1, size.width() - 1, size.height() - 1, radius_),
                     isEnabled() ? bg_color_ : palette::kDark2);
    if (hasFocus()) {
        // The focus ring, inside the pill so that the button keeps its size.
        painter.setPen(QPen(palette::kYellow, 2));
        painter.drawPath(round_rect(2, 2, size.width() - 2, size.height() - 2, radius_ - 1));
    }
    painter.setPen(isEnabled() ? fg_color_ : palette::kTxtMutedOnDark);
    painter.setFont(font_);
    QFontMetrics metrics(font_);
    painter.drawText(QPointF(padx_, pady_ + metrics.ascent()), text());
}

void PillButton::set_hover(bool on) {
    bg_color_ = on ? palette::kRed : palette::kOrange;
    update();
}

void PillButton::enterEvent(QEnterEvent*) { set_hover(true); }
void PillButton::leaveEvent(QEvent*) { set_hover(false); }

void PillButton::activate() {
    // The click comes from the event loop, after the press has been handled.
    ++pending_;
    // With the button as context, destroying it cancels the timer. The count drops before the
    // click, so a command no longer sees its own press as pending, and a button disabled within
    // that millisecond does not click.
    QTimer::singleShot(1, this, [this] {
        --pending_;
        if (isEnabled()) click();
    });
}

int pending_commands(const PillButton& button) { return button.pending_; }

// The base class is not called, so it never marks the button as down.
void PillButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) activate();
}

// Left empty because the press has already queued the click; where the pointer is on release makes
// no difference.
void PillButton::mouseReleaseEvent(QMouseEvent*) {}

void PillButton::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Space:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Holding the key down gives one click: repeats are swallowed, not passed on.
            if (!event->isAutoRepeat()) activate();
            return;
        default:
            QAbstractButton::keyPressEvent(event);
    }
}

void PillButton::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space) return;  // pressed already
    QAbstractButton::keyReleaseEvent(event);
}

void PillButton::focusInEvent(QFocusEvent* event) {
    QAbstractButton::focusInEvent(event);
    update();
}

void PillButton::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
    update();
}

}  // namespace quarnelle::ui
