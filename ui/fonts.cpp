/*
 * Keeps one QFont per role in a function-local array and fills it from a table of point sizes.
 * apply_fonts loads the bundled typeface first, so that the family name can resolve, then
 * overwrites the slots and hands the general one to the window. standard_font returns a copy of
 * whatever its slot holds at that moment.
 */
#include "ui/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QWidget>
#include <array>

// Outside any namespace: Q_INIT_RESOURCE declares the resource's initialiser.
static void init_font_resources() { Q_INIT_RESOURCE(fonts); }

namespace quarnelle::ui {
namespace {

struct RolePoints {
    FontRole role;
    int points;
};

constexpr RolePoints kRoles[] = {
    {FontRole::general, 16}, {FontRole::menu, 16},  {FontRole::text, 16},
    {FontRole::heading, 18}, {FontRole::fixed, 16}, {FontRole::icon, 16},
};

// Indexed by the numeric value of FontRole: heading is 3, so its font sits in slot 3. A new role
// needs a longer array and a row in kRoles.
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

void apply_fonts(QWidget* window) {
    load_bundled_font();
    for (const RolePoints& role : kRoles) {
        QFont font = standard_font(role.role);  // keeps Qt's weight, slant and decorations
        font.setFamilies(QStringList{kFamily} + kFallbackFamilies);
        font.setPointSize(role.points);
        fonts()[static_cast<size_t>(role.role)] = font;
    }
    window->setFont(standard_font(FontRole::general));
}

QFont standard_font(FontRole role) { return fonts()[static_cast<size_t>(role)]; }

}  // namespace quarnelle::ui
