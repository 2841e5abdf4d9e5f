#pragma once
// The playlists of a playlist file, and the tracks it names (the targets). A playlist file is
// read as a stream that keeps only what playlists need.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "xml/reader.h"

namespace quarnelle {

// A set of track paths that remembers the order in which paths were first added.
class PathSet {
public:
    // Adds `path` unless it is there already; true when it was added.
    bool insert(std::string path);
    bool contains(std::string_view path) const;
    size_t size() const { return in_order_.size(); }
    bool empty() const { return in_order_.empty(); }
    // The paths in order of first insertion.
    auto begin() const { return in_order_.begin(); }
    auto end() const { return in_order_.end(); }

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<std::string> in_order_;
    std::unordered_set<std::string, Hash, std::equal_to<>> members_;
};

// The title and artist a playlist file's own entry gives a track.
struct TrackNames {
    std::string title;
    std::string artist;
    bool operator==(const TrackNames&) const = default;
};

// The target set: the track paths of the tracks to clean, and the same paths as a list in
// the order of their first appearance in the playlist file.
struct TargetSet {
    PathSet target_paths;
    std::vector<std::string> display_list;
    // The titles and artists of the file's own entries (a playlist export carries the entries
    // of its tracks), by the lexically normal track path and key form of their location; kept
    // for files of up to kMaxOwnNames entries, as exports are.
    std::unordered_map<std::string, TrackNames> own_names;
    static constexpr size_t kMaxOwnNames = 20000;
    // The title and artist the file's own entries give `target`; null when none does.
    const TrackNames* names_of(std::string_view target) const;
    // What else the reading found out: the name of the file's root element, and whether a
    // playlist of the file answered the selection (always so without one).
    std::string root_name;
    bool selection_found = true;
    std::vector<std::string> playlist_names;  // the distinct names of the file's playlists
};

// Which playlists of a file count: every one, those of a name (letter case does not matter), or
// those of a name in exactly the given folders, outermost first (see PlaylistInfo::folders).
struct PlaylistSelection {
    std::optional<std::string> name;
    std::optional<std::vector<std::string>> folders;
    bool operator==(const PlaylistSelection&) const = default;
};

// One PLAYLIST below the first PLAYLISTS of a file.
struct PlaylistInfo {
    // Its NAME, else the NAME of its parent NODE, which is where Traktor's exports keep it; ""
    // for none.
    std::string name;
    // The folders above it, outermost first ("Events", "2024"): every NODE or PLAYLIST between
    // PLAYLISTS and it that has a name, but Traktor's root folder "$ROOT" and its own NODE.
    std::vector<std::string> folders;
    size_t entries = 0;  // the ENTRY elements below it: its tracks
    bool operator==(const PlaylistInfo&) const = default;
};

// What a playlist file offers.
struct PlaylistScan {
    std::string root_name;                // the name of the root element, as written
    bool has_playlists = false;           // a PLAYLISTS element stands below the root
    std::vector<PlaylistInfo> playlists;  // below the first PLAYLISTS, in document order
};

// Reads the playlists of a file (a large one in parts on all cores). Throws XmlError when it
// cannot be read or is not well-formed.
PlaylistScan scan_playlists(const std::string& path, const WorkControl& control = {});

// The distinct playlist names of the scan, in order of first appearance (letter case counts).
std::vector<std::string> list_playlist_names(const PlaylistScan& scan);

// A playlist name as the choice of a playlist offers it.
struct PlaylistChoice {
    std::string name;
    // The folders above the first playlist of that name (see PlaylistInfo).
    std::vector<std::string> folders;
    // How many playlists the name chooses: those whose name is the same ignoring letter case.
    size_t playlists = 1;
    bool operator==(const PlaylistChoice&) const = default;
};

// The choices of list_playlist_names, in the same order.
std::vector<PlaylistChoice> list_playlist_choices(const PlaylistScan& scan);

// True for a file that looks like a playlist export: it has named playlists, and not the
// playlists "_LOOPS" and "_RECORDINGS" that Traktor keeps in every collection file.
bool is_playlist_export(const PlaylistScan& scan);

// Reads the playlist file and collects the target set: the tracks of every playlist the
// selection takes (a selection by name with folders takes only the playlists of that name in
// exactly those folders), or of the whole document when it has no PLAYLISTS. Throws XmlError
// when the file cannot be read.
TargetSet collect_targets_from_subset(const std::string& subset_path, const PlaylistSelection& selection = {},
                                      const WorkControl& control = {});

}  // namespace quarnelle
