/*
 * Collects content in a pending buffer and, on absorb(), either hashes it with 64-bit XXH3 or,
 * while comparing, checks it against an expected text without hashing it.
 */
#include <algorithm>

#include "xml/form.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

namespace quarnelle::xml {

struct ContentDigest::State {
    XXH3_state_t xxh;
};

ContentDigest::ContentDigest() : state_(std::make_unique<State>()) { XXH3_64bits_reset(&state_->xxh); }
ContentDigest::~ContentDigest() = default;
ContentDigest::ContentDigest(ContentDigest&&) noexcept = default;
ContentDigest& ContentDigest::operator=(ContentDigest&&) noexcept = default;

void ContentDigest::absorb() {
    if (comparing_) {
        // substr() throws for a start past the end, so min() holds it there: content longer than
        // the expected text then meets an empty slice and differs.
        differs_ = differs_ || meant_.substr(std::min(compared_, meant_.size()), pending_.size()) != pending_.view();
        compared_ += pending_.size();
    } else if (!pending_.empty()) {
        XXH3_64bits_update(&state_->xxh, pending_.data(), pending_.size());
    }
    pending_.clear();
}

void ContentDigest::absorb(std::string_view content) {
    XXH3_64bits_update(&state_->xxh, content.data(), content.size());
}

uint64_t ContentDigest::value() {
    absorb();
    return XXH3_64bits_digest(&state_->xxh);
}

uint64_t ContentDigest::of(std::string_view content) { return XXH3_64bits(content.data(), content.size()); }

}  // namespace quarnelle::xml
