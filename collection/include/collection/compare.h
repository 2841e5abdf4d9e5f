#pragma once
// What putting one collection in the place of another would roll back: the two read side by
// side, entry by entry, with the stem markers left out, so that a collection that only lost its
// markers (a swap's work) reads as the same as the backup it was made from.

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "collection/reading.h"
#include "xml/reader.h"

namespace quarnelle {

struct CollectionDifference {
    size_t added = 0;    // tracks the newer collection holds and the older one does not
    size_t changed = 0;  // tracks both hold whose entries differ beyond their stem markers
    size_t removed = 0;  // tracks the older collection holds and the newer one does not
    // Anything outside the collection entries differs: playlists, the root's attributes, …
    bool elsewhere = false;
    bool none() const { return added == 0 && changed == 0 && removed == 0 && !elsewhere; }
    bool operator==(const CollectionDifference&) const = default;
};

// One collection as the comparison reads it, a reading of collection/reading.h: each track's
// entries by the digests of their own events, in document order. Tracks are told apart by the
// track path of their main location ("p" and the path), entries without one by their whole
// content ("c" and the digest). The entries before the first COLLECTION count as tracks too.
struct CollectionContents {
    static constexpr CollectionWalk::Options kWalk{.titles = false, .contents = true};

    void add(const EntrySummary& entry);
    void merge(CollectionContents&& later);
    void collection_starts() {}  // keeps them: a roll-back changes them too

    std::map<std::string, std::vector<uint64_t>> tracks;
    bool operator==(const CollectionContents&) const = default;
};

// What putting the collection read as `newer` (its EntriesRead in `newer_read`) in the place of
// `older` would roll back.
CollectionDifference difference(const CollectionContents& newer, const EntriesRead& newer_read,
                                const CollectionContents& older, const EntriesRead& older_read);

// Compares `newer` with `older`. Tracks are told apart by the track path of their main location
// (entries without one by their whole content); an entry's stem markers (a STEMS child, the stem
// bit of INFO's FLAGS, a RATING "STEM") and whitespace between elements do not count. Throws
// XmlError when either cannot be read or is not well-formed.
CollectionDifference compare_collections(const xml::Source& newer, const xml::Source& older,
                                         const WorkControl& control = {});

}  // namespace quarnelle
