#pragma once
// What a screen reader says of the controls of quarnelle's windows: a name and what each control
// is for, kept in one place. Buttons are named by their text and described by their tooltip.

class QWidget;

namespace quarnelle {

// The main window's fields, list, tables, log and progress, found by their object names.
void describe_main_window(QWidget* window);
// The backups window's list and buttons.
void describe_backups_window(QWidget* window);

}  // namespace quarnelle
