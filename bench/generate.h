#pragma once
// A seeded generator of Traktor-like collections and playlist exports for the benchmark.

#include <cstdint>
#include <string>

namespace quarnelle::bench {

struct GeneratedFiles {
    std::string collection;  // path of the collection file
    std::string playlist;    // path of the playlist export naming the targets
};

// Writes a collection of `entries` entries shaped like Traktor's own (no indentation,
// "<X></X>" for empty elements, about 1–2 KB each, some carrying STEMS, stem FLAGS or a STEM
// rating) and a playlist export "stems to remove" whose keys name `targets` of them.
GeneratedFiles generate(const std::string& folder, int entries, int targets, uint64_t seed);

}  // namespace quarnelle::bench
