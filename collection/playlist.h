#pragma once
// The tracks that a playlist file names (the targets) and the playlist names it offers.

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "collection/document.h"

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
    const std::vector<std::string>& in_order() const { return in_order_; }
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

// The target set: the track paths of the tracks to clean, and the same paths as a list in
// the order of their first appearance in the playlist file.
struct TargetSet {
    PathSet target_paths;
    std::vector<std::string> display_list;
};

// The distinct playlist names below the first PLAYLISTS element, in document order. A
// PLAYLIST without a NAME of its own takes the NAME of its parent NODE, which is where
// Traktor's exports keep it. No PLAYLISTS element gives an empty list.
std::vector<std::string> list_playlist_names(Element root);

// A playlist name as the choice of a playlist offers it.
struct PlaylistChoice {
    std::string name;
    // The folders above the first playlist of that name, outermost first ("Events", "2024"),
    // without Traktor's root folder "$ROOT".
    std::vector<std::string> folders;
    // How many playlists the name chooses: those whose name is the same ignoring letter case.
    size_t playlists = 1;
    bool operator==(const PlaylistChoice&) const = default;
};

// The choices of list_playlist_names, in the same order.
std::vector<PlaylistChoice> list_playlist_choices(Element root);

// True for a document that looks like a playlist export: it has named playlists, and not the
// playlists "_LOOPS" and "_RECORDINGS" that Traktor keeps in every collection file.
bool is_playlist_export(Element root);

// The name a PLAYLIST element goes by: its NAME, else the NAME of a parent NODE; "" for none.
std::string_view playlist_name_of(Element playlist);

// Reads the playlist file and collects the target set: the tracks of every playlist whose
// name matches `playlist_name` ignoring case, of every playlist when no name is given, or of the
// whole document when it has no PLAYLISTS. Throws XmlError when the file cannot be read.
TargetSet collect_targets_from_subset(const std::string& subset_path,
                                      std::optional<std::string_view> playlist_name = std::nullopt);

// The same, on a document that is already parsed.
TargetSet collect_targets(Element root, std::optional<std::string_view> playlist_name);

}  // namespace quarnelle
