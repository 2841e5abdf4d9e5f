#include "commands/messages.h"

#include <algorithm>

#include "platform/files.h"

namespace quarnelle::messages {

std::string preview_line(size_t all_count, size_t need_count) {
    return "preview ✓  in playlist: " + std::to_string(all_count) + " • need removal: " + std::to_string(need_count);
}

std::string missing_line(size_t missing_count, size_t all_count) {
    return "not in collection: " + std::to_string(missing_count) + " of " + std::to_string(all_count) +
           " (check that the playlist was exported from this collection)";
}

std::string summary(std::string_view out_path, size_t in_playlist, size_t need_removal, const RemovalStats& stats,
                    size_t verified_entries) {
    return "saved ✓  " + std::string(out_path) +                                        //
           "\nin playlist: " + std::to_string(in_playlist) +                            //
           "\nneed removal: " + std::to_string(need_removal) +                          //
           "\ntotal entries scanned: " + std::to_string(stats.total_entries_scanned) +  //
           "\nmodified entries: " + std::to_string(stats.matched_entries) +             //
           "\nSTEMS nodes removed: " + std::to_string(stats.stems_nodes_removed) +      //
           "\nflags cleared: " + std::to_string(stats.entries_flags_cleared) +          //
           "\nratings cleared: " + std::to_string(stats.ratings_cleared) +              //
           "\nverified ✓  " + std::to_string(verified_entries) + " collection entries read back from the saved file";
}

namespace {

std::string file_name(std::string_view path) { return platform::file_name_of(path); }

}  // namespace

std::string how_to_use(std::string_view main_path, std::string_view out_path) {
    const std::string main_name(file_name(main_path));
    const std::string fixed_name(file_name(out_path));
    return "to use it: quit Traktor first, keep " + main_name +
           " as a backup (copy it elsewhere),\n"
           "then rename " +
           fixed_name + " to " + main_name + " and start Traktor again";
}

std::string nothing_removed(std::string_view main_path) {
    return "No entry that the last preview named still carries stem markers in\n" + std::string(main_path) +
           "\nso no file was written.\n\nThe collection may have changed since the preview, or it is another "
           "file than the one previewed. Click Preview to look again.";
}

std::string nothing_removed_log(std::string_view main_path) {
    return "nothing written: no entry named by the last preview carries stem markers in " + std::string(main_path) +
           " — preview again";
}

std::string no_track_found(size_t all_count) {
    return "warning: none of the " + std::to_string(all_count) +
           " tracks of the playlist is in the collection: probably the playlist was exported from another "
           "collection, or the collection's folder paths differ (a macOS export against a Windows collection)";
}

std::string_view other_library(std::string_view root_name) {
    if (root_name == "DJ_PLAYLISTS") return "a rekordbox library";
    if (root_name == "plist") return "an iTunes or Music library";
    if (root_name == "VirtualDJ_Database") return "a VirtualDJ database";
    return {};
}

std::string not_traktor_file(std::string_view what, std::string_view path, std::string_view root_name) {
    if (const std::string_view library = other_library(root_name); !library.empty()) {
        return "warning: the " + std::string(what) + " " + std::string(path) + " is " + std::string(library) +
               " (its root element is <" + std::string(root_name) + ">), not a Traktor file: choose Traktor's " +
               (what == "collection" ? "collection.nml" : "playlist export (.nml)") + " instead";
    }
    return "warning: the " + std::string(what) + " " + std::string(path) +
           " does not look like a Traktor file: its root element is <" + std::string(root_name) + ">, not <NML>";
}

std::string no_such_playlist(std::string_view name, std::string_view path, const std::vector<std::string>& names) {
    return "warning: " + no_such_playlist_text(name, path, names);
}

std::string no_such_playlist_text(std::string_view name, std::string_view path, const std::vector<std::string>& names) {
    std::string line = "no playlist \"" + std::string(name) + "\" in " + std::string(path);
    if (names.empty()) return line + "; it has no playlists";
    line += "; it has ";
    const size_t shown = std::min<size_t>(names.size(), 10);
    for (size_t i = 0; i < shown; ++i) line += (i > 0 ? ", \"" : "\"") + names[i] + "\"";
    if (names.size() > shown) line += " and " + std::to_string(names.size() - shown) + " more";
    return line;
}

std::string preview_made_for(std::string_view main_path, std::string_view playlist_path,
                             std::string_view playlist_name) {
    std::string line =
        "note: the last preview was made for " + std::string(main_path) + " with " + std::string(playlist_path);
    if (!playlist_name.empty()) line += " (playlist \"" + std::string(playlist_name) + "\")";
    return line;
}

std::string kept_line(size_t kept) { return "kept by choice: " + std::to_string(kept); }

std::string traktor_running(std::string_view program, std::string_view action) {
    return "Traktor is running (" + std::string(program) +
           "): quit Traktor first. Traktor writes its collection "
           "when it quits, which would undo the " +
           std::string(action) + ".";
}

std::string traktor_unknown(std::string_view action) {
    return "Cannot tell whether Traktor is running: the list of running programs cannot be read. Traktor writes its "
           "collection when it quits, which would undo the " +
           std::string(action) + ", so nothing was changed; make sure Traktor is closed, then try again.";
}

std::string not_restorable(std::string_view file, std::string_view why) {
    return std::string(file) + " " + std::string(why) + ", so it was not put back and nothing was changed";
}

std::string count_text(size_t count) {
    const std::string digits = std::to_string(count);
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

Text tracks_text(size_t count) {
    return Text::plural(QT_TRANSLATE_N_NOOP("quarnelle", "%Ln tracks"), "%Ln track", count);
}

std::string fewer_tracks(std::string_view file, size_t tracks, std::string_view collection, size_t collection_tracks) {
    return std::string(file) + " holds " + tracks_text(tracks).english() + ", less than half of the " +
           tracks_text(collection_tracks).english() + " in " + std::string(collection) +
           ": tracks imported since would be gone";
}

std::string swap_question(std::string_view collection, std::string_view fixed, std::string_view backup_folder) {
    return "Put the fixed collection in the place of your collection?\n\n  collection: " + std::string(collection) +
           "\n  fixed file: " + std::string(fixed) +
           "\n  backup of the collection goes to: " + std::string(backup_folder) +
           "\n\nTraktor must be closed. \"undo swap\" puts the backup back.";
}

std::string restore_question(std::string_view backup, std::string_view collection, std::string_view backup_folder) {
    return "Put the collection back as it was before the swap?\n\n  backup: " + std::string(backup) +
           "\n  collection: " + std::string(collection) + "\n\nThe collection as it is now is backed up first, to " +
           std::string(backup_folder) + ". Traktor must be closed.";
}

std::string restore_chosen_question(std::string_view backup, std::string_view collection,
                                    std::string_view backup_folder) {
    return "Put this backup back in the place of your collection?\n\n  backup: " + std::string(backup) +
           "\n  collection: " + std::string(collection) + "\n\nThe collection as it is now is backed up first, to " +
           std::string(backup_folder) + ". Traktor must be closed.";
}

std::string remembered_line(std::string_view collection, std::string_view playlist) {
    std::string line = "the files of the last preview: " + std::string(collection);
    if (!playlist.empty()) line += " with " + std::string(playlist);
    return line;
}

std::string found_collection_line(std::string_view collection) {
    return "found the newest Traktor's collection: " + std::string(collection) + " (choose another with \"select…\")";
}

std::string last_swap_line(std::string_view collection, std::string_view backup) {
    return "the last swap, into " + std::string(collection) + ", can still be undone: \"undo swap\" puts back " +
           std::string(backup);
}

std::vector<std::string> swapped_lines(std::string_view collection, std::string_view backup, std::string_view undo,
                                       bool atomic) {
    std::vector<std::string> lines{"swapped in: " + std::string(collection) + " now holds the fixed collection"};
    if (!atomic) {
        lines.push_back(
            "note: this volume cannot exchange two files in one step (FAT, exFAT or a network share?), so the "
            "collection was replaced right after a last look at it; keep Traktor and sync clients closed while "
            "swapping");
    }
    lines.push_back("backup of the collection as it was: " + std::string(backup));
    lines.push_back("to undo: " + std::string(undo) +
                    " (once Traktor has saved the collection, this asks first: it would roll back what Traktor "
                    "changed since)");
    return lines;
}

std::string changed_while_swapping(std::string_view action) {
    if (action == "swap") return std::string(kChangedWhileSwapping);
    return "the collection changed while putting the backup back (Traktor or a sync client wrote it): it holds what "
           "that program wrote, and nothing was replaced. Quit Traktor and any sync client, then restore again.";
}

std::string not_synced(std::string_view action, std::string_view failure) {
    return "warning: the " + std::string(action) + " is done, but the folder " + std::string(failure) +
           " could not be synced: a power cut in the next moments could still undo it. The backup "
           "stays.";
}

std::string save_not_synced(std::string_view out_path, std::string_view failure) {
    return "warning: " + std::string(out_path) + " is written, but the folder " + std::string(failure) +
           " could not be synced: a power cut in the next moments could still undo it.";
}

std::string rolls_back(std::string_view backup, std::string_view collection, size_t added, size_t changed,
                       size_t removed, bool elsewhere, bool since_swap) {
    std::vector<std::string> parts;
    if (added > 0) parts.push_back(tracks_text(added).english() + " added");
    if (changed > 0) parts.push_back(tracks_text(changed).english() + " changed");
    if (removed > 0) parts.push_back(tracks_text(removed).english() + " removed");
    if (elsewhere) parts.push_back("playlists or settings changed");
    std::string what;
    for (size_t i = 0; i < parts.size(); ++i) what += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    if (what.empty()) what = "nothing but stem markers";
    return "the collection " + std::string(collection) + " changed since quarnelle " +
           (since_swap ? "swapped the fixed collection in" : "last put a file in its place") +
           " (Traktor saved it?): putting " + std::string(backup) + " back would roll back " + what +
           " since that backup. Nothing was changed.";
}

std::string no_collection(std::string_view collection) {
    return "there is no collection " + std::string(collection) +
           " (a typo, or a drive not connected?), so nothing was put back";
}

std::vector<std::string> restored_lines(std::string_view collection, std::string_view backup,
                                        std::string_view replaced_backup) {
    std::vector<std::string> lines{"put back: " + std::string(collection) + " holds the backup " + std::string(backup)};
    if (!replaced_backup.empty()) {
        lines.push_back("backup of the collection it replaced: " + std::string(replaced_backup));
    }
    return lines;
}

std::string shared_playlist_label(std::string_view name, size_t playlists) {
    return std::string(name) + " — " + std::to_string(playlists) + " playlists, " + (playlists == 2 ? "both" : "all") +
           " are used";
}

std::string playlist_label(const std::vector<std::string>& folders, std::string_view name, size_t entries) {
    std::string label;
    for (const std::string& folder : folders) label += folder + " ▸ ";
    return label + std::string(name) + "  (" + tracks_text(entries).english() + ")";
}

std::string every_playlist_question(size_t playlisted) {
    return "\"" + std::string(kAllPlaylists) +
           "\" of the collection itself: the preview takes every track of every "
           "playlist of the collection" +
           (playlisted > 0 ? " (" + tracks_text(playlisted).english() + " in its playlists)" : std::string()) +
           ", and \"remove & save\" would clean each of them that carries stem markers.\n\nPreview every playlist, or "
           "choose one playlist first?";
}

std::string playlist_gone(std::string_view selection, std::string_view playlist_path, std::string_view press) {
    return "The playlist \"" + std::string(selection) + "\" is not in " + std::string(playlist_path) +
           " any more (renamed or removed in Traktor?), so the preview shows no track.\n\nPress \"" +
           std::string(press) + "\" to list the playlists the file has now.";
}

std::string nothing_in_previewed(std::string_view which) {
    return "No track of the previewed playlist, " + std::string(which) +
           ", carries stem markers; the fields now name another. Press \"preview\" to see what they name.";
}

std::string inputs_description(std::string_view collection, std::string_view playlist_file, std::string_view playlist) {
    return "  collection: " + std::string(collection) + "\n  playlist file: " + std::string(playlist_file) +
           "\n  playlist: " + std::string(playlist);
}

std::string stale_save_question(std::string_view previewed, std::string_view now) {
    return "The tables show the preview of\n" + std::string(previewed) + "\n\nbut the fields now say\n" +
           std::string(now) +
           "\n\nPreview again to see what the fields name, or save the tracks of the earlier preview.";
}

std::string stale_line(size_t all_count, size_t need_count, std::string_view collection_name,
                       std::string_view playlist_name, std::string_view changed) {
    return preview_line(all_count, need_count) + "  — the tables show the preview of " + std::string(collection_name) +
           " with " + std::string(playlist_name) + "; changed since: " + std::string(changed);
}

std::string swapped_mark(std::string_view collection_name, size_t kept) {
    if (kept == 0) {
        return "swapped in: " + std::string(collection_name) +
               " no longer carries the stem markers of the tracks on the right";
    }
    return "swapped in: " + std::string(collection_name) +
           " no longer carries the stem markers of the tracks ticked on the right; " + tracks_text(kept).english() +
           (kept == 1 ? " keeps its" : " keep their") + " markers by choice";
}

std::string cleaned_text(size_t cleaned, size_t kept) {
    std::string text = tracks_text(cleaned).english() + " cleaned";
    if (kept > 0)
        text += ", " + count_text(kept) + (kept == 1 ? " kept its" : " kept their") + " stem markers by choice";
    return text;
}

std::string swapped_outcome(std::string_view collection, std::string_view backup, size_t cleaned, size_t kept) {
    return "The fixed collection is now your collection:\n  " + std::string(collection) + "\n" +
           cleaned_text(cleaned, kept) + ".\n\nThe collection as it was is backed up in:\n  " + std::string(backup) +
           "\n\n\"undo swap\" puts it back.";
}

std::string restored_outcome(std::string_view collection, std::string_view backup, std::string_view replaced_backup,
                             bool undo) {
    std::string text = std::string(undo ? "The collection is back as it was before the swap:\n  "
                                        : "The backup is back in the place of your collection:\n  ") +
                       std::string(collection) + "\nput back from:\n  " + std::string(backup);
    if (!replaced_backup.empty()) {
        text += "\n\nThe collection it replaced is backed up in:\n  " + std::string(replaced_backup);
    }
    return text;
}

std::string undo_advice(std::string_view companion, std::string_view backup, std::string_view collection) {
    return "press \"undo swap\", or run " + std::string(companion) + " restore \"" + std::string(backup) + "\" \"" +
           std::string(collection) + "\"";
}

std::string other_command_holds(std::string_view collection, std::string_view action) {
    return "another quarnelle command (in another window or the companion) is swapping or restoring the collection " +
           std::string(collection) + " right now, so the " + std::string(action) +
           " changed nothing: let that one finish, then try again";
}

std::string undo_other_collection(std::string_view swapped, std::string_view field) {
    return "The last swap was of " + std::string(swapped) + ", not of the collection in the field (" +
           std::string(field) + "): an undo puts back only the collection the field names, so nothing was changed. " +
           "Put " + std::string(swapped) + " in the field to undo that swap.";
}

std::string undo_record_elsewhere(std::string_view collection, std::string_view backup) {
    return "The remembered swap names the backup " + std::string(backup) + ", which is not in the backup folder of " +
           std::string(collection) +
           ": no swap of quarnelle's made it, so it is not used and nothing was changed. The collection's own "
           "backups are in \"backups…\".";
}

std::string not_remembered(std::string_view settings_file, std::string_view why) {
    return "warning: " + std::string(settings_file) +
           " cannot be written, so after a restart quarnelle cannot tell what Traktor changed since; the backups stay "
           "in \"backups…\"" +
           (why.empty() ? "" : " (" + std::string(why) + ")");
}

std::string drop_how_many(size_t count) {
    return "Drop one NML file, or the collection and a playlist export together: " + std::to_string(count) +
           " were dropped.";
}

std::string export_went_on(std::string_view path) {
    return std::string(path) + " is a playlist export: it went into the playlist field";
}

}  // namespace quarnelle::messages
