#include "commands/commands.h"

#include <exception>
#include <system_error>

#include "collection/text.h"
#include "commands/inputs.h"
#include "commands/messages.h"
#include "platform/files.h"
#include "xml/error.h"

namespace quarnelle {
namespace {

using Kind = CommandFailure::Kind;

std::string checked_path(std::string_view typed, std::string_view missing_text) {
    std::string path = trimmed_input(typed);
    if (!is_existing_file(path)) {
        throw CommandFailure(Kind::warning, messages::kMissingFileTitle, std::string(missing_text));
    }
    return path;
}

// Runs `step`; an error it raises becomes the command's failure with `title` and `sentence`.
// A cancel passes through as it is.
template <typename Step>
auto failing_as(std::string_view title, std::string_view sentence, Step step) {
    try {
        return step();
    } catch (const CommandFailure&) {
        throw;
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception& e) {
        throw CommandFailure(Kind::error, title, std::string(sentence) + e.what());
    }
}

// The reading of one file, told as the phase "reading".
xml::ReadControl reading(const WorkControl& control) {
    xml::ReadControl r{control.cancel, nullptr};
    if (control.progress) {
        r.progress = [progress = control.progress](uint64_t done, uint64_t total) { progress("reading", done, total); };
    }
    return r;
}

// A fix: an error of reading the collection stops it with `read_failed`, anything else that
// goes wrong (writing, reading back) as a write error.
template <typename Step>
auto fixing(std::string_view read_failed, Step step) {
    try {
        return step();
    } catch (const CommandFailure&) {
        throw;
    } catch (const Cancelled&) {
        throw;
    } catch (const XmlError& e) {
        throw CommandFailure(Kind::error, messages::kErrorTitle, std::string(read_failed) + e.what());
    } catch (const std::exception& e) {
        throw CommandFailure(Kind::error, messages::kWriteErrorTitle, std::string(messages::kWriteFailed) + e.what());
    }
}

void refuse_own_file(const std::string& main_path, const std::string& out_path) {
    if (replaces_file(out_path, main_path)) {
        throw CommandFailure(Kind::error, messages::kWriteErrorTitle,
                             std::string(messages::kWriteFailed) + "'" + out_path + "' is the main collection file");
    }
}

}  // namespace

std::string checked_main_path(std::string_view typed) { return checked_path(typed, messages::kMissingMain); }

std::string checked_scan_path(std::string_view typed) {
    return checked_path(typed, messages::kMissingPlaylistForScan);
}

Inputs checked_inputs(std::string_view main_typed, std::string_view playlist_typed,
                      std::string_view playlist_name_typed) {
    std::string main_path = checked_main_path(main_typed);
    std::string playlist_path = checked_path(playlist_typed, messages::kMissingPlaylist);
    return {std::move(main_path), std::move(playlist_path), chosen_playlist(playlist_name_typed)};
}

std::optional<std::string> chosen_playlist(std::string_view typed) {
    std::string name(trim(typed));
    if (name.empty()) return std::nullopt;
    return name;
}

std::vector<PlaylistChoice> scan_playlist_choices(const std::string& playlist_path, const WorkControl& control) {
    return failing_as(messages::kParseErrorTitle, messages::kReadPlaylistFailed,
                      [&] { return list_playlist_choices(scan_playlists(playlist_path, reading(control))); });
}

InputKind input_kind_of(const std::string& path) {
    std::string_view name = path;
    if (size_t slash = platform::last_separator(name); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    if (to_lower(name) == "collection.nml") return InputKind::collection;
    try {
        return is_playlist_export(scan_playlists(path)) ? InputKind::playlist : InputKind::collection;
    } catch (const XmlError&) {
        return InputKind::collection;
    }
}

TargetSet collect_targets_for(const Inputs& inputs, const WorkControl& control) {
    return failing_as(messages::kErrorTitle, messages::kCollectFailed, [&] {
        return collect_targets_from_subset(inputs.playlist_path, inputs.playlist_name, reading(control));
    });
}

PreviewResult build_preview(const std::string& main_path, const PathSet& targets, const WorkControl& control) {
    return failing_as(messages::kErrorTitle, messages::kPreviewFailed,
                      [&] { return preview_lists(main_path, targets, reading(control)); });
}

Preview preview_inputs(const Inputs& inputs, const WorkControl& control) {
    TargetSet targets = collect_targets_for(inputs, control);
    PreviewResult rows = build_preview(inputs.main_path, targets.target_paths, control);
    return {std::move(targets), std::move(rows)};
}

PathSet need_set(const std::vector<PreviewRow>& need_rows) {
    PathSet need;
    for (const PreviewRow& row : need_rows) need.insert(row.path);
    return need;
}

Saved remove_and_save(const std::string& main_path, const PathSet& need, const std::string& out_path,
                      const FixOptions& options) {
    refuse_own_file(main_path, out_path);
    FixResult fixed = fixing(messages::kProcessFailed, [&] { return process_main(main_path, need, out_path, options); });
    // A copy that changes nothing is no fix: the preview no longer fits this collection.
    if (!fixed.written) {
        throw CommandFailure(Kind::warning, messages::kNothingRemovedTitle, messages::nothing_removed(main_path),
                             messages::nothing_removed_log(main_path));
    }
    return {out_path, fixed.stats, fixed.verified_entries};
}

PreviewAndSave preview_and_save(const Inputs& inputs, const std::string& out_path, const FixOptions& options) {
    PreviewAndSave run{PreviewAndSave::Outcome::saved, {collect_targets_for(inputs, options.control), {}}, {out_path, {}}};
    const PathSet& targets = run.preview.targets.target_paths;
    if (targets.empty()) {
        // The collection is still read, so that a missing or broken one says so.
        run.preview.rows = build_preview(inputs.main_path, targets, options.control);
        run.outcome = PreviewAndSave::Outcome::no_targets;
        return run;
    }
    refuse_own_file(inputs.main_path, out_path);
    PreviewFix fixed = fixing(messages::kPreviewFailed, [&] { return preview_and_fix(inputs.main_path, targets, out_path, options); });
    run.preview.rows = std::move(fixed.preview);
    if (!fixed.fix.written) {
        run.outcome = PreviewAndSave::Outcome::nothing_to_remove;
        return run;
    }
    run.saved.stats = fixed.fix.stats;
    run.saved.verified_entries = fixed.fix.verified_entries;
    return run;
}

}  // namespace quarnelle
