#pragma once
// The texts that the window and the command line show alike, each a Text: its English source,
// marked for the catalogue, and its values. The companion writes english(); the window the DJ's
// language.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "collection/fix.h"
#include "text/text.h"

namespace quarnelle::messages {

inline const Text kMissingFileTitle{QT_TRANSLATE_NOOP("quarnelle", "Missing file")};
inline const Text kErrorTitle{QT_TRANSLATE_NOOP("quarnelle", "Error")};
inline const Text kParseErrorTitle{QT_TRANSLATE_NOOP("quarnelle", "Parse error")};
inline const Text kWriteErrorTitle{QT_TRANSLATE_NOOP("quarnelle", "Write error")};
inline const Text kMissingMain{QT_TRANSLATE_NOOP("quarnelle", "Please select a valid MAIN collection.nml")};
inline const Text kMissingPlaylist{QT_TRANSLATE_NOOP("quarnelle", "Please select a valid PLAYLIST NML")};
inline const Text kMissingPlaylistForScan{QT_TRANSLATE_NOOP("quarnelle", "Please choose a valid playlist NML first.")};

// The sentences of a command that stops on an error: %1 is the error's own text (see failure_of).
inline constexpr const char* kCollectFailed =
    QT_TRANSLATE_NOOP("quarnelle", "Failed to collect targets from subset:\n%1");
inline constexpr const char* kPreviewFailed = QT_TRANSLATE_NOOP("quarnelle", "Failed to build preview:\n%1");
inline constexpr const char* kProcessFailed = QT_TRANSLATE_NOOP("quarnelle", "Failed to process MAIN NML:\n%1");
inline constexpr const char* kWriteFailed = QT_TRANSLATE_NOOP("quarnelle", "Failed to write output:\n%1");
inline constexpr const char* kReadPlaylistFailed = QT_TRANSLATE_NOOP("quarnelle", "Failed to read playlist file:\n%1");

inline const Text kReady{QT_TRANSLATE_NOOP("quarnelle", "ready • choose files, preview, then remove & save")};
inline const Text kNoTargetsLog{QT_TRANSLATE_NOOP("quarnelle", "no targets — click Preview first")};
inline const Text kNothingToRemoveLog{QT_TRANSLATE_NOOP("quarnelle", "nothing to remove (need-removal list is empty)")};

inline const Text kNoTargetsTitle{QT_TRANSLATE_NOOP("quarnelle", "No targets")};
inline const Text kNoTargets{
    QT_TRANSLATE_NOOP("quarnelle", "Click Preview first to load the playlist and detect targets.")};
inline const Text kNothingToDoTitle{QT_TRANSLATE_NOOP("quarnelle", "Nothing to do")};
inline const Text kNothingToDo{
    QT_TRANSLATE_NOOP("quarnelle", "No entries require changes based on the current playlist.")};
inline const Text kDoneTitle{QT_TRANSLATE_NOOP("quarnelle", "Done")};
inline const Text kAllKeptLog{
    QT_TRANSLATE_NOOP("quarnelle", "nothing to remove: every track with stem markers is unticked (kept)")};
inline const Text kAllKept{QT_TRANSLATE_NOOP(
    "quarnelle",
    "Every track that carries stem markers is unticked in the right table, so each keeps its markers. Tick the "
    "tracks to clean.")};

// "playlists found: Set 1, Set 2": the names of the playlists a scan found.
Text scan_found(const std::vector<std::string>& names);
inline const Text kScanFoundNone{
    QT_TRANSLATE_NOOP("quarnelle", "no <PLAYLIST> names found; using all tracks in subset")};
inline const Text kNoSwapHere{QT_TRANSLATE_NOOP(
    "quarnelle",
    "\"swap in…\" is not offered: the collection's folder cannot be written, so nothing can take its place there")};
inline const Text kCollectionAsPlaylistFile{QT_TRANSLATE_NOOP(
    "quarnelle",
    "the collection's own playlists: choose one; preview and save use the collection as the playlist file, no export "
    "needed")};

inline const Text kNothingRemovedTitle{QT_TRANSLATE_NOOP("quarnelle", "Nothing removed")};

// "preview ✓  in playlist: {all} • need removal: {need}"
Text preview_line(size_t all_count, size_t need_count);

// "not in collection: {missing} of {all} (check that the playlist was exported from this
// collection)": the targets that match no entry.
Text missing_line(size_t missing_count, size_t all_count);

// The report of a saved fixed collection: the eight lines of the counts and the line that says
// how many entries were read back from the written file; no line break at the end.
Text summary(std::string_view out_path, size_t in_playlist, size_t need_removal, const RemovalStats& stats,
             size_t verified_entries);

// "kept by choice: 2": the tracks with markers that the save left as they were, on request.
Text kept_line(size_t kept);

// How to put the fixed file in place of the collection, with the real file names (two lines).
Text how_to_use(std::string_view main_path, std::string_view out_path);

// The box and the log line of a save that would change nothing.
Text nothing_removed(std::string_view main_path);
Text nothing_removed_log(std::string_view main_path);

// The warning when no track of the playlist is in the collection.
Text no_track_found(size_t all_count);

// The two files a preview reads.
enum class InputFile { collection, playlist_file };
// The warning for a file whose root element is not NML. A library of another DJ or music program
// is named for what it is (see other_library).
Text not_traktor_file(InputFile what, std::string_view path, std::string_view root_name);

// What a file with this root element plainly is when another program wrote it: "a rekordbox
// library" for <DJ_PLAYLISTS>, "an iTunes or Music library" for <plist>; no text for any other.
Text other_library(std::string_view root_name);

// The warning for a playlist name that names no playlist of the file: the names it has, up to ten
// in the order given (the callers give the closest to the name first).
Text no_such_playlist(std::string_view name, std::string_view path, const std::vector<std::string>& names);
// The same without "warning: ", for a companion that stops on it.
Text no_such_playlist_text(std::string_view name, std::string_view path, const std::vector<std::string>& names);

// The log line of a save whose inputs are not those of the last preview.
Text preview_made_for(std::string_view main_path, std::string_view playlist_path, std::string_view playlist_name);

// ---- Swapping the fixed file in, and a backup back ------------------------------------------

inline const Text kTraktorRunningTitle{QT_TRANSLATE_NOOP("quarnelle", "Traktor is running")};
inline const Text kCollectionChangedTitle{QT_TRANSLATE_NOOP("quarnelle", "Collection changed")};
inline const Text kCollectionChanged{QT_TRANSLATE_NOOP(
    "quarnelle", "the collection changed since the fixed file was made (Traktor ran?): preview and save again")};
inline const Text kFixedFileChanged{
    QT_TRANSLATE_NOOP("quarnelle", "the fixed file is gone or changed since it was saved: save again")};
inline const Text kBackupFailedTitle{QT_TRANSLATE_NOOP("quarnelle", "Backup failed")};
inline const Text kSwapFailedTitle{QT_TRANSLATE_NOOP("quarnelle", "Swap failed")};
inline const Text kRestoreFailedTitle{QT_TRANSLATE_NOOP("quarnelle", "Undo failed")};
inline const Text kCannotRestoreTitle{QT_TRANSLATE_NOOP("quarnelle", "Cannot restore")};
inline const Text kFewerTracksTitle{QT_TRANSLATE_NOOP("quarnelle", "Far fewer tracks")};
inline const Text kTraktorUnknownTitle{QT_TRANSLATE_NOOP("quarnelle", "Cannot check for Traktor")};
inline const Text kChangedSinceSwap{QT_TRANSLATE_NOOP(
    "quarnelle",
    "the collection changed since the swap (Traktor saved it?), so undoing the swap would lose what changed: nothing "
    "was changed. To go back to the collection as it was before the swap, put its backup back with \"backups…\".")};
inline const Text kChangedWhileSwapping{QT_TRANSLATE_NOOP(
    "quarnelle",
    "the collection changed while swapping (Traktor or a sync client wrote it): it holds what that program wrote, "
    "and nothing was replaced. Quit Traktor and any sync client, then preview, save and swap again.")};
inline const Text kRollsBackTitle{QT_TRANSLATE_NOOP("quarnelle", "Changed since")};
inline const Text kNoCollectionTitle{QT_TRANSLATE_NOOP("quarnelle", "No collection there")};

// kChangedWhileSwapping for a swap; for a restore ("restore") the same with its own next step.
Text changed_while_swapping(std::string_view action);

// What putting `backup` back would roll back: tracks added, changed or removed since, and
// playlists or other settings. `since_swap`: the backup was made before a swap of quarnelle's.
Text rolls_back(std::string_view backup, std::string_view collection, size_t added, size_t changed, size_t removed,
                bool elsewhere, bool since_swap);

// The warning line ("warning: …") after a swap or a restore ("restore") whose new name stands
// but whose folder could not be synced (`failure`: "'/m/Traktor': Input/output error").
Text not_synced(std::string_view action, std::string_view failure);
// The same after a save: the fixed file `out_path` stands, its folder could not be synced.
Text save_not_synced(std::string_view out_path, std::string_view failure);

// Why a backup is not put back where no collection stands.
Text no_collection(std::string_view collection);

inline const Text kStemFilesNote{QT_TRANSLATE_NOOP(
    "quarnelle",
    "stem files (.stem.mp4) stay on disk as they are: Traktor may read stem data back from a stem file "
    "when it analyses or imports that file again")};

// Why a swap (`action` "swap") or a restore ("restore") waits for Traktor to be closed.
Text traktor_running(std::string_view program, std::string_view action);
// Why it waits when the running programs cannot be listed.
Text traktor_unknown(std::string_view action);

// Why a file is not put back in the collection's place: it is empty, holds no XML, cannot be
// read completely or is broken (`detail`: the reader's words), is not a Traktor collection
// (`detail`: its root element, or none where it has no COLLECTION), or is a playlist export of
// `tracks` tracks.
enum class Unrestorable { empty, not_xml, cut_short, broken, not_nml, no_collection, playlist_export };
Text not_restorable(std::string_view file, Unrestorable why, std::string_view detail = {}, size_t tracks = 0);
// The question before putting back a file with far fewer tracks than the collection it replaces.
Text fewer_tracks(std::string_view file, size_t tracks, std::string_view collection, size_t collection_tracks);

// The question before a swap, and before putting a backup back.
Text swap_question(std::string_view collection, std::string_view fixed, std::string_view backup_folder);
Text restore_question(std::string_view backup, std::string_view collection, std::string_view backup_folder);
// The question before putting a backup chosen from the list back.
Text restore_chosen_question(std::string_view backup, std::string_view collection, std::string_view backup_folder);

// "1 track", "1,978 tracks": the count's digits grouped (a comma between each three in English).
Text tracks_text(size_t count);

// The log line of a window that starts with the files of the last preview ("" for no playlist
// file), and of one that found the newest Traktor's collection instead.
Text remembered_line(std::string_view collection, std::string_view playlist);
Text found_collection_line(std::string_view collection);

// The log line of a window that starts with a swap of an earlier run that can still be undone.
Text last_swap_line(std::string_view collection, std::string_view backup);

// The log lines after a swap; `undo` says how to undo it. `atomic`: the files were exchanged in
// one step (a line says so where they were not).
std::vector<Text> swapped_lines(std::string_view collection, std::string_view backup, const Text& undo,
                                bool atomic = true);
// The log lines after a backup was put back; `replaced_backup` is "" when there was no collection.
std::vector<Text> restored_lines(std::string_view collection, std::string_view backup,
                                 std::string_view replaced_backup);

// ---- The window's own --------------------------------------------------------------------------

// The last entry of the playlist list: every playlist of the file.
inline const Text kAllPlaylists{QT_TRANSLATE_NOOP("quarnelle", "all playlists of the file")};
// The playlist of a preview of every playlist, as the stale-save question names it.
inline const Text kEveryPlaylist{QT_TRANSLATE_NOOP("quarnelle", "every playlist")};
// One more paragraph of the "Missing file" box when no playlist file is named for a preview.
inline const Text kNoPlaylistFileHint{QT_TRANSLATE_NOOP(
    "quarnelle",
    "No playlist file is named: press \"its playlists\" to choose one of the collection's own playlists (no export "
    "needed), or \"select…\" for a playlist export.")};
// The log's line after a save that may be swapped in.
inline const Text kSwapHint{QT_TRANSLATE_NOOP(
    "quarnelle",
    "or press \"swap in…\": it checks that Traktor is closed, backs the collection up and puts the fixed file in its "
    "place")};

// An entry of the playlist list for a name several playlists share: all of them.
Text shared_playlist_label(std::string_view name, size_t playlists);
// An entry of the playlist list for one playlist, with its folders and track count.
Text playlist_label(const std::vector<std::string>& folders, std::string_view name, size_t entries);

// The question before a preview of every playlist of the collection itself; `playlisted`: the
// tracks its playlists hold (0 when not known).
inline const Text kEveryPlaylistTitle{QT_TRANSLATE_NOOP("quarnelle", "Every playlist of the collection")};
Text every_playlist_question(size_t playlisted);

// The box of a preview whose chosen playlist is no longer in the file; `press` names the button
// that lists the playlists the file has now.
inline const Text kPlaylistGoneTitle{QT_TRANSLATE_NOOP("quarnelle", "Playlist not found")};
Text playlist_gone(std::string_view selection, std::string_view playlist_path, const Text& press);

// The box of a save with no need row when the fields name another playlist than the previewed one:
// the playlist `selection` chosen, or ("") every playlist of the file `playlist_file_name`.
Text nothing_in_previewed(std::string_view selection, std::string_view playlist_file_name);

// The question before a save whose fields changed since the preview, each side described.
inline const Text kStaleSaveTitle{QT_TRANSLATE_NOOP("quarnelle", "The fields changed since the preview")};
Text stale_save_question(const Text& previewed, const Text& now);
// `playlist`: the chosen one as the window shows it, or kEveryPlaylist.
Text inputs_description(std::string_view collection, std::string_view playlist_file, const Text& playlist);

// The line above the tables while the fields name other files than the preview shown; `changed`:
// what the fields name anew, in this order: "collection", "playlist file", "playlist".
Text stale_line(size_t all_count, size_t need_count, std::string_view collection_name, std::string_view playlist_name,
                const std::vector<std::string>& changed);

// The line above the tables after a swap; `kept`: the tracks that kept their markers on request.
Text swapped_mark(std::string_view collection_name, size_t kept = 0);

// "29 tracks cleaned", "28 tracks cleaned, 1 kept its stem markers by choice".
Text cleaned_text(size_t cleaned, size_t kept);

// The boxes that end a swap, an undo and a restore: what happened and where the backup is.
inline const Text kSwappedTitle{QT_TRANSLATE_NOOP("quarnelle", "Swapped in")};
inline const Text kUndoneTitle{QT_TRANSLATE_NOOP("quarnelle", "Swap undone")};
inline const Text kPutBackTitle{QT_TRANSLATE_NOOP("quarnelle", "Backup put back")};
inline const Text kShowBackup{QT_TRANSLATE_NOOP("quarnelle", "Show the backup folder")};
Text swapped_outcome(std::string_view collection, std::string_view backup, size_t cleaned, size_t kept);
// `undo`: the backup was the one made before the last swap.
Text restored_outcome(std::string_view collection, std::string_view backup, std::string_view replaced_backup,
                      bool undo);

// The box of a swap or a restore that waits for Traktor: "Try again" once it is closed.
inline const Text kTryAgain{QT_TRANSLATE_NOOP("quarnelle", "Try again")};

// How to undo a swap from the window: the button, or the companion's restore.
Text undo_advice(std::string_view companion, std::string_view backup, std::string_view collection);

// Two quarnelle commands on one collection at once: the second stops before anything is written.
inline const Text kOtherCommandTitle{QT_TRANSLATE_NOOP("quarnelle", "Another quarnelle command at work")};
Text other_command_holds(std::string_view collection, std::string_view action);

// The box of an undo that the remembered swap cannot steer: a swap of another collection than the
// one in the field, or a record whose backup is not in the collection's own backup folder.
inline const Text kUndoRefusedTitle{QT_TRANSLATE_NOOP("quarnelle", "Cannot undo the swap")};
Text undo_other_collection(std::string_view swapped, std::string_view field);
Text undo_record_elsewhere(std::string_view collection, std::string_view backup);

// A cause in the words a lower layer threw it in, English: the reader's and the writer's own
// sentences become the catalogue's (the collection that changed while it was read, a written file
// that does not read back), the details they carry and anything else (expat's, the system's) as
// they are.
Text cause_in_words(std::string_view english);

// The log's line when what quarnelle put in a collection's place cannot be remembered, and why
// when known ("Permission denied").
Text not_remembered(std::string_view settings_file, std::string_view why = {});

// The boxes of files dropped on the window that cannot go into a field.
inline const Text kDropTitle{QT_TRANSLATE_NOOP("quarnelle", "Drop one file")};
inline const Text kDropTwoExports{
    QT_TRANSLATE_NOOP("quarnelle", "Both dropped files are playlist exports: drop the collection and one export.")};
inline const Text kDropNoExport{
    QT_TRANSLATE_NOOP("quarnelle", "Neither dropped file is a playlist export: drop the collection and one export.")};
Text drop_how_many(size_t count);
// The log's line of an export dropped on the collection's field.
Text export_went_on(std::string_view path);

}  // namespace quarnelle::messages
