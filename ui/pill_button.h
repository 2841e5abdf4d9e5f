#pragma once
// The window's command buttons: a filled rounded rectangle with a caption, drawn by the program,
// that turns red under the pointer and runs its command 1 ms after the press.

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QWidget>
#include <array>
#include <functional>

#include "ui/palette.h"

namespace quarnelle::ui {

// The twelve points of the rounded rectangle from (x1, y1) to (x2, y2) with corner parameter r.
std::array<QPointF, 12> round_rect_points(double x1, double y1, double x2, double y2, double r);

// The closed quadratic B-spline through those points: for each point, the arc from the midpoint
// with its predecessor to the midpoint with its successor, with the point as control point.
QPainterPath _round_rect(double x1, double y1, double x2, double y2, double r);

// The default caption font: "Didact Gothic" 16 points bold.
QFont default_button_font();

class PillButton : public QWidget {
    Q_OBJECT
public:
    PillButton(QWidget* master, const QString& text, std::function<void()> command = {},
               QColor bg = palette::ORANGE, QColor fg = palette::TXT_ON_DARK, int radius = 16,
               int padx = 16, int pady = 6, QFont font = default_button_font());

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Sets the fill for the pointer being over the button or not, and redraws.
    void _hover(bool on);

    // Presses whose command has not run yet (it runs 1 ms after the press).
    int pending_commands() const { return pending_; }

    std::function<void()> command;
    QString text;
    QColor bg_color;
    QColor fg_color;
    int radius;
    int padx;
    int pady;
    QFont font;

protected:
    void paintEvent(QPaintEvent*) override;
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // The caption's bounding box as Qt measures it.
    QSize caption_size() const;
    int pending_ = 0;
};

}  // namespace quarnelle::ui
