#pragma once
// The lookup keys of the tracks asked for, as a set that every collection entry is looked up in.
// Nearly every lookup misses: the keys' hashes stand together in one flat table, so a key that
// is not in the set costs its hash and one or two reads of memory close together, and the keys'
// own bytes are compared only when a hash matches.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quarnelle {

class KeySet {
public:
    // Adds `key`; false when it was there already.
    bool insert(std::string key);
    bool contains(std::string_view key) const { return index_of(key, hash(key)) != kNone; }
    void clear();
    size_t size() const { return keys_.size(); }
    bool empty() const { return keys_.empty(); }
    // The keys in the order they were added.
    std::vector<std::string>::const_iterator begin() const { return keys_.begin(); }
    std::vector<std::string>::const_iterator end() const { return keys_.end(); }

private:
    static constexpr uint32_t kNone = UINT32_MAX;
    // A key's place: the upper half of its hash, beside the key's index plus one (0: empty).
    struct Slot {
        uint32_t tag = 0;
        uint32_t index_plus_one = 0;
    };

    static uint64_t hash(std::string_view key);
    uint32_t index_of(std::string_view key, uint64_t hash) const;
    void place(uint32_t index, uint64_t hash);
    void grow();

    std::vector<std::string> keys_;
    std::vector<Slot> slots_;  // a power of two of them, at most half in use
};

}  // namespace quarnelle
