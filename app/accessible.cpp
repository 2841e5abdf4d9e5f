#include "app/accessible.h"

#include <QWidget>
#include <initializer_list>

namespace quarnelle {
namespace {

struct ControlText {
    const char* object_name;
    const char* name;
    const char* description;
};

void describe(QWidget* window, std::initializer_list<ControlText> texts) {
    for (const ControlText& text : texts) {
        for (QWidget* control : window->findChildren<QWidget*>(text.object_name)) {
            control->setAccessibleName(text.name);
            control->setAccessibleDescription(text.description);
        }
    }
}

}  // namespace

void describe_main_window(QWidget* window) {
    describe(
        window,
        {
            {"main_entry", "main collection", "the path of the Traktor collection to clean, collection.nml"},
            {"subset_entry", "playlist file",
             "the path of the playlist file exported from Traktor, or of the collection for its "
             "own playlists"},
            {"playlist_combo", "choose playlist",
             "the playlist whose tracks lose their stem markers; every playlist of the file when "
             "none is chosen"},
            {"keep_format", "keep format",
             "write the collection's own bytes and change only the stem markers, instead of the "
             "plain form"},
            {"progress", "progress", "how far the reading or writing is"},
            {"search", "search", "show only the tracks whose title, artist or path holds this text, in both tables"},
            {"tree_left", "tracks in selected playlist",
             "every track of the chosen playlist with its stem markers; the header's context menu "
             "chooses the "
             "columns"},
            {"tree_right", "tracks that will be modified",
             "the tracks whose stem markers remove & save removes; Space unticks a track to keep "
             "its markers"},
            {"status", "info / log", "what quarnelle did and found, one line each; read only"},
            {"shown_count", "shown and kept", "how many tracks the search shows and how many are kept by choice"},
        });
}

void describe_backups_window(QWidget* window) {
    describe(window, {
                         {"backup_list", "backups",
                          "the collection's backups, newest first: when each was made, its size, "
                          "its tracks and who "
                          "made it"},
                         {"close_backups", "close", "close the backups window"},
                     });
}

}  // namespace quarnelle
