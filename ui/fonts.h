#pragma once
// The window's typeface: "Didact Gothic", shipped with the program, set on Qt's font places.

#include <QFont>
#include <QString>

namespace quarnelle::ui {

inline const QString kFamily = "Didact Gothic";

// Loads the bundled "Didact Gothic" into Qt's font database, once. False when it cannot be
// loaded; Qt then substitutes another family and nothing is reported.
bool load_bundled_font();

// The six standard font roles of the window and the Qt place each one is set on:
// Default → the application font; Menu → QMenu and QMenuBar; Text → QLineEdit, QTextEdit and
// QPlainTextEdit; Heading → QHeaderView; Fixed → Qt has no settable fixed font, so it is kept
// here for whatever shows fixed-width text; Icon → QListView (icon captions of item views).
enum class FontRole { Default, Menu, Text, Heading, Fixed, Icon };

// Sets every role to "Didact Gothic" at its size (Heading 18 points, the others 16). Without
// the family Qt substitutes another, and nothing is reported.
void apply_global_font();

// The font a role was given (Qt's default application font before apply_global_font).
QFont standard_font(FontRole role);

// Sets the fonts of the roles on their Qt places again: a change of style makes Qt reset the
// fonts it keeps per widget class.
void restore_global_fonts();

}  // namespace quarnelle::ui
