#include "collection/playlist.h"

#include <memory>
#include <unordered_map>

#include "collection/collection_testing.h"
#include "collection/nml.h"
#include "collection/paths.h"
#include "collection/text.h"
#include "xml/xml_testing.h"

namespace quarnelle {

bool PathSet::insert(std::string path) {
    if (members_.contains(path)) return false;
    members_.insert(path);
    in_order_.push_back(std::move(path));
    return true;
}

bool PathSet::contains(std::string_view path) const { return members_.find(path) != members_.end(); }

const TrackNames* TargetSet::names_of(std::string_view target) const {
    auto it = own_names.find(lexical_normalize(target));
    return it == own_names.end() ? nullptr : &it->second;
}

namespace {

// The tracks a scope names, as they are recorded: its keys, then its locations, each in
// document order.
struct Tracks {
    std::vector<std::string> keys;
    std::vector<std::string> locations;
    void append(Tracks&& more) {
        keys.insert(keys.end(), std::make_move_iterator(more.keys.begin()), std::make_move_iterator(more.keys.end()));
        locations.insert(locations.end(), std::make_move_iterator(more.locations.begin()),
                         std::make_move_iterator(more.locations.end()));
        more = {};
    }
};

// The key of a track or stem PRIMARYKEY, or nothing for another kind of key.
std::optional<std::string_view> track_key(const xml::Attributes& attributes) {
    std::string_view type = attributes.attr("TYPE").value_or("");
    if (!upper_equals(type, "TRACK") && !upper_equals(type, "STEM")) return std::nullopt;
    return attributes.attr("KEY").value_or("");
}

// The track path of a LOCATION with a file text; nothing without one.
std::optional<std::string> location_path(const xml::Attributes& attributes) {
    LocationTexts t = location_texts(attributes);
    if (t.file.empty()) return std::nullopt;
    return build_path(t.dir, t.file, t.volume);
}

// Reads the events of a playlist file and keeps what playlists need: the playlists below the
// first PLAYLISTS, the tracks of the chosen ones, and the tracks of the whole document for a
// file without PLAYLISTS.
class PlaylistReader : public xml::Handler {
public:
    // `chosen`: the playlists whose tracks are wanted, with the name lower-cased; nothing when
    // no tracks are wanted.
    explicit PlaylistReader(const std::optional<PlaylistSelection>& selection) : chosen_(selection) {}

    std::string root_name;
    bool has_playlists = false;  // the first PLAYLISTS started among this reader's own events
    bool chosen_found = false;   // a playlist answered the selection
    std::vector<PlaylistInfo> playlists;
    Tracks whole;                     // the tracks of the document, until the first PLAYLISTS
    std::vector<std::string> chosen;  // the tracks of the chosen playlists, in the order recorded
    // The file's own entries with a title or an artist, before the first PLAYLISTS: the key form
    // and the track path of their location, with their names.
    std::vector<std::pair<std::string, TrackNames>> own_names;

    void start(const xml::Name& name, const xml::Attributes& attributes) override {
        ++depth_;
        if (depth_ == 1) root_name.assign(name.written);
        const bool below_root = depth_ >= 2;
        const bool location_of_entry =
            name.is("LOCATION") && !entry_depths_.empty() && entry_depths_.back() + 1 == depth_;
        if (below_root && !seen_playlists_) {
            if (name.is("PRIMARYKEY")) {
                if (auto key = track_key(attributes)) whole.keys.emplace_back(*key);
            } else if (location_of_entry) {
                if (auto path = location_path(attributes)) {
                    if (entry_names_) keep_own_names(attributes, *path);
                    whole.locations.push_back(std::move(*path));
                }
                entry_names_.reset();
            } else if (name.is("ENTRY")) {
                TrackNames names{std::string(attributes.attr("TITLE").value_or("")),
                                 std::string(attributes.attr("ARTIST").value_or(""))};
                if (!names.title.empty() || !names.artist.empty()) entry_names_ = std::move(names);
            }
        }
        if (playlists_depth_ > 0) {
            inside_playlists(name, attributes, location_of_entry);
        } else if (below_root && !seen_playlists_ && name.is("PLAYLISTS")) {
            seen_playlists_ = true;
            has_playlists = true;
            playlists_depth_ = depth_;
        }
        if (below_root && name.is("ENTRY")) entry_depths_.push_back(depth_);
    }

    void end(const xml::Name&) override {
        if (!entry_depths_.empty() && entry_depths_.back() == depth_) entry_depths_.pop_back();
        if (playlists_depth_ > 0 && depth_ > playlists_depth_) {
            if (chosen_depth_ == depth_) {
                // The outermost chosen playlist ends: its keys first, then its locations. A chosen
                // playlist inside it names no track it has not named already.
                chosen.insert(chosen.end(), pending_.keys.begin(), pending_.keys.end());
                chosen.insert(chosen.end(), pending_.locations.begin(), pending_.locations.end());
                pending_ = {};
                chosen_depth_ = 0;
            }
            frames_.pop_back();
        } else if (depth_ == playlists_depth_) {
            playlists_depth_ = 0;
        }
        --depth_;
    }

    void region_starts() {
        whole = {};
        own_names.clear();
        has_playlists = false;
    }

    xml::BoundaryState boundary_state() const {
        // A part never starts inside PLAYLISTS: what is open there cannot be stood in for.
        if (playlists_depth_ > 0) return xml::BoundaryState::unmatched();
        return xml::BoundaryState({depth_, seen_playlists_ ? 1u : 0u, entry_depths_.size(), 0, 0, 0});
    }

private:
    struct Frame {
        bool node = false;
        bool playlist_element = false;
        std::string name;     // its NAME, "" when absent
        size_t playlist = 0;  // its index in `playlists`, for a PLAYLIST
    };

    void inside_playlists(const xml::Name& name, const xml::Attributes& attributes, bool location_of_entry) {
        Frame& f = frames_.emplace_back();
        f.node = name.is("NODE");
        f.playlist_element = name.is("PLAYLIST");
        if (f.node || f.playlist_element) f.name.assign(attributes.attr("NAME").value_or(""));
        if (f.playlist_element) open_playlist(f);
        if (name.is("ENTRY")) {
            for (const Frame& open : frames_) {
                if (open.playlist_element) ++playlists[open.playlist].entries;
            }
        }
        if (chosen_depth_ > 0) {
            if (name.is("PRIMARYKEY")) {
                if (auto key = track_key(attributes)) pending_.keys.emplace_back(*key);
            } else if (location_of_entry) {
                if (auto path = location_path(attributes)) pending_.locations.push_back(std::move(*path));
            }
        }
    }

    void open_playlist(Frame& f) {
        const Frame* parent = frames_.size() >= 2 ? &frames_[frames_.size() - 2] : nullptr;
        // Traktor writes <NODE TYPE="PLAYLIST" NAME="stems"><PLAYLIST ENTRIES="2" …>.
        const bool named_by_node = f.name.empty() && parent != nullptr && parent->node;
        PlaylistInfo info;
        info.name = named_by_node ? parent->name : f.name;
        for (size_t i = 0; i + 1 < frames_.size(); ++i) {
            const Frame& above = frames_[i];
            if (named_by_node && &above == parent) continue;
            if ((above.node || above.playlist_element) && !above.name.empty() && above.name != "$ROOT") {
                info.folders.push_back(above.name);
            }
        }
        f.playlist = playlists.size();
        const bool is_chosen = chosen_ && answers_selection(info);
        chosen_found = chosen_found || is_chosen;
        playlists.push_back(std::move(info));
        if (is_chosen && chosen_depth_ == 0) chosen_depth_ = depth_;
    }

    bool answers_selection(const PlaylistInfo& info) const {
        if (!chosen_->name) return true;
        if (info.name.empty() || to_lower(info.name) != *chosen_->name) return false;
        return !chosen_->folders || *chosen_->folders == info.folders;
    }

    // An entry's names go with both forms of its location's path, the form of the collection and
    // that of a playlist key.
    void keep_own_names(const xml::Attributes& location, const std::string& track_path) {
        if (own_names.size() >= 2 * TargetSet::kMaxOwnNames) return;
        own_names.emplace_back(lexical_normalize(track_path), *entry_names_);
        own_names.emplace_back(lexical_normalize(location_key_path(location_texts(location))), *entry_names_);
    }

    const std::optional<PlaylistSelection>& chosen_;
    std::optional<TrackNames> entry_names_;  // of the open entry, until its location
    size_t depth_ = 0;
    bool seen_playlists_ = false;
    size_t playlists_depth_ = 0;  // depth of the open first PLAYLISTS, 0 when none is open
    std::vector<size_t> entry_depths_;
    std::vector<Frame> frames_;  // the elements open inside PLAYLISTS
    size_t chosen_depth_ = 0;    // depth of the outermost open chosen playlist, 0 for none
    Tracks pending_;             // what that playlist named so far
};

class PlaylistPart : public xml::Part {
public:
    explicit PlaylistPart(const std::optional<PlaylistSelection>& selection) : reader(selection) {}
    xml::Handler& handler() override { return reader; }
    void region_starts() override { reader.region_starts(); }
    xml::BoundaryState boundary_state() const override { return reader.boundary_state(); }
    PlaylistReader reader;
};

// Gathers the parts of a playlist file in order.
class PlaylistSink : public xml::PartSink {
public:
    explicit PlaylistSink(std::optional<PlaylistSelection> selection) : chosen_(std::move(selection)) {}

    std::unique_ptr<xml::Part> make_part(const xml::PartInfo&) override {
        return std::make_unique<PlaylistPart>(chosen_);
    }
    void receive(std::unique_ptr<xml::Part> part) override {
        PlaylistReader& r = static_cast<PlaylistPart&>(*part).reader;
        if (first_) scan.root_name = std::move(r.root_name);
        first_ = false;
        scan.has_playlists = scan.has_playlists || r.has_playlists;
        chosen_found = chosen_found || r.chosen_found;
        scan.playlists.insert(scan.playlists.end(), std::make_move_iterator(r.playlists.begin()),
                              std::make_move_iterator(r.playlists.end()));
        whole.append(std::move(r.whole));
        chosen.insert(chosen.end(), std::make_move_iterator(r.chosen.begin()), std::make_move_iterator(r.chosen.end()));
        // A file with more entries than an export has is a collection: its names are not kept.
        if (!too_many_names_) {
            own_names.insert(own_names.end(), std::make_move_iterator(r.own_names.begin()),
                             std::make_move_iterator(r.own_names.end()));
        }
        if (own_names.size() > 2 * TargetSet::kMaxOwnNames) {
            too_many_names_ = true;
            own_names = {};
        }
    }
    void restart() override {
        scan = {};
        whole = {};
        own_names.clear();
        too_many_names_ = false;
        chosen.clear();
        chosen_found = false;
        first_ = true;
    }

    // The target set: the chosen playlists' tracks, or the whole document's without PLAYLISTS.
    TargetSet targets() const {
        TargetSet set;
        set.root_name = scan.root_name;
        for (const auto& [path, names] : own_names) set.own_names[path] = names;
        set.selection_found = !scan.has_playlists || !chosen_ || !chosen_->name || chosen_found;
        set.playlist_names = list_playlist_names(scan);
        auto add_path = [&](std::string_view text) {
            if (text.empty()) return;
            std::string path = normalize_primarykey(text);
            if (set.target_paths.insert(path)) set.display_list.push_back(std::move(path));
        };
        if (scan.has_playlists) {
            for (const std::string& track : chosen) add_path(track);
            return set;
        }
        for (const std::string& key : whole.keys) add_path(key);
        for (const std::string& location : whole.locations) add_path(location);
        return set;
    }

    PlaylistScan scan;
    Tracks whole;
    std::vector<std::string> chosen;
    std::vector<std::pair<std::string, TrackNames>> own_names;
    bool chosen_found = false;

private:
    std::optional<PlaylistSelection> chosen_;
    bool first_ = true;
    bool too_many_names_ = false;
};

void read_playlists(const xml::Source& source, const std::optional<xml::SplitPlan>& plan, PlaylistSink& sink,
                    const WorkControl& control) {
    xml::read_parts(source, plan, sink, control);
}

// The selection as the reader compares it: no name for every playlist, the name lower-cased.
PlaylistSelection compared(const PlaylistSelection& selection) {
    if (!selection.name || selection.name->empty()) return {};
    return {to_lower(*selection.name), selection.folders};
}

PlaylistSelection by_name(std::optional<std::string_view> playlist_name) {
    if (!playlist_name) return {};
    return {std::string(*playlist_name), std::nullopt};
}

}  // namespace

PlaylistScan scan_playlists(const std::string& path, const WorkControl& control) {
    xml::FileSource source(path);
    PlaylistSink sink(std::nullopt);
    read_playlists(source, xml::plan_split(source, kEntryElement), sink, control);
    return std::move(sink.scan);
}

PlaylistScan scan_playlists_in_text(std::string_view xml, const std::vector<uint64_t>& cuts) {
    xml::TextSource source(xml);
    PlaylistSink sink(std::nullopt);
    read_playlists(source, cuts.empty() ? std::nullopt : xml::plan_split_at(source, kEntryElement, cuts), sink, {});
    return std::move(sink.scan);
}

std::vector<PlaylistChoice> list_playlist_choices(const PlaylistScan& scan) {
    std::vector<PlaylistChoice> choices;
    std::unordered_map<std::string_view, size_t> by_name;
    std::unordered_map<std::string, size_t> by_lower_name;
    for (const PlaylistInfo& p : scan.playlists) {
        if (p.name.empty()) continue;
        ++by_lower_name[to_lower(p.name)];
        if (by_name.emplace(p.name, choices.size()).second) choices.push_back({p.name, p.folders, 0});
    }
    for (PlaylistChoice& choice : choices) choice.playlists = by_lower_name[to_lower(choice.name)];
    return choices;
}

std::vector<std::string> list_playlist_names(const PlaylistScan& scan) {
    std::vector<std::string> names;
    for (PlaylistChoice& choice : list_playlist_choices(scan)) names.push_back(std::move(choice.name));
    return names;
}

bool is_playlist_export(const PlaylistScan& scan) {
    std::vector<std::string> names = list_playlist_names(scan);
    if (names.empty()) return false;
    for (const std::string& name : names) {
        if (name == "_LOOPS" || name == "_RECORDINGS") return false;
    }
    return true;
}

TargetSet collect_targets_from_subset(const std::string& subset_path, const PlaylistSelection& selection,
                                      const WorkControl& control) {
    xml::FileSource source(subset_path);
    PlaylistSink sink(compared(selection));
    read_playlists(source, xml::plan_split(source, kEntryElement), sink, control);
    return sink.targets();
}

TargetSet collect_targets_in_text(std::string_view xml, const PlaylistSelection& selection,
                                  const std::vector<uint64_t>& cuts) {
    xml::TextSource source(xml);
    PlaylistSink sink(compared(selection));
    read_playlists(source, cuts.empty() ? std::nullopt : xml::plan_split_at(source, kEntryElement, cuts), sink, {});
    return sink.targets();
}

TargetSet collect_targets_in_text(std::string_view xml, std::optional<std::string_view> playlist_name,
                                  const std::vector<uint64_t>& cuts) {
    return collect_targets_in_text(xml, by_name(playlist_name), cuts);
}

}  // namespace quarnelle
