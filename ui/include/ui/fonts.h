#pragma once
// The window's typeface: "Didact Gothic", shipped with the program, set on the window's own
// widgets and, through style_box (styles.h), on its message boxes, never as the application's
// font, so that the file dialogs keep the platform's.

#include <QFont>
#include <QString>
#include <QStringList>

class QWidget;

namespace quarnelle::ui {

inline const QString kFamily = "Didact Gothic";
// The families that hold what Didact Gothic lacks, kana and kanji above all: Debian's Noto Sans
// CJK JP (fonts-noto-cjk), then Windows' Yu Gothic UI and Meiryo UI. The window's fonts name them
// after kFamily (QFont::setFamilies); a style sheet's font that names kFamily alone takes the
// system's own fallback (fontconfig's, Windows' for Japanese), which finds the same fonts.
inline const QStringList kFallbackFamilies = {"Noto Sans CJK JP", "Yu Gothic UI", "Meiryo UI"};

// Loads the bundled "Didact Gothic" into Qt's font database, once. False when it cannot be
// loaded; Qt then substitutes another family and nothing is reported.
bool load_bundled_font();

// The six standard font roles of the window and the widgets that show each one:
// general → every widget of the window; menu → QMenu and QMenuBar; text → QLineEdit, QTextEdit
// and QPlainTextEdit; heading → QHeaderView; fixed → Qt has no fixed-font role of its own, so it
// is kept here for whatever shows fixed-width text; icon → QListView (icon captions).
enum class FontRole { general, menu, text, heading, fixed, icon };

// Sets every role to "Didact Gothic" at its size (heading 18 points, the others 16) and gives
// `window` the general font, which its child widgets take over (the style sheet of styles.h sets
// the class roles). Without the family Qt substitutes another, and nothing is reported.
void apply_fonts(QWidget* window);

// The font a role was given (Qt's default application font before apply_fonts).
QFont standard_font(FontRole role);

}  // namespace quarnelle::ui
