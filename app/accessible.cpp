/*
 * Gives the controls of the main window and the backups window the names and descriptions that
 * screen readers speak. Each public function hands a table of object names and English source
 * texts to one shared helper. The helper registers a callback with the language follower, and each
 * run finds the controls by object name and sets their texts in the current language. The widgets
 * therefore have to exist, with their object names set, before the callback runs.
 */
#include "app/accessible.h"

#include <QCoreApplication>
#include <QWidget>
#include <initializer_list>
#include <vector>

#include "app/language.h"

namespace quarnelle {
namespace {

// Holds bare pointers and owns nothing. The rows outlive the call that lists them, so every
// pointer has to be to a string literal or other static text.
struct ControlText {
    const char* object_name;
    // The untranslated source text, which is also the lookup key: Qt returns it unchanged when a
    // language has no translation for it.
    const char* name;
    const char* description;
};

// Has to equal the context written out in each QT_TRANSLATE_NOOP below. The macro needs a literal
// for lupdate to extract, and a mismatch would leave the texts in English.
constexpr const char* kContext = "quarnelle::accessible";

// The texts in the window's language, again when it changes.
void describe(QWidget* window, std::initializer_list<ControlText> texts) {
    // The rows are copied into a vector because the array behind an initializer_list ends with the
    // caller's statement, while the callback runs again at later language changes.
    follow_language(window, [window, list = std::vector<ControlText>(texts)] {
        for (const ControlText& text : list) {
            // Searches all descendants anew on each run, so no control pointers are kept. Several
            // controls with one name all get the text; a name that matches none is skipped
            // silently.
            for (QWidget* control : window->findChildren<QWidget*>(text.object_name)) {
                control->setAccessibleName(QCoreApplication::translate(kContext, text.name));
                control->setAccessibleDescription(QCoreApplication::translate(kContext, text.description));
            }
        }
    });
}

}  // namespace

// Call it once the window's layout is built, as App's constructor does. Renaming a control's
// object name means changing its row here too, since nothing reports a lost match.
void describe_main_window(QWidget* window) {
    describe(
        window,
        {
            {"main_entry", QT_TRANSLATE_NOOP("quarnelle::accessible", "main collection"),
             QT_TRANSLATE_NOOP("quarnelle::accessible", "the path of the Traktor collection to clean, collection.nml")},
            {"subset_entry", QT_TRANSLATE_NOOP("quarnelle::accessible", "playlist file"),
             QT_TRANSLATE_NOOP("quarnelle::accessible",
                               "the path of the playlist file exported from Traktor, or of the collection for its "
                               "own playlists")},
            {"playlist_combo", QT_TRANSLATE_NOOP("quarnelle::accessible", "choose playlist"),
             QT_TRANSLATE_NOOP("quarnelle::accessible",
                               "the playlist whose tracks lose their stem markers; every playlist of the file when "
                               "none is chosen")},
            {"keep_format", QT_TRANSLATE_NOOP("quarnelle::accessible", "keep format"),
             QT_TRANSLATE_NOOP("quarnelle::accessible",
                               "write the collection's own bytes and change only the stem markers, instead of the "
                               "plain form")},
            {"progress", QT_TRANSLATE_NOOP("quarnelle::accessible", "progress"),
             QT_TRANSLATE_NOOP("quarnelle::accessible", "how far the reading or writing is")},
            {"search", QT_TRANSLATE_NOOP("quarnelle::accessible", "search"),
             QT_TRANSLATE_NOOP("quarnelle::accessible",
                               "show only the tracks whose title, artist or path holds this text, in both tables")},
            {"tree_left", QT_TRANSLATE_NOOP("quarnelle::accessible", "tracks in selected playlist"),
             QT_TRANSLATE_NOOP("quarnelle::accessible",
                               "every track of the chosen playlist with its stem markers; the header's context menu "
                               "chooses the "
                               "columns")},
            {"tree_right", QT_TRANSLATE_NOOP("quarnelle::accessible", "tracks that will be modified"),
             QT_TRANSLATE_NOOP("quarnelle::accessible",
                               "the tracks whose stem markers remove & save removes; Space unticks a track to keep "
                               "its markers")},
            {"status", QT_TRANSLATE_NOOP("quarnelle::accessible", "info / log"),
             QT_TRANSLATE_NOOP("quarnelle::accessible", "what quarnelle did and found, one line each; read only")},
            {"shown_count", QT_TRANSLATE_NOOP("quarnelle::accessible", "shown and kept"),
             QT_TRANSLATE_NOOP("quarnelle::accessible",
                               "how many tracks the search shows and how many are kept by choice")},
        });
}

// The same rule holds here: the list and the close button need these exact object names.
void describe_backups_window(QWidget* window) {
    describe(window, {
                         {"backup_list", QT_TRANSLATE_NOOP("quarnelle::accessible", "backups"),
                          QT_TRANSLATE_NOOP("quarnelle::accessible",
                                            "the collection's backups, newest first: when each was made, its size, "
                                            "its tracks and who "
                                            "made it")},
                         {"close_backups", QT_TRANSLATE_NOOP("quarnelle::accessible", "close"),
                          QT_TRANSLATE_NOOP("quarnelle::accessible", "close the backups window")},
                     });
}

}  // namespace quarnelle
