#pragma once
// Where the attributes of a start tag stand in the bytes of the source, in the source's own
// encoding, for edits that change a file's bytes only where they must.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quarnelle::xml {

// How characters are laid out in a source's bytes: one byte for the ASCII characters (UTF-8,
// ISO-8859-1, US-ASCII), or two (UTF-16 in either byte order).
enum class RawEncoding { bytes, utf16le, utf16be };

// The layout of a document that begins with `head` (its first bytes).
RawEncoding raw_encoding_of(std::string_view head);

struct RawAttribute {
    std::string name;          // the attribute's name, for ASCII names; other characters as '?'
    uint64_t space_begin = 0;  // the whitespace before the name, which goes with the attribute
    uint64_t value_begin = 0;  // the value between its quotes
    uint64_t value_end = 0;
    uint64_t end = 0;  // one past the closing quote
};

// The attributes of the start tag `tag` (from its "<" to its ">"), byte offsets counted from
// the tag's start, in the order of the tag.
std::vector<RawAttribute> raw_attributes(std::string_view tag, RawEncoding encoding);

// Where an attribute can be added to the start tag `tag`: right after its last attribute, or
// after its name when it has none (before the whitespace, "/" or ">" that end it).
uint64_t raw_attributes_end(std::string_view tag, RawEncoding encoding);

// ASCII text in the layout of `encoding`.
std::string encode_ascii(std::string_view ascii, RawEncoding encoding);

}  // namespace quarnelle::xml
