/*
 * Hands out bytes by moving `used_` forward through the current block, while `blocks_` owns the
 * memory. `store` copies through `allocate`; `adopt` and `reserve_block` change which blocks there
 * are, never where bytes already handed out lie.
 */
#include "collection/arena.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/files.h"

namespace quarnelle::detail {

using platform::advise_huge_pages;

std::string_view Arena::store(std::string_view s) {
    if (s.empty()) return {};
    char* dst = allocate(s.size());
    std::memcpy(dst, s.data(), s.size());
    return {dst, s.size()};
}

char* Arena::allocate(size_t size) {
    // Leaves `current_` and `used_` alone, so the open block goes on filling. At the starting
    // chunk size of 16 KiB, a string of 20 KiB takes this path.
    if (size > kChunk / 4 || size > chunk_size_) {
        // Large values get a block of their own, so chunks are not wasted.
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
        return blocks_.back().get();
    }
    // The rest of a full block stays unused; the next one doubles, from 16 to 32 KiB and so on up
    // to 8 MiB.
    if (current_ == nullptr || used_ + size > chunk_size_) {
        // Blocks grow from small to large, so small documents stay small.
        if (current_ != nullptr) chunk_size_ = std::clamp(chunk_size_ * 2, size, kChunk);
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(chunk_size_));
        current_ = blocks_.back().get();
        advise_huge_pages(current_, chunk_size_);
        used_ = 0;
    }
    char* dst = current_ + used_;
    used_ += size;
    return dst;
}

void Arena::adopt(Arena&& other) {
    for (auto& block : other.blocks_) blocks_.push_back(std::move(block));
    other.blocks_.clear();
    // Makes the other arena open a new block on its next use instead of writing into one it gave
    // away.
    other.current_ = nullptr;
}

void Arena::reserve_block(size_t bytes) {
    blocks_.push_back(std::make_unique_for_overwrite<char[]>(bytes));
    current_ = blocks_.back().get();
    advise_huge_pages(current_, bytes);
    chunk_size_ = bytes;
    used_ = 0;
}

}  // namespace quarnelle::detail
