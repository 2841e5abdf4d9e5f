#pragma once
// Where the strings of a document live: large blocks that never move, so a string_view into
// them stays valid for the document's lifetime.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace quarnelle::detail {

class Arena {
public:
    // A copy of `s` that stays where it is; an empty view for an empty `s`.
    std::string_view store(std::string_view s);

    // Room for `size` bytes (more than 0) that stays where it is.
    char* allocate(size_t size);

    // Takes over the blocks of another arena; the strings in them stay where they are.
    void adopt(Arena&& other);

    // Starts with one block of `bytes`, for a document whose size is known.
    void reserve_block(size_t bytes);

private:
    static constexpr size_t kChunk = size_t{8} << 20;
    std::vector<std::unique_ptr<char[]>> blocks_;
    size_t chunk_size_ = size_t{16} << 10;
    char* current_ = nullptr;
    size_t used_ = 0;
};

}  // namespace quarnelle::detail
