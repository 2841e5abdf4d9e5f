/*
 * Tallies a collection in one pass: its tracks, the kinds of stem markers they carry, and the
 * tracks on each volume. read_entries feeds add, and merge sums partial tallies; as these are
 * plain sums, the order of merging does not change the totals.
 */
#include "collection/stats.h"

#include <string_view>

namespace quarnelle {
namespace {

// The volume of a track path, "" for one on none.
std::string_view volume_of(std::string_view track_path) {
    // "/Volumes/USB/a.mp3" gives "USB", and so does "/Volumes/USB", since without a further slash
    // the whole rest is taken. "/Users/a.mp3" gives "".
    constexpr std::string_view kVolumes = "/Volumes/";
    if (!track_path.starts_with(kVolumes)) return {};
    track_path.remove_prefix(kVolumes.size());
    return track_path.substr(0, track_path.find('/'));
}

}  // namespace

void CollectionStats::add(const EntrySummary& entry) {
    ++tracks;
    // Counts a track once, however many kinds of marker it has, so the three counts below can add
    // up to more than this one.
    stem_tracks += entry.markers.any() ? 1 : 0;
    stems += entry.markers.stems ? 1 : 0;
    flags += entry.markers.flags ? 1 : 0;
    rating += entry.markers.rating ? 1 : 0;
    // An entry without a path is counted under "", together with the tracks on no volume.
    const std::string_view volume = entry.path ? volume_of(*entry.path) : std::string_view();
    auto it = volumes.find(volume);
    if (it == volumes.end()) it = volumes.emplace(std::string(volume), 0).first;
    ++it->second;
}

void CollectionStats::merge(CollectionStats&& later) {
    tracks += later.tracks;
    stem_tracks += later.stem_tracks;
    stems += later.stems;
    flags += later.flags;
    rating += later.rating;
    for (const auto& [volume, count] : later.volumes) volumes[volume] += count;
}

CollectionStats collection_stats(const xml::Source& source, const WorkControl& control) {
    return read_entries(source, CollectionStats{}, control);
}

}  // namespace quarnelle
