#include "collection/preview.h"

#include <cstring>
#include <optional>
#include <unordered_map>

#include "collection/expat_reader.h"
#include "collection/split_read.h"
#include "collection/nml.h"
#include "collection/paths.h"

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


bool in_namespace(const XML_Char* name) {
    return std::strchr(name, detail::kNamespaceSeparator) != nullptr;
}

// What the preview needs of one collection entry.
struct EntrySummary {
    std::string title;
    std::string artist;
    std::optional<std::string> path;      // track path, lexically normal
    std::optional<std::string> key_path;  // key form, lexically normalised
    bool needs_fix = false;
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
// end tag is read, without building a tree. Entries met before the first COLLECTION count only
// while no COLLECTION exists; `on_collection_found` tells the consumer to forget them.
class EntryScanner {
public:
    explicit EntryScanner(AllEntries& consumer) : consumer_(consumer) {}

    // What decides how the rest of a file is read, for reading a file in parts.
    struct State {
        int depth;
        bool collection_seen;
        int collection_depth;
        size_t open;
        bool operator==(const State&) const = default;
    };
    State boundary_state() const { return {depth_, collection_seen_, collection_depth_, open_}; }

    void start(const XML_Char* name, const XML_Char** atts) {
        ++depth_;
        if (depth_ == 1) return;  // the root's name is never examined
        Frame* entry = open_ > 0 && frames_[open_ - 1].depth == depth_ - 1 ? &frames_[open_ - 1] : nullptr;
        if (entry != nullptr && entry->live) read_entry_child(*entry, name, StartTagAttributes{atts});

        if (in_namespace(name)) return;
        if (!collection_seen_ && name_is(name, "COLLECTION")) {
            collection_seen_ = true;
            collection_depth_ = depth_;
            for (size_t i = 0; i < open_; ++i) frames_[i].live = false;
            consumer_.on_collection_found();
            return;
        }
        if (!name_is(name, "ENTRY")) return;
        bool is_entry = collection_seen_ ? depth_ == collection_depth_ + 1 : true;
        if (open_ == frames_.size()) frames_.emplace_back();
        Frame& f = frames_[open_++];
        f.depth = depth_;
        f.live = is_entry;
        f.has_location = false;
        f.summary.needs_fix = false;
        f.summary.path.reset();
        f.summary.key_path.reset();
        if (is_entry) {
            StartTagAttributes a{atts};
            f.summary.title.assign(a.attr("TITLE").value_or(""));
            f.summary.artist.assign(a.attr("ARTIST").value_or(""));
        }
    }

    void end() {
        if (open_ > 0 && frames_[open_ - 1].depth == depth_) {
            Frame& f = frames_[--open_];
            if (f.live) consumer_.on_entry(f.summary);
        }
        if (depth_ == collection_depth_) collection_depth_ = -2;  // the first COLLECTION is closed
        --depth_;
    }

private:
    struct Frame {
        int depth = 0;
        bool live = true;
        bool has_location = false;
        EntrySummary summary;
    };

    void read_entry_child(Frame& entry, const XML_Char* name, StartTagAttributes atts) {
        if (in_namespace(name)) return;
        if (name_is(name, "LOCATION")) {
            if (entry.has_location) return;
            LocationTexts t = location_texts(atts);
            if (t.file.empty()) return;
            entry.has_location = true;
            entry.summary.path = build_path(t.dir, t.file, t.volume);
            entry.summary.key_path = lexical_normalize(location_key_path(t));
        } else if (name_is(name, "INFO")) {
            if (info_marks_stem(atts)) entry.summary.needs_fix = true;
        } else if (is_stems_name(name)) {
            entry.summary.needs_fix = true;
        }
    }

    AllEntries& consumer_;
    std::vector<Frame> frames_;
    size_t open_ = 0;
    int depth_ = 0;
    bool collection_seen_ = false;
    int collection_depth_ = -1;
};

struct Found {
    std::string title;
    std::string artist;
    bool needs_fix;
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
                it->second.by_path = Found{e.title, e.artist, e.needs_fix};
            }
        }
        if (e.key_path) {
            if (auto it = wanted_.find(*e.key_path); it != wanted_.end()) {
                it->second.by_key = Found{e.title, e.artist, e.needs_fix};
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
        PreviewRow row{found ? found->title : "", found ? found->artist : "", target};
        if (found && found->needs_fix) result.need_rows.push_back(row);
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
        summary.needs_fix = entry_needs_fix(m.entry);
        index.on_entry(summary);
    }
    return rows_for(target_paths, index);
}

PreviewResult preview_document(Element root, const PathSet& target_paths) {
    return preview_matches(match_collection(root, lookup_keys(target_paths)), target_paths);
}

}  // namespace quarnelle
