/*
 * Turns typed input into checked paths and runs the read, match and write steps on them; what
 * fails inside `failing_as` leaves as a CommandFailure with a title and a sentence. Reading the
 * collection and collecting the targets run side by side. A file is saved in two ways:
 * `remove_and_save` starts from a path and a given need set, while `preview_and_save` previews and
 * removes on one parsed document. Both end in `write_output`, which refuses to write over the main
 * collection.
 */
#include "collection/commands.h"

#include <exception>
#include <future>
#include <system_error>

#include "collection/inputs.h"
#include "collection/messages.h"
#include "collection/text.h"
#include "collection/xml_reader.h"
#include "platform/files.h"

namespace quarnelle {
namespace {

using Kind = CommandFailure::Kind;

// The trimmed path is both tested and returned, so later steps open the very file that was
// checked. `missing_text` says which input is absent.
std::string checked_path(std::string_view typed, std::string_view missing_text) {
    std::string path = trimmed_input(typed);
    if (!is_existing_file(path)) {
        throw CommandFailure(Kind::warning, messages::kMissingFileTitle, std::string(missing_text));
    }
    return path;
}

// Runs `step`; any error it raises becomes the command's failure with `title` and `sentence`.
template <typename Step>
auto failing_as(std::string_view title, std::string_view sentence, Step step) {
    try {
        return step();
    } catch (const CommandFailure&) {
        // A failure that already has its title passes unchanged, so the innermost step decides
        // what the user reads.
        throw;
    } catch (const std::exception& e) {
        throw CommandFailure(Kind::error, title, std::string(sentence) + e.what());
    }
}

// Reads the collection with `read` on this thread while the targets are collected on a second
// one (on this thread too, after the collection, when no thread can be started).
template <typename Read>
auto read_side_by_side(const Inputs& inputs, Read read) {
    using Collection = decltype(read(inputs.main_path));
    // Stays without a state when no thread can be started, which `valid()` tells below. The task
    // holds `inputs` by reference, so it must end before this function returns.
    std::future<TargetSet> targets;
    try {
        targets = std::async(std::launch::async, [&inputs] { return collect_targets_for(inputs); });
    } catch (const std::system_error&) {
    }
    std::optional<Collection> collection;
    std::exception_ptr read_error;
    try {
        collection.emplace(read(inputs.main_path));
    } catch (...) {
        // Kept for later instead of thrown, so the targets are waited for first. When both sides
        // fail, the error of the targets is the one reported.
        read_error = std::current_exception();
    }
    TargetSet collected = targets.valid() ? targets.get() : collect_targets_for(inputs);
    if (read_error) {
        // Rethrown inside the wrapper to gain its title and sentence. This call does not return,
        // so `collection` holds a value below.
        failing_as(messages::kErrorTitle, messages::kPreviewFailed, [&] { std::rethrow_exception(read_error); });
    }
    return std::pair<Collection, TargetSet>(std::move(*collection), std::move(collected));
}

}  // namespace

std::string checked_main_path(std::string_view typed) { return checked_path(typed, messages::kMissingMain); }

std::string checked_scan_path(std::string_view typed) {
    return checked_path(typed, messages::kMissingPlaylistForScan);
}

Inputs checked_inputs(std::string_view main_typed, std::string_view playlist_typed,
                      std::string_view playlist_name_typed) {
    // Checked first, so when both files are missing the message is about the main one.
    std::string main_path = checked_main_path(main_typed);
    std::string playlist_path = checked_path(playlist_typed, messages::kMissingPlaylist);
    return {std::move(main_path), std::move(playlist_path), chosen_playlist(playlist_name_typed)};
}

std::optional<std::string> chosen_playlist(std::string_view typed) {
    std::string name(trim(typed));
    // Input that is empty after trimming means no choice, not a playlist with an empty name.
    if (name.empty()) return std::nullopt;
    return name;
}

std::vector<PlaylistChoice> scan_playlist_choices(const std::string& playlist_path) {
    return failing_as(messages::kParseErrorTitle, messages::kReadPlaylistFailed, [&] {
        Document doc = parse_file(playlist_path);
        return list_playlist_choices(doc.root());
    });
}

InputKind input_kind_of(const std::string& path) {
    std::string_view name = path;
    if (size_t slash = platform::last_separator(name); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    // The file name alone settles this case, in any mix of letter cases, and the file is not
    // parsed.
    if (to_lower(name) == "collection.nml") return InputKind::collection;
    try {
        return is_playlist_export(parse_file(path).root()) ? InputKind::playlist : InputKind::collection;
    } catch (const XmlError&) {
        // A file that cannot be parsed counts as a collection, so the XML error does not surface
        // here.
        return InputKind::collection;
    }
}

TargetSet collect_targets_for(const Inputs& inputs) {
    return failing_as(messages::kErrorTitle, messages::kCollectFailed, [&] {
        return collect_targets_from_subset(inputs.playlist_path, inputs.playlist_name);
    });
}

PreviewResult build_preview(const std::string& main_path, const PathSet& targets) {
    return failing_as(messages::kErrorTitle, messages::kPreviewFailed,
                      [&] { return preview_lists(main_path, targets); });
}

Preview preview_inputs(const Inputs& inputs) {
    auto [collection, targets] = read_side_by_side(inputs, ScannedCollection::read);
    // Has to come before the return, which moves `targets` away.
    PreviewResult rows = collection.preview(targets.target_paths);
    return {std::move(targets), std::move(rows)};
}

PathSet need_set(const std::vector<PreviewRow>& need_rows) {
    PathSet need;
    for (const PreviewRow& row : need_rows) need.insert(row.path);
    return need;
}

namespace {

size_t write_output(const Document& doc, const std::string& main_path, const std::string& out_path) {
    return failing_as(messages::kWriteErrorTitle, messages::kWriteFailed, [&] {
        // Tested inside the wrapper, so this refusal too becomes a CommandFailure with the write
        // error title, and before anything is written.
        if (replaces_file(out_path, main_path)) {
            throw std::runtime_error("'" + out_path + "' is the main collection file");
        }
        return write_fixed_collection(doc, out_path);
    });
}

}  // namespace

Saved remove_and_save(const std::string& main_path, const PathSet& need, const std::string& out_path) {
    ProcessResult result = failing_as(messages::kErrorTitle, messages::kProcessFailed,
                                      [&] { return process_main(main_path, need); });
    // A copy that changes nothing is no fix: the preview no longer fits this collection.
    if (result.stats.matched_entries == 0) {
        throw CommandFailure(Kind::warning, messages::kNothingRemovedTitle, messages::nothing_removed(main_path),
                             messages::nothing_removed_log(main_path));
    }
    size_t verified = write_output(result.document, main_path, out_path);
    return {out_path, result.stats, verified};
}

PreviewAndSave preview_and_save(const Inputs& inputs, const std::string& out_path) {
    auto [doc, targets] = read_side_by_side(inputs, parse_file);
    // Reads the paths while `targets` still holds them; the next statement moves them into
    // `run.preview.targets`, where the later steps find them.
    std::vector<EntryMatch> matches = match_collection(doc.root(), lookup_keys(targets.target_paths));
    PreviewAndSave run{PreviewAndSave::Outcome::saved, {std::move(targets), {}}, {out_path, {}}};
    run.preview.rows = preview_matches(matches, run.preview.targets.target_paths);
    // The rows are filled in before both early returns, so the caller has a preview to show for
    // every outcome. Neither of these returns writes a file, and `saved` then carries its path but
    // no results.
    if (run.preview.targets.target_paths.empty()) {
        run.outcome = PreviewAndSave::Outcome::no_targets;
        return run;
    }
    PathSet need = need_set(run.preview.rows.need_rows);
    if (need.empty()) {
        run.outcome = PreviewAndSave::Outcome::nothing_to_remove;
        return run;
    }
    // `matches` was made from this same `doc`, so the tree is changed only now, after the preview
    // has been taken from it.
    run.saved.stats = remove_matched(doc, matches, need);
    run.saved.verified_entries = write_output(doc, inputs.main_path, out_path);
    return run;
}

}  // namespace quarnelle
