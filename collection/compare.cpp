/*
 * Compares two collections by the entries they hold. Each reading gathers content digests into
 * lists keyed by track, and a single walk over both key-ordered maps then counts what was added,
 * removed or changed. Order within a list matters, because entries sharing a key are paired by
 * position.
 */
#include "collection/compare.h"

#include <algorithm>
#include <iterator>

namespace quarnelle {

void CollectionContents::add(const EntrySummary& entry) {
    // The prefix keeps a path from colliding with a digest's digits. An entry without a path is
    // keyed by its own contents, so altering it counts as one removed and one added, not as
    // changed.
    const std::string key = entry.path ? "p" + *entry.path : "c" + std::to_string(entry.contents);
    tracks[key].push_back(entry.contents);
}

void CollectionContents::merge(CollectionContents&& later) {
    // The tracks this reading has not met move over whole; the others' entries follow its own.
    tracks.merge(later.tracks);
    // After the map merge, `later` keeps just the keys present on both sides, so nothing is
    // appended twice.
    for (auto& [key, digests] : later.tracks) {
        std::vector<uint64_t>& mine = tracks[key];
        mine.insert(mine.end(), digests.begin(), digests.end());
    }
}

CollectionDifference difference(const CollectionContents& newer, const EntriesRead& newer_read,
                                const CollectionContents& older, const EntriesRead& older_read) {
    CollectionDifference difference;
    auto a = newer.tracks.begin();
    auto b = older.tracks.begin();
    while (a != newer.tracks.end() || b != older.tracks.end()) {
        if (b == older.tracks.end() || (a != newer.tracks.end() && a->first < b->first)) {
            difference.added += a++->second.size();
        } else if (a == newer.tracks.end() || b->first < a->first) {
            difference.removed += b++->second.size();
        } else {
            // Entries of one track path pair up in order; the ones left over were added or removed.
            const std::vector<uint64_t>& x = a++->second;
            const std::vector<uint64_t>& y = b++->second;
            const size_t common = std::min(x.size(), y.size());
            // Digests {1, 2, 3} against an older {1, 5} give one changed here, then one added and
            // none removed.
            for (size_t i = 0; i < common; ++i) difference.changed += x[i] != y[i] ? 1 : 0;
            difference.added += x.size() - common;
            difference.removed += y.size() - common;
        }
    }
    difference.elsewhere = newer_read.rest != older_read.rest;
    return difference;
}

CollectionDifference compare_collections(const xml::Source& newer, const xml::Source& older,
                                         const WorkControl& control) {
    EntriesRead newer_read;
    EntriesRead older_read;
    // Both reads must finish before the comparison, since they fill the `EntriesRead` values it
    // uses.
    const CollectionContents now = read_entries(newer, CollectionContents{}, control, {.read = &newer_read});
    const CollectionContents before = read_entries(older, CollectionContents{}, control, {.read = &older_read});
    return difference(now, newer_read, before, older_read);
}

}  // namespace quarnelle
