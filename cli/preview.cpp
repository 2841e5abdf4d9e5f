// quarnelle-cli preview: the playlist's tracks and those that carry stem markers.
#include "commands/messages.h"
#include "companion.h"

namespace quarnelle::cli {
namespace {

void cmd_preview(std::ostream& out, std::ostream& err, const Inputs& inputs, bool as_json, ProgressLine& progress) {
    // Targets come first because the rows are built from their paths, and an unknown playlist is
    // refused before build_preview() is given the collection.
    TargetSet targets = collect_targets_for(inputs, progress.control());
    refuse_unknown_playlist(inputs, targets);
    PreviewResult rows = build_preview(inputs.main_path, targets.target_paths, progress.control());
    // Both parts are moved from here, so everything below reads them through `p`.
    const Preview p = previewed(std::move(targets), std::move(rows));
    print_warnings(err, inputs, p);
    // Worked out once for both forms: the JSON lists the paths under "missing", the text form
    // prints them last.
    const std::vector<std::string> missing = missing_paths(p.rows);
    if (as_json) {
        out << dump({{"targets", p.targets.display_list},
                     {"all_rows", rows_json(p.rows.all_rows, false)},
                     {"need_rows", rows_json(p.rows.need_rows, true)},
                     {"missing", missing}})
            << "\n";
        return;
    }
    print_table(out, "tracks in selected playlist (input)", "title (main if found)", "artist (main if found)",
                p.rows.all_rows, false);
    out << "\n";
    print_table(out, "tracks that will be modified (need-removal only)", "title", "artist", p.rows.need_rows, true);
    out << "\n" << messages::preview_line(p.rows.all_rows.size(), p.rows.need_rows.size()).english() << "\n";
    print_missing(out, missing, p.rows.all_rows.size());
}

}  // namespace

void add_preview_options(CLI::App& sub, CommandLine& line) { add_selection_options(sub, line); }

void run_preview(const CommandLine& line, const Context& context) {
    cmd_preview(context.out, context.err, selection_inputs(line), line.as_json, context.progress);
}

}  // namespace quarnelle::cli
