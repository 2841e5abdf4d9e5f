#pragma once
// The theme and the style sheet of the window: dark frames with orange captions, dark entries
// with light text, yellow tables with dark headings, flat dark scrollbars with orange arrows.

class QWidget;

namespace quarnelle::ui {

// Takes "Fusion", Qt's flat style that looks the same on every platform, then styles `content`
// and everything inside it (the message boxes and small windows through style_box; the file
// dialogs keep the platform's look). Returns the name of the style in use.
const char* apply_styles(QWidget* content);

// Styles a message box, a question or another small window of the program's own in the
// window's palette and fonts: dark ground, light text, orange buttons, the default one ringed.
void style_box(QWidget* box);
// Makes every push button of a styled box as wide as its text in the box's style needs.
void fit_box_buttons(QWidget* box);

// The row height of the tables, in pixels.
inline constexpr int kTableRowHeight = 28;

}  // namespace quarnelle::ui
