#include "cli/cli_app.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_testing.h"
#include "collection/paths.h"
#include "collection/text.h"
#include "commands/commands.h"
#include "commands/inputs.h"
#include "companion.h"
#include "platform/files.h"
#include "settings/settings.h"

namespace quarnelle {
namespace {

using cli::CommandLine;
using cli::Stop;
using cli::Subcommand;

// The companion's subcommands, in the order the help lists them.
constexpr Subcommand kSubcommands[] = {
    {"playlists", "List the playlists of a playlist file", cli::add_playlists_options, cli::run_playlists},
    {"preview", "Show the playlist's tracks and those that carry stems", cli::add_preview_options, cli::run_preview,
     true},
    {"fix", "Write a copy of the collection without stem markers", cli::add_fix_options, cli::run_fix, true},
    {"restore", "Put a backup back in the place of the collection", cli::add_restore_options, cli::run_restore},
    {"backups", "List the backups of a collection, with their track counts", cli::add_backups_options,
     cli::run_backups},
};

// A stop of a command, worded for a command line.
std::string cli_text(const CommandFailure& f) {
    using Stage = CommandFailure::Stage;
    auto input = [&](std::string_view what) {
        if (f.file().empty()) return "no " + std::string(what) + " named";
        if (f.input_problem() == CommandFailure::InputProblem::missing) return "no such file: " + f.file();
        return f.file() + " " + f.cause().english() + ", not a " + std::string(what);
    };
    switch (f.stage()) {
        case Stage::collection_input:
            return input("collection file");
        case Stage::playlist_input:
            return input("playlist file");
        case Stage::playlist:
            return "cannot read the playlist file " + f.file() + ": " + f.cause().english();
        case Stage::collection:
            return "cannot read the collection " + f.file() + ": " + f.cause().english();
        case Stage::output:
            return "cannot write " + f.file() + ": " + f.cause().english();
        case Stage::unwritable_output:
            return "cannot write " + f.file() + ": " + f.cause().english() + "; choose another place with --output";
        case Stage::nothing_removed:
            return "nothing written: " + f.cause().english() + " in " + f.file();
        case Stage::swap:
        case Stage::changed_since_swap:
        case Stage::other_command:
        case Stage::traktor_running:
            return f.cause().english();
        case Stage::fewer_tracks:
            return f.cause().english() + "; add --force to put it back anyway";
        case Stage::rolls_back:
            return f.cause().english() + " Add --force to roll that back.";
        case Stage::no_collection:
            return f.cause().english() + "; add --force to put the backup there as a new collection";
    }
    return f.what();
}

// `quarnelle-cli help [COMMAND]` shows the help, and a command that is none of the companion's
// is refused with the nearest one's name: an exit status then, nothing when CLI11 goes on.
std::optional<int> run_help_or_refuse_command(CLI::App& app, int argc, const char* const* argv, std::ostream& out,
                                              std::ostream& err) {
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

// The files a preview or a fix may leave out, as the window would take them; an exit status when
// the command line names too little.
std::optional<int> take_left_out_files(CLI::App& app, CLI::App& sub, CommandLine& line, std::ostream& out,
                                       std::ostream& err) {
    const bool named = !sub.get_option("--playlist")->empty();
    if (sub.get_option("PLAYLIST")->empty() && !named) {
        app.exit(CLI::RequiredError(sub.get_option("MAIN")->empty() ? "MAIN" : "PLAYLIST"), out, err);
        return 2;
    }
    if (sub.get_option("MAIN")->empty()) {
        // A swap replaces the collection: the one it replaces is named, not taken.
        if (line.swap) {
            err << "MAIN is required with --swap-in: name the collection to swap the fixed "
                   "file in for\nRun with --help for more information.\n";
            return 2;
        }
        const std::optional<StartCollection> start = start_collection(SettingsFile().load());
        if (!start) {
            err << "MAIN is required: no collection of an earlier preview and no Traktor "
                   "collection in "
                << platform::documents_folder() << "/Native Instruments\nRun with --help for more information.\n";
            return 2;
        }
        line.main_path = start->path;
        err << "collection: " << line.main_path
            << (start->remembered ? " (the last preview's in the window)" : " (the newest Traktor's)") << "\n";
    }
    // The collection's own playlists, as the window scans them when no playlist file is named.
    if (sub.get_option("PLAYLIST")->empty()) line.playlist_path = line.main_path;
    return std::nullopt;
}

}  // namespace

int run_cli(int argc, const char* const* argv, std::ostream& out, std::ostream& err, const CliSeams& seams) {
    CLI::App app{"quarnelle-cli: preview and remove stem metadata in a Traktor collection"};
    app.require_subcommand(1);
    // A word that begins with "/" is a path ("/D/Traktor/collection.nml", as preview prints track
    // paths), never an option, on Windows too.
    app.allow_windows_style_options(false);
    app.set_version_flag("--version", "quarnelle-cli " QUARNELLE_VERSION);

    CommandLine line;
    std::vector<CLI::App*> subs;
    for (const Subcommand& command : kSubcommands) {
        subs.push_back(app.add_subcommand(std::string(command.name), std::string(command.summary)));
        command.add_options(*subs.back(), line);
    }

    if (const std::optional<int> status = run_help_or_refuse_command(app, argc, argv, out, err)) return *status;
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

    for (size_t i = 0; i < subs.size(); ++i) {
        if (!kSubcommands[i].selects_tracks || !subs[i]->parsed()) continue;
        if (const std::optional<int> status = take_left_out_files(app, *subs[i], line, out, err)) return *status;
    }

    // Files named in the program's own form of a track path, as this system names them.
    for (std::string* path :
         {&line.main_path, &line.playlist_path, &line.output, &line.backup_path, &line.collection_path}) {
        *path = typed_path(*path);
    }

    cli::ProgressLine progress(err, &err == &std::cerr && platform::standard_error_is_terminal());
    try {
        const cli::Context context{out, err, progress, seams};
        for (size_t i = 0; i < subs.size(); ++i) {
            if (subs[i]->parsed()) kSubcommands[i].run(line, context);
        }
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

int run_cli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    return run_cli(argc, argv, out, err, CliSeams{});
}

}  // namespace quarnelle
