#pragma once
// A collection's statistics: its tracks, the tracks that carry stem markers by marker, and the
// volumes the tracks stand on. A reading of collection/reading.h, the smallest there is to copy.

#include <cstddef>
#include <map>
#include <string>

#include "collection/reading.h"
#include "xml/reader.h"

namespace quarnelle {

struct CollectionStats {
    static constexpr CollectionWalk::Options kWalk{.titles = false};

    void add(const EntrySummary& entry);
    void merge(CollectionStats&& later);

    size_t tracks = 0;       // collection entries
    size_t stem_tracks = 0;  // entries with any stem marker
    size_t stems = 0;        // entries with a STEMS child
    size_t flags = 0;        // entries whose INFO FLAGS has the stem bit
    size_t rating = 0;       // entries whose INFO RATING is "STEM"
    // Tracks per volume ("/Volumes/{volume}/…"); a track on none, or without a path, under "".
    std::map<std::string, size_t, std::less<>> volumes;

    bool operator==(const CollectionStats&) const = default;
};

// The statistics of the collection in `source`. Throws XmlError as one parser would, or Cancelled.
CollectionStats collection_stats(const xml::Source& source, const WorkControl& control = {});

}  // namespace quarnelle
