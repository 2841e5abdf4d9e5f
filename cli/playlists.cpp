// quarnelle-cli playlists: the playlists of a playlist file.
#include "collection/playlist.h"
#include "commands/inputs.h"
#include "companion.h"
#include "xml/error.h"

namespace quarnelle::cli {
namespace {

void cmd_playlists(std::ostream& out, const std::string& playlist_typed, bool as_json) {
    const std::string path = checked_scan_path(playlist_typed);
    PlaylistScan scan;
    try {
        // Only XmlError is reworded into a Stop that names the file; any other exception passes
        // through as it is.
        scan = scan_playlists(path);
    } catch (const XmlError& e) {
        throw Stop("cannot read the playlist file " + path + ": " + e.what());
    }
    if (!as_json) {
        for (const std::string& name : list_playlist_names(scan)) out << name << "\n";
        return;
    }
    // Started as an array so that a file without playlists prints [] and not null.
    Json list = Json::array();
    for (const PlaylistInfo& p : scan.playlists) {
        // The folders let a reader tell apart two playlists of one name, and give the values that
        // --folder takes.
        list.push_back({{"name", p.name}, {"folders", p.folders}, {"entries", p.entries}});
    }
    out << dump({{"playlists", list}}) << "\n";
}

}  // namespace

void add_playlists_options(CLI::App& sub, CommandLine& line) {
    sub.add_option("PLAYLIST", line.playlist_path, "playlist file (.nml)")->required();
    sub.add_flag("--json", line.as_json, "print one JSON object: each playlist with its folders and entries");
}

void run_playlists(const CommandLine& line, const Context& context) {
    cmd_playlists(context.out, line.playlist_path, line.as_json);
}

}  // namespace quarnelle::cli
