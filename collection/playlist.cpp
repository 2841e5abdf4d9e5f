#include "collection/playlist.h"

#include <unordered_map>

#include "collection/nml.h"
#include "collection/paths.h"
#include "collection/text.h"
#include "collection/xml_reader.h"

namespace quarnelle {

bool PathSet::insert(std::string path) {
    if (members_.contains(path)) return false;
    members_.insert(path);
    in_order_.push_back(std::move(path));
    return true;
}

bool PathSet::contains(std::string_view path) const { return members_.find(path) != members_.end(); }

std::string_view playlist_name_of(Element playlist) {
    auto name = playlist.attr("NAME");
    if (name && !name->empty()) return *name;
    // Traktor writes <NODE TYPE="PLAYLIST" NAME="stems"><PLAYLIST ENTRIES="2" …>.
    Element parent = playlist.parent();
    if (parent && parent.is("NODE")) return parent.attr("NAME").value_or("");
    return {};
}

namespace {

// The names of the folders above a playlist, outermost first: every NODE or PLAYLIST between
// PLAYLISTS and the playlist that has a name, but Traktor's "$ROOT" and the playlist's own NODE.
std::vector<std::string> folders_of(Element playlist, Element playlists) {
    std::vector<std::string> folders;
    Element own_node = playlist.attr("NAME").value_or("").empty() ? playlist.parent() : Element();
    for (Element e = playlist.parent(); e && !(e == playlists); e = e.parent()) {
        if (e == own_node || !(e.is("NODE") || e.is("PLAYLIST"))) continue;
        std::string_view name = e.attr("NAME").value_or("");
        if (!name.empty() && name != "$ROOT") folders.emplace(folders.begin(), name);
    }
    return folders;
}

}  // namespace

std::vector<PlaylistChoice> list_playlist_choices(Element root) {
    std::vector<PlaylistChoice> choices;
    Element playlists = first_below(root, "PLAYLISTS");
    if (!playlists) return choices;
    std::unordered_map<std::string_view, size_t> by_name;
    std::unordered_map<std::string, size_t> by_lower_name;
    for (Element e : descendants(playlists)) {
        if (!e.is("PLAYLIST")) continue;
        std::string_view name = playlist_name_of(e);
        if (name.empty()) continue;
        ++by_lower_name[to_lower(name)];
        if (by_name.emplace(name, choices.size()).second) {
            choices.push_back({std::string(name), folders_of(e, playlists), 0});
        }
    }
    for (PlaylistChoice& choice : choices) choice.playlists = by_lower_name[to_lower(choice.name)];
    return choices;
}

std::vector<std::string> list_playlist_names(Element root) {
    std::vector<std::string> names;
    for (PlaylistChoice& choice : list_playlist_choices(root)) names.push_back(std::move(choice.name));
    return names;
}

bool is_playlist_export(Element root) {
    std::vector<std::string> names = list_playlist_names(root);
    if (names.empty()) return false;
    for (const std::string& name : names) {
        if (name == "_LOOPS" || name == "_RECORDINGS") return false;
    }
    return true;
}

namespace {

class TargetCollector {
public:
    // Records the tracks below `scope`: every track or stem key first, then every location of
    // every ENTRY (all of its LOCATION children with a file text, not only the first).
    void collect_from_playlist(Element scope) {
        for (Element e : descendants(scope)) {
            if (!e.is("PRIMARYKEY")) continue;
            std::string_view type = e.attr("TYPE").value_or("");
            if (upper_equals(type, "TRACK") || upper_equals(type, "STEM")) {
                add_path(e.attr("KEY").value_or(""));
            }
        }
        for (Element e : descendants(scope)) {
            if (!e.is("ENTRY")) continue;
            for (Element location : children(e)) {
                if (!location.is("LOCATION")) continue;
                LocationTexts t = location_texts(location);
                if (!t.file.empty()) add_path(build_path(t.dir, t.file, t.volume));
            }
        }
    }

    void add_path(std::string_view text) {
        if (text.empty()) return;
        std::string path = normalize_primarykey(text);
        if (targets_.target_paths.insert(path)) targets_.display_list.push_back(std::move(path));
    }

    TargetSet take() { return std::move(targets_); }

private:
    TargetSet targets_;
};

}  // namespace

TargetSet collect_targets(Element root, std::optional<std::string_view> playlist_name) {
    TargetCollector collector;
    Element playlists = first_below(root, "PLAYLISTS");
    if (!playlists) {
        collector.collect_from_playlist(root);
        return collector.take();
    }
    bool by_name = playlist_name && !playlist_name->empty();
    std::string wanted = by_name ? to_lower(*playlist_name) : std::string();
    for (Element e : descendants(playlists)) {
        if (!e.is("PLAYLIST")) continue;
        if (by_name) {
            std::string_view name = playlist_name_of(e);
            if (name.empty() || to_lower(name) != wanted) continue;
        }
        collector.collect_from_playlist(e);
    }
    return collector.take();
}

TargetSet collect_targets_from_subset(const std::string& subset_path,
                                      std::optional<std::string_view> playlist_name) {
    Document doc = parse_file(subset_path);
    return collect_targets(doc.root(), playlist_name);
}

}  // namespace quarnelle
