#pragma once
// The window's language: the languages it speaks, the one it speaks now (its own catalogue and
// Qt's, and the locale's forms of numbers, sizes and dates), and the one way a Text made below
// the window becomes what the window shows.

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "settings/settings.h"
#include "text/text.h"

class QWidget;

namespace quarnelle {

// A language of the window: its code ("de", "pt_BR") and its name in itself ("Deutsch").
struct Language {
    QString code;
    QString name;
};

// English first, then each language with a catalogue, in the order of the Language menu.
const std::vector<Language>& languages();
// The code of the language the window speaks now ("en" until another is used).
QString current_language();
// The language of the window's first start: the first of the system's languages the window
// speaks (`system` as QLocale::uiLanguages() gives them), else English.
QString system_language(const QStringList& system);

// Makes `code` the window's language: its catalogue and Qt's own (the standard buttons, the file
// dialog) in place of the last ones, and its locale the default one. An unknown code, or one whose
// catalogue is missing, is English. Every widget is told (QEvent::LanguageChange).
void use_language(const QString& code);
// The same with the window's catalogue given: a test's own, such as texts made longer on purpose.
void use_language(const QString& code, std::unique_ptr<QTranslator> catalogue);

// The language the window starts in: the one the DJ chose in the Language menu, remembered in
// `settings`, else the system's (system_language).
QString start_language(const Settings& settings);
// Remembers `code` as the DJ's choice; false when the settings cannot be saved.
bool remember_language(SettingsStore& settings, const QString& code);

// Runs `set_texts` now and again each time the window's language changes: the texts of a widget
// and its parts, set where they are made. `owner` is a widget; it stops with it.
void follow_language(QWidget* owner, std::function<void()> set_texts);

// `text` in the window's language: its sentence from the catalogue (the English one when the
// catalogue has none), its values in the locale's form, nested texts alike. In English exactly
// text.english().
QString shown(const Text& text);
// A sentence that reaches the window already written in English, as it is.
QString shown(std::string_view english);

}  // namespace quarnelle
