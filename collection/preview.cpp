#include "collection/preview.h"

#include <cstring>
#include <optional>
#include <unordered_map>

#include "collection/expat_reader.h"
#include "collection/nml.h"
#include "collection/paths.h"
#include "collection/split_read.h"

namespace quarnelle {
// What the streaming pass and the lookups share; named, not anonymous, since the scanned
// collection of the header holds these types.
namespace scan {

// True when the NUL-terminated `name` is exactly `plain`.
bool name_is(const XML_Char* name, std::string_view plain) {
    return std::strncmp(name, plain.data(), plain.size()) == 0 && name[plain.size()] == '\0';
}

// The attributes of one start tag as expat reports them; plain names carry no separator.
struct StartTagAttributes {
    const XML_Char** atts;

    std::optional<std::string_view> attr(std::string_view name) const {
        for (const XML_Char** a = atts; *a != nullptr; a += 2) {
            if (name_is(a[0], name)) return std::string_view(a[1]);
        }
        return std::nullopt;
    }
    std::optional<std::string_view> attr_else(std::string_view a, std::string_view b) const {
        auto first = attr(a);
        if (first && !first->empty()) return first;
        auto second = attr(b);
        if (second && !second->empty()) return second;
        return std::nullopt;
    }
};

using detail::in_namespace;

// What the preview needs of one collection entry.
struct EntrySummary {
    std::string title;
    std::string artist;
    std::optional<std::string> path;      // track path, lexically normal
    std::optional<std::string> key_path;  // key form, lexically normalised
    StemMarkers markers;
};

// Keeps every collection entry, for a lookup once the targets are known.
struct AllEntries {
    std::vector<EntrySummary> entries;
    bool collection_found = false;  // the entries before it were forgotten
    void on_collection_found() {
        entries.clear();
        collection_found = true;
    }
    void on_entry(const EntrySummary& e) { entries.push_back(e); }
};

// Streams through a collection file and hands each collection entry to `AllEntries` when its
// end tag is read, without building a tree. Which elements are entries, and what their children
// tell, follow the rules of nml.h.
class EntryScanner {
public:
    explicit EntryScanner(AllEntries& consumer) : consumer_(consumer) {}

    // What decides how the rest of a file is read, for reading a file in parts.
    struct State {
        int depth;
        CollectionScope::State scope;
        size_t open;
        bool operator==(const State&) const = default;
    };
    State boundary_state() const { return {depth_, scope_.state(), open_}; }

    void start(const XML_Char* name, const XML_Char** atts) {
        ++depth_;
        const bool namespaced = in_namespace(name);
        StartTagAttributes attributes{atts};
        if (open_ > 0 && frames_[open_ - 1].depth == depth_ - 1) {
            Frame& entry = frames_[open_ - 1];
            if (entry.reader.take(name, namespaced, attributes)) {
                LocationTexts t = location_texts(attributes);
                entry.summary.path = build_path(t.dir, t.file, t.volume);
                entry.summary.key_path = lexical_normalize(location_key_path(t));
            }
        }
        switch (scope_.start(depth_ - 1, name, namespaced)) {
            case CollectionScope::Verdict::other: return;
            case CollectionScope::Verdict::collection:
                // An entry open around the first COLLECTION is no collection entry after all.
                for (size_t i = 0; i < open_; ++i) frames_[i].live = false;
                consumer_.on_collection_found();
                return;
            case CollectionScope::Verdict::entry: break;
        }
        if (open_ == frames_.size()) frames_.emplace_back();
        Frame& f = frames_[open_++];
        f.depth = depth_;
        f.live = true;
        f.reader = EntryChildren();
        f.summary.path.reset();
        f.summary.key_path.reset();
        f.summary.title.assign(attributes.attr("TITLE").value_or(""));
        f.summary.artist.assign(attributes.attr("ARTIST").value_or(""));
    }

    void end() {
        if (open_ > 0 && frames_[open_ - 1].depth == depth_) {
            Frame& f = frames_[--open_];
            f.summary.markers = f.reader.markers();
            if (f.live) consumer_.on_entry(f.summary);
        }
        scope_.end(depth_ - 1);
        --depth_;
    }

private:
    struct Frame {
        int depth = 0;
        bool live = true;
        EntryChildren reader;
        EntrySummary summary;
    };

    AllEntries& consumer_;
    CollectionScope scope_;
    std::vector<Frame> frames_;
    size_t open_ = 0;
    int depth_ = 0;
};

struct Found {
    std::string title;
    std::string artist;
    StemMarkers markers;
};

// Keeps only the entries that some target can find: the lookup keys are known beforehand.
class TargetIndex {
public:
    explicit TargetIndex(const PathSet& targets) {
        for (const std::string& t : targets) wanted_.emplace(lexical_normalize(t), Slots{});
    }

    void on_entry(const EntrySummary& e) {
        // A later entry with the same path replaces an earlier one.
        if (e.path) {
            if (auto it = wanted_.find(*e.path); it != wanted_.end()) {
                it->second.by_path = Found{e.title, e.artist, e.markers};
            }
        }
        if (e.key_path) {
            if (auto it = wanted_.find(*e.key_path); it != wanted_.end()) {
                it->second.by_key = Found{e.title, e.artist, e.markers};
            }
        }
    }

    const Found* lookup(const std::string& target) const {
        auto it = wanted_.find(lexical_normalize(target));
        if (it == wanted_.end()) return nullptr;
        if (it->second.by_path) return &*it->second.by_path;
        if (it->second.by_key) return &*it->second.by_key;
        return nullptr;
    }

private:
    struct Slots {
        std::optional<Found> by_path;
        std::optional<Found> by_key;
    };
    std::unordered_map<std::string, Slots> wanted_;
};

PreviewResult rows_for(const PathSet& target_paths, const TargetIndex& index) {
    PreviewResult result;
    result.all_rows.reserve(target_paths.size());
    for (const std::string& target : target_paths) {
        const Found* found = index.lookup(target);
        PreviewRow row{found ? found->title : "", found ? found->artist : "", target, found != nullptr,
                       found ? found->markers : StemMarkers{}};
        if (found && found->markers.any()) result.need_rows.push_back(row);
        result.all_rows.push_back(std::move(row));
    }
    return result;
}

}  // namespace scan

using namespace scan;

struct ScannedCollection::Entries : AllEntries {};

ScannedCollection::ScannedCollection() : entries_(std::make_unique<Entries>()) {}
ScannedCollection::ScannedCollection(ScannedCollection&&) noexcept = default;
ScannedCollection& ScannedCollection::operator=(ScannedCollection&&) noexcept = default;
ScannedCollection::~ScannedCollection() = default;

namespace {

// One part of a collection file being scanned.
struct ScanPart {
    detail::ExpatReader reader;
    AllEntries entries;
    EntryScanner scanner{entries};
    explicit ScanPart(bool utf8_only) : reader(utf8_only) {}
    EntryScanner& consumer() { return scanner; }
    // A COLLECTION among the stand-ins is no COLLECTION of the part's own.
    void region_starts() { entries.collection_found = false; }
};

void scan_collection(const detail::Source& source, const std::optional<detail::SplitPlan>& plan, AllEntries& into) {
    auto first = detail::read_in_parts(
        source, plan, [](bool utf8_only, uint64_t) { return std::make_unique<ScanPart>(utf8_only); },
        [](ScanPart& whole, const std::vector<ScanPart*>& parts) {
            for (ScanPart* p : parts) {
                auto& more = p->entries.entries;
                // A later part that found the first COLLECTION forgets the entries before it.
                if (p->entries.collection_found) whole.entries.entries.clear();
                whole.entries.entries.insert(whole.entries.entries.end(), std::make_move_iterator(more.begin()),
                                             std::make_move_iterator(more.end()));
            }
            return true;
        });
    into = std::move(first->entries);
}

}  // namespace

ScannedCollection ScannedCollection::read(const std::string& main_nml) {
    ScannedCollection scanned;
    detail::FileSource source(main_nml);
    scan_collection(source, detail::plan_split(source), *scanned.entries_);
    return scanned;
}

ScannedCollection ScannedCollection::read_text(std::string_view xml, const std::vector<uint64_t>& cuts) {
    ScannedCollection scanned;
    detail::TextSource source(xml);
    scan_collection(source, cuts.empty() ? std::nullopt : detail::plan_split_at(source, cuts), *scanned.entries_);
    return scanned;
}

PreviewResult ScannedCollection::preview(const PathSet& target_paths) const {
    TargetIndex index(target_paths);
    for (const EntrySummary& e : entries_->entries) index.on_entry(e);
    return rows_for(target_paths, index);
}

std::vector<std::string> missing_paths(const PreviewResult& preview) {
    std::vector<std::string> missing;
    for (const PreviewRow& row : preview.all_rows) {
        if (!row.found) missing.push_back(row.path);
    }
    return missing;
}

std::vector<std::string_view> marker_words(const StemMarkers& markers) {
    std::vector<std::string_view> words;
    if (markers.stems) words.emplace_back("STEMS");
    if (markers.flags) words.emplace_back("FLAGS");
    if (markers.rating) words.emplace_back("RATING");
    return words;
}

PreviewResult preview_lists(const std::string& main_nml, const PathSet& target_paths) {
    return ScannedCollection::read(main_nml).preview(target_paths);
}

PreviewResult preview_matches(const std::vector<EntryMatch>& matches, const PathSet& target_paths) {
    TargetIndex index(target_paths);
    EntrySummary summary;
    for (const EntryMatch& m : matches) {
        if (m.path.empty() && m.key_path.empty()) continue;
        summary.title.assign(m.entry.attr("TITLE").value_or(""));
        summary.artist.assign(m.entry.attr("ARTIST").value_or(""));
        summary.path.reset();
        summary.key_path.reset();
        if (!m.path.empty()) summary.path = m.path;
        if (!m.key_path.empty()) summary.key_path = m.key_path;
        summary.markers = m.markers;
        index.on_entry(summary);
    }
    return rows_for(target_paths, index);
}

}  // namespace quarnelle
