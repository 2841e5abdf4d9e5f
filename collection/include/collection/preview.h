#pragma once
// The preview: every target with the title and artist of its collection entry, and the
// targets whose entry carries stem markers.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "collection/nml.h"
#include "collection/playlist.h"
#include "collection/volumes.h"
#include "collection/walk.h"
#include "xml/reader.h"

namespace quarnelle {

struct PreviewRow {
    std::string title;    // TITLE of the matched entry, "" when absent or unmatched
    std::string artist;   // ARTIST of the matched entry, same rule
    std::string path;     // the target path exactly as collected
    bool found = false;   // the target matched a collection entry
    StemMarkers markers;  // the stem markers of that entry
    // For a target that matched no entry: the TITLE and ARTIST its playlist file's own entry
    // gives it (see TargetSet::names_of), "" when none.
    std::string listed_title = {};
    std::string listed_artist = {};
    // The title and artist shown: the collection's, or the playlist file's for a track that is
    // not in the collection.
    const std::string& shown_title() const { return found ? title : listed_title; }
    const std::string& shown_artist() const { return found ? artist : listed_artist; }
    bool operator==(const PreviewRow&) const = default;
};

struct PreviewResult {
    std::vector<PreviewRow> all_rows;   // one row per target, in the order of the target set
    std::vector<PreviewRow> need_rows;  // the rows whose entry carries stem markers
    std::string root_name;              // the name of the collection's root element
    Volumes volumes;                    // the volumes of the collection's tracks (preview_lists)
};

// The paths of the targets that match no collection entry, in the order of the rows.
std::vector<std::string> missing_paths(const PreviewResult& preview);

// The words for the markers an entry carries, in this order: "STEMS", "FLAGS", "RATING".
std::vector<std::string_view> marker_words(const StemMarkers& markers);

// The entries that a set of lookup keys finds, gathered while a collection is read in document
// order: for each key the last entry whose track path is the key, and the last entry whose key
// form is (Traktor's playlist keys name a volume without "/Volumes/"). A key finds its entry by
// track path, else by key form.
class EntryLookup {
public:
    struct Found {
        std::string title;
        std::string artist;
        StemMarkers markers;
    };

    // `wanted`, which must outlive the lookup: the lexically normalised paths to look up.
    explicit EntryLookup(const KeySet& wanted) : wanted_(&wanted) {}

    // Takes the next collection entry; true when some wanted key names it.
    bool add(const EntrySummary& entry);
    // Takes the entries of a later part of the same collection.
    void append(EntryLookup&& later);
    // Forgets every entry taken so far.
    void clear() { slots_.clear(); }

    // The entry that `key` finds, or null.
    const Found* find(const std::string& key) const;
    // True when some entry has `key` as its track path.
    bool found_by_path(const std::string& key) const;

    // The preview rows of `targets`, in their order.
    PreviewResult rows(const PathSet& targets) const;

private:
    struct Slots {
        std::optional<Found> by_path;
        std::optional<Found> by_key;
    };
    const KeySet* wanted_;
    std::unordered_map<std::string, Slots> slots_;
};

// Reads the main collection and looks up each target's entry. Where several entries share a
// path, the last one counts. Throws XmlError when the file cannot be read or is not well-formed.
PreviewResult preview_lists(const std::string& main_nml, const PathSet& target_paths, const WorkControl& control = {});

// What one whole reading of a file tells of it as a collection.
struct CollectionCount {
    std::string root_name;          // the root element's name, as written
    bool collection_found = false;  // a COLLECTION element stands below the root
    size_t entries = 0;             // its collection entries
    std::string digest;             // the digest of the bytes read (xml::byte_digest's form)
};
// Reads the whole file. Throws XmlError as preview_lists does.
CollectionCount count_collection(const std::string& path, const WorkControl& control = {});

}  // namespace quarnelle
