/*
 * Builds the sentences that the commands and the window show, as Text values: an English template
 * marked for Qt's translation tools, and the values for its numbered places. A Text can itself be
 * a value of another, so lists, counts and quoted names are made as phrases of their own and
 * nested into a sentence. Where an action or a case changes the wording, whole sentences are
 * chosen rather than glued from words, because the tools collect only literals and word order
 * differs between languages. The functions keep no state and leave every decision about the files
 * to their callers; the values passed in only select and fill the wording.
 */
#include "commands/messages.h"

#include <algorithm>

#include "platform/files.h"

namespace quarnelle::messages {
namespace {

std::string file_name(std::string_view path) { return platform::file_name_of(path); }

// "a, b, c": phrases joined as a list of equals.
Text comma_list(const std::vector<Text>& items) {
    // The empty list must leave here: back() needs an element, and size() - 1 would wrap round to
    // a huge index.
    if (items.empty()) return {};
    Text list = items.back();
    // Built from the end, so each step nests the list so far as the second value: c, then "b, c",
    // then "a, b, c". The index is lowered before the body runs, so the last item is not taken
    // twice and a single item skips the loop.
    for (size_t i = items.size() - 1; i-- > 0;) {
        std::vector<Text::Value> pair;
        pair.emplace_back(items[i]);
        pair.emplace_back(std::move(list));
        // The list was moved into the pair just before, so it holds nothing of use until this
        // assignment gives it the longer list.
        list = Text(QT_TRANSLATE_NOOP("quarnelle", "%1, %2"), std::move(pair));
    }
    return list;
}

// "a, b and c": phrases joined as a list that ends with its last.
Text and_list(const std::vector<Text>& items) {
    // Taking the last two items apart below needs at least two; none or one is the same in both
    // kinds of list.
    if (items.size() < 2) return comma_list(items);
    std::vector<Text> head(items.begin(), items.end() - 2);
    // The last two become one phrase, which then counts as a single item: a, b, c turns into the
    // items "a" and "b and c", joined as "a, b and c". With exactly two items the head is empty
    // before this, and "a and b" comes back alone.
    head.push_back(Text(QT_TRANSLATE_NOOP("quarnelle", "%1 and %2"), {items[items.size() - 2], items.back()}));
    return comma_list(head);
}

// A name as the texts quote it: "Set 1".
Text quoted_name(std::string_view name) { return Text(QT_TRANSLATE_NOOP("quarnelle", "\"%1\""), {name}); }

// "warning: …" before a line of the log or the companion.
Text warning(Text text) { return Text(QT_TRANSLATE_NOOP("quarnelle", "warning: %1"), {std::move(text)}); }

// The match is exact, and whatever is not "swap" gets the restore wording in the functions that
// ask this. An undo therefore needs no wording of its own there.
bool is_swap(std::string_view action) { return action == "swap"; }

}  // namespace

// The names are joined into one plain string and passed as a single value, so the commas between
// them are not translated, unlike those of comma_list. With no names, nothing follows the colon.
Text scan_found(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    return Text(QT_TRANSLATE_NOOP("quarnelle", "playlists found: %1"), {list});
}

// Also nested as the first value of stale_line, so a change of this wording shows in both places.
Text preview_line(size_t all_count, size_t need_count) {
    return Text(QT_TRANSLATE_NOOP("quarnelle", "preview ✓  in playlist: %1 • need removal: %2"),
                {all_count, need_count});
}

Text missing_line(size_t missing_count, size_t all_count) {
    return Text(QT_TRANSLATE_NOOP("quarnelle",
                                  "not in collection: %1 of %2 (check that the playlist was exported from this "
                                  "collection)"),
                {missing_count, all_count});
}

// The nine values fill %1 to %9 strictly by position, so a line added or moved in the template
// needs its value moved too. The counts of the removal come from stats; the playlist counts and
// the number read back are handed in separately.
Text summary(std::string_view out_path, size_t in_playlist, size_t need_removal, const RemovalStats& stats,
             size_t verified_entries) {
    return Text(QT_TRANSLATE_NOOP("quarnelle",
                                  "saved ✓  %1\nin playlist: %2\nneed removal: %3\ntotal entries scanned: %4\n"
                                  "modified entries: %5\nSTEMS nodes removed: %6\nflags cleared: %7\n"
                                  "ratings cleared: %8\nverified ✓  %9 collection entries read back from the saved "
                                  "file"),
                {out_path, in_playlist, need_removal, stats.total_entries_scanned, stats.matched_entries,
                 stats.stems_nodes_removed, stats.entries_flags_cleared, stats.ratings_cleared, verified_entries});
}

// Only the file names are shown, since the advice is about renaming within a folder. %1 stands
// twice in the template and is filled from one value: for /m/collection.nml both places read
// collection.nml.
Text how_to_use(std::string_view main_path, std::string_view out_path) {
    return Text(QT_TRANSLATE_NOOP("quarnelle",
                                  "to use it: quit Traktor first, keep %1 as a backup (copy it elsewhere),\n"
                                  "then rename %2 to %1 and start Traktor again"),
                {file_name(main_path), file_name(out_path)});
}

// The long form, with line breaks and advice on what to click; nothing_removed_log says the same
// on a single line for the log. A change to the facts in one belongs in the other as well.
Text nothing_removed(std::string_view main_path) {
    return Text(QT_TRANSLATE_NOOP("quarnelle",
                                  "No entry that the last preview named still carries stem markers in\n%1\nso no "
                                  "file was written.\n\nThe collection may have changed since the preview, or it is "
                                  "another file than the one previewed. Click Preview to look again."),
                {main_path});
}

Text nothing_removed_log(std::string_view main_path) {
    return Text(QT_TRANSLATE_NOOP("quarnelle",
                                  "nothing written: no entry named by the last preview carries stem markers in %1 — "
                                  "preview again"),
                {main_path});
}

// Both English forms are the same here, because "none of the %n tracks" is written alike for every
// count. The plural marking is still needed for languages whose wording depends on the number.
Text no_track_found(size_t all_count) {
    return warning(Text::plural(QT_TRANSLATE_N_NOOP("quarnelle",
                                                    "none of the %n tracks of the playlist is in the collection: "
                                                    "probably the playlist was exported from another collection, or "
                                                    "the collection's folder paths differ (a macOS export against a "
                                                    "Windows collection)"),
                                "none of the %n tracks of the playlist is in the collection: probably the playlist "
                                "was exported from another collection, or the collection's folder paths differ (a "
                                "macOS export against a Windows collection)",
                                all_count));
}

// Compares the root element's name exactly, letter case included. An empty Text means that the
// name is not one of these, which not_traktor_file tests for to fall back on its general sentence.
Text other_library(std::string_view root_name) {
    if (root_name == "DJ_PLAYLISTS") return Text(QT_TRANSLATE_NOOP("quarnelle", "a rekordbox library"));
    if (root_name == "plist") return Text(QT_TRANSLATE_NOOP("quarnelle", "an iTunes or Music library"));
    if (root_name == "VirtualDJ_Database") return Text(QT_TRANSLATE_NOOP("quarnelle", "a VirtualDJ database"));
    return {};
}

Text not_traktor_file(InputFile what, std::string_view path, std::string_view root_name) {
    const bool collection = what == InputFile::collection;
    // A known library is named in the sentence and pushes the root element to %3; in the general
    // sentences below the root element is %2. A collection with the root plist, for example, is
    // said to be "an iTunes or Music library (its root element is <plist>)".
    if (Text library = other_library(root_name); !library.empty()) {
        return warning(collection ? Text(QT_TRANSLATE_NOOP("quarnelle",
                                                           "the collection %1 is %2 (its root element is <%3>), not "
                                                           "a Traktor file: choose Traktor's collection.nml instead"),
                                         {path, library, root_name})
                                  : Text(QT_TRANSLATE_NOOP("quarnelle",
                                                           "the playlist file %1 is %2 (its root element is <%3>), "
                                                           "not a Traktor file: choose Traktor's playlist export "
                                                           "(.nml) instead"),
                                         {path, library, root_name}));
    }
    return warning(collection ? Text(QT_TRANSLATE_NOOP("quarnelle",
                                                       "the collection %1 does not look like a Traktor file: its "
                                                       "root element is <%2>, not <NML>"),
                                     {path, root_name})
                              : Text(QT_TRANSLATE_NOOP("quarnelle",
                                                       "the playlist file %1 does not look like a Traktor file: its "
                                                       "root element is <%2>, not <NML>"),
                                     {path, root_name}));
}

// The same sentence as no_such_playlist_text with "warning: " in front; the bare form serves where
// the text is not a line of the log.
Text no_such_playlist(std::string_view name, std::string_view path, const std::vector<std::string>& names) {
    return warning(no_such_playlist_text(name, path, names));
}

Text no_such_playlist_text(std::string_view name, std::string_view path, const std::vector<std::string>& names) {
    // Handled apart because an empty list would leave the "it has" of the other sentences without
    // anything after it.
    if (names.empty()) {
        return Text(QT_TRANSLATE_NOOP("quarnelle", "no playlist \"%1\" in %2; it has no playlists"), {name, path});
    }
    // At most ten names are spelled out, so a collection with hundreds of playlists still gives a
    // readable message. The rest is only counted: with 13 names, ten are quoted and the sentence
    // ends with "and 3 more".
    const size_t shown = std::min<size_t>(names.size(), 10);
    std::vector<Text> listed;
    for (size_t i = 0; i < shown; ++i) listed.push_back(quoted_name(names[i]));
    if (names.size() > shown) {
        // The plural count is the number of names left out, at least one here because of the test
        // above, and it fills %n. The numbered values stay separate from it, with the joined list
        // as %3.
        return Text::plural(QT_TRANSLATE_N_NOOP("quarnelle", "no playlist \"%1\" in %2; it has %3 and %n more"),
                            "no playlist \"%1\" in %2; it has %3 and %n more", names.size() - shown,
                            {name, path, comma_list(listed)});
    }
    return Text(QT_TRANSLATE_NOOP("quarnelle", "no playlist \"%1\" in %2; it has %3"),
                {name, path, comma_list(listed)});
}

Text preview_made_for(std::string_view main_path, std::string_view playlist_path, std::string_view playlist_name) {
    // An empty name means that no single playlist was chosen, so the bracket that would name one
    // is left out instead of showing empty quotes.
    if (playlist_name.empty()) {
        return Text(QT_TRANSLATE_NOOP("quarnelle", "note: the last preview was made for %1 with %2"),
                    {main_path, playlist_path});
    }
    return Text(QT_TRANSLATE_NOOP("quarnelle", "note: the last preview was made for %1 with %2 (playlist \"%3\")"),
                {main_path, playlist_path, playlist_name});
}

Text kept_line(size_t kept) { return Text(QT_TRANSLATE_NOOP("quarnelle", "kept by choice: %1"), {kept}); }

// The action only selects between two whole sentences, which differ in what Traktor's save at
// quitting would undo. The program's name is shown as the caller found it, which tells the DJ
// which process still has to be closed.
Text traktor_running(std::string_view program, std::string_view action) {
    if (is_swap(action)) {
        return Text(QT_TRANSLATE_NOOP("quarnelle",
                                      "Traktor is running (%1): quit Traktor first. Traktor writes its collection "
                                      "when it quits, which would undo the swap."),
                    {program});
    }
    return Text(QT_TRANSLATE_NOOP("quarnelle",
                                  "Traktor is running (%1): quit Traktor first. Traktor writes its collection when "
                                  "it quits, which would undo the restore."),
                {program});
}

// The counterpart of traktor_running for when the list of programs could not be read. Not knowing
// counts as a reason to stop, so the text says that nothing was changed and that trying again is
// possible.
Text traktor_unknown(std::string_view action) {
    if (is_swap(action)) {
        return Text(QT_TRANSLATE_NOOP("quarnelle",
                                      "Cannot tell whether Traktor is running: the list of running programs cannot be "
                                      "read. Traktor writes its collection when it quits, which would undo the swap, "
                                      "so nothing was changed; make sure Traktor is closed, then try again."));
    }
    return Text(QT_TRANSLATE_NOOP("quarnelle",
                                  "Cannot tell whether Traktor is running: the list of running programs cannot be "
                                  "read. Traktor writes its collection when it quits, which would undo the restore, "
                                  "so nothing was changed; make sure Traktor is closed, then try again."));
}

// What detail holds depends on the reason: for cut_short and broken it is the explanation shown in
// brackets, for not_nml the name of the root element, and for the other reasons it is not used.
// The track count matters only for a playlist export. Each sentence ends by saying that nothing
// was changed, so this may be used only for refusals made before anything is written.
Text not_restorable(std::string_view file, Unrestorable why, std::string_view detail, size_t tracks) {
    switch (why) {
        case Unrestorable::empty:
            return Text(QT_TRANSLATE_NOOP("quarnelle", "%1 is empty, so it was not put back and nothing was changed"),
                        {file});
        case Unrestorable::not_xml:
            return Text(QT_TRANSLATE_NOOP("quarnelle",
                                          "%1 is not an XML file, so not a Traktor collection, so it was not put "
                                          "back and nothing was changed"),
                        {file});
        case Unrestorable::cut_short:
            return Text(QT_TRANSLATE_NOOP("quarnelle",
                                          "%1 cannot be read completely (%2): it may be cut short, so it was not put "
                                          "back and nothing was changed"),
                        {file, detail});
        case Unrestorable::broken:
            return Text(
                QT_TRANSLATE_NOOP("quarnelle", "%1 is broken (%2), so it was not put back and nothing was changed"),
                {file, detail});
        case Unrestorable::not_nml:
            return Text(QT_TRANSLATE_NOOP("quarnelle",
                                          "%1 is not a Traktor collection: its root element is <%2>, not <NML>, so it "
                                          "was not put back and nothing was changed"),
                        {file, detail});
        case Unrestorable::no_collection:
            return Text(QT_TRANSLATE_NOOP("quarnelle",
                                          "%1 is not a Traktor collection: it has no COLLECTION, so it was not put "
                                          "back and nothing was changed"),
                        {file});
        // Leaves the switch for the plural sentence below, which also gives the function a return
        // after the switch. A reason added to the enumeration needs a case of its own, or it would
        // end in that sentence and be called a playlist export.
        case Unrestorable::playlist_export:
            break;
    }
    // The first text is the marked form for several tracks and the second the English form for
    // one. The count goes in as tracks and fills %Ln, while the file is the only numbered value.
    return Text::plural(QT_TRANSLATE_N_NOOP("quarnelle",
                                            "%1 is a playlist export, not a collection (%Ln tracks), so it was not "
                                            "put back and nothing was changed"),
                        "%1 is a playlist export, not a collection (%Ln track), so it was not put back and nothing "
                        "was changed",
                        tracks, {file});
}

// A count as a phrase of its own, "1 track" or "12 tracks". Sentences that carry more than one
// number, or a number beside other values, nest it so that each number gets its own plural form.
Text tracks_text(size_t count) {
    return Text::plural(QT_TRANSLATE_N_NOOP("quarnelle", "%Ln tracks"), "%Ln track", count);
}

Text fewer_tracks(std::string_view file, size_t tracks, std::string_view collection, size_t collection_tracks) {
    // Two counts stand in this sentence and a plural takes only one, so each is nested through
    // tracks_text. The values follow the template and not the parameters: the collection's path
    // comes last, as %4. That the backup holds less than half is decided by the caller and not
    // checked here.
    return Text(QT_TRANSLATE_NOOP("quarnelle",
                                  "%1 holds %2, less than half of the %3 in %4: tracks imported since would be gone"),
                {file, tracks_text(tracks), tracks_text(collection_tracks), collection});
}

// The question is asked before the swap, so it can name only the folder the backup will go to, not
// the backup file itself; swapped_outcome names that file afterwards.
Text swap_question(std::string_view collection, std::string_view fixed, std::string_view backup_folder) {
    return Text(QT_TRANSLATE_NOOP("quarnelle",
                                  "Put the fixed collection in the place of your collection?\n\n  collection: %1\n  "
                                  "fixed file: %2\n  backup of the collection goes to: %3\n\nTraktor must be closed. "
                                  "\"undo swap\" puts the backup back."),
                {collection, fixed, backup_folder});
}

// The wording for undoing a swap, as it promises the state before the swap. For a backup picked
// freely, which may be of any age, restore_chosen_question is the one that stays true.
Text restore_question(std::string_view backup, std::string_view collection, std::string_view backup_folder) {
    return Text(QT_TRANSLATE_NOOP("quarnelle",
                                  "Put the collection back as it was before the swap?\n\n  backup: %1\n  collection: "
                                  "%2\n\nThe collection as it is now is backed up first, to %3. Traktor must be "
                                  "closed."),
                {backup, collection, backup_folder});
}

Text restore_chosen_question(std::string_view backup, std::string_view collection, std::string_view backup_folder) {
    return Text(QT_TRANSLATE_NOOP("quarnelle",
                                  "Put this backup back in the place of your collection?\n\n  backup: %1\n  "
                                  "collection: %2\n\nThe collection as it is now is backed up first, to %3. Traktor "
                                  "must be closed."),
                {backup, collection, backup_folder});
}

Text remembered_line(std::string_view collection, std::string_view playlist) {
    // Without a playlist the sentence ends after the collection, so that no dangling "with" is
    // shown.
    if (playlist.empty()) {
        return Text(QT_TRANSLATE_NOOP("quarnelle", "the files of the last preview: %1"), {collection});
    }
    return Text(QT_TRANSLATE_NOOP("quarnelle", "the files of the last preview: %1 with %2"), {collection, playlist});
}

Text found_collection_line(std::string_view collection) {
    return Text(
        QT_TRANSLATE_NOOP("quarnelle", "found the newest Traktor's collection: %1 (choose another with \"select…\")"),
        {collection});
}

Text last_swap_line(std::string_view collection, std::string_view backup) {
    return Text(
        QT_TRANSLATE_NOOP("quarnelle", "the last swap, into %1, can still be undone: \"undo swap\" puts back %2"),
        {collection, backup});
}

// Gives one Text for each line, in the order they are to be read: the result, the note when the
// exchange was not atomic, the backup, and how to undo. That makes three lines or four. The undo
// hint is a Text, not a string, so a phrase such as that of undo_advice can be nested and
// translated with it.
std::vector<Text> swapped_lines(std::string_view collection, std::string_view backup, const Text& undo, bool atomic) {
    std::vector<Text> lines{
        Text(QT_TRANSLATE_NOOP("quarnelle", "swapped in: %1 now holds the fixed collection"), {collection})};
    // Without an exchange in one step there is a short gap between the last look at the collection
    // and its replacement, in which another program could write it. The note tells the DJ why
    // other programs should stay closed.
    if (!atomic) {
        lines.emplace_back(QT_TRANSLATE_NOOP("quarnelle",
                                             "note: this volume cannot exchange two files in one step (FAT, exFAT or "
                                             "a network share?), so the collection was replaced right after a last "
                                             "look at it; keep Traktor and sync clients closed while swapping"));
    }
    lines.push_back(Text(QT_TRANSLATE_NOOP("quarnelle", "backup of the collection as it was: %1"), {backup}));
    lines.push_back(Text(QT_TRANSLATE_NOOP("quarnelle",
                                           "to undo: %1 (once Traktor has saved the collection, this asks first: it "
                                           "would roll back what Traktor changed since)"),
                         {undo}));
    return lines;
}

Text changed_while_swapping(std::string_view action) {
    // The swap wording is a shared constant, so it is the same wherever that constant is used;
    // only the restore has its sentence here.
    if (is_swap(action)) return kChangedWhileSwapping;
    return Text(QT_TRANSLATE_NOOP("quarnelle",
                                  "the collection changed while putting the backup back (Traktor or a sync client "
                                  "wrote it): it holds what that program wrote, and nothing was replaced. Quit "
                                  "Traktor and any sync client, then restore again."));
}

// A warning and not a failure, because the files are already in place and only the folder's sync
// is in doubt. The failure text is put right after "the folder", so it has to begin with the
// folder's name to read well.
Text not_synced(std::string_view action, std::string_view failure) {
    if (is_swap(action)) {
        return warning(Text(QT_TRANSLATE_NOOP("quarnelle",
                                              "the swap is done, but the folder %1 could not be synced: a power cut "
                                              "in the next moments could still undo it. The backup stays."),
                            {failure}));
    }
    return warning(Text(QT_TRANSLATE_NOOP("quarnelle",
                                          "the restore is done, but the folder %1 could not be synced: a power cut in "
                                          "the next moments could still undo it. The backup stays."),
                        {failure}));
}

// The same doubt as in not_synced, but for a newly saved file: the path of the file is %1 and the
// text about the folder %2.
Text save_not_synced(std::string_view out_path, std::string_view failure) {
    return warning(Text(QT_TRANSLATE_NOOP("quarnelle",
                                          "%1 is written, but the folder %2 could not be synced: a power cut in the "
                                          "next moments could still undo it."),
                        {out_path, failure}));
}

Text rolls_back(std::string_view backup, std::string_view collection, size_t added, size_t changed, size_t removed,
                bool elsewhere, bool since_swap) {
    // Only what really changed is listed, so a count of zero adds no part. Two tracks added, one
    // changed and a change elsewhere become "2 tracks added, 1 track changed and playlists or
    // settings changed".
    std::vector<Text> parts;
    if (added > 0) {
        parts.push_back(Text::plural(QT_TRANSLATE_N_NOOP("quarnelle", "%Ln tracks added"), "%Ln track added", added));
    }
    if (changed > 0) {
        parts.push_back(
            Text::plural(QT_TRANSLATE_N_NOOP("quarnelle", "%Ln tracks changed"), "%Ln track changed", changed));
    }
    if (removed > 0) {
        parts.push_back(
            Text::plural(QT_TRANSLATE_N_NOOP("quarnelle", "%Ln tracks removed"), "%Ln track removed", removed));
    }
    // This covers a difference that has no track count, so it is a flag and a fixed phrase without
    // a plural.
    if (elsewhere) parts.emplace_back(QT_TRANSLATE_NOOP("quarnelle", "playlists or settings changed"));
    // With no parts and_list would give an empty Text and leave a hole after "roll back"; the
    // fixed phrase says instead that the only difference is in stem markers.
    const Text what =
        parts.empty() ? Text(QT_TRANSLATE_NOOP("quarnelle", "nothing but stem markers")) : and_list(parts);
    // The two sentences differ in what came before: a swap of the fixed collection, or any file
    // that quarnelle put there last. In both, the collection is %1 and the backup %2, the reverse
    // of the parameters' order.
    if (since_swap) {
        return Text(QT_TRANSLATE_NOOP("quarnelle",
                                      "the collection %1 changed since quarnelle swapped the fixed collection in "
                                      "(Traktor saved it?): putting %2 back would roll back %3 since that backup. "
                                      "Nothing was changed."),
                    {collection, backup, what});
    }
    return Text(QT_TRANSLATE_NOOP("quarnelle",
                                  "the collection %1 changed since quarnelle last put a file in its place (Traktor "
                                  "saved it?): putting %2 back would roll back %3 since that backup. Nothing was "
                                  "changed."),
                {collection, backup, what});
}

Text no_collection(std::string_view collection) {
    return Text(QT_TRANSLATE_NOOP("quarnelle",
                                  "there is no collection %1 (a typo, or a drive not connected?), so nothing was put "
                                  "back"),
                {collection});
}

std::vector<Text> restored_lines(std::string_view collection, std::string_view backup,
                                 std::string_view replaced_backup) {
    std::vector<Text> lines{
        Text(QT_TRANSLATE_NOOP("quarnelle", "put back: %1 holds the backup %2"), {collection, backup})};
    // An empty path means that no backup of a replaced collection exists, for instance because
    // none stood there before, and then the line is left out.
    if (!replaced_backup.empty()) {
        lines.push_back(
            Text(QT_TRANSLATE_NOOP("quarnelle", "backup of the collection it replaced: %1"), {replaced_backup}));
    }
    return lines;
}

Text shared_playlist_label(std::string_view name, size_t playlists) {
    // "Both" is right only for exactly two, so that count has a sentence of its own, with the
    // number as an ordinary value. Larger counts go through the plural form, where the number
    // fills %n and is not among the values.
    if (playlists == 2) {
        return Text(QT_TRANSLATE_NOOP("quarnelle", "%1 — %2 playlists, both are used"), {name, playlists});
    }
    return Text::plural(QT_TRANSLATE_N_NOOP("quarnelle", "%1 — %n playlists, all are used"),
                        "%1 — %n playlists, all are used", playlists, {name});
}

Text playlist_label(const std::vector<std::string>& folders, std::string_view name, size_t entries) {
    std::string label;
    // The separator follows each folder rather than standing between them, so the name can be
    // added directly and a playlist outside any folder gets no prefix. The folders House and Late
    // with the playlist Set 1 and 12 entries give "House ▸ Late ▸ Set 1  (12 tracks)".
    for (const std::string& folder : folders) label += folder + " ▸ ";
    return Text(QT_TRANSLATE_NOOP("quarnelle", "%1  (%2)"), {label + std::string(name), tracks_text(entries)});
}

Text every_playlist_question(size_t playlisted) {
    // A count of zero drops the bracket with the number, so the question does not claim that there
    // are no tracks to preview. The rest of the wording is the same in both forms and has to be
    // changed in both.
    if (playlisted > 0) {
        return Text::plural(QT_TRANSLATE_N_NOOP("quarnelle",
                                                "\"%1\" of the collection itself: the preview takes every track of "
                                                "every playlist of the collection (%Ln tracks in its playlists), and "
                                                "\"remove & save\" would clean each of them that carries stem "
                                                "markers.\n\nPreview every playlist, or choose one playlist first?"),
                            "\"%1\" of the collection itself: the preview takes every track of every playlist of the "
                            "collection (%Ln track in its playlists), and \"remove & save\" would clean each of them "
                            "that carries stem markers.\n\nPreview every playlist, or choose one playlist first?",
                            playlisted, {kAllPlaylists});
    }
    return Text(QT_TRANSLATE_NOOP("quarnelle",
                                  "\"%1\" of the collection itself: the preview takes every track of every playlist "
                                  "of the collection, and \"remove & save\" would clean each of them that carries "
                                  "stem markers.\n\nPreview every playlist, or choose one playlist first?"),
                {kAllPlaylists});
}

// The label of the button comes in as a Text, so the sentence can show it in the same language as
// the button itself.
Text playlist_gone(std::string_view selection, std::string_view playlist_path, const Text& press) {
    return Text(QT_TRANSLATE_NOOP("quarnelle",
                                  "The playlist \"%1\" is not in %2 any more (renamed or removed in Traktor?), so the "
                                  "preview shows no track.\n\nPress \"%3\" to list the playlists the file has now."),
                {selection, playlist_path, press});
}

Text nothing_in_previewed(std::string_view selection, std::string_view playlist_file_name) {
    // An empty selection stands for every playlist of the file, so the file's name is shown
    // instead of a playlist's; with a selection the file's name is not used.
    if (selection.empty()) {
        return Text(QT_TRANSLATE_NOOP("quarnelle",
                                      "No track of the previewed playlist, every playlist of %1, carries stem "
                                      "markers; the fields now name another. Press \"preview\" to see what they "
                                      "name."),
                    {playlist_file_name});
    }
    return Text(QT_TRANSLATE_NOOP("quarnelle",
                                  "No track of the previewed playlist, \"%1\", carries stem markers; the fields now "
                                  "name another. Press \"preview\" to see what they name."),
                {selection});
}

// Three indented lines without a line break at the end. As a Text the block can be nested, and its
// shape fits the two places of stale_save_question, which puts its own line breaks around each.
Text inputs_description(std::string_view collection, std::string_view playlist_file, const Text& playlist) {
    return Text(QT_TRANSLATE_NOOP("quarnelle", "  collection: %1\n  playlist file: %2\n  playlist: %3"),
                {collection, playlist_file, playlist});
}

// The order of the values matters for the choice offered: first what the tables show, which is
// what saving would use, then what the fields say now.
Text stale_save_question(const Text& previewed, const Text& now) {
    return Text(QT_TRANSLATE_NOOP("quarnelle",
                                  "The tables show the preview of\n%1\n\nbut the fields now say\n%2\n\nPreview again "
                                  "to see what the fields name, or save the tracks of the earlier preview."),
                {previewed, now});
}

Text stale_line(size_t all_count, size_t need_count, std::string_view collection_name, std::string_view playlist_name,
                const std::vector<std::string>& changed) {
    std::vector<Text> parts;
    for (const std::string& change : changed) {
        // The entries are fixed English keys, compared exactly, and are turned here into phrases
        // that can be translated. Whatever is neither of the first two is shown as "playlist", so
        // a new kind of change needs its own branch.
        if (change == "collection") {
            parts.emplace_back(QT_TRANSLATE_NOOP("quarnelle", "collection"));
        } else if (change == "playlist file") {
            parts.emplace_back(QT_TRANSLATE_NOOP("quarnelle", "playlist file"));
        } else {
            parts.emplace_back(QT_TRANSLATE_NOOP("quarnelle", "playlist"));
        }
    }
    // Nests the whole preview line, so the old counts stay visible next to the hint. The changes
    // are joined as equals: the collection and the playlist file give "changed since: collection,
    // playlist file".
    return Text(QT_TRANSLATE_NOOP("quarnelle", "%1  — the tables show the preview of %2 with %3; changed since: %4"),
                {preview_line(all_count, need_count), collection_name, playlist_name, comma_list(parts)});
}

Text swapped_mark(std::string_view collection_name, size_t kept) {
    // When nothing was kept, all the tracks on the right were cleaned and no ticks need
    // mentioning. Otherwise the sentence is limited to the ticked ones, and the plural follows the
    // number kept, not the number cleaned.
    if (kept == 0) {
        return Text(QT_TRANSLATE_NOOP("quarnelle",
                                      "swapped in: %1 no longer carries the stem markers of the tracks on the right"),
                    {collection_name});
    }
    return Text::plural(QT_TRANSLATE_N_NOOP("quarnelle",
                                            "swapped in: %1 no longer carries the stem markers of the tracks ticked "
                                            "on the right; %Ln tracks keep their markers by choice"),
                        "swapped in: %1 no longer carries the stem markers of the tracks ticked on the right; %Ln "
                        "track keeps its markers by choice",
                        kept, {collection_name});
}

Text cleaned_text(size_t cleaned, size_t kept) {
    // Each count gets its own plural before the two are joined, since they can differ in form: 12
    // cleaned and 1 kept give "12 tracks cleaned, 1 kept its stem markers by choice". With none
    // kept, the first phrase stands alone.
    Text text = Text::plural(QT_TRANSLATE_N_NOOP("quarnelle", "%Ln tracks cleaned"), "%Ln track cleaned", cleaned);
    if (kept == 0) return text;
    return Text(QT_TRANSLATE_NOOP("quarnelle", "%1, %2"),
                {text, Text::plural(QT_TRANSLATE_N_NOOP("quarnelle", "%Ln kept their stem markers by choice"),
                                    "%Ln kept its stem markers by choice", kept)});
}

// The full stop after the counts belongs to this template, so cleaned_text must not end with one.
// The values are collection, counts, backup, which puts the backup third although it is the second
// parameter.
Text swapped_outcome(std::string_view collection, std::string_view backup, size_t cleaned, size_t kept) {
    return Text(QT_TRANSLATE_NOOP("quarnelle",
                                  "The fixed collection is now your collection:\n  %1\n%2.\n\nThe collection as it was "
                                  "is backed up in:\n  %3\n\n\"undo swap\" puts it back."),
                {collection, cleaned_text(cleaned, kept), backup});
}

Text restored_outcome(std::string_view collection, std::string_view backup, std::string_view replaced_backup,
                      bool undo) {
    // Undo changes only the first part: it promises the state before the swap, which a freely
    // chosen backup cannot. Both variants take the collection as %1 and the backup as %2.
    Text put_back =
        undo ? Text(QT_TRANSLATE_NOOP("quarnelle",
                                      "The collection is back as it was before the swap:\n  %1\nput back from:\n  %2"),
                    {collection, backup})
             : Text(QT_TRANSLATE_NOOP(
                        "quarnelle", "The backup is back in the place of your collection:\n  %1\nput back from:\n  %2"),
                    {collection, backup});
    // As in restored_lines, an empty path means that there is no backup to name. Otherwise the
    // whole first part becomes %1 of a longer text, so both variants share one ending.
    if (replaced_backup.empty()) return put_back;
    return Text(QT_TRANSLATE_NOOP("quarnelle", "%1\n\nThe collection it replaced is backed up in:\n  %2"),
                {put_back, replaced_backup});
}

// A phrase without a capital or a full stop, made to stand inside another sentence such as the
// last line of swapped_lines. The quotes around the paths keep a path with spaces as one argument
// on a command line, and the backup comes before the collection.
Text undo_advice(std::string_view companion, std::string_view backup, std::string_view collection) {
    return Text(QT_TRANSLATE_NOOP("quarnelle", "press \"undo swap\", or run %1 restore \"%2\" \"%3\""),
                {companion, backup, collection});
}

// For the case where another command already holds this collection. It is a passing state, so the
// text asks to wait and try again, and it says that this command changed nothing, which holds only
// if it stopped before writing.
Text other_command_holds(std::string_view collection, std::string_view action) {
    if (is_swap(action)) {
        return Text(QT_TRANSLATE_NOOP("quarnelle",
                                      "another quarnelle command (in another window or the companion) is swapping or "
                                      "restoring the collection %1 right now, so the swap changed nothing: let that "
                                      "one finish, then try again"),
                    {collection});
    }
    return Text(QT_TRANSLATE_NOOP("quarnelle",
                                  "another quarnelle command (in another window or the companion) is swapping or "
                                  "restoring the collection %1 right now, so the restore changed nothing: let that "
                                  "one finish, then try again"),
                {collection});
}

// The collection of the last swap is %1 and appears twice, at the start and in the advice, from
// one value; the collection in the field is %2.
Text undo_other_collection(std::string_view swapped, std::string_view field) {
    return Text(QT_TRANSLATE_NOOP("quarnelle",
                                  "The last swap was of %1, not of the collection in the field (%2): an undo puts "
                                  "back only the collection the field names, so nothing was changed. Put %1 in the "
                                  "field to undo that swap."),
                {swapped, field});
}

// Used when the remembered backup does not lie in the collection's backup folder, so the record is
// not followed. The backup is %1 here although the collection is the first parameter.
Text undo_record_elsewhere(std::string_view collection, std::string_view backup) {
    return Text(QT_TRANSLATE_NOOP("quarnelle",
                                  "The remembered swap names the backup %1, which is not in the backup folder of %2: "
                                  "no swap of quarnelle's made it, so it is not used and nothing was changed. The "
                                  "collection's own backups are in \"backups…\"."),
                {backup, collection});
}

Text not_remembered(std::string_view settings_file, std::string_view why) {
    // Without a reason the bracket at the end is dropped. When there is one it is inserted as it
    // is given, so its language is that of the caller's string. In both cases only the remembering
    // failed; the text says that the backups stay.
    if (why.empty()) {
        return warning(Text(QT_TRANSLATE_NOOP("quarnelle",
                                              "%1 cannot be written, so after a restart quarnelle cannot tell what "
                                              "Traktor changed since; the backups stay in \"backups…\""),
                            {settings_file}));
    }
    return warning(Text(QT_TRANSLATE_NOOP("quarnelle",
                                          "%1 cannot be written, so after a restart quarnelle cannot tell what Traktor "
                                          "changed since; the backups stay in \"backups…\" (%2)"),
                        {settings_file, why}));
}

// The number of files dropped is the plural count. The two English forms are alike, and the
// sentence reads well only for counts above one.
Text drop_how_many(size_t count) {
    return Text::plural(QT_TRANSLATE_N_NOOP("quarnelle",
                                            "Drop one NML file, or the collection and a playlist export together: %n "
                                            "were dropped."),
                        "Drop one NML file, or the collection and a playlist export together: %n were dropped.", count);
}

Text export_went_on(std::string_view path) {
    return Text(QT_TRANSLATE_NOOP("quarnelle", "%1 is a playlist export: it went into the playlist field"), {path});
}

// Turns an English failure text back into a Text that can be translated, by recognising its
// wording. Full sentences are tried first, then the one with a variable ending, and whatever is
// not recognised passes through unchanged.
Text cause_in_words(std::string_view english) {
    // These must match the texts of the failures letter for letter. If the wording changes where a
    // failure is raised, nothing breaks visibly, but the message is no longer recognised and stays
    // in English.
    static const char* const kWhole[] = {
        QT_TRANSLATE_NOOP("quarnelle", "the collection changed while it was read"),
        QT_TRANSLATE_NOOP("quarnelle",
                          "the collection changed while it was read, so its fixed copy was not kept; try again with "
                          "Traktor closed"),
    };
    for (const char* sentence : kWhole) {
        // Compared as a whole and not by its beginning: the first sentence is also the start of
        // the second, so a prefix test would cut off the advice to try again.
        if (english == sentence) return Text(sentence);
    }
    static const char* const kReadBack =
        QT_TRANSLATE_NOOP("quarnelle", "the written file does not read back as meant: %1");
    // Cuts the two characters of "%1" from the end to get the fixed beginning, so the template has
    // to end with exactly that place.
    const std::string_view read_back = std::string_view(kReadBack).substr(0, std::string_view(kReadBack).size() - 2);
    // What follows the fixed beginning becomes the value of %1: for an ending "entry 5 differs"
    // the sentence is translated and those words are inserted as they are.
    if (english.starts_with(read_back)) return Text(kReadBack, {english.substr(read_back.size())});
    // An unknown cause is still shown, as plain text with no template behind it, rather than being
    // lost.
    return Text::verbatim(std::string(english));
}

}  // namespace quarnelle::messages
