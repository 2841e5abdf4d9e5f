#pragma once
// The preview: every target with the title and artist of its collection entry, and the
// targets whose entry carries stem markers.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "collection/nml.h"
#include "collection/playlist.h"

namespace quarnelle {

struct PreviewRow {
    std::string title;    // TITLE of the matched entry, "" when absent or unmatched
    std::string artist;   // ARTIST of the matched entry, same rule
    std::string path;     // the target path exactly as collected
    bool found = false;   // the target matched a collection entry
    StemMarkers markers;  // the stem markers of that entry
    bool operator==(const PreviewRow&) const = default;
};

struct PreviewResult {
    std::vector<PreviewRow> all_rows;   // one row per target, in the order of the target set
    std::vector<PreviewRow> need_rows;  // the rows whose entry carries stem markers
};

// The paths of the targets that match no collection entry, in the order of the rows.
std::vector<std::string> missing_paths(const PreviewResult& preview);

// The words for the markers an entry carries, in this order: "STEMS", "FLAGS", "RATING".
std::vector<std::string_view> marker_words(const StemMarkers& markers);

// Reads the main collection and looks up each target's entry: by the lexically normalised
// track path, else by the entry's key form (Traktor's playlist keys name a volume without
// "/Volumes/"). Where several entries share a path, the last one counts. Throws XmlError
// when the file cannot be read or is not well-formed.
PreviewResult preview_lists(const std::string& main_nml, const PathSet& target_paths);

// What the preview needs of every collection entry of a file, read before the targets are known,
// so that the collection can be read while the playlist file is read elsewhere.
class ScannedCollection {
public:
    // Reads the main collection; throws XmlError as preview_lists does.
    static ScannedCollection read(const std::string& main_nml);
    ScannedCollection(ScannedCollection&&) noexcept;
    ScannedCollection& operator=(ScannedCollection&&) noexcept;
    ~ScannedCollection();

    // Reads a collection text, cut at the given offsets wherever a cut allows it; for tests of
    // the reading in parts.
    static ScannedCollection read_text(std::string_view xml, const std::vector<uint64_t>& cuts = {});

    // The same rows as preview_lists(main_nml, target_paths).
    PreviewResult preview(const PathSet& target_paths) const;

private:
    ScannedCollection();
    struct Entries;
    std::unique_ptr<Entries> entries_;
};

// The same lookup on entries matched against the lookup keys of `target_paths` (or of a set
// that holds them).
PreviewResult preview_matches(const std::vector<EntryMatch>& matches, const PathSet& target_paths);

}  // namespace quarnelle
