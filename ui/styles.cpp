/*
 * Gives the main content widget and the dialogs their look. Each of the two sheet builders holds
 * its rules as text with %name% marks, which a table of palette colours turns into hex codes.
 * apply_styles() sets the application's style and puts the main sheet on the content widget, while
 * style_box() gives a box its own sheet. Call fit_box_buttons() after style_box(), once the
 * buttons have their texts, because it measures them in the sheet's font.
 */
#include "ui/styles.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <algorithm>

#include "ui/fonts.h"
#include "ui/palette.h"

// Q_INIT_RESOURCE declares the generated function in the scope around it, so inside a namespace
// the linker would not find it. That is why this wrapper is global.
static void init_ui_resources() { Q_INIT_RESOURCE(ui); }

namespace quarnelle::ui {
namespace {

// QColor::name() writes "#rrggbb" and drops alpha, so a translucent palette colour would come out
// opaque.
QString hex(const QColor& c) { return c.name(); }

// The window's style sheet, one rule per kind of widget.
QString style_sheet() {
    using namespace palette;
    // Focus must not move the layout. A combo box therefore takes its wider border from the
    // padding: 1 + 3 pixels on a side without focus, 2 + 2 with it. Trees and check boxes keep a
    // 2-pixel border in the background colour, which only changes colour on focus.
    QString css = QString(R"(
QWidget#content, QFrame, QGroupBox, QLabel, QTabWidget, QTabBar::tab { background: %kAppBg%; }
QGroupBox { font: bold 16pt "Didact Gothic"; margin-top: 22px; border: 1px solid %kDark2%; }
QGroupBox::title { subcontrol-origin: margin; left: 4px; top: 2px; color: %kOrange%; background: %kAppBg%; }
QLabel { color: %kOrange%; font: 16pt "Didact Gothic"; }
QLabel#caption { font: bold 16pt "Didact Gothic"; }
QLineEdit, QTextEdit, QPlainTextEdit, QComboBox, QMenu, QMenuBar, QListView { font: 16pt "Didact Gothic"; }
QLineEdit { background: %kDark1%; color: %kTxtOnDark%; border: 1px solid %kDark2%; padding: 3px; }
QLineEdit:focus { border: 1px solid %kOrange%; }
QComboBox, QComboBox:!editable, QComboBox:disabled { background: %kDark1%; color: %kTxtOnDark%;
    border: 1px solid %kDark2%; padding: 3px; }
QComboBox:focus, QComboBox:!editable:focus { border: 2px solid %kOrange%; padding: 2px; }
QComboBox::drop-down { background: %kDark1%; border: 0; width: 20px; }
QComboBox::down-arrow { image: url(:/ui/combo-arrow.png); }
QComboBox { combobox-popup: 0; }
QComboBox QAbstractItemView { background: %kDark1%; color: %kTxtOnDark%; outline: 0; border: 1px solid %kOrange%;
    selection-background-color: %kOrange%; selection-color: %kTxtOnDark%; }
QComboBox QAbstractItemView::item { min-height: 30px; }
QComboBox QAbstractItemView::item:selected, QComboBox QAbstractItemView::item:hover { background: %kOrange%;
    color: %kTxtOnDark%; }
QTreeView { background: %kYellow%; color: %kTxtOnYellow%; font: 16pt "Didact Gothic"; border: 2px solid %kAppBg%; }
QTreeView:focus { border: 2px solid %kOrange%; }
QTreeView::item:selected { background: %kOrange%; color: %kTxtOnDark%; }
QTreeView::item:selected:!active { background: %kDark2%; color: %kTxtOnDark%; }
QHeaderView { background: %kDark2%; font: 18pt "Didact Gothic"; }
QHeaderView::section, QHeaderView::section:hover { background: %kDark2%; color: %kOrange%;
    font: bold 18pt "Didact Gothic"; border: 0; padding: 1px 4px; }
QScrollBar { background: %kDark1%; border: 1px solid %kDark1%; }
QScrollBar:vertical { width: 16px; margin: 16px 0 16px 0; }
QScrollBar:horizontal { height: 16px; margin: 0 16px 0 16px; }
QScrollBar::handle { background: %kDark2%; border: 0; }
QScrollBar::handle:vertical { min-height: 24px; }
QScrollBar::handle:horizontal { min-width: 24px; }
QScrollBar::add-line, QScrollBar::sub-line { background: %kDark2%; border: 0; subcontrol-origin: margin; }
QScrollBar::add-line:vertical { height: 16px; subcontrol-position: bottom; }
QScrollBar::sub-line:vertical { height: 16px; subcontrol-position: top; }
QScrollBar::add-line:horizontal { width: 16px; subcontrol-position: right; }
QScrollBar::sub-line:horizontal { width: 16px; subcontrol-position: left; }
QScrollBar::up-arrow { image: url(:/ui/arrow-up.png); }
QScrollBar::down-arrow { image: url(:/ui/arrow-down.png); }
QScrollBar::left-arrow { image: url(:/ui/arrow-left.png); }
QScrollBar::right-arrow { image: url(:/ui/arrow-right.png); }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QAbstractScrollArea::corner { background: %kDark1%; }
QSplitter::handle { background: %kDark1%; margin: 2px; border-radius: 2px; }
QSplitter::handle:hover, QSplitter::handle:pressed { background: %kOrange%; }
QProgressBar { background: %kDark1%; color: %kTxtOnDark%; border: 1px solid %kDark2%; font: 14pt "Didact Gothic";
    text-align: center; min-width: 320px; }
QProgressBar::chunk { background: %kOrange%; }
QCheckBox { color: %kTxtOnDark%; font: 16pt "Didact Gothic"; spacing: 6px; padding: 2px; border: 2px solid %kAppBg%; }
QCheckBox:focus { border: 2px solid %kOrange%; }
QCheckBox::indicator { width: 18px; height: 18px; background: %kDark1%; border: 1px solid %kDark2%; }
QCheckBox::indicator:checked { background: %kYellow%; border: 1px solid %kYellow%; }
)");
    // Each mark in the sheet above needs an entry here, since one without it stays in the text as
    // an invalid colour. The order is free, because a hex code contains no % that could form
    // another mark.
    const std::pair<const char*, QColor> colours[] = {
        {"%kAppBg%", kAppBg},
        {"%kDark1%", kDark1},
        {"%kDark2%", kDark2},
        {"%kOrange%", kOrange},
        {"%kYellow%", kYellow},
        {"%kTxtOnDark%", kTxtOnDark},
        {"%kTxtOnYellow%", kTxtOnYellow},
    };
    for (const auto& [name, colour] : colours) css.replace(name, hex(colour));
    return css;
}

// The style sheet of the boxes and small windows.
QString box_sheet() {
    using namespace palette;
    // The 2-pixel border and 18-pixel side padding of a button are counted again in
    // fit_box_buttons(), so change both together.
    QString css = QString(R"(
QDialog, QMessageBox { background: %kAppBg%; }
QLabel { color: %kTxtOnDark%; font: 16pt "Didact Gothic"; background: %kAppBg%; }
QPushButton { background: %kOrange%; color: %kTxtOnDark%; font: bold 16pt "Didact Gothic"; border: 2px solid %kOrange%;
    border-radius: 14px; padding: 4px 18px; min-width: 90px; }
QPushButton:default { border: 2px solid %kYellow%; }
QPushButton:focus { border: 2px solid %kYellow%; }
QPushButton:disabled { background: %kDark2%; border: 2px solid %kDark2%; }
QTreeWidget { background: %kYellow%; color: %kTxtOnYellow%; font: 14pt "Didact Gothic"; }
QHeaderView::section { background: %kDark2%; color: %kOrange%; font: bold 14pt "Didact Gothic"; border: 0; padding: 3px; }
)");
    const std::pair<const char*, QColor> colours[] = {
        {"%kAppBg%", kAppBg},   {"%kDark2%", kDark2},         {"%kOrange%", kOrange},
        {"%kYellow%", kYellow}, {"%kTxtOnDark%", kTxtOnDark}, {"%kTxtOnYellow%", kTxtOnYellow},
    };
    for (const auto& [name, colour] : colours) css.replace(name, hex(colour));
    return css;
}

}  // namespace

void style_box(QWidget* box) { box->setStyleSheet(box_sheet()); }

void fit_box_buttons(QWidget* box) {
    // A box lays its buttons out by the size hint of the platform's font, narrower than the bold
    // 16-point text of the style sheet: each button takes the width its own text needs.
    for (QPushButton* button : box->findChildren<QPushButton*>()) {
        // Polishing applies the sheet's font; without it fontMetrics() could still measure the
        // font the button had before.
        button->ensurePolished();
        // Padding and border count on both sides, with 4 pixels to spare: a text 100 pixels wide
        // needs 100 + 36 + 4 + 4 = 144.
        const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 2 * 18 + 2 * 2 + 4;
        button->setMinimumWidth(std::max(button->minimumWidth(), needed));
    }
}

const char* apply_styles(QWidget* content) {
    // The sheet's arrow images come from ":/ui/", so the resources are registered before it is
    // set.
    init_ui_resources();
    const char* name = "Fusion";
    QStyle* style = QStyleFactory::create(name);
    // create() gives null for a style it does not know, and the application then keeps the style
    // it had. Otherwise setStyle() takes ownership, so nothing is deleted here.
    if (style != nullptr) {
        QApplication::setStyle(style);
    } else {
        name = "default";
    }
    // The rule for QWidget#content matches this object name. It is set first because a later
    // change of name does not make Qt apply the sheet again.
    content->setObjectName("content");
    content->setStyleSheet(style_sheet());
    return name;
}

}  // namespace quarnelle::ui
