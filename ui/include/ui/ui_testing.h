#pragma once
// What the look's tests and the picture maker reach beside its face: the data files taken from
// a folder of their own instead of the program's.

#include <QString>

namespace quarnelle::ui {

// The folder resource_folder() gives from now on; an empty one: the program's own again.
void set_resource_folder(const QString& folder);

}  // namespace quarnelle::ui
