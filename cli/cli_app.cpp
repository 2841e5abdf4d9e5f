#include "cli/cli_app.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "collection/paths.h"
#include "collection/text.h"
#include "commands/commands.h"
#include "commands/inputs.h"
#include "commands/messages.h"
#include "commands/swap.h"
#include "platform/files.h"
#include "settings/settings.h"
#include "xml/error.h"

namespace quarnelle {
namespace {

using json = nlohmann::ordered_json;

// Remembers what quarnelle put in a collection's place, for a later restore of either front end,
// under the collection's one name whatever its spelling here; a warning on `err` when the settings
// file cannot be written, with `since` ("this swap") and why.
void remember_written(std::ostream& err, const std::string& collection, const std::string& digest,
                      std::string_view since) {
    SettingsFile settings;
    if (settings.change([&](Settings& s) { s.set(setting::kLastWritten, WrittenRecord{record_path(collection), digest}); })) {
        return;
    }
    const std::string why = settings.failure();
    err << "warning: " << config_file() << " cannot be written, so a later restore cannot tell what "
        << "Traktor changed since " << since << (why.empty() ? "" : " (" + why + ")") << "\n";
}

std::string dump(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

// The rows as JSON objects; need rows also name the markers their entry carries.
json rows_json(const std::vector<PreviewRow>& rows, bool with_markers) {
    json list = json::array();
    for (const PreviewRow& r : rows) {
        json row = {{"title", r.title}, {"artist", r.artist}, {"path", r.path}};
        // A track that is not in the collection: the names its playlist file gives it.
        if (!r.found && !r.listed_title.empty()) row["listed_title"] = r.listed_title;
        if (!r.found && !r.listed_artist.empty()) row["listed_artist"] = r.listed_artist;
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
        title_w = std::max(title_w, std::min(kMaxColumn, display_width(r.shown_title())));
        artist_w = std::max(artist_w, std::min(kMaxColumn, display_width(r.shown_artist())));
        markers_w = std::max(markers_w, display_width(joined_markers(r.markers)));
    }
    auto cell = [&](std::string_view text, size_t width) {
        out << text << std::string(width > display_width(text) ? width - display_width(text) : 0, ' ') << "  ";
    };
    out << "  ";
    cell(title_heading, title_w);
    cell(artist_heading, artist_w);
    if (with_markers) cell("markers", markers_w);
    out << "path\n";
    for (const PreviewRow& r : rows) {
        out << "  ";
        cell(r.shown_title(), title_w);
        cell(r.shown_artist(), artist_w);
        if (with_markers) cell(joined_markers(r.markers), markers_w);
        out << r.path << "\n";
    }
}

// A stop of the companion: a message for standard error, and the exit status: 1, or 2 for what
// the command line names wrongly (a track, a file or a command that is not there).
struct Stop : std::runtime_error {
    explicit Stop(const std::string& message, int exit_status = 1)
        : std::runtime_error(message), status(exit_status) {}
    int status;
};

// A progress line on standard error while a large file is read or written, where standard error
// is a terminal; nothing otherwise.
class ProgressLine {
public:
    ProgressLine(std::ostream& err, bool on) : err_(err), on_(on) {}
    ~ProgressLine() { clear(); }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    WorkControl control() {
        WorkControl c;
        if (on_) c.progress = [this](std::string_view phase, uint64_t done, uint64_t total) { show(phase, done, total); };
        return c;
    }

private:
    static constexpr uint64_t kLargeFile = uint64_t{64} << 20;

    void show(std::string_view phase, uint64_t done, uint64_t total) {
        if (total < kLargeFile) return;
        const auto now = std::chrono::steady_clock::now();
        if (shown_ && now - last_ < std::chrono::milliseconds(200) && done < total) return;
        last_ = now;
        const int percent = static_cast<int>(done * 100 / total);
        err_ << "\r" << phase << " " << percent << " % of " << (total >> 20) << " MB   " << std::flush;
        shown_ = true;
    }
public:
    // Takes the line away, before a message takes its place.
    void clear() {
        if (shown_) err_ << "\r" << std::string(40, ' ') << "\r" << std::flush;
        shown_ = false;
    }

private:
    std::ostream& err_;
    bool on_;
    bool shown_ = false;
    std::chrono::steady_clock::time_point last_{};
};

// A stop of a command, worded for a command line.
std::string cli_text(const CommandFailure& f) {
    using Stage = CommandFailure::Stage;
    auto input = [&](std::string_view what) {
        if (f.file().empty()) return "no " + std::string(what) + " named";
        if (f.input_problem() == CommandFailure::InputProblem::missing) return "no such file: " + f.file();
        return f.file() + " " + f.cause() + ", not a " + std::string(what);
    };
    switch (f.stage()) {
        case Stage::collection_input: return input("collection file");
        case Stage::playlist_input: return input("playlist file");
        case Stage::playlist: return "cannot read the playlist file " + f.file() + ": " + f.cause();
        case Stage::collection: return "cannot read the collection " + f.file() + ": " + f.cause();
        case Stage::output: return "cannot write " + f.file() + ": " + f.cause();
        case Stage::unwritable_output: return "cannot write " + f.file() + ": " + f.cause() + "; choose another place with --output";
        case Stage::nothing_removed: return "nothing written: " + f.cause() + " in " + f.file();
        case Stage::swap:
        case Stage::changed_since_swap:
        case Stage::other_command:
        case Stage::traktor_running: return f.cause();
        case Stage::fewer_tracks: return f.cause() + "; add --force to put it back anyway";
        case Stage::rolls_back: return f.cause() + " Add --force to roll that back.";
        case Stage::no_collection: return f.cause() + "; add --force to put the backup there as a new collection";
    }
    return f.what();
}

void cmd_playlists(std::ostream& out, const std::string& playlist_typed, bool as_json) {
    const std::string path = checked_scan_path(playlist_typed);
    PlaylistScan scan;
    try {
        scan = scan_playlists(path);
    } catch (const XmlError& e) {
        throw Stop("cannot read the playlist file " + path + ": " + e.what());
    }
    if (!as_json) {
        for (const std::string& name : list_playlist_names(scan)) out << name << "\n";
        return;
    }
    json list = json::array();
    for (const PlaylistInfo& p : scan.playlists) {
        list.push_back({{"name", p.name}, {"folders", p.folders}, {"entries", p.entries}});
    }
    out << dump({{"playlists", list}}) << "\n";
}

// The lines that say something looks wrong, on standard error.
void print_warnings(std::ostream& err, const Inputs& inputs, const Preview& preview) {
    for (const std::string& line : preview_warnings(inputs, preview).lines) err << line << "\n";
}

// The paths of the tracks that match no entry, under their count; nothing when every one matched.
void print_missing(std::ostream& out, const std::vector<std::string>& missing, size_t all_count) {
    if (missing.empty()) return;
    out << messages::missing_line(missing.size(), all_count) << "\n";
    for (const std::string& path : missing) out << "  " << path << "\n";
}

// An unknown playlist is an error on a command line: a script must not read "nothing to clean".
void refuse_unknown_playlist(const Inputs& inputs, const TargetSet& targets) {
    if (targets.selection_found || !inputs.playlist_name) return;
    throw Stop(messages::no_such_playlist_text(
        inputs.selection_text(), inputs.playlist_path,
        closest_first(*inputs.playlist_name, targets.playlist_names)));
}

void cmd_preview(std::ostream& out, std::ostream& err, const Inputs& inputs, bool as_json, ProgressLine& progress) {
    TargetSet targets = collect_targets_for(inputs, progress.control());
    refuse_unknown_playlist(inputs, targets);
    PreviewResult rows = build_preview(inputs.main_path, targets.target_paths, progress.control());
    const Preview p = previewed(std::move(targets), std::move(rows));
    print_warnings(err, inputs, p);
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
    out << "\n" << messages::preview_line(p.rows.all_rows.size(), p.rows.need_rows.size()) << "\n";
    print_missing(out, missing, p.rows.all_rows.size());
}

// How to undo a swap from the command line.
std::string restore_command(const std::string& backup, const std::string& collection) {
    return "quarnelle-cli restore \"" + backup + "\" \"" + collection + "\"";
}

void cmd_fix(std::ostream& out, std::ostream& err, const Inputs& inputs, const std::string& output, bool keep_format,
             bool swap, const std::vector<std::string>& keep, bool as_json, ProgressLine& progress,
             const CliSeams& seams) {
    // Preview and removal run at the same moment here, so the collection is read only once.
    std::string out_path = output.empty() ? fixed_output_path(inputs.main_path) : output;
    FixOptions options;
    options.form = keep_format ? OutputForm::keep_format : OutputForm::specified;
    options.control = progress.control();
    // A swap takes the digests of the very bytes the fix reads and writes, and is refused before
    // any work while Traktor runs.
    options.digests = swap;
    if (swap) check_traktor_closed(SwapOptions{}, inputs.main_path, "swap");
    PreviewAndSave run;
    try {
        run = preview_and_save(inputs, out_path, options, keep);
    } catch (const CommandFailure& f) {
        // --output cannot go with --swap-in: the fixed file is swapped in from the collection's folder.
        if (!swap || f.stage() != CommandFailure::Stage::unwritable_output) throw;
        throw Stop("cannot write " + f.file() + ": " + f.cause() +
                   "; a swap needs the collection's folder to be writable: make it writable, or leave out "
                   "--swap-in and choose another place with --output");
    }
    if (run.outcome == PreviewAndSave::Outcome::no_such_playlist) refuse_unknown_playlist(inputs, run.preview.targets);
    print_warnings(err, inputs, run.preview);
    if (run.outcome == PreviewAndSave::Outcome::keep_unmatched) {
        // A track to keep that is not found would lose its markers with the rest: nothing written.
        std::string text;
        for (const std::string& path : run.keep_unmatched) {
            text +=
                "--keep names no track of the playlist that carries stem markers: " + path + "\n";
        }
        throw Stop(text +
                       "nothing written: name each track to keep as preview prints its path, or "
                       "as the window shows it",
                   2);
    }
    auto nothing_to_do = [&](std::string_view message) {
        if (as_json) {
            out << dump({{"out_path", nullptr}, {"message", message}}) << "\n";
        } else {
            out << message << "\n";
        }
    };
    if (run.outcome == PreviewAndSave::Outcome::no_targets) return nothing_to_do("the playlist file names no track");
    if (run.outcome == PreviewAndSave::Outcome::nothing_to_remove) {
        return nothing_to_do(run.kept > 0 ? "nothing to remove: every track of the playlist that carries stem markers is "
                                            "kept (--keep)"
                                          : "nothing to remove: no track of the playlist carries stem markers");
    }

    for (const std::string& warning : run.saved.warnings) err << warning << "\n";
    const RemovalStats& s = run.saved.stats;
    const PreviewResult& rows = run.preview.rows;
    auto swap_in_place = [&] {
        SwapOptions swapping;
        swapping.control = progress.control();
        swapping.fault = seams.swap_fault;
        Swapped swapped = swap_in(run.saved, swapping);
        progress.clear();
        for (const std::string& warning : swapped.warnings) err << warning << "\n";
        remember_written(err, swapped.collection, swapped.digest_after, "this swap");
        return swapped;
    };
    if (as_json) {
        json result = {{"out_path", run.saved.out_path},
                       {"total_entries_scanned", s.total_entries_scanned},
                       {"matched_entries", s.matched_entries},
                       {"STEMS_nodes_removed", s.stems_nodes_removed},
                       {"entries_flags_cleared", s.entries_flags_cleared},
                       {"ratings_cleared", s.ratings_cleared},
                       {"verified_entries", run.saved.verified_entries}};
        if (!keep.empty()) result["kept_by_choice"] = run.kept;
        if (swap) {
            const Swapped swapped = swap_in_place();
            result["swapped_in"] = {
                {"collection", swapped.collection}, {"backup", swapped.backup}, {"atomic", swapped.atomic}};
        }
        out << dump(result) << "\n";
        return;
    }
    out << messages::preview_line(rows.all_rows.size(), rows.need_rows.size()) << "\n";
    print_missing(out, missing_paths(rows), rows.all_rows.size());
    out << messages::summary(run.saved.out_path, run.preview.targets.display_list.size(), rows.need_rows.size(), s,
                             run.saved.verified_entries)
        << "\n";
    if (run.kept > 0) out << messages::kept_line(run.kept) << "\n";
    if (swap) {
        out.flush();
        const Swapped swapped = swap_in_place();
        for (const std::string& line : messages::swapped_lines(swapped.collection, swapped.backup,
                                                               restore_command(swapped.backup, swapped.collection),
                                                               swapped.atomic)) {
            out << line << "\n";
        }
    }
    out << messages::kStemFilesNote << "\n";
}

void cmd_restore(std::ostream& out, std::ostream& err, const std::string& backup_typed,
                 const std::string& collection_typed, bool force, ProgressLine& progress, const CliSeams& seams) {
    const std::string backup = trimmed_input(backup_typed);
    if (!platform::path_exists(backup)) throw Stop("no backup file " + backup, 2);
    std::string collection = trimmed_input(collection_typed);
    if (collection.empty()) {
        // A relative path names its folders from the working folder.
        std::error_code ignored;
        const std::u8string full_text =
            std::filesystem::absolute(std::filesystem::path(std::u8string(backup.begin(), backup.end())), ignored)
                .u8string();
        const std::string full(full_text.begin(), full_text.end());
        std::optional<std::string> owner = collection_of_backup(full);
        if (!owner) {
            throw Stop("name the collection to put " + backup +
                       " back into: the backup is not in a Backup/Collection folder");
        }
        if (!is_existing_file(*owner)) {
            throw Stop("the folder of " + backup + " belongs to the collection " + *owner +
                       ", which does not exist: name the collection to put it back into");
        }
        collection = *owner;
        out << "collection: " << collection << "\n";
    }
    SwapOptions restoring;
    restoring.control = progress.control();
    restoring.allow_fewer_tracks = force;
    restoring.allow_rollback = force;
    restoring.allow_new_collection = force;
    const Settings remembered = SettingsFile().load();
    restoring.last_written = last_written_digest(remembered, collection);
    if (const std::optional<WrittenRecord> other = remembered.get(setting::kLastWritten);
        other && !restoring.last_written && !other->collection.empty()) {
        // Only a record of this very collection may tell what Traktor changed in it.
        err << "note: what quarnelle wrote last went into " << other->collection << ", not into " << collection
            << ", so that record is not used here\n";
    }
    restoring.fault = seams.swap_fault;
    const bool existed = platform::path_exists(collection);
    if (!existed && !force) {
        throw Stop(messages::no_collection(collection) +
                       "; add --force to put the backup there as a new collection",
                   2);
    }
    const std::string folder = platform::parent_of(collection);
    if (!existed && !folder.empty() && !platform::is_directory(folder)) {
        throw Stop("there is no folder " + folder + " for the collection " + collection +
                       " (a typo, or a drive not connected?), so nothing was put back",
                   2);
    }
    const Restored restored = restore_backup(backup, collection, restoring);
    progress.clear();
    for (const std::string& warning : restored.warnings) err << warning << "\n";
    remember_written(err, restored.collection, restored.digest_after, "this one");
    if (!existed) out << "new collection: " << collection << " did not exist and was made (--force)\n";
    for (const std::string& line : messages::restored_lines(restored.collection, restored.backup,
                                                            restored.replaced_backup)) {
        out << line << "\n";
    }
}

// "378.2 MB", "10 KB" below a megabyte.
std::string size_text(uint64_t bytes) {
    char text[32];
    if (bytes < (1u << 20)) {
        std::snprintf(text, sizeof text, "%llu KB", static_cast<unsigned long long>((bytes + 1023) / 1024));
    } else {
        std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1 << 20));
    }
    return text;
}

// The backups of a collection, newest first, each with its track count (read whole).
void cmd_backups(std::ostream& out, std::ostream& err, const std::string& collection_typed,
                 bool as_json, ProgressLine& progress) {
    const std::string collection = trimmed_input(collection_typed);
    if (collection.empty()) throw Stop("no collection file named");
    const std::string folder = backup_folder_of(collection);
    const std::vector<BackupFile> backups = list_backups(collection);
    if (!platform::path_exists(collection)) {
        // A collection that is gone may still have its backups, to put one back.
        if (backups.empty()) {
            throw Stop("there is no collection " + collection +
                           " (a typo, or a drive not connected?), and no backups of one in " +
                           folder,
                       2);
        }
        err << "note: there is no collection " << collection << "; restore BACKUP \"" << collection
            << "\" --force puts one of these backups there\n";
    }
    json list = json::array();
    std::vector<std::string> rows;
    for (const BackupFile& b : backups) {
        std::optional<size_t> tracks;
        try {
            const CollectionCount count = count_collection(b.path, progress.control().in_phase("counting"));
            if (count.collection_found) tracks = count.entries;
        } catch (const XmlError&) {
        }
        const std::string made = b.made ? moment_text(*b.made) : "";
        const std::string by = b.made_before ? "quarnelle, before " + std::string(reason_word(*b.made_before))
                                             : (b.made ? "Traktor" : "");
        if (as_json) {
            list.push_back({{"path", b.path},
                            {"name", b.name},
                            {"made", b.made ? json(made) : json(nullptr)},
                            {"size", b.size},
                            {"tracks", tracks ? json(*tracks) : json(nullptr)},
                            {"made_by", b.made_before ? "quarnelle" : (b.made ? "traktor" : "unknown")},
                            {"made_before", b.made_before ? json(reason_word(*b.made_before)) : json(nullptr)}});
            continue;
        }
        char row[512];
        std::snprintf(row, sizeof row, "  %-19s  %10s  %14s  %-26s  %s", made.empty() ? "?" : made.c_str(),
                      size_text(b.size).c_str(),
                      (tracks ? messages::tracks_text(*tracks) : std::string("unreadable")).c_str(),
                      by.c_str(), b.name.c_str());
        rows.emplace_back(row);
    }
    progress.clear();
    if (as_json) {
        out << dump({{"collection", collection}, {"folder", folder}, {"backups", list}}) << "\n";
        return;
    }
    out << "backups of " << collection << " in " << folder << " (" << backups.size() << ")\n";
    for (const std::string& row : rows) out << row << "\n";
    if (!backups.empty()) out << "to put one back, with Traktor closed: quarnelle-cli restore BACKUP \"" << collection << "\"\n";
}

// `quarnelle-cli help [COMMAND]` shows the help, and a command that is none of the companion's
// is refused with the nearest one's name: an exit status then, nothing when CLI11 goes on.
std::optional<int> run_help_or_refuse_command(CLI::App& app, int argc, const char* const* argv,
                                              std::ostream& out, std::ostream& err) {
    if (argc < 2 || std::string_view(argv[1]).starts_with("-")) return std::nullopt;
    const std::string typed = argv[1];
    std::vector<std::string> names;
    for (const CLI::App* sub : app.get_subcommands({})) names.push_back(sub->get_name());
    if (std::find(names.begin(), names.end(), typed) != names.end()) return std::nullopt;
    if (typed == "help") {
        const CLI::App* sub = nullptr;
        if (argc > 2) {
            try {
                sub = app.get_subcommand(argv[2]);
            } catch (const CLI::OptionNotFound&) {
            }
        }
        app.name("quarnelle-cli");
        out << (sub != nullptr ? sub->help("quarnelle-cli") : app.help());
        return 0;
    }
    names.push_back("help");
    const std::string nearest = closest_first(typed, names).front();
    // A name two changes away (or a third of its length) is a typing slip; farther is another word.
    const size_t slip = std::max<size_t>(2, nearest.size() / 3);
    if (typing_distance(typed, nearest) <= slip || nearest.starts_with(typed)) {
        err << "no command \"" << typed << "\": did you mean \"" << nearest << "\"?\n";
    } else {
        names.pop_back();
        std::string list;
        for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
        err << "no command \"" << typed << "\"; the commands are " << list << "\n";
    }
    err << "Run with --help for more information.\n";
    return 2;
}

}  // namespace

int run_cli(int argc, const char* const* argv, std::ostream& out, std::ostream& err, const CliSeams& seams) {
    CLI::App app{"quarnelle-cli: preview and remove stem metadata in a Traktor collection"};
    app.require_subcommand(1);
    // A word that begins with "/" is a path ("/D/Traktor/collection.nml", as preview prints track
    // paths), never an option, on Windows too.
    app.allow_windows_style_options(false);
    app.set_version_flag("--version", "quarnelle-cli " QUARNELLE_VERSION);

    std::string main_path;
    std::string playlist_path;
    std::string playlist_name;
    std::vector<std::string> folders;
    std::string output;
    bool as_json = false;
    bool keep_format = false;

    CLI::App* playlists = app.add_subcommand("playlists", "List the playlists of a playlist file");
    playlists->add_option("PLAYLIST", playlist_path, "playlist file (.nml)")->required();
    playlists->add_flag("--json", as_json, "print one JSON object: each playlist with its folders and entries");

    CLI::App* preview = app.add_subcommand("preview", "Show the playlist's tracks and those that carry stems");
    CLI::App* fix = app.add_subcommand("fix", "Write a copy of the collection without stem markers");
    for (CLI::App* sub : {preview, fix}) {
        sub->add_option(
            "MAIN", main_path,
            "main collection file (collection.nml); with --playlist it may be left out: then the "
            "collection the window opens with, the last preview's or the newest Traktor's");
        sub->add_option(
            "PLAYLIST", playlist_path,
            "playlist file (.nml); with --playlist it may be left out: then the collection's own "
            "playlists");
        CLI::Option* name = sub->add_option("--playlist", playlist_name, "only the playlists with this name");
        sub->add_option("--folder", folders,
                        "with --playlist: only the one in this folder; repeat it for each folder, outermost first")
            ->needs(name);
        sub->add_flag("--json", as_json, "print one JSON object");
    }
    fix->add_option("--output", output, "where to write (default: MAIN with .fixed.nml)");
    fix->add_flag("--keep-format", keep_format,
                  "keep the collection's own bytes but the markers (default: the fixed file's one form)");
    std::vector<std::string> keep;
    fix->add_option("--keep", keep,
                    "leave the markers of this track as they are: its path as preview prints it or "
                    "as the window shows it (D:\\Music\\a.stem.mp4, /Users/dj/…); repeat it for "
                    "each track");
    bool swap = false;
    fix->add_flag("--swap-in", swap,
                  "then put the fixed file in the place of MAIN: with Traktor closed, after a backup in "
                  "Backup/Collection beside MAIN; the fixed file is written beside MAIN")
        ->excludes("--output");

    std::string backup_path;
    std::string collection_path;
    CLI::App* restore = app.add_subcommand("restore", "Put a backup back in the place of the collection");
    restore->add_option("BACKUP", backup_path, "a backup of the collection (Backup/Collection/collection_….nml)")
        ->required();
    restore->add_option("COLLECTION", collection_path,
                        "the collection to replace (default: collection.nml two folders above the backup)");
    bool force = false;
    restore->add_flag("--force", force,
                      "put it back also when it holds less than half the tracks of the collection, when it rolls back "
                      "what Traktor changed since quarnelle's swap, or where no collection stands");

    CLI::App* backups = app.add_subcommand("backups", "List the backups of a collection, with their track counts");
    backups->add_option("COLLECTION", collection_path, "the collection (collection.nml)")->required();
    backups->add_flag("--json", as_json, "print one JSON object");

    if (const std::optional<int> status = run_help_or_refuse_command(app, argc, argv, out, err))
        return *status;
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e, out, err);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e, out, err);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e, out, err);
    } catch (const CLI::ParseError& e) {
        app.exit(e, out, err);
        return 2;
    }

    // The files a preview or a fix may leave out, as the window would take them.
    for (CLI::App* sub : {preview, fix}) {
        if (!sub->parsed()) continue;
        const bool named = !sub->get_option("--playlist")->empty();
        if (sub->get_option("PLAYLIST")->empty() && !named) {
            app.exit(CLI::RequiredError(sub->get_option("MAIN")->empty() ? "MAIN" : "PLAYLIST"),
                     out, err);
            return 2;
        }
        if (sub->get_option("MAIN")->empty()) {
            // A swap replaces the collection: the one it replaces is named, not taken.
            if (swap) {
                err << "MAIN is required with --swap-in: name the collection to swap the fixed "
                       "file in for\nRun with --help for more information.\n";
                return 2;
            }
            const std::optional<StartCollection> start = start_collection(SettingsFile().load());
            if (!start) {
                err << "MAIN is required: no collection of an earlier preview and no Traktor "
                       "collection in "
                    << platform::documents_folder()
                    << "/Native Instruments\nRun with --help for more information.\n";
                return 2;
            }
            main_path = start->path;
            err << "collection: " << main_path
                << (start->remembered ? " (the last preview's in the window)"
                                      : " (the newest Traktor's)")
                << "\n";
        }
        // The collection's own playlists, as the window scans them when no playlist file is named.
        if (sub->get_option("PLAYLIST")->empty()) playlist_path = main_path;
    }

    // Files named in the program's own form of a track path, as this system names them.
    for (std::string* path :
         {&main_path, &playlist_path, &output, &backup_path, &collection_path}) {
        *path = typed_path(*path);
    }

    ProgressLine progress(err, &err == &std::cerr && platform::standard_error_is_terminal());
    try {
        auto inputs = [&] {
            Inputs in = checked_inputs(main_path, playlist_path, playlist_name);
            if (!folders.empty()) in.playlist_folders = folders;
            return in;
        };
        if (playlists->parsed()) cmd_playlists(out, playlist_path, as_json);
        if (preview->parsed()) cmd_preview(out, err, inputs(), as_json, progress);
        if (fix->parsed()) cmd_fix(out, err, inputs(), output, keep_format, swap, keep, as_json, progress, seams);
        if (restore->parsed()) cmd_restore(out, err, backup_path, collection_path, force, progress, seams);
        if (backups->parsed()) cmd_backups(out, err, collection_path, as_json, progress);
        out.flush();
        if (!out) {
            err << "cannot write the output\n";
            return 1;
        }
    } catch (const Stop& s) {
        progress.clear();
        err << s.what() << "\n";
        return s.status;
    } catch (const CommandFailure& f) {
        progress.clear();
        err << cli_text(f) << "\n";
        return 1;
    } catch (const std::exception& e) {
        // Whatever else stops a command (no memory, an output that refuses to be written) ends it
        // with a message too, never with an abort.
        progress.clear();
        err << e.what() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace quarnelle
