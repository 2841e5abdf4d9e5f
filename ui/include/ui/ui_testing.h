#pragma once
// What the look's tests, the picture maker and the bench reach beside its face: the data files
// taken from a folder of their own instead of the program's, and the clicks a button still owes.

#include <QString>

namespace quarnelle::ui {

class PillButton;

// The folder resource_folder() gives from now on; an empty one: the program's own again.
void set_resource_folder(const QString& folder);

// The presses of `button` whose click has not come yet (it comes 1 ms after the press).
int pending_commands(const PillButton& button);

}  // namespace quarnelle::ui
