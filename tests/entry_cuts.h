#pragma once
// Where a collection text may be cut into parts for a test: at each "<ENTRY" in it.

#include <cstdint>
#include <string_view>
#include <vector>

namespace quarnelle::testing {

// The offsets of every "<ENTRY" in `xml` from `from` on, ascending.
inline std::vector<uint64_t> entry_cuts(std::string_view xml, size_t from = 0) {
    std::vector<uint64_t> cuts;
    for (size_t at = xml.find("<ENTRY", from); at != std::string_view::npos; at = xml.find("<ENTRY", at + 1)) {
        cuts.push_back(at);
    }
    return cuts;
}

}  // namespace quarnelle::testing
