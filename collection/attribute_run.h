#pragma once
// How the attributes of one element lie together in the arena, one after the other: the
// interned name (4 bytes), the value's length (LEB128) and the value's bytes. No record and no
// allocation per attribute, and a part read elsewhere is taken over without copying.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace quarnelle::detail::attribute_run {

inline constexpr size_t kNameBytes = sizeof(uint32_t);

// The bytes that the length of a value of `length` bytes takes.
inline size_t length_bytes(size_t length) {
    size_t n = 1;
    while (length >= 0x80) {
        length >>= 7;
        ++n;
    }
    return n;
}

// The bytes one attribute takes.
inline size_t entry_bytes(size_t value_length) { return kNameBytes + length_bytes(value_length) + value_length; }

// Writes one attribute at `out`; returns where the next one goes.
inline char* put(char* out, uint32_t name, std::string_view value) {
    std::memcpy(out, &name, kNameBytes);
    out += kNameBytes;
    size_t length = value.size();
    while (length >= 0x80) {
        *out++ = static_cast<char>((length & 0x7F) | 0x80);
        length >>= 7;
    }
    *out++ = static_cast<char>(length);
    if (!value.empty()) std::memcpy(out, value.data(), value.size());
    return out + value.size();
}

struct Entry {
    char* name_at;  // where the name is stored, for renumbering names in place
    uint32_t name;
    std::string_view value;
    const char* end;
};

inline Entry read(const char* at) {
    Entry e;
    e.name_at = const_cast<char*>(at);
    std::memcpy(&e.name, at, kNameBytes);
    at += kNameBytes;
    size_t length = 0;
    for (int shift = 0;; shift += 7) {
        unsigned char byte = static_cast<unsigned char>(*at++);
        length |= static_cast<size_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) break;
    }
    e.value = {at, length};
    e.end = at + length;
    return e;
}

// Calls f(entry) for each attribute of the run of `bytes` at `begin`; stops at the first for
// which f returns true and returns where it is stored, else null.
template <typename F>
const char* find_if(const char* begin, uint32_t bytes, F f) {
    for (const char *at = begin, *end = begin + bytes; at < end;) {
        Entry e = read(at);
        if (f(e)) return at;
        at = e.end;
    }
    return nullptr;
}

}  // namespace quarnelle::detail::attribute_run
