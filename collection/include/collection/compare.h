#pragma once
// What putting one collection in the place of another would roll back: the two read side by
// side, entry by entry, with the stem markers left out, so that a collection that only lost its
// markers (a swap's work) reads as the same as the backup it was made from.

#include <cstddef>
#include <string>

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

// Compares `newer` with `older`. Tracks are told apart by the track path of their main location
// (entries without one by their whole content); an entry's stem markers (a STEMS child, the stem
// bit of INFO's FLAGS, a RATING "STEM") and whitespace between elements do not count. Throws
// XmlError when either cannot be read or is not well-formed.
CollectionDifference compare_collections(const xml::Source& newer, const xml::Source& older,
                                         const WorkControl& control = {});

}  // namespace quarnelle
