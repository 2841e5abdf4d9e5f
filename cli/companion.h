#pragma once
// What the companion's subcommands share: what the command line says, where they write, the stop
// they end with, and the tables, JSON and checks of a selection of tracks. Each subcommand lives
// in a file of its own (playlists.cpp, preview.cpp, fix.cpp, restore.cpp, backups.cpp) and is one
// row of the table run_cli() walks. Private to the companion.

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_testing.h"
#include "commands/commands.h"
#include "commands/inputs.h"
#include "commands/swap.h"
#include "progress_line.h"

namespace quarnelle::cli {

using Json = nlohmann::ordered_json;

// A stop of the companion: a message for standard error, and the exit status: 1, or 2 for what
// the command line names wrongly (a track, a file or a command that is not there).
struct Stop : std::runtime_error {
    explicit Stop(const std::string& message, int exit_status = 1) : std::runtime_error(message), status(exit_status) {}
    int status;
};

// What the command line says, as CLI11 fills it in: each subcommand's options are bound to the
// fields it reads.
struct CommandLine {
    std::string main_path;
    std::string playlist_path;
    std::string playlist_name;
    std::vector<std::string> folders;
    std::string output;
    bool as_json = false;
    bool keep_format = false;
    std::vector<std::string> keep;
    bool swap = false;
    std::string backup_path;
    std::string collection_path;
    bool force = false;
};

// Where a subcommand writes, and what it runs with.
struct Context {
    std::ostream& out;
    std::ostream& err;
    ProgressLine& progress;
    const CliSeams& seams;
};

// A subcommand: its name and summary, as the help lists them, the options it adds, and what it
// runs once the command line is parsed.
struct Subcommand {
    std::string_view name;
    std::string_view summary;
    void (*add_options)(CLI::App& sub, CommandLine& line);
    void (*run)(const CommandLine& line, const Context& context);
    // It reads a collection and a playlist file (MAIN and PLAYLIST), which it may leave out.
    bool selects_tracks = false;
};

void add_playlists_options(CLI::App& sub, CommandLine& line);
void run_playlists(const CommandLine& line, const Context& context);
void add_preview_options(CLI::App& sub, CommandLine& line);
void run_preview(const CommandLine& line, const Context& context);
void add_fix_options(CLI::App& sub, CommandLine& line);
void run_fix(const CommandLine& line, const Context& context);
void add_restore_options(CLI::App& sub, CommandLine& line);
void run_restore(const CommandLine& line, const Context& context);
void add_backups_options(CLI::App& sub, CommandLine& line);
void run_backups(const CommandLine& line, const Context& context);

// MAIN, PLAYLIST, --playlist, --folder and --json, as a preview and a fix take them.
void add_selection_options(CLI::App& sub, CommandLine& line);

// The collection and the playlist file the command line names, checked.
Inputs selection_inputs(const CommandLine& line);

// Remembers what quarnelle put in a collection's place, for a later restore of either front end,
// under the collection's one name whatever its spelling here; a warning on `err` when the settings
// file cannot be written, with `since` ("this swap") and why.
void remember_written(std::ostream& err, const std::string& collection, const std::string& digest,
                      std::string_view since);

std::string dump(const Json& j);

// The rows as JSON objects; need rows also name the markers their entry carries.
Json rows_json(const std::vector<PreviewRow>& rows, bool with_markers);

// Prints the rows under a caption in aligned columns: title, artist and path, and the markers
// when `with_markers`.
void print_table(std::ostream& out, std::string_view caption, std::string_view title_heading,
                 std::string_view artist_heading, const std::vector<PreviewRow>& rows, bool with_markers);

// The lines that say something looks wrong, on standard error.
void print_warnings(std::ostream& err, const Inputs& inputs, const Preview& preview);

// The paths of the tracks that match no entry, under their count; nothing when every one matched.
void print_missing(std::ostream& out, const std::vector<std::string>& missing, size_t all_count);

// An unknown playlist is an error on a command line: a script must not read "nothing to clean".
void refuse_unknown_playlist(const Inputs& inputs, const TargetSet& targets);

}  // namespace quarnelle::cli
