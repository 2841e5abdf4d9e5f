/*
 * A hash set with open addressing: keys_ holds the strings in insertion order, while slots_ holds
 * each key's index plus one, 0 meaning free, and the upper half of its hash, which spares most
 * string comparisons. The table size stays a power of two, as the masks need.
 */
#include "collection/key_set.h"

#include <algorithm>
#include <functional>

namespace quarnelle {

uint64_t KeySet::hash(std::string_view key) { return std::hash<std::string_view>{}(key); }

uint32_t KeySet::index_of(std::string_view key, uint64_t h) const {
    if (slots_.empty()) return kNone;
    const size_t mask = slots_.size() - 1;
    const auto tag = static_cast<uint32_t>(h >> 32);
    for (size_t i = static_cast<size_t>(h) & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.index_plus_one == 0) return kNone;
        if (slot.tag == tag && keys_[slot.index_plus_one - 1] == key) return slot.index_plus_one - 1;
    }
}

void KeySet::place(uint32_t index, uint64_t h) {
    const size_t mask = slots_.size() - 1;
    size_t i = static_cast<size_t>(h) & mask;
    while (slots_[i].index_plus_one != 0) i = (i + 1) & mask;
    slots_[i] = {static_cast<uint32_t>(h >> 32), index + 1};
}

void KeySet::grow() {
    slots_.assign(std::max<size_t>(16, slots_.size() * 2), Slot{});
    for (uint32_t i = 0; i < keys_.size(); ++i) place(i, hash(keys_[i]));
}

bool KeySet::insert(std::string key) {
    const uint64_t h = hash(key);
    if (index_of(key, h) != kNone) return false;
    // Keeps half the slots free, so probing ends: with 16 slots the ninth key gives 18 > 16.
    // Growing before push_back keeps the new key from being placed twice.
    if ((keys_.size() + 1) * 2 > slots_.size()) grow();
    keys_.push_back(std::move(key));
    place(static_cast<uint32_t>(keys_.size() - 1), h);
    return true;
}

void KeySet::clear() {
    keys_.clear();
    slots_.clear();
}

}  // namespace quarnelle
