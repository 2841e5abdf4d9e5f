#include "ui/styles.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include "ui/fonts.h"
#include "ui/palette.h"

static void init_ui_resources() { Q_INIT_RESOURCE(ui); }

namespace quarnelle::ui {
namespace {

QString hex(const QColor& c) { return c.name(); }

// One rule per row of the style table, in its order.
QString style_sheet() {
    using namespace palette;
    QString css = QString(R"(
QWidget#content, QFrame, QGroupBox, QLabel, QTabWidget, QTabBar::tab { background: %APP_BG%; }
QGroupBox { font: bold 16pt "Didact Gothic"; margin-top: 22px; border: 1px solid %DARK2%; }
QGroupBox::title { subcontrol-origin: margin; left: 4px; top: 2px; color: %ORANGE%; background: %APP_BG%; }
QLabel { color: %ORANGE%; font: 16pt "Didact Gothic"; }
QLineEdit { background: %DARK1%; color: %TXT_ON_DARK%; border: 1px solid %DARK2%; padding: 3px; }
QComboBox, QComboBox:!editable, QComboBox:disabled { background: %DARK1%; color: %TXT_ON_DARK%;
    border: 1px solid %DARK2%; padding: 3px; }
QComboBox::drop-down { background: %DARK1%; border: 0; width: 20px; }
QComboBox::down-arrow { image: url(:/ui/combo-arrow.png); }
QComboBox QAbstractItemView { background: %DARK1%; color: %TXT_ON_DARK%; selection-background-color: %DARK2%; }
QTreeView { background: %YELLOW%; color: %TXT_ON_YELLOW%; font: 16pt "Didact Gothic"; border: 0; }
QHeaderView { background: %DARK2%; }
QHeaderView::section, QHeaderView::section:hover { background: %DARK2%; color: %ORANGE%;
    font: bold 18pt "Didact Gothic"; border: 0; padding: 4px; }
QScrollBar { background: %DARK1%; border: 1px solid %DARK1%; }
QScrollBar:vertical { width: 16px; margin: 16px 0 16px 0; }
QScrollBar:horizontal { height: 16px; margin: 0 16px 0 16px; }
QScrollBar::handle { background: %DARK2%; border: 0; }
QScrollBar::handle:vertical { min-height: 24px; }
QScrollBar::handle:horizontal { min-width: 24px; }
QScrollBar::add-line, QScrollBar::sub-line { background: %DARK2%; border: 0; subcontrol-origin: margin; }
QScrollBar::add-line:vertical { height: 16px; subcontrol-position: bottom; }
QScrollBar::sub-line:vertical { height: 16px; subcontrol-position: top; }
QScrollBar::add-line:horizontal { width: 16px; subcontrol-position: right; }
QScrollBar::sub-line:horizontal { width: 16px; subcontrol-position: left; }
QScrollBar::up-arrow { image: url(:/ui/arrow-up.png); }
QScrollBar::down-arrow { image: url(:/ui/arrow-down.png); }
QScrollBar::left-arrow { image: url(:/ui/arrow-left.png); }
QScrollBar::right-arrow { image: url(:/ui/arrow-right.png); }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QAbstractScrollArea::corner { background: %DARK1%; }
QSplitter::handle { background: %APP_BG%; }
)");
    const std::pair<const char*, QColor> colours[] = {
        {"%APP_BG%", APP_BG}, {"%DARK1%", DARK1}, {"%DARK2%", DARK2}, {"%ORANGE%", ORANGE},
        {"%YELLOW%", YELLOW}, {"%TXT_ON_DARK%", TXT_ON_DARK}, {"%TXT_ON_YELLOW%", TXT_ON_YELLOW},
    };
    for (const auto& [name, colour] : colours) css.replace(name, hex(colour));
    return css;
}

}  // namespace

const char* apply_styles(QWidget* content) {
    init_ui_resources();
    // Qt has no "clam"; Fusion is its flat style that looks the same on every platform.
    const char* name = "clam";
    QStyle* style = QStyleFactory::create(name);
    if (style == nullptr) {
        name = "Fusion";
        style = QStyleFactory::create(name);
    }
    if (style != nullptr) {
        QApplication::setStyle(style);
        restore_global_fonts();
    } else {
        name = "default";
    }
    content->setObjectName("content");
    content->setStyleSheet(style_sheet());
    return name;
}

}  // namespace quarnelle::ui
