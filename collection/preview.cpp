#include "collection/preview.h"

#include <memory>
#include <optional>

#include "collection/paths.h"
#include "xml/reader.h"

namespace quarnelle {

bool EntryLookup::take(const EntrySummary& e) {
    bool named = false;
    // A later entry with the same path replaces an earlier one.
    if (e.path && wanted_->contains(*e.path)) {
        slots_[*e.path].by_path = Found{e.title, e.artist, e.markers};
        named = true;
    }
    if (e.key_path && wanted_->contains(*e.key_path)) {
        slots_[*e.key_path].by_key = Found{e.title, e.artist, e.markers};
        named = true;
    }
    return named;
}

void EntryLookup::append(EntryLookup&& later) {
    for (auto& [key, found] : later.slots_) {
        Slots& slots = slots_[key];
        if (found.by_path) slots.by_path = std::move(found.by_path);
        if (found.by_key) slots.by_key = std::move(found.by_key);
    }
    later.slots_.clear();
}

const EntryLookup::Found* EntryLookup::find(const std::string& key) const {
    auto it = slots_.find(key);
    if (it == slots_.end()) return nullptr;
    if (it->second.by_path) return &*it->second.by_path;
    if (it->second.by_key) return &*it->second.by_key;
    return nullptr;
}

bool EntryLookup::found_by_path(const std::string& key) const {
    auto it = slots_.find(key);
    return it != slots_.end() && it->second.by_path.has_value();
}

PreviewResult EntryLookup::rows(const PathSet& targets) const {
    PreviewResult result;
    result.all_rows.reserve(targets.size());
    for (const std::string& target : targets) {
        const Found* found = find(lexical_normalize(target));
        PreviewRow row{found ? found->title : "", found ? found->artist : "", target, found != nullptr,
                       found ? found->markers : StemMarkers{}};
        if (found && found->markers.any()) result.need_rows.push_back(row);
        result.all_rows.push_back(std::move(row));
    }
    return result;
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

namespace {

// One part of a collection read for the preview (or only to count its entries, without keys).
class PreviewPart : public xml::Part, public xml::Handler {
public:
    explicit PreviewPart(const KeySet* wanted)
        : walk_({.titles = wanted != nullptr, .paths = wanted != nullptr, .children = wanted != nullptr}) {
        if (wanted != nullptr) lookup.emplace(*wanted);
    }

    xml::Handler& handler() override { return *this; }
    void region_starts() override {
        walk_.forget_collection();
        entries = 0;
    }
    xml::BoundaryState boundary_state() const override { return walk_.boundary_state(); }

    void start(const xml::Name& name, const xml::Attributes& attributes) override {
        if (root_name.empty()) root_name.assign(name.written);
        if (walk_.start(name, attributes).kind == CollectionWalk::Step::Kind::collection) {
            // The entries met before the first COLLECTION no longer count.
            entries = 0;
            if (lookup) lookup->clear();
        }
    }
    void end(const xml::Name&) override {
        CollectionWalk::End ended = walk_.end();
        if (ended.entry == nullptr || !ended.live) return;
        ++entries;
        if (!lookup) return;
        lookup->take(*ended.entry);
        if (ended.entry->path) volumes.take(*ended.entry->path);
    }

    bool collection_found() const { return walk_.collection_found(); }

    std::optional<EntryLookup> lookup;
    Volumes volumes;
    size_t entries = 0;
    std::string root_name;

private:
    CollectionWalk walk_;
};

class PreviewSink : public xml::PartSink {
public:
    explicit PreviewSink(const KeySet* wanted) : wanted_(wanted) {
        if (wanted != nullptr) lookup.emplace(*wanted);
    }

    std::unique_ptr<xml::Part> make_part(const xml::PartInfo&) override {
        return std::make_unique<PreviewPart>(wanted_);
    }
    void take(std::unique_ptr<xml::Part> taken) override {
        auto& part = static_cast<PreviewPart&>(*taken);
        if (root_name.empty()) root_name = std::move(part.root_name);
        // A later part that found the first COLLECTION forgets the entries before it.
        if (part.collection_found()) {
            entries = 0;
            collection_found = true;
            if (lookup) lookup->clear();
        }
        entries += part.entries;
        if (lookup) lookup->append(std::move(*part.lookup));
        volumes.merge(part.volumes);
    }
    void restart() override {
        entries = 0;
        collection_found = false;
        root_name.clear();
        volumes = {};
        if (lookup) lookup->clear();
    }

    std::optional<EntryLookup> lookup;
    Volumes volumes;
    size_t entries = 0;
    bool collection_found = false;
    std::string root_name;

private:
    const KeySet* wanted_;
};

}  // namespace

PreviewResult preview_lists(const std::string& main_nml, const PathSet& target_paths, const WorkControl& control) {
    const KeySet wanted = lookup_keys(target_paths);
    xml::FileSource source(main_nml);
    PreviewSink sink(&wanted);
    xml::read_parts(source, xml::plan_split(source, kEntryElement), sink, control);
    PreviewResult rows = sink.lookup->rows(target_paths);
    rows.root_name = std::move(sink.root_name);
    rows.volumes = std::move(sink.volumes);
    return rows;
}

PreviewResult preview_in_text(std::string_view xml, const PathSet& target_paths, const std::vector<uint64_t>& cuts) {
    const KeySet wanted = lookup_keys(target_paths);
    xml::TextSource source(xml);
    PreviewSink sink(&wanted);
    xml::read_parts(source, cuts.empty() ? std::nullopt : xml::plan_split_at(source, kEntryElement, cuts), sink);
    PreviewResult rows = sink.lookup->rows(target_paths);
    rows.root_name = std::move(sink.root_name);
    rows.volumes = std::move(sink.volumes);
    return rows;
}

CollectionCount count_collection(const std::string& path, const WorkControl& control) {
    xml::FileSource source(path);
    PreviewSink sink(nullptr);
    xml::StreamDigest digest;
    xml::read_parts(source, xml::plan_split(source, kEntryElement), sink, control, &digest);
    return {std::move(sink.root_name), sink.collection_found, sink.entries, digest.hex()};
}

size_t count_collection_entries(const std::string& path) { return count_collection(path).entries; }

}  // namespace quarnelle
