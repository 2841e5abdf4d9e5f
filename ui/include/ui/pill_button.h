#pragma once
// The window's command buttons: a filled rounded rectangle with a caption, drawn by the program,
// that turns red under the pointer and clicks 1 ms after the press. It takes the keyboard focus
// with Tab, shows it with a yellow ring, and Space or Return press it too. A QAbstractButton, so
// it says what it is to screen readers, emits clicked() and greys out when disabled.

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <functional>

#include "ui/palette.h"

namespace quarnelle::ui {

// The rounded rectangle from (x1, y1) to (x2, y2) with corner parameter r: the closed quadratic
// B-spline through its twelve points (round_rect_points, ui/ui_testing.h), for each point the
// arc from the midpoint with its predecessor to the midpoint with its successor, with the point
// as control point.
QPainterPath round_rect(double x1, double y1, double x2, double y2, double r);

// The default caption font: "Didact Gothic" 16 points bold.
QFont default_button_font();

class PillButton : public QAbstractButton {
    Q_OBJECT
public:
    // A button showing `text` on `bg` in `fg`, with the given corner parameter and padding; the
    // fill until the pointer first enters it is `bg`, then red under the pointer, orange outside.
    // `command`, when given, runs on every click.
    PillButton(QWidget* parent, const QString& text, std::function<void()> command = {}, QColor bg = palette::kOrange,
               QColor fg = palette::kTxtOnDark, int radius = 16, int padx = 16, int pady = 6,
               const QFont& font = default_button_font());

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // The fill the button is painted with now (a disabled button is drawn muted).
    const QColor& fill() const { return bg_color_; }

    // Sets the fill for the pointer being over the button or not, and redraws.
    void set_hover(bool on);

    // Clicks as a press does: 1 ms later, from the event loop.
    void activate();

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend int pending_commands(const PillButton& button);  // ui/ui_testing.h

    // The caption's bounding box as Qt measures it.
    QSize caption_size() const;

    QColor bg_color_;
    QColor fg_color_;
    int radius_;
    int padx_;
    int pady_;
    QFont font_;
    int pending_ = 0;
};

}  // namespace quarnelle::ui
