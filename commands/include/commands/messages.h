#pragma once
// The texts that the window and the command line show alike.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "collection/fix.h"
#include "text/text.h"

namespace quarnelle::messages {

inline constexpr std::string_view kMissingFileTitle = "Missing file";
inline constexpr std::string_view kErrorTitle = "Error";
inline constexpr std::string_view kParseErrorTitle = "Parse error";
inline constexpr std::string_view kWriteErrorTitle = "Write error";
inline constexpr std::string_view kMissingMain = "Please select a valid MAIN collection.nml";
inline constexpr std::string_view kMissingPlaylist = "Please select a valid PLAYLIST NML";
inline constexpr std::string_view kMissingPlaylistForScan = "Please choose a valid playlist NML first.";

inline constexpr std::string_view kCollectFailed = "Failed to collect targets from subset:\n";
inline constexpr std::string_view kPreviewFailed = "Failed to build preview:\n";
inline constexpr std::string_view kProcessFailed = "Failed to process MAIN NML:\n";
inline constexpr std::string_view kWriteFailed = "Failed to write output:\n";
inline constexpr std::string_view kReadPlaylistFailed = "Failed to read playlist file:\n";

inline constexpr std::string_view kReady = "ready • choose files, preview, then remove & save";
inline constexpr std::string_view kNoTargetsLog = "no targets — click Preview first";
inline constexpr std::string_view kNothingToRemoveLog = "nothing to remove (need-removal list is empty)";

inline constexpr std::string_view kNoTargetsTitle = "No targets";
inline constexpr std::string_view kNoTargets = "Click Preview first to load the playlist and detect targets.";
inline constexpr std::string_view kNothingToDoTitle = "Nothing to do";
inline constexpr std::string_view kNothingToDo = "No entries require changes based on the current playlist.";
inline constexpr std::string_view kDoneTitle = "Done";
inline constexpr std::string_view kAllKeptLog = "nothing to remove: every track with stem markers is unticked (kept)";
inline constexpr std::string_view kAllKept =
    "Every track that carries stem markers is unticked in the right table, so each keeps its markers. Tick the "
    "tracks to clean.";

inline constexpr std::string_view kScanFound = "playlists found: ";
inline constexpr std::string_view kScanFoundNone = "no <PLAYLIST> names found; using all tracks in subset";
inline constexpr std::string_view kNoSwapHere =
    "\"swap in…\" is not offered: the collection's folder cannot be written, so nothing can take its place there";
inline constexpr std::string_view kCollectionAsPlaylistFile =
    "the collection's own playlists: choose one; preview and save use the collection as the playlist file, no export "
    "needed";

inline constexpr std::string_view kNothingRemovedTitle = "Nothing removed";

// "preview ✓  in playlist: {all} • need removal: {need}"
std::string preview_line(size_t all_count, size_t need_count);

// "not in collection: {missing} of {all} (check that the playlist was exported from this
// collection)": the targets that match no entry.
std::string missing_line(size_t missing_count, size_t all_count);

// The report of a saved fixed collection: the eight lines of the counts and the line that says
// how many entries were read back from the written file; no line break at the end.
std::string summary(std::string_view out_path, size_t in_playlist, size_t need_removal, const RemovalStats& stats,
                    size_t verified_entries);

// "kept by choice: 2": the tracks with markers that the save left as they were, on request.
std::string kept_line(size_t kept);

// How to put the fixed file in place of the collection, with the real file names (two lines).
std::string how_to_use(std::string_view main_path, std::string_view out_path);

// The box and the log line of a save that would change nothing.
std::string nothing_removed(std::string_view main_path);
std::string nothing_removed_log(std::string_view main_path);

// The warning when no track of the playlist is in the collection.
std::string no_track_found(size_t all_count);

// The warning for a file whose root element is not NML: `what` is "collection" or "playlist
// file". A library of another DJ or music program is named for what it is (see other_library).
std::string not_traktor_file(std::string_view what, std::string_view path, std::string_view root_name);

// What a file with this root element plainly is when another program wrote it: "a rekordbox
// library" for <DJ_PLAYLISTS>, "an iTunes or Music library" for <plist>; "" for any other.
std::string_view other_library(std::string_view root_name);

// The warning for a playlist name that names no playlist of the file: the names it has, up to ten
// in the order given (the callers give the closest to the name first).
std::string no_such_playlist(std::string_view name, std::string_view path, const std::vector<std::string>& names);
// The same without "warning: ", for a companion that stops on it.
std::string no_such_playlist_text(std::string_view name, std::string_view path, const std::vector<std::string>& names);

// The log line of a save whose inputs are not those of the last preview.
std::string preview_made_for(std::string_view main_path, std::string_view playlist_path,
                             std::string_view playlist_name);

// ---- Swapping the fixed file in, and a backup back ------------------------------------------

inline constexpr std::string_view kTraktorRunningTitle = "Traktor is running";
inline constexpr std::string_view kCollectionChangedTitle = "Collection changed";
inline constexpr std::string_view kCollectionChanged =
    "the collection changed since the fixed file was made (Traktor ran?): preview and save again";
inline constexpr std::string_view kFixedFileChanged =
    "the fixed file is gone or changed since it was saved: save again";
inline constexpr std::string_view kBackupFailedTitle = "Backup failed";
inline constexpr std::string_view kSwapFailedTitle = "Swap failed";
inline constexpr std::string_view kRestoreFailedTitle = "Undo failed";
inline constexpr std::string_view kCannotRestoreTitle = "Cannot restore";
inline constexpr std::string_view kFewerTracksTitle = "Far fewer tracks";
inline constexpr std::string_view kTraktorUnknownTitle = "Cannot check for Traktor";
inline constexpr std::string_view kChangedSinceSwap =
    "the collection changed since the swap (Traktor saved it?), so undoing the swap would lose what changed: nothing "
    "was changed. To go back to the collection as it was before the swap, put its backup back with \"backups…\".";
inline constexpr std::string_view kChangedWhileSwapping =
    "the collection changed while swapping (Traktor or a sync client wrote it): it holds what that program wrote, "
    "and nothing was replaced. Quit Traktor and any sync client, then preview, save and swap again.";
inline constexpr std::string_view kRollsBackTitle = "Changed since";
inline constexpr std::string_view kNoCollectionTitle = "No collection there";

// kChangedWhileSwapping for a swap; for a restore ("restore") the same with its own next step.
std::string changed_while_swapping(std::string_view action);

// What putting `backup` back would roll back: tracks added, changed or removed since, and
// playlists or other settings. `since_swap`: the backup was made before a swap of quarnelle's.
std::string rolls_back(std::string_view backup, std::string_view collection, size_t added, size_t changed,
                       size_t removed, bool elsewhere, bool since_swap);

// The warning line ("warning: …") after a swap or a restore ("restore") whose new name stands
// but whose folder could not be synced (`failure`: "'/m/Traktor': Input/output error").
std::string not_synced(std::string_view action, std::string_view failure);
// The same after a save: the fixed file `out_path` stands, its folder could not be synced.
std::string save_not_synced(std::string_view out_path, std::string_view failure);

// Why a backup is not put back where no collection stands.
std::string no_collection(std::string_view collection);

inline constexpr std::string_view kStemFilesNote =
    "stem files (.stem.mp4) stay on disk as they are: Traktor may read stem data back from a stem file "
    "when it analyses or imports that file again";

// Why a swap (`action` "swap") or a restore ("restore") waits for Traktor to be closed.
std::string traktor_running(std::string_view program, std::string_view action);
// Why it waits when the running programs cannot be listed.
std::string traktor_unknown(std::string_view action);

// Why a file is not put back in the collection's place: it is empty, cannot be read completely,
// is not a Traktor collection, or is a playlist export.
std::string not_restorable(std::string_view file, std::string_view why);
// The question before putting back a file with far fewer tracks than the collection it replaces.
std::string fewer_tracks(std::string_view file, size_t tracks, std::string_view collection, size_t collection_tracks);

// The question before a swap, and before putting a backup back.
std::string swap_question(std::string_view collection, std::string_view fixed, std::string_view backup_folder);
std::string restore_question(std::string_view backup, std::string_view collection, std::string_view backup_folder);
// The question before putting a backup chosen from the list back.
std::string restore_chosen_question(std::string_view backup, std::string_view collection,
                                    std::string_view backup_folder);

// "1,978": a count with a comma between each three digits.
std::string count_text(size_t count);
// "1 track", "1,978 tracks".
Text tracks_text(size_t count);

// The log line of a window that starts with the files of the last preview ("" for no playlist
// file), and of one that found the newest Traktor's collection instead.
std::string remembered_line(std::string_view collection, std::string_view playlist);
std::string found_collection_line(std::string_view collection);

// The log line of a window that starts with a swap of an earlier run that can still be undone.
std::string last_swap_line(std::string_view collection, std::string_view backup);

// The log lines after a swap; `undo` says how to undo it. `atomic`: the files were exchanged in
// one step (a line says so where they were not).
std::vector<std::string> swapped_lines(std::string_view collection, std::string_view backup, std::string_view undo,
                                       bool atomic = true);
// The log lines after a backup was put back; `replaced_backup` is "" when there was no collection.
std::vector<std::string> restored_lines(std::string_view collection, std::string_view backup,
                                        std::string_view replaced_backup);

// ---- The window's own --------------------------------------------------------------------------

// The last entry of the playlist list: every playlist of the file.
inline constexpr std::string_view kAllPlaylists = "all playlists of the file";
// The playlist of a preview of every playlist, as the stale-save question names it.
inline constexpr std::string_view kEveryPlaylist = "every playlist";
// One more paragraph of the "Missing file" box when no playlist file is named for a preview.
inline constexpr std::string_view kNoPlaylistFileHint =
    "No playlist file is named: press \"its playlists\" to choose one of the collection's own playlists (no export "
    "needed), or \"select…\" for a playlist export.";
// The log's line after a save that may be swapped in.
inline constexpr std::string_view kSwapHint =
    "or press \"swap in…\": it checks that Traktor is closed, backs the collection up and puts the fixed file in its "
    "place";

// An entry of the playlist list for a name several playlists share: all of them.
std::string shared_playlist_label(std::string_view name, size_t playlists);
// An entry of the playlist list for one playlist, with its folders and track count.
std::string playlist_label(const std::vector<std::string>& folders, std::string_view name, size_t entries);

// The question before a preview of every playlist of the collection itself; `playlisted`: the
// tracks its playlists hold (0 when not known).
inline constexpr std::string_view kEveryPlaylistTitle = "Every playlist of the collection";
std::string every_playlist_question(size_t playlisted);

// The box of a preview whose chosen playlist is no longer in the file; `press` names the button
// that lists the playlists the file has now.
inline constexpr std::string_view kPlaylistGoneTitle = "Playlist not found";
std::string playlist_gone(std::string_view selection, std::string_view playlist_path, std::string_view press);

// The box of a save with no need row when the fields name another playlist than the previewed one.
std::string nothing_in_previewed(std::string_view which);

// The question before a save whose fields changed since the preview, each side described.
inline constexpr std::string_view kStaleSaveTitle = "The fields changed since the preview";
std::string stale_save_question(std::string_view previewed, std::string_view now);
std::string inputs_description(std::string_view collection, std::string_view playlist_file, std::string_view playlist);

// The line above the tables while the fields name other files than the preview shown.
std::string stale_line(size_t all_count, size_t need_count, std::string_view collection_name,
                       std::string_view playlist_name, std::string_view changed);

// The line above the tables after a swap; `kept`: the tracks that kept their markers on request.
std::string swapped_mark(std::string_view collection_name, size_t kept = 0);

// "29 tracks cleaned", "28 tracks cleaned, 1 kept its stem markers by choice".
std::string cleaned_text(size_t cleaned, size_t kept);

// The boxes that end a swap, an undo and a restore: what happened and where the backup is.
inline constexpr std::string_view kSwappedTitle = "Swapped in";
inline constexpr std::string_view kUndoneTitle = "Swap undone";
inline constexpr std::string_view kPutBackTitle = "Backup put back";
inline constexpr std::string_view kShowBackup = "Show the backup folder";
std::string swapped_outcome(std::string_view collection, std::string_view backup, size_t cleaned, size_t kept);
// `undo`: the backup was the one made before the last swap.
std::string restored_outcome(std::string_view collection, std::string_view backup, std::string_view replaced_backup,
                             bool undo);

// The box of a swap or a restore that waits for Traktor: "Try again" once it is closed.
inline constexpr std::string_view kTryAgain = "Try again";

// How to undo a swap from the window: the button, or the companion's restore.
std::string undo_advice(std::string_view companion, std::string_view backup, std::string_view collection);

// Two quarnelle commands on one collection at once: the second stops before anything is written.
inline constexpr std::string_view kOtherCommandTitle = "Another quarnelle command at work";
std::string other_command_holds(std::string_view collection, std::string_view action);

// The box of an undo that the remembered swap cannot steer: a swap of another collection than the
// one in the field, or a record whose backup is not in the collection's own backup folder.
inline constexpr std::string_view kUndoRefusedTitle = "Cannot undo the swap";
std::string undo_other_collection(std::string_view swapped, std::string_view field);
std::string undo_record_elsewhere(std::string_view collection, std::string_view backup);

// The log's line when what quarnelle put in a collection's place cannot be remembered, and why
// when known ("Permission denied").
std::string not_remembered(std::string_view settings_file, std::string_view why = {});

// The boxes of files dropped on the window that cannot go into a field.
inline constexpr std::string_view kDropTitle = "Drop one file";
inline constexpr std::string_view kDropTwoExports =
    "Both dropped files are playlist exports: drop the collection and one export.";
inline constexpr std::string_view kDropNoExport =
    "Neither dropped file is a playlist export: drop the collection and one export.";
std::string drop_how_many(size_t count);
// The log's line of an export dropped on the collection's field.
std::string export_went_on(std::string_view path);

}  // namespace quarnelle::messages
