#include "ui/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <array>

// Outside any namespace: Q_INIT_RESOURCE declares the resource's initialiser.
static void init_font_resources() { Q_INIT_RESOURCE(fonts); }

namespace quarnelle::ui {
namespace {

struct RolePlace {
    FontRole role;
    int points;
    std::initializer_list<const char*> classes;  // empty: the application's default font
};

const RolePlace kPlaces[] = {
    {FontRole::Default, 16, {}},
    {FontRole::Menu, 16, {"QMenu", "QMenuBar"}},
    {FontRole::Text, 16, {"QLineEdit", "QTextEdit", "QPlainTextEdit"}},
    {FontRole::Heading, 18, {"QHeaderView"}},
    {FontRole::Fixed, 16, {}},
    {FontRole::Icon, 16, {"QListView"}},
};

std::array<QFont, 6>& fonts() {
    static std::array<QFont, 6> set = [] {
        std::array<QFont, 6> initial;
        initial.fill(QApplication::font());
        return initial;
    }();
    return set;
}

}  // namespace

bool load_bundled_font() {
    static const bool loaded = [] {
        init_font_resources();
        return QFontDatabase::addApplicationFont(":/fonts/DidactGothic-Regular.ttf") >= 0;
    }();
    return loaded;
}

void apply_global_font() {
    load_bundled_font();
    for (const RolePlace& place : kPlaces) {
        QFont font = standard_font(place.role);  // keeps Qt's weight, slant and decorations
        font.setFamily(kFamily);
        font.setPointSize(place.points);
        fonts()[static_cast<size_t>(place.role)] = font;
    }
    restore_global_fonts();
}

QFont standard_font(FontRole role) { return fonts()[static_cast<size_t>(role)]; }

void restore_global_fonts() {
    for (const RolePlace& place : kPlaces) {
        const QFont& font = fonts()[static_cast<size_t>(place.role)];
        if (place.role == FontRole::Default) QApplication::setFont(font);
        for (const char* cls : place.classes) QApplication::setFont(font, cls);
    }
}

}  // namespace quarnelle::ui
