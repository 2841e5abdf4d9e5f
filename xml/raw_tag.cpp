/*
 * Locates the attributes of a start tag in its undecoded bytes, as byte offsets into the tag. The
 * tag first becomes a list of units, one a byte or one a UTF-16 code unit, each with its offset,
 * so one scanner serves every encoding. encode_ascii goes the other way and turns ASCII into bytes
 * of the same encoding.
 */
#include "xml/reader.h"

namespace quarnelle::xml {

RawEncoding raw_encoding_of(std::string_view head) {
    if (head.size() < 2) return RawEncoding::bytes;
    const auto b0 = static_cast<unsigned char>(head[0]);
    const auto b1 = static_cast<unsigned char>(head[1]);
    // Either a byte order mark, or a "<" whose zero half tells the byte order: 3C 00 is
    // little-endian, 00 3C big-endian.
    if ((b0 == 0xFF && b1 == 0xFE) || (b0 == '<' && b1 == 0)) return RawEncoding::utf16le;
    if ((b0 == 0xFE && b1 == 0xFF) || (b0 == 0 && b1 == '<')) return RawEncoding::utf16be;
    return RawEncoding::bytes;
}

namespace {

// The tag as characters with the offset of each: ASCII as itself, anything else as '?'.
struct Unit {
    char c;
    uint64_t offset;
};

std::vector<Unit> units_of(std::string_view tag, RawEncoding encoding) {
    std::vector<Unit> units;
    const size_t width = encoding == RawEncoding::bytes ? 1 : 2;
    // An odd last byte in UTF-16 makes no unit.
    for (size_t i = 0; i + width <= tag.size(); i += width) {
        unsigned int code = static_cast<unsigned char>(tag[i]);
        if (encoding == RawEncoding::utf16le)
            code |= static_cast<unsigned int>(static_cast<unsigned char>(tag[i + 1])) << 8;
        if (encoding == RawEncoding::utf16be) code = (code << 8) | static_cast<unsigned char>(tag[i + 1]);
        units.push_back({code < 0x80 ? static_cast<char>(code) : '?', i});
    }
    // The closing NUL lets the scans run without bounds checks; its offset is the tag's size.
    units.push_back({'\0', tag.size()});
    return units;
}

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

uint64_t raw_attributes_end(std::string_view tag, RawEncoding encoding) {
    const std::vector<RawAttribute> attributes = raw_attributes(tag, encoding);
    // `<a b="c" >` gives 8, past the closing quote; `<a/>` gives 2, past the name.
    if (!attributes.empty()) return attributes.back().end;
    const std::vector<Unit> u = units_of(tag, encoding);
    size_t i = 1;  // past "<"
    while (u[i].c != '\0' && !is_space(u[i].c) && u[i].c != '>' && u[i].c != '/') ++i;
    return u[i].offset;
}

// Stops at the first malformed attribute and keeps those before it. `tag` must hold at least its
// "<", as the scan starts at unit 1.
std::vector<RawAttribute> raw_attributes(std::string_view tag, RawEncoding encoding) {
    std::vector<RawAttribute> attributes;
    const std::vector<Unit> u = units_of(tag, encoding);
    size_t i = 1;  // past "<"
    while (u[i].c != '\0' && !is_space(u[i].c) && u[i].c != '>' && u[i].c != '/') ++i;
    for (;;) {
        const size_t space = i;
        while (is_space(u[i].c)) ++i;
        // Without white space before it an attribute is not read: `<a b="1"c="2">` yields only b.
        if (u[i].c == '\0' || u[i].c == '>' || u[i].c == '/' || i == space) break;
        RawAttribute a;
        a.space_begin = u[space].offset;
        while (u[i].c != '\0' && u[i].c != '=' && !is_space(u[i].c)) a.name += u[i++].c;
        while (is_space(u[i].c)) ++i;
        if (u[i].c != '=') break;
        ++i;
        while (is_space(u[i].c)) ++i;
        const char quote = u[i].c;
        if (quote != '"' && quote != '\'') break;
        // In `<a b="c">` the value runs from 6 to 7 and `end` is 8; in UTF-16 each doubles.
        a.value_begin = u[++i].offset;
        while (u[i].c != '\0' && u[i].c != quote) ++i;
        if (u[i].c == '\0') break;
        a.value_end = u[i].offset;
        a.end = u[++i].offset;
        attributes.push_back(std::move(a));
    }
    return attributes;
}

std::string encode_ascii(std::string_view ascii, RawEncoding encoding) {
    if (encoding == RawEncoding::bytes) return std::string(ascii);
    std::string out;
    for (char c : ascii) {
        if (encoding == RawEncoding::utf16le) {
            out += c;
            out += '\0';
        } else {
            out += '\0';
            out += c;
        }
    }
    return out;
}

}  // namespace quarnelle::xml
