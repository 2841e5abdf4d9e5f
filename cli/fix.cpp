// quarnelle-cli fix: a copy of the collection without stem markers, swapped in on request.
#include <string_view>

#include "commands/messages.h"
#include "commands/swap.h"
#include "companion.h"

namespace quarnelle::cli {
namespace {

// What the command line asks of a fix.
struct FixRequest {
    // run_fix() fills these fields by position. Two neighbouring bools that change places here
    // still compile, but --keep-format and --swap-in would trade meanings, so change both spots
    // together.
    std::string output;             // --output; "" for MAIN with .fixed.nml
    bool keep_format = false;       // --keep-format
    bool swap = false;              // --swap-in
    std::vector<std::string> keep;  // --keep: the tracks whose markers stay
    bool as_json = false;           // --json
};

// How to undo a swap from the command line.
std::string restore_command(const std::string& backup, const std::string& collection) {
    // The quotes keep a path with spaces one argument, and the order matches the BACKUP and
    // COLLECTION positionals of add_restore_options().
    return "quarnelle-cli restore \"" + backup + "\" \"" + collection + "\"";
}

// Saves the fixed copy first, then leaves early for each outcome that has nothing to swap, and
// only then swaps and reports. Warnings go to `err`, so with --json standard output carries a
// single object.
void cmd_fix(const Context& context, const Inputs& inputs, const FixRequest& request) {
    std::ostream& out = context.out;
    std::ostream& err = context.err;
    ProgressLine& progress = context.progress;
    // Preview and removal run at the same moment here, so the collection is read only once.
    std::string out_path = request.output.empty() ? fixed_output_path(inputs.main_path) : request.output;
    FixOptions options;
    options.form = request.keep_format ? OutputForm::keep_format : OutputForm::specified;
    options.control = progress.control();
    // A swap takes the digests of the very bytes the fix reads and writes, and is refused before
    // any work while Traktor runs.
    options.digests = request.swap;
    if (request.swap) check_traktor_closed(SwapOptions{}, inputs.main_path, "swap");
    PreviewAndSave run;
    try {
        run = preview_and_save(inputs, out_path, options, request.keep);
    } catch (const CommandFailure& f) {
        // --output cannot go with --swap-in: the fixed file is swapped in from the collection's
        // folder.
        if (!request.swap || f.stage() != CommandFailure::Stage::unwritable_output) throw;
        // Reached only for a swap whose output could not be written; every other CommandFailure is
        // rethrown unchanged above.
        throw Stop("cannot write " + f.file() + ": " + f.cause().english() +
                   "; a swap needs the collection's folder to be writable: make it writable, or leave out "
                   "--swap-in and choose another place with --output");
    }
    // Comes before the warnings, so a misspelt playlist name ends the command with that one
    // message.
    if (run.outcome == PreviewAndSave::Outcome::no_such_playlist) refuse_unknown_playlist(inputs, run.preview.targets);
    print_warnings(err, inputs, run.preview);
    if (run.outcome == PreviewAndSave::Outcome::keep_unmatched) {
        // A track to keep that is not found would lose its markers with the rest: nothing written.
        std::string text;
        // All unmatched paths are gathered before the stop, so one run shows every --keep to
        // correct. The status is 2 because the command line names a track that is not there.
        for (const std::string& path : run.keep_unmatched) {
            text += "--keep names no track of the playlist that carries stem markers: " + path + "\n";
        }
        throw Stop(text +
                       "nothing written: name each track to keep as preview prints its path, or "
                       "as the window shows it",
                   2);
    }
    // With --json, a null `out_path` tells a script that there is no fixed file to pick up. The
    // callers return straight after, so even with --swap-in the collection is not swapped, and the
    // command ends without an error.
    auto nothing_to_do = [&](std::string_view message) {
        if (request.as_json) {
            out << dump({{"out_path", nullptr}, {"message", message}}) << "\n";
        } else {
            out << message << "\n";
        }
    };
    if (run.outcome == PreviewAndSave::Outcome::no_targets) return nothing_to_do("the playlist file names no track");
    if (run.outcome == PreviewAndSave::Outcome::nothing_to_remove) {
        // The count of kept tracks picks the message: above 0 there were markers but --keep spared
        // them all, at 0 there were none to begin with.
        return nothing_to_do(run.kept > 0
                                 ? "nothing to remove: every track of the playlist that carries stem markers is "
                                   "kept (--keep)"
                                 : "nothing to remove: no track of the playlist carries stem markers");
    }

    for (const Text& warning : run.saved.warnings) err << warning.english() << "\n";
    const RemovalStats& s = run.saved.stats;
    const PreviewResult& rows = run.preview.rows;
    // Both output forms swap through this one lambda, so the steps stay in the same order: swap,
    // clear the progress line, print warnings, record the digest. If swap_in() throws,
    // remember_written() is not reached and the earlier record stays as it was.
    auto swap_in_place = [&] {
        SwapOptions swapping;
        swapping.control = progress.control();
        swapping.faults = &context.seams.swap_faults;
        Swapped swapped = swap_in(run.saved, swapping);
        // Has to come before the first warning, which would otherwise be written onto the progress
        // line on the same terminal.
        progress.clear();
        for (const Text& warning : swapped.warnings) err << warning.english() << "\n";
        // `digest_after` goes with the collection's path into the settings file, where
        // cmd_restore() looks it up as `last_written`.
        remember_written(err, swapped.collection, swapped.digest_after, "this swap");
        return swapped;
    };
    if (request.as_json) {
        Json result = {{"out_path", run.saved.out_path},
                       {"total_entries_scanned", s.total_entries_scanned},
                       {"matched_entries", s.matched_entries},
                       {"STEMS_nodes_removed", s.stems_nodes_removed},
                       {"entries_flags_cleared", s.entries_flags_cleared},
                       {"ratings_cleared", s.ratings_cleared},
                       {"verified_entries", run.saved.verified_entries}};
        // The key is there only when --keep was given, so a reader of the JSON must treat it as
        // optional.
        if (!request.keep.empty()) result["kept_by_choice"] = run.kept;
        if (request.swap) {
            // The swap runs before anything is printed: if it throws, standard output stays empty
            // instead of showing an object that looks like a success.
            const Swapped swapped = swap_in_place();
            result["swapped_in"] = {
                {"collection", swapped.collection}, {"backup", swapped.backup}, {"atomic", swapped.atomic}};
        }
        out << dump(result) << "\n";
        return;
    }
    out << messages::preview_line(rows.all_rows.size(), rows.need_rows.size()).english() << "\n";
    print_missing(out, missing_paths(rows), rows.all_rows.size());
    out << messages::summary(run.saved.out_path, run.preview.targets.display_list.size(), rows.need_rows.size(), s,
                             run.saved.verified_entries)
               .english()
        << "\n";
    if (run.kept > 0) out << messages::kept_line(run.kept).english() << "\n";
    if (request.swap) {
        // The text form reports the saved file before the swap. Flushing puts that report ahead of
        // the swap's progress and warnings on `err`, and it is already out if the swap throws.
        out.flush();
        const Swapped swapped = swap_in_place();
        for (const Text& line : messages::swapped_lines(
                 swapped.collection, swapped.backup,
                 Text::verbatim(restore_command(swapped.backup, swapped.collection)), swapped.atomic)) {
            out << line.english() << "\n";
        }
    }
    out << messages::kStemFilesNote.english() << "\n";
}

}  // namespace

void add_fix_options(CLI::App& sub, CommandLine& line) {
    add_selection_options(sub, line);
    sub.add_option("--output", line.output, "where to write (default: MAIN with .fixed.nml)");
    sub.add_flag("--keep-format", line.keep_format,
                 "keep the collection's own bytes but the markers (default: the fixed file's one form)");
    sub.add_option("--keep", line.keep,
                   "leave the markers of this track as they are: its path as preview prints it or "
                   "as the window shows it (D:\\Music\\a.stem.mp4, /Users/dj/…); repeat it for "
                   "each track");
    // excludes() looks "--output" up by name among the options already on `sub`, so that option
    // must be added before this one.
    sub.add_flag("--swap-in", line.swap,
                 "then put the fixed file in the place of MAIN: with Traktor closed, after a backup in "
                 "Backup/Collection beside MAIN; the fixed file is written beside MAIN")
        ->excludes("--output");
}

void run_fix(const CommandLine& line, const Context& context) {
    cmd_fix(context, selection_inputs(line),
            FixRequest{line.output, line.keep_format, line.swap, line.keep, line.as_json});
}

}  // namespace quarnelle::cli
