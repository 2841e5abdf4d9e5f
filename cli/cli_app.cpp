#include "cli/cli_app.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <exception>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "collection/inputs.h"
#include "collection/messages.h"
#include "collection/paths.h"
#include "collection/preview.h"
#include "collection/removal.h"
#include "collection/text.h"

namespace quarnelle {
namespace {

using json = nlohmann::ordered_json;

// A failure with the window's sentence and the error's own text; exit status 1.
struct Failure {
    std::string message;
};

std::string dump(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

json rows_json(const std::vector<PreviewRow>& rows) {
    json list = json::array();
    for (const PreviewRow& r : rows) {
        list.push_back({{"title", r.title}, {"artist", r.artist}, {"path", r.path}});
    }
    return list;
}

size_t display_width(std::string_view s) {
    size_t n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

void print_table(std::ostream& out, std::string_view caption, std::string_view title_heading,
                 std::string_view artist_heading, const std::vector<PreviewRow>& rows) {
    out << caption << " (" << rows.size() << ")\n";
    constexpr size_t kMaxColumn = 40;
    size_t title_w = display_width(title_heading);
    size_t artist_w = display_width(artist_heading);
    for (const PreviewRow& r : rows) {
        title_w = std::max(title_w, std::min(kMaxColumn, display_width(r.title)));
        artist_w = std::max(artist_w, std::min(kMaxColumn, display_width(r.artist)));
    }
    auto cell = [&](std::string_view text, size_t width) {
        out << text << std::string(width > display_width(text) ? width - display_width(text) : 0, ' ')
            << "  ";
    };
    out << "  ";
    cell(title_heading, title_w);
    cell(artist_heading, artist_w);
    out << "path\n";
    for (const PreviewRow& r : rows) {
        out << "  ";
        cell(r.title, title_w);
        cell(r.artist, artist_w);
        out << r.path << "\n";
    }
}

std::string checked_input(const std::string& typed, std::string_view missing_text) {
    std::string path = trimmed_input(typed);
    if (!is_existing_file(path)) {
        throw Failure{std::string(messages::kMissingFileTitle) + ": " + std::string(missing_text)};
    }
    return path;
}

std::optional<std::string> chosen_playlist(const std::string& typed) {
    std::string name(trim(typed));
    if (name.empty()) return std::nullopt;
    return name;
}

struct Preview {
    TargetSet targets;
    PreviewResult rows;
};

struct CheckedPaths {
    std::string main_path;
    std::string subset_path;
};

CheckedPaths check_inputs(const std::string& main_typed, const std::string& playlist_typed) {
    std::string main_path = checked_input(main_typed, messages::kMissingMain);
    return {main_path, checked_input(playlist_typed, messages::kMissingPlaylist)};
}

TargetSet collect(const std::string& subset_path, const std::string& playlist_name) {
    try {
        return collect_targets_from_subset(subset_path, chosen_playlist(playlist_name));
    } catch (const std::exception& e) {
        throw Failure{std::string(messages::kCollectFailed) + e.what()};
    }
}

template <typename Collection>
struct ReadInputs {
    Collection collection;
    TargetSet targets;
};

// Reads the collection with `read` on this thread while the playlist file is read on a second
// one. A failure to collect the targets is reported first, as it comes first.
template <typename ReadCollection>
auto read_inputs(const CheckedPaths& paths, const std::string& playlist_name, ReadCollection read) {
    using Collection = decltype(read(paths.main_path));
    auto targets = std::async(std::launch::async, collect, paths.subset_path, playlist_name);
    std::optional<Collection> collection;
    std::string read_error;
    try {
        collection.emplace(read(paths.main_path));
    } catch (const std::exception& e) {
        read_error = e.what();
    }
    TargetSet collected = targets.get();
    if (!collection) throw Failure{std::string(messages::kPreviewFailed) + read_error};
    return ReadInputs<Collection>{std::move(*collection), std::move(collected)};
}

Preview run_preview(const std::string& main_typed, const std::string& playlist_typed,
                    const std::string& playlist_name) {
    auto in = read_inputs(check_inputs(main_typed, playlist_typed), playlist_name, ScannedCollection::read);
    PreviewResult rows = in.collection.preview(in.targets.target_paths);
    return {std::move(in.targets), std::move(rows)};
}

void cmd_playlists(std::ostream& out, const std::string& playlist_typed) {
    std::string path = checked_input(playlist_typed, messages::kMissingPlaylistForScan);
    std::vector<std::string> names;
    try {
        Document doc = parse_file(path);
        names = list_playlist_names(doc.root());
    } catch (const std::exception& e) {
        throw Failure{std::string(messages::kReadPlaylistFailed) + e.what()};
    }
    for (const std::string& name : names) out << name << "\n";
}

void cmd_preview(std::ostream& out, const std::string& main_typed, const std::string& playlist_typed,
                 const std::string& playlist_name, bool as_json) {
    Preview p = run_preview(main_typed, playlist_typed, playlist_name);
    if (as_json) {
        out << dump({{"targets", p.targets.display_list},
                     {"all_rows", rows_json(p.rows.all_rows)},
                     {"need_rows", rows_json(p.rows.need_rows)}})
            << "\n";
        return;
    }
    print_table(out, "tracks in selected playlist (input)", "title (main if found)",
                "artist (main if found)", p.rows.all_rows);
    out << "\n";
    print_table(out, "tracks that will be modified (need-removal only)", "title", "artist",
                p.rows.need_rows);
    out << "\n" << messages::preview_line(p.rows.all_rows.size(), p.rows.need_rows.size()) << "\n";
}

void cmd_fix(std::ostream& out, const std::string& main_typed, const std::string& playlist_typed,
             const std::string& playlist_name, const std::string& output, bool as_json) {
    // Preview and removal run at the same moment here, so the collection is read only once:
    // the preview rows and the removal come from the same parsed document.
    CheckedPaths paths = check_inputs(main_typed, playlist_typed);
    auto in = read_inputs(paths, playlist_name, parse_file);
    Document& doc = in.collection;
    std::vector<EntryMatch> matches = match_collection(doc.root(), lookup_keys(in.targets.target_paths));
    PreviewResult rows = preview_matches(matches, in.targets.target_paths);
    auto nothing_to_do = [&](std::string_view message) {
        if (as_json) {
            out << dump({{"out_path", nullptr}, {"message", message}}) << "\n";
        } else {
            out << message << "\n";
        }
    };
    if (in.targets.target_paths.empty()) return nothing_to_do("no targets in the playlist file");
    PathSet need;
    for (const PreviewRow& row : rows.need_rows) need.insert(row.path);
    if (need.empty()) return nothing_to_do(messages::kNothingToRemoveLog);

    RemovalStats stats = remove_matched(doc, matches, need);
    std::string out_path = output.empty() ? fixed_output_path(paths.main_path) : output;
    try {
        if (replaces_file(out_path, paths.main_path)) {
            throw std::runtime_error("'" + out_path + "' is the main collection file");
        }
        write_fixed_collection(doc, out_path);
    } catch (const std::exception& e) {
        throw Failure{std::string(messages::kWriteFailed) + e.what()};
    }

    const RemovalStats& s = stats;
    if (as_json) {
        out << dump({{"out_path", out_path},
                     {"total_entries_scanned", s.total_entries_scanned},
                     {"matched_entries", s.matched_entries},
                     {"STEMS_nodes_removed", s.STEMS_nodes_removed},
                     {"entries_flags_cleared", s.entries_flags_cleared},
                     {"ratings_cleared", s.ratings_cleared}})
            << "\n";
        return;
    }
    out << messages::preview_line(rows.all_rows.size(), rows.need_rows.size()) << "\n";
    out << messages::summary(out_path, in.targets.display_list.size(), rows.need_rows.size(), s)
        << "\n";
}

}  // namespace

int run_cli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"quarnelle-cli: preview and remove stem metadata in a Traktor collection"};
    app.require_subcommand(1);

    std::string main_path;
    std::string playlist_path;
    std::string playlist_name;
    std::string output;
    bool as_json = false;

    CLI::App* playlists = app.add_subcommand("playlists", "List the playlist names of a playlist file");
    playlists->add_option("PLAYLIST", playlist_path, "playlist file (.nml)")->required();

    CLI::App* preview = app.add_subcommand("preview", "Show the targets and those that carry stems");
    CLI::App* fix = app.add_subcommand("fix", "Write a copy of the collection without stem markers");
    for (CLI::App* sub : {preview, fix}) {
        sub->add_option("MAIN", main_path, "main collection file (collection.nml)")->required();
        sub->add_option("PLAYLIST", playlist_path, "playlist file (.nml)")->required();
        sub->add_option("--playlist", playlist_name, "only the playlist with this name");
        sub->add_flag("--json", as_json, "print one JSON object");
    }
    fix->add_option("--output", output, "where to write (default: MAIN with .fixed.nml)");

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e, out, err);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e, out, err);
    } catch (const CLI::ParseError& e) {
        app.exit(e, out, err);
        return 2;
    }

    try {
        if (playlists->parsed()) cmd_playlists(out, playlist_path);
        if (preview->parsed()) cmd_preview(out, main_path, playlist_path, playlist_name, as_json);
        if (fix->parsed()) cmd_fix(out, main_path, playlist_path, playlist_name, output, as_json);
    } catch (const Failure& f) {
        err << f.message << "\n";
        return 1;
    }
    out.flush();
    return 0;
}

}  // namespace quarnelle
