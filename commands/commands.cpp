/*
 * Leads from typed paths to a fixed copy of the collection, and turns what goes wrong on the way
 * into a CommandFailure with a stage, a title and a cause. Paths are checked first, the playlist
 * then gives the target paths, and the collection is previewed against them. The fix is written
 * either from the paths of an earlier preview (remove_and_save) or in one run with its preview
 * (preview_and_save). Reading and writing sit inside failing_as or fixing, which decide whether
 * the playlist, the collection or the output is blamed, and let a cancel through. Both saves take
 * the rights of the collection's owner before they read or write.
 */
#include "commands/commands.h"

#include <algorithm>
#include <exception>
#include <set>
#include <system_error>

#include "collection/paths.h"
#include "collection/text.h"
#include "commands/backups.h"
#include "commands/inputs.h"
#include "commands/messages.h"
#include "platform/files.h"
#include "xml/error.h"
#include "xml/reader.h"

namespace quarnelle {
namespace {

using Kind = CommandFailure::Kind;
using Stage = CommandFailure::Stage;

using InputProblem = CommandFailure::InputProblem;

// What is wrong with a typed path that names no regular file.
InputProblem input_problem(const std::string& path) {
    // The order matters: an empty path would also count as missing, and a folder would also count
    // as not regular. What is left exists but is neither a folder nor a regular file, such as a
    // pipe.
    if (path.empty()) return InputProblem::not_named;
    if (platform::is_directory(path)) return InputProblem::folder;
    if (!platform::path_exists(path)) return InputProblem::missing;
    return InputProblem::not_regular;
}

Text problem_text(InputProblem problem) {
    switch (problem) {
        case InputProblem::not_named:
            return Text(QT_TRANSLATE_NOOP("quarnelle", "no file named"));
        case InputProblem::folder:
            return Text(QT_TRANSLATE_NOOP("quarnelle", "is a folder"));
        case InputProblem::missing:
            return Text(QT_TRANSLATE_NOOP("quarnelle", "does not exist"));
        case InputProblem::not_regular:
        case InputProblem::none:
            break;
    }
    return Text(QT_TRANSLATE_NOOP("quarnelle", "is no regular file"));
}

// Returns the trimmed path, so callers go on with the result and not with what was typed. The
// failure carries the problem twice, in words for the reader and as a value for code that has to
// tell the cases apart.
std::string checked_path(std::string_view typed, Stage stage, const Text& missing_text) {
    std::string path = trimmed_input(typed);
    if (!is_existing_file(path)) {
        const InputProblem problem = input_problem(path);
        throw CommandFailure(Kind::warning, stage, messages::kMissingFileTitle, missing_text, path,
                             problem_text(problem), {}, problem);
    }
    return path;
}

// What an error of reading `path` means for a DJ, the reader's own words kept as the detail: an
// empty file, a file that is no XML, one that ends early (cut short) or is broken inside, with
// the newest of Traktor's backups when it is a collection.
Text explained(const std::string& path, const XmlError& e, bool collection) {
    // The cases run from the plainest to the least certain: changed while read, empty, no XML, cut
    // short, broken inside. An empty file or one that is no XML would fail in the reader too, so
    // both are told apart before the reader's own verdict is used.
    const std::string error = e.what();
    // Not broken: written to while it was read.
    if (e.kind() == XmlError::Kind::source_changed) return messages::cause_in_words(error);
    std::error_code failed;
    const platform::InputFile file = platform::InputFile::open(path, failed);
    // A file that no longer opens cannot be looked into, so the reader's words stand alone.
    if (failed) return Text::verbatim(error);
    // Empty for a playlist, and for a collection without a backup folder; the sentences below then
    // leave the hint out.
    const Text hint = collection ? backups_hint(path) : Text();
    const bool at_line = e.line() > 0;
    if (file.size() == 0) {
        return hint.empty() ? Text(QT_TRANSLATE_NOOP("quarnelle", "the file is empty"))
                            : Text(QT_TRANSLATE_NOOP("quarnelle", "the file is empty; %1"), {hint});
    }
    if (!looks_like_xml(path)) {
        return Text(
            QT_TRANSLATE_NOOP("quarnelle", "it is not an XML file, so not a Traktor file: is it the right file? (%1)"),
            {error});
    }
    // Each mix of line and hint has a whole sentence of its own, so a translation never has to
    // join pieces. The numbers of the placeholders shift with it: %1 is the line where one is
    // known, else the hint, else the reader's words.
    if (e.ends_early()) {
        if (at_line && !hint.empty()) {
            return Text(QT_TRANSLATE_NOOP("quarnelle",
                                          "it ends early at line %1: it may be incomplete (copied or saved only in "
                                          "part); %2 (%3)"),
                        {e.line(), hint, error});
        }
        if (at_line) {
            return Text(QT_TRANSLATE_NOOP("quarnelle",
                                          "it ends early at line %1: it may be incomplete (copied or saved only in "
                                          "part) (%2)"),
                        {e.line(), error});
        }
        if (!hint.empty()) {
            return Text(QT_TRANSLATE_NOOP("quarnelle",
                                          "it ends early: it may be incomplete (copied or saved only in part); %1 "
                                          "(%2)"),
                        {hint, error});
        }
        return Text(
            QT_TRANSLATE_NOOP("quarnelle", "it ends early: it may be incomplete (copied or saved only in part) (%1)"),
            {error});
    }
    if (hint.empty()) return Text::verbatim(error);
    if (at_line) {
        return Text(QT_TRANSLATE_NOOP("quarnelle", "it is broken at line %1; %2 (%3)"), {e.line(), hint, error});
    }
    return Text(QT_TRANSLATE_NOOP("quarnelle", "it is broken; %1 (%2)"), {hint, error});
}

// The output's folder refuses to be written: another place would do.
bool folder_refuses(std::error_code code) {
    // failure_of uses the same test to choose Stage::unwritable_output, so a code added here
    // changes the stage of the failure as well as its wording.
    return code == std::errc::permission_denied || code == std::errc::read_only_file_system ||
           code == std::errc::operation_not_permitted;
}

// The reason a file cannot be written, worded for a DJ.
Text write_cause(std::error_code code) {
    if (folder_refuses(code)) {
        return Text(QT_TRANSLATE_NOOP("quarnelle", "its folder cannot be written (%1)"), {code.message()});
    }
    if (code == std::errc::no_such_file_or_directory) {
        return Text(QT_TRANSLATE_NOOP("quarnelle", "its folder does not exist"));
    }
    return Text::verbatim(code.message());
}

// Runs `step`, which reads `file`; an error it raises becomes the command's failure at `stage`
// with `title` and `sentence`. A cancel passes through as it is.
template <typename Step>
auto failing_as(Stage stage, const std::string& file, const Text& title, const char* sentence, Step step) {
    // The two handlers that rethrow must stand before the general one, which could otherwise wrap
    // a finished failure or a cancel in a second failure. fixing depends on this: the
    // CommandFailure it throws inside the step comes out with its own stage and file.
    try {
        return step();
    } catch (const CommandFailure&) {
        throw;
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception& e) {
        throw failure_of(e, stage, file, title, sentence);
    }
}

// A fix: an error of reading the collection stops it with `read_failed`, anything else that
// goes wrong (writing, reading back) as a write error.
template <typename Step>
auto fixing(const std::string& main_path, const std::string& out_path, const char* read_failed, Step step) {
    // The inner handler has to sit inside the step. If an XmlError reached failing_as here, it
    // would be reported at Stage::output with out_path as its file, though the collection is what
    // could not be read.
    return failing_as(Stage::output, out_path, messages::kWriteErrorTitle, messages::kWriteFailed, [&] {
        try {
            return step();
        } catch (const XmlError& e) {
            const Text cause = explained(main_path, e, true);
            throw CommandFailure(Kind::error, Stage::collection, messages::kErrorTitle, Text(read_failed, {cause}),
                                 main_path, cause);
        }
    });
}

// Size and time of a file that is about to be read; its digest follows after the reading.
FileStamp stamp_before_reading(const std::string& path) {
    // Size and time are taken ahead of the content, so a write that comes during the reading can
    // show as a difference from the stamp. A time that cannot be had is recorded as 0.
    std::error_code error;
    platform::InputFile file = platform::InputFile::open(path, error);
    return {path, file.size(), platform::modification_time(path).value_or(0), {}};
}

// Both saves call this before the fix writes, because a write to out_path replaces what stands
// there.
void refuse_own_file(const std::string& main_path, const std::string& out_path) {
    // The same directory entry, not a symbolic link to it, which a write replaces instead of
    // following.
    if (platform::is_same_file_entry(out_path, main_path)) {
        const Text cause(QT_TRANSLATE_NOOP("quarnelle", "'%1' is the main collection file"), {out_path});
        throw CommandFailure(Kind::error, Stage::output, messages::kWriteErrorTitle,
                             Text(messages::kWriteFailed, {cause}), out_path, cause);
    }
}

}  // namespace

// The type of the error decides the wording. An XML error is explained by looking into `file`,
// with a hint at the backups when the stage is the collection. At Stage::output `file` is the
// output, so it is not looked into and the error's message is put into words instead.
CommandFailure failure_of(const std::exception& e, Stage stage, const std::string& file, const Text& title,
                          const char* sentence) {
    if (const auto* xml = dynamic_cast<const XmlError*>(&e)) {
        const Text cause = stage == Stage::output ? messages::cause_in_words(e.what())
                                                  : explained(file, *xml, stage == Stage::collection);
        return {Kind::error, stage, title, Text(sentence, {cause}), file, cause};
    }
    if (const auto* system = dynamic_cast<const std::system_error*>(&e)) {
        // The file is named once, on the box's last line: the cause is the reason alone.
        const bool output = stage == Stage::output;
        const Text cause = output ? write_cause(system->code()) : Text::verbatim(e.what());
        // A refused folder moves the failure from Stage::output to Stage::unwritable_output, so a
        // caller can tell that another place would do. A full disk, for instance, stays at
        // Stage::output.
        return {Kind::error, output && folder_refuses(system->code()) ? Stage::unwritable_output : stage,
                title,       Text(sentence, {cause}),
                file,        cause};
    }
    const Text cause = messages::cause_in_words(e.what());
    return {Kind::error, stage, title, Text(sentence, {cause}), file, cause};
}

// False only when the start of the file rules XML out, as with "PK" at the head of a zip archive.
// In doubt the answer is true: for a file that cannot be opened, one with a byte order mark, and
// one whose first 64 bytes are blank or absent.
bool looks_like_xml(const std::string& path) {
    std::error_code failed;
    const platform::InputFile file = platform::InputFile::open(path, failed);
    if (failed) return true;
    char head[64];
    std::string_view start(head, file.read_at(0, head, sizeof head, failed));
    for (std::string_view mark : {"\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"}) {
        if (start.starts_with(mark)) return true;  // UTF-8 or UTF-16: let the reader judge
    }
    const size_t first = start.find_first_not_of(" \t\r\n");
    return first == std::string_view::npos || start[first] == '<';
}

// An empty Text means there is no backup folder, and explained then words its sentence without a
// hint. This is more than a look: list_backups also clears abandoned temporary files.
Text backups_hint(const std::string& collection) {
    const std::string folder = backup_folder_of(collection);
    if (!platform::is_directory(folder)) return {};
    const std::vector<BackupFile> backups = list_backups(collection);
    // The first entry is enough: dated backups sort ahead of undated ones, so a first entry
    // without a time means that none has one, and the folder alone is named.
    if (!backups.empty() && backups.front().made) {
        return Text(QT_TRANSLATE_NOOP("quarnelle", "Traktor keeps backups of it in %1, the newest %2 (%3)"),
                    {folder, backups.front().name, moment_text(*backups.front().made)});
    }
    return Text(QT_TRANSLATE_NOOP("quarnelle", "Traktor keeps backups of it in %1"), {folder});
}

Text CommandFailure::file_line() const {
    if (file_.empty()) return Text(QT_TRANSLATE_NOOP("quarnelle", "file: none (the field is empty)"));
    // At the two input stages the cause is a short phrase that fits behind the path, as in "file:
    // /m/x.nml (does not exist)".
    if (stage_ == Stage::collection_input || stage_ == Stage::playlist_input) {
        return Text(QT_TRANSLATE_NOOP("quarnelle", "file: %1 (%2)"), {file_, cause_});
    }
    return Text(QT_TRANSLATE_NOOP("quarnelle", "file: %1"), {file_});
}

std::string checked_main_path(std::string_view typed) {
    return checked_path(typed, Stage::collection_input, messages::kMissingMain);
}

std::string checked_scan_path(std::string_view typed) {
    return checked_path(typed, Stage::playlist_input, messages::kMissingPlaylistForScan);
}

// The collection is checked first, so when both paths are wrong the failure is about the
// collection.
Inputs checked_inputs(std::string_view main_typed, std::string_view playlist_typed,
                      std::string_view playlist_name_typed) {
    std::string main_path = checked_main_path(main_typed);
    std::string playlist_path = checked_path(playlist_typed, Stage::playlist_input, messages::kMissingPlaylist);
    return {std::move(main_path), std::move(playlist_path), chosen_playlist(playlist_name_typed), std::nullopt};
}

// A blank field means no choice and not a playlist with an empty name, so "  " gives nullopt and "
// Warmup " gives "Warmup".
std::optional<std::string> chosen_playlist(std::string_view typed) {
    std::string name(trim(typed));
    if (name.empty()) return std::nullopt;
    return name;
}

PlaylistScan scan_playlist_file(const std::string& playlist_path, const WorkControl& control) {
    return failing_as(Stage::playlist, playlist_path, messages::kParseErrorTitle, messages::kReadPlaylistFailed, [&] {
        return scan_playlists(playlist_path, control.in_phase(QT_TRANSLATE_NOOP("quarnelle", "reading")));
    });
}

// The name collection.nml settles it without reading the file. Any other file is scanned, and one
// the XML reader rejects counts as a collection. Errors of other kinds are not caught here and
// reach the caller.
InputKind input_kind_of(const std::string& path) {
    if (to_lower(platform::file_name_of(path)) == "collection.nml") return InputKind::collection;
    try {
        return is_playlist_export(scan_playlists(path)) ? InputKind::playlist : InputKind::collection;
    } catch (const XmlError&) {
        return InputKind::collection;
    }
}

// The stage is the playlist's even though the title is the general one, so an XML error is
// explained without the hint at the collection's backups.
TargetSet collect_targets_for(const Inputs& inputs, const WorkControl& control) {
    return failing_as(Stage::playlist, inputs.playlist_path, messages::kErrorTitle, messages::kCollectFailed, [&] {
        return collect_targets_from_subset(inputs.playlist_path, inputs.selection(),
                                           control.in_phase(QT_TRANSLATE_NOOP("quarnelle", "reading")));
    });
}

PreviewResult build_preview(const std::string& main_path, const PathSet& targets, const WorkControl& control) {
    return failing_as(Stage::collection, main_path, messages::kErrorTitle, messages::kPreviewFailed, [&] {
        return preview_lists(main_path, targets, control.in_phase(QT_TRANSLATE_NOOP("quarnelle", "reading")));
    });
}

// A row not found has no entry in the collection to take names from, so title and artist come from
// the playlist. This has to happen before the return: `names` points into `targets`, which is
// moved away there.
Preview previewed(TargetSet targets, PreviewResult rows) {
    for (PreviewRow& row : rows.all_rows) {
        if (row.found) continue;
        if (const TrackNames* names = targets.names_of(row.path)) {
            row.listed_title = names->title;
            row.listed_artist = names->artist;
        }
    }
    return {std::move(targets), std::move(rows)};
}

std::string Inputs::selection_text() const {
    if (!playlist_name) return {};
    std::string text;
    // Folders "Sets" and "2024" with the playlist "Warmup" give "Sets ▸ 2024 ▸ Warmup"; without
    // folders the name stands alone.
    for (const std::string& folder : playlist_folders.value_or(std::vector<std::string>{})) text += folder + " ▸ ";
    return text + *playlist_name;
}

// Gathers what looks odd about a preview without stopping anything, and more than one line can
// come of it. An empty root name gives no warning, as there is no name to object to.
PreviewWarnings preview_warnings(const Inputs& inputs, const Preview& preview) {
    PreviewWarnings warnings;
    if (!preview.rows.root_name.empty() && preview.rows.root_name != "NML") {
        warnings.lines.push_back(
            messages::not_traktor_file(messages::InputFile::collection, inputs.main_path, preview.rows.root_name));
    }
    if (!preview.targets.root_name.empty() && preview.targets.root_name != "NML") {
        warnings.lines.push_back(messages::not_traktor_file(messages::InputFile::playlist_file, inputs.playlist_path,
                                                            preview.targets.root_name));
    }
    if (!preview.targets.selection_found && inputs.playlist_name) {
        warnings.lines.push_back(
            messages::no_such_playlist(inputs.selection_text(), inputs.playlist_path,
                                       closest_first(*inputs.playlist_name, preview.targets.playlist_names)));
    }
    const std::vector<PreviewRow>& rows = preview.rows.all_rows;
    // The test for empty rows is needed because none_of is true of an empty list, which would warn
    // that none of 0 tracks was found.
    if (!rows.empty() && std::none_of(rows.begin(), rows.end(), [](const PreviewRow& r) { return r.found; })) {
        warnings.lines.push_back(messages::no_track_found(rows.size()));
    }
    return warnings;
}

FileStamp stamp_file(const std::string& path, const WorkControl& control) {
    // The stamp comes before the digest, which reads the whole file and can take long; the other
    // way round, a write in between would pair an old digest with a new size and time.
    FileStamp stamp = stamp_before_reading(path);
    stamp.digest =
        xml::byte_digest(xml::FileSource(path), control.in_phase(QT_TRANSLATE_NOOP("quarnelle", "checking")));
    return stamp;
}

namespace {

// What a save records of its two files, from the fix's own reading and writing.
void stamp_saved(Saved& saved, const std::string& main_path, const FixResult& fixed) {
    // The digests come from the fix's own pass, so neither file is read again, and the collection
    // is recorded as the fix saw it even if it has been written to since. saved.out_path must be
    // set before the call; the time of the fixed file is left at 0.
    saved.collection = {main_path, fixed.source_size, fixed.source_modified, fixed.source_digest};
    saved.fixed = {saved.out_path, fixed.output_size, 0, fixed.output_digest};
}

}  // namespace

// Callers must ask before they change anything, since the message promises that nothing was
// changed.
void require_owners_rights(bool taken, const std::string& collection, CommandFailure::Stage stage) {
    if (taken) return;
    const Text text(QT_TRANSLATE_NOOP("quarnelle",
                                      "cannot take the rights of the owner of %1 (run as root, quarnelle works on "
                                      "another user's collection as that user), so nothing was changed"),
                    {collection});
    throw CommandFailure(CommandFailure::Kind::error, stage,
                         Text(QT_TRANSLATE_NOOP("quarnelle", "Cannot take the owner's rights")), text, collection,
                         text);
}

namespace {

// The folders that could not be synced after the fixed file took its name, as warnings of the save.
void note_unsynced(Saved& saved, const platform::UnsyncedFolders& unsynced) {
    // These are warnings and no failure because the fixed file already has its name by now.
    for (const std::string& failure : unsynced.failures()) {
        saved.warnings.push_back(messages::save_not_synced(saved.out_path, failure));
    }
}

}  // namespace

Saved remove_and_save(const std::string& main_path, const PathSet& need_fix_paths, const std::string& out_path,
                      const FixOptions& options) {
    // Has to exist before the fix starts: it is not passed to process_main but gathers the
    // failures that arise while it lives, and note_unsynced reads them afterwards. The owner's
    // rights below are held by an object in the same way, so both stay in scope until the return.
    const platform::UnsyncedFolders unsynced;
    const platform::OwnersRights owners(main_path);
    require_owners_rights(owners.ok(), main_path, CommandFailure::Stage::output);
    refuse_own_file(main_path, out_path);
    FixResult fixed = fixing(main_path, out_path, messages::kProcessFailed,
                             [&] { return process_main(main_path, need_fix_paths, out_path, options); });
    // A copy that changes nothing is no fix: the preview no longer fits this collection.
    if (!fixed.written) {
        throw CommandFailure(
            Kind::warning, Stage::nothing_removed, messages::kNothingRemovedTitle, messages::nothing_removed(main_path),
            main_path, Text(QT_TRANSLATE_NOOP("quarnelle", "no entry named by the last preview carries stem markers")),
            messages::nothing_removed_log(main_path));
    }
    Saved saved{out_path, fixed.stats, fixed.verified_entries, {}, {}, {}};
    stamp_saved(saved, main_path, fixed);
    note_unsynced(saved, unsynced);
    return saved;
}

// Foreseen endings come back as an outcome, with the preview filled in as far as the run got; real
// failures are thrown. With nothing to keep, preview and fix are one call. With tracks to keep,
// the preview has to be finished first, because the fix is given only the rows left over.
PreviewAndSave preview_and_save(const Inputs& inputs, const std::string& out_path, const FixOptions& options,
                                const std::vector<std::string>& keep) {
    const platform::UnsyncedFolders unsynced;
    const platform::OwnersRights owners(inputs.main_path);
    require_owners_rights(owners.ok(), inputs.main_path, CommandFailure::Stage::output);
    // The outcome starts as saved, so each early return has to set its own before it leaves.
    PreviewAndSave run{PreviewAndSave::Outcome::saved, {collect_targets_for(inputs, options.control), {}}, {}, 0, {}};
    run.saved.out_path = out_path;
    // A reference into `run`, used down to the fix: run.preview.targets must not be moved or
    // replaced before then.
    const PathSet& targets = run.preview.targets.target_paths;
    // Asked before the test for empty targets, so that a playlist name that was not found is not
    // reported as a playlist without targets.
    if (!run.preview.targets.selection_found) {
        run.outcome = PreviewAndSave::Outcome::no_such_playlist;
        return run;
    }
    if (targets.empty()) {
        // The collection is still read, so that a missing or broken one says so.
        run.preview.rows = build_preview(inputs.main_path, targets, options.control);
        run.outcome = PreviewAndSave::Outcome::no_targets;
        return run;
    }
    refuse_own_file(inputs.main_path, out_path);
    if (!keep.empty()) {
        // The preview first, then the fix of its need rows but those kept.
        run.preview.rows = build_preview(inputs.main_path, targets, options.control);
        // A track to keep may be named as the window shows it or in the program's own form.
        const Volumes& volumes = run.preview.rows.volumes;
        // Both sides of the comparison go through this one function, else the same track written
        // in two forms would not match. It uses the volumes found by the preview, so the rows must
        // be in place first.
        auto key_of = [&](const std::string& path) { return lexical_normalize(volumes.track_path(path)); };
        PathSet kept;
        for (const std::string& path : keep) kept.insert(key_of(path));
        PathSet need_fix_paths;
        std::set<std::string> matched;
        // With need rows A and B and keep A and C, A is counted as kept, B goes to the fix and C
        // is left unmatched. The fix gets row.path as the preview gave it and not the key, which
        // serves for comparing alone.
        for (const PreviewRow& row : run.preview.rows.need_rows) {
            const std::string key = key_of(row.path);
            if (kept.contains(key)) {
                ++run.kept;
                matched.insert(key);
            } else {
                need_fix_paths.insert(row.path);
            }
        }
        // Only need rows can match, so a track that is in the collection but needs no fix is
        // reported here as well.
        for (const std::string& path : keep) {
            if (!matched.contains(key_of(path))) run.keep_unmatched.push_back(path);
        }
        // One unmatched path stops the run before anything is written; going on could change a
        // track that was meant to be kept but was misspelt.
        if (!run.keep_unmatched.empty()) {
            run.outcome = PreviewAndSave::Outcome::keep_unmatched;
            return run;
        }
        // Every need row is kept, so no output is made.
        if (need_fix_paths.empty()) {
            run.outcome = PreviewAndSave::Outcome::nothing_to_remove;
            return run;
        }
        FixResult fixed = fixing(inputs.main_path, out_path, messages::kProcessFailed,
                                 [&] { return process_main(inputs.main_path, need_fix_paths, out_path, options); });
        // Here a fix that wrote nothing is an outcome, while remove_and_save throws a warning for
        // it: there the paths came from an earlier preview, here the preview belongs to the same
        // run.
        if (!fixed.written) {
            run.outcome = PreviewAndSave::Outcome::nothing_to_remove;
            return run;
        }
        run.saved.stats = fixed.stats;
        run.saved.verified_entries = fixed.verified_entries;
        stamp_saved(run.saved, inputs.main_path, fixed);
        note_unsynced(run.saved, unsynced);
        return run;
    }
    // Reading for the preview and for the fix is one step here, so a collection that cannot be
    // read is reported with the preview's sentence and not the fix's.
    PreviewAndFix fixed = fixing(inputs.main_path, out_path, messages::kPreviewFailed,
                                 [&] { return preview_and_fix(inputs.main_path, targets, out_path, options); });
    // Moved over before the test below, so the caller has the rows to show even when nothing was
    // removed.
    run.preview.rows = std::move(fixed.preview);
    if (!fixed.fix.written) {
        run.outcome = PreviewAndSave::Outcome::nothing_to_remove;
        return run;
    }
    run.saved.stats = fixed.fix.stats;
    run.saved.verified_entries = fixed.fix.verified_entries;
    stamp_saved(run.saved, inputs.main_path, fixed.fix);
    note_unsynced(run.saved, unsynced);
    return run;
}

}  // namespace quarnelle
