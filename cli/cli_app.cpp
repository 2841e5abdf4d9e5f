#include "cli/cli_app.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "commands/commands.h"
#include "commands/messages.h"
#include "collection/paths.h"

namespace quarnelle {
namespace {

using json = nlohmann::ordered_json;

std::string dump(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

// The rows as JSON objects; need rows also name the markers their entry carries.
json rows_json(const std::vector<PreviewRow>& rows, bool with_markers) {
    json list = json::array();
    for (const PreviewRow& r : rows) {
        json row = {{"title", r.title}, {"artist", r.artist}, {"path", r.path}};
        if (with_markers) row["markers"] = marker_words(r.markers);
        list.push_back(std::move(row));
    }
    return list;
}

std::string joined_markers(const StemMarkers& markers) {
    std::string text;
    for (std::string_view word : marker_words(markers)) {
        if (!text.empty()) text += " + ";
        text += word;
    }
    return text;
}

size_t display_width(std::string_view s) {
    size_t n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// Prints the rows under a caption in aligned columns: title, artist and path, and the markers
// when `with_markers`.
void print_table(std::ostream& out, std::string_view caption, std::string_view title_heading,
                 std::string_view artist_heading, const std::vector<PreviewRow>& rows, bool with_markers) {
    out << caption << " (" << rows.size() << ")\n";
    constexpr size_t kMaxColumn = 40;
    size_t title_w = display_width(title_heading);
    size_t artist_w = display_width(artist_heading);
    size_t markers_w = display_width("markers");
    for (const PreviewRow& r : rows) {
        title_w = std::max(title_w, std::min(kMaxColumn, display_width(r.title)));
        artist_w = std::max(artist_w, std::min(kMaxColumn, display_width(r.artist)));
        markers_w = std::max(markers_w, display_width(joined_markers(r.markers)));
    }
    auto cell = [&](std::string_view text, size_t width) {
        out << text << std::string(width > display_width(text) ? width - display_width(text) : 0, ' ')
            << "  ";
    };
    out << "  ";
    cell(title_heading, title_w);
    cell(artist_heading, artist_w);
    if (with_markers) cell("markers", markers_w);
    out << "path\n";
    for (const PreviewRow& r : rows) {
        out << "  ";
        cell(r.title, title_w);
        cell(r.artist, artist_w);
        if (with_markers) cell(joined_markers(r.markers), markers_w);
        out << r.path << "\n";
    }
}

void cmd_playlists(std::ostream& out, const std::string& playlist_typed) {
    for (const PlaylistChoice& choice : scan_playlist_choices(checked_scan_path(playlist_typed))) {
        out << choice.name << "\n";
    }
}

// The line of the targets that match no entry, and their paths; nothing when every one matched.
void print_missing(std::ostream& out, const std::vector<std::string>& missing, size_t all_count) {
    if (missing.empty()) return;
    out << messages::missing_line(missing.size(), all_count) << "\n";
    for (const std::string& path : missing) out << "  " << path << "\n";
}

void cmd_preview(std::ostream& out, const Inputs& inputs, bool as_json) {
    Preview p = preview_inputs(inputs);
    const std::vector<std::string> missing = missing_paths(p.rows);
    if (as_json) {
        out << dump({{"targets", p.targets.display_list},
                     {"all_rows", rows_json(p.rows.all_rows, false)},
                     {"need_rows", rows_json(p.rows.need_rows, true)},
                     {"missing", missing}})
            << "\n";
        return;
    }
    print_table(out, "tracks in selected playlist (input)", "title (main if found)",
                "artist (main if found)", p.rows.all_rows, false);
    out << "\n";
    print_table(out, "tracks that will be modified (need-removal only)", "title", "artist",
                p.rows.need_rows, true);
    out << "\n" << messages::preview_line(p.rows.all_rows.size(), p.rows.need_rows.size()) << "\n";
    print_missing(out, missing, p.rows.all_rows.size());
}

void cmd_fix(std::ostream& out, const Inputs& inputs, const std::string& output, bool keep_format, bool as_json) {
    // Preview and removal run at the same moment here, so the collection is read only once.
    std::string out_path = output.empty() ? fixed_output_path(inputs.main_path) : output;
    FixOptions options;
    options.form = keep_format ? OutputForm::keep_format : OutputForm::specified;
    PreviewAndSave run = preview_and_save(inputs, out_path, options);
    auto nothing_to_do = [&](std::string_view message) {
        if (as_json) {
            out << dump({{"out_path", nullptr}, {"message", message}}) << "\n";
        } else {
            out << message << "\n";
        }
    };
    if (run.outcome == PreviewAndSave::Outcome::no_targets) return nothing_to_do("no targets in the playlist file");
    if (run.outcome == PreviewAndSave::Outcome::nothing_to_remove) return nothing_to_do(messages::kNothingToRemoveLog);

    const RemovalStats& s = run.saved.stats;
    const PreviewResult& rows = run.preview.rows;
    if (as_json) {
        out << dump({{"out_path", run.saved.out_path},
                     {"total_entries_scanned", s.total_entries_scanned},
                     {"matched_entries", s.matched_entries},
                     {"STEMS_nodes_removed", s.stems_nodes_removed},
                     {"entries_flags_cleared", s.entries_flags_cleared},
                     {"ratings_cleared", s.ratings_cleared},
                     {"verified_entries", run.saved.verified_entries}})
            << "\n";
        return;
    }
    out << messages::preview_line(rows.all_rows.size(), rows.need_rows.size()) << "\n";
    print_missing(out, missing_paths(rows), rows.all_rows.size());
    out << messages::summary(run.saved.out_path, run.preview.targets.display_list.size(), rows.need_rows.size(), s,
                             run.saved.verified_entries)
        << "\n";
}

// How the companion shows a failure: a missing input as "title: text", an error as its text.
std::string failure_text(const CommandFailure& f) {
    if (f.kind() == CommandFailure::Kind::warning) return f.title() + ": " + f.what();
    return f.what();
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
    bool keep_format = false;
    fix->add_flag("--keep-format", keep_format,
                  "keep the collection's own bytes but the markers (default: the fixed file's one form)");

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
        if (preview->parsed()) cmd_preview(out, checked_inputs(main_path, playlist_path, playlist_name), as_json);
        if (fix->parsed()) cmd_fix(out, checked_inputs(main_path, playlist_path, playlist_name), output, keep_format, as_json);
        out.flush();
        if (!out) {
            err << "cannot write the output\n";
            return 1;
        }
    } catch (const CommandFailure& f) {
        err << failure_text(f) << "\n";
        return 1;
    } catch (const std::exception& e) {
        // Whatever else stops a command (no memory, an output that refuses to be written) ends it
        // with a message too, never with an abort.
        err << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace quarnelle
