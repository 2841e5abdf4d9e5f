#pragma once
// What the look's tests, the picture maker and the bench reach beside its face: the data files
// taken from a folder of their own instead of the program's, the points a button's outline is
// drawn through, and the clicks a button still owes.

#include <QPointF>
#include <QString>
#include <array>

namespace quarnelle::ui {

class PillButton;

// The folder resource_folder() gives from now on; an empty one: the program's own again.
void set_resource_folder(const QString& folder);

// The twelve points of the rounded rectangle from (x1, y1) to (x2, y2) with corner parameter r,
// through which round_rect() draws.
std::array<QPointF, 12> round_rect_points(double x1, double y1, double x2, double y2, double r);

// The presses of `button` whose click has not come yet (it comes 1 ms after the press).
int pending_commands(const PillButton& button);

}  // namespace quarnelle::ui
