/*
 * Matches a set of target paths against the entries of a collection and reports the title, artist
 * and markers of each match; a second, lighter pass only counts the entries and digests the file.
 * preview_of turns the targets into lookup keys, lets read_entries feed a PreviewReading, and asks
 * its EntryLookup for the rows once reading is over. Partial readings are joined with merge, which
 * expects its argument to hold the entries that come later, because later finds overwrite earlier
 * ones.
 */
#include "collection/preview.h"

#include <memory>
#include <optional>

#include "collection/collection_testing.h"
#include "collection/paths.h"
#include "collection/reading.h"
#include "xml/reader.h"

namespace quarnelle {

// An entry can fill two slots, one under its path and one under its key path, and find decides
// later which counts. Entries that match no wanted key store nothing, so the map grows with the
// targets and not with the collection.
bool EntryLookup::add(const EntrySummary& e) {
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

// Only slots that `later` filled are overwritten, so a find by path from the earlier part survives
// when the later part knows the same key only by key path.
void EntryLookup::append(EntryLookup&& later) {
    for (auto& [key, found] : later.slots_) {
        Slots& slots = slots_[key];
        if (found.by_path) slots.by_path = std::move(found.by_path);
        if (found.by_key) slots.by_key = std::move(found.by_key);
    }
    // A moved-from optional still reports a value, so the emptied finds are dropped rather than
    // left to be looked up.
    later.slots_.clear();
}

// A match by path wins even over a match by key that was added after it. The pointer leads into
// slots_ and holds only until that entry is replaced or cleared.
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
        // Normalised for the lookup only: the row keeps the target as given, so two spellings of
        // one path give two rows with the same entry.
        const Found* found = find(lexical_normalize(target));
        PreviewRow row{found ? found->title : "", found ? found->artist : "", target, found != nullptr,
                       found ? found->markers : StemMarkers{}};
        // The copy has to come before the next line, which moves the strings out of `row`.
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

// The preview's reading: the entries the targets find, and the volumes of every track.
struct PreviewReading {
    static constexpr CollectionWalk::Options kWalk{};
    void add(const EntrySummary& entry) {
        lookup.add(entry);
        // Taken from every entry with a path, whether or not a target asks for it.
        if (entry.path) volumes.add(*entry.path);
    }
    void merge(PreviewReading&& later) {
        lookup.append(std::move(later.lookup));
        volumes.merge(later.volumes);
    }
    EntryLookup lookup;
    Volumes volumes;
};

// Only the number of entries: the walk leaves their children alone.
struct EntryCount {
    static constexpr CollectionWalk::Options kWalk{.titles = false, .paths = false, .children = false};
    void add(const EntrySummary&) { ++entries; }
    void merge(EntryCount&& later) { entries += later.entries; }
    size_t entries = 0;
};

PreviewResult preview_of(const xml::Source& source, const PathSet& target_paths, const WorkControl& control,
                         const std::vector<uint64_t>* cuts) {
    // Declared before the reading because EntryLookup tests entries against these keys through
    // wanted_, so they have to last as long as the lookup is being filled.
    const KeySet wanted = lookup_keys(target_paths);
    EntriesRead read;
    PreviewReading reading =
        read_entries(source, PreviewReading{EntryLookup(wanted), {}}, control, {.cuts = cuts, .read = &read});
    PreviewResult rows = reading.lookup.rows(target_paths);
    rows.root_name = std::move(read.root_name);
    rows.volumes = std::move(reading.volumes);
    return rows;
}

}  // namespace

PreviewResult preview_lists(const std::string& main_nml, const PathSet& target_paths, const WorkControl& control) {
    return preview_of(xml::FileSource(main_nml), target_paths, control, nullptr);
}

PreviewResult preview_in_text(std::string_view xml, const PathSet& target_paths, const std::vector<uint64_t>& cuts) {
    return preview_of(xml::TextSource(xml), target_paths, {}, &cuts);
}

CollectionCount count_collection(const std::string& path, const WorkControl& control) {
    xml::FileSource source(path);
    xml::StreamDigest digest;
    EntriesRead read;
    // read_entries fills `digest` and `read` through the pointers, so both are used only after it
    // returns.
    const EntryCount count = read_entries(source, EntryCount{}, control, {.digest = &digest, .read = &read});
    return {std::move(read.root_name), read.collection_found, count.entries, digest.hex()};
}

}  // namespace quarnelle
