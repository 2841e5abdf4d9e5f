#pragma once
// Counting the collection entries of a file without building a tree: how a written collection is
// checked before it replaces anything.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quarnelle {

// The number of collection entries of the file (the rule of nml.h), read in parts on the
// machine's cores. Throws XmlError when the file cannot be read or is not well-formed.
size_t count_collection_entries(const std::string& path);

namespace detail {
// The same for a text, cut at the given offsets wherever a cut allows it; for tests.
size_t count_collection_entries_in_text(std::string_view xml, const std::vector<uint64_t>& cuts = {});
}  // namespace detail

}  // namespace quarnelle
