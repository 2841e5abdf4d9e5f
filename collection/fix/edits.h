#pragma once
// The changes a fix makes: where each marker of an entry stands in the output, in the content and
// in the collection's own bytes, and what takes its place.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace quarnelle::detail {

struct Span {
    uint64_t begin = 0;
    uint64_t end = 0;
};

// One marker of an entry as it goes if the entry changes: its place in the written form, in the
// content and in the source's own bytes, and what takes its place (a FLAGS value) or nothing.
struct MarkerEdit {
    enum class Kind { stems, flags, rating };
    Kind kind = Kind::stems;
    Span out;
    Span content;
    Span raw;
    std::string replacement;       // in UTF-8
    std::string raw_replacement;   // in the source's encoding
    long long entries_inside = 0;  // collection entries inside a STEMS element, which go with it
};

// A change of the source's own bytes.
struct RawEdit {
    Span raw;
    std::string replacement;
};

// An entry changed in the output that keeps the source's bytes: its new bytes, and the digest
// of the content they must read as.
struct ChangedEntry {
    std::string bytes;
    uint64_t content_digest = 0;
};

// Replaces the spans of `edits` in `buffer`, whose first byte stands at `base`.
template <typename Buffer, typename Edit, typename SpanOf, typename ReplacementOf>
void apply_edits(Buffer& buffer, uint64_t base, std::vector<Edit> edits, SpanOf span_of, ReplacementOf replacement_of) {
    std::sort(edits.begin(), edits.end(),
              [&](const Edit& a, const Edit& b) { return span_of(a).begin > span_of(b).begin; });
    for (const Edit& e : edits) {
        const Span s = span_of(e);
        buffer.replace(static_cast<size_t>(s.begin - base), static_cast<size_t>(s.end - s.begin), replacement_of(e));
    }
}

}  // namespace quarnelle::detail
