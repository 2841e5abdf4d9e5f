#include <expat.h>

#include <algorithm>
#include <array>
#include <string>

#include "scan.h"
#include "xml/error.h"
#include "xml/form.h"

namespace quarnelle::xml {
namespace {

// The entity of each byte that a text or an attribute value writes escaped, else none.
struct EscapeTable {
    std::array<std::string_view, 256> entity{};
    std::array<bool, 256> special{};
    std::array<bool, 256> stop{};  // special, or a control character: ends a plain run
    char quote = '&';              // '"' where it is escaped (a repeated '&' stands for none)
    void set(char c, std::string_view e) {
        entity[static_cast<unsigned char>(c)] = e;
        special[static_cast<unsigned char>(c)] = true;
        stop[static_cast<unsigned char>(c)] = true;
    }
};

EscapeTable make_table(bool attribute) {
    EscapeTable t;
    for (int c = 0; c < 0x20; ++c) t.stop[static_cast<size_t>(c)] = true;
    t.set('&', "&amp;");
    t.set('<', "&lt;");
    t.set('>', "&gt;");
    // A carriage return can only come from "&#13;"; written raw, a reader would turn it into a
    // line feed, so it is written as the reference again.
    t.set('\r', "&#13;");
    if (attribute) {
        t.quote = '"';
        t.set('"', "&quot;");
        t.set('\n', "&#10;");
        t.set('\t', "&#09;");
    }
    return t;
}

const EscapeTable kText = make_table(false);
const EscapeTable kAttribute = make_table(true);

// The longest entity; room for a piece is made for every byte of it escaped.
constexpr size_t kWorst = 6;
constexpr size_t kPiece = 16 << 10;
// Below this many bytes a run is copied byte by byte as it is looked at.
constexpr ptrdiff_t kShortRun = 16;

// Writes `piece` to `o` with the bytes that `table` marks replaced by their entities; `o` has
// room for kWorst bytes of each. Returns the end of what it wrote.
char* escape_into(char* o, std::string_view piece, const EscapeTable& table) {
    const char* p = piece.data();
    const char* const end = p + piece.size();
    if (piece.size() >= 4 && piece.size() <= 16 &&
        !detail::short_run_stops<detail::Stops::controls>(p, piece.size(), '&', '<', '>', table.quote)) {
        // A short value with nothing to escape, as most are: copied whole.
        copy_bytes(o, p, piece.size());
        return o + piece.size();
    }
    while (p < end) {
        if (end - p < kShortRun) {
            // Most values are short: looking at each byte once beats setting up a scan.
            if (!table.stop[static_cast<unsigned char>(*p)]) {
                *o++ = *p++;
                continue;
            }
        } else {
            const char* run = p;
            p = detail::find_stop<detail::Stops::controls>(p, end, '&', '<', '>', table.quote);
            copy_bytes(o, run, static_cast<size_t>(p - run));
            o += p - run;
            if (p == end) break;
        }
        if (!table.special[static_cast<unsigned char>(*p)]) {
            *o++ = *p++;  // a control character that is written as it is
            continue;
        }
        const std::string_view e = table.entity[static_cast<unsigned char>(*p++)];
        copy_bytes(o, e.data(), e.size());
        o += e.size();
    }
    return o;
}

// Appends `s` with the bytes that `table` marks replaced by their entities.
void append_escaped(ByteBuffer& out, std::string_view s, const EscapeTable& table) {
    while (!s.empty()) {
        const std::string_view piece = s.substr(0, kPiece);
        s.remove_prefix(piece.size());
        char* const begin = out.room(piece.size() * kWorst);
        out.commit(static_cast<size_t>(escape_into(begin, piece, table) - begin));
    }
}

// Values up to this long are looked at whole before they are written.
constexpr size_t kShortValue = 16;

// True when a value of at most kShortValue bytes holds a byte that `table` stops at.
bool needs_escape(std::string_view value, const EscapeTable& table) {
    if (value.size() >= 4) {
        return detail::short_run_stops<detail::Stops::controls>(value.data(), value.size(), '&', '<', '>', table.quote);
    }
    for (const char c : value) {
        if (table.stop[static_cast<unsigned char>(c)]) return true;
    }
    return false;
}

// ' name="value"', the value escaped.
void append_attribute(ByteBuffer& out, std::string_view name, std::string_view value) {
    // Room for the whole attribute is made once, unless the value is a long one.
    const bool whole = value.size() <= kPiece;
    char* const begin = out.room(name.size() + 4 + (whole ? value.size() * kWorst : 0));
    char* o = begin;
    *o++ = ' ';
    copy_bytes(o, name.data(), name.size());
    o += name.size();
    *o++ = '=';
    *o++ = '"';
    if (!whole) {
        out.commit(static_cast<size_t>(o - begin));
        append_escaped(out, value, kAttribute);
        out.push_back('"');
        return;
    }
    o = escape_into(o, value, kAttribute);
    *o++ = '"';
    out.commit(static_cast<size_t>(o - begin));
}

// True when a UTF-8 document may have `name` as an element's (or an attribute's) name: expat,
// which reads the written form again, is the judge.
bool utf8_allows_name(std::string_view name, bool attribute) {
    const std::string document = attribute ? "<a " + std::string(name) + "=\"\"/>" : "<" + std::string(name) + "/>";
    XML_Parser parser = XML_ParserCreate("UTF-8");
    if (parser == nullptr) throw XmlError(XmlError::Kind::out_of_memory, "out of memory");
    const bool ok = XML_Parse(parser, document.data(), static_cast<int>(document.size()), XML_TRUE) == XML_STATUS_OK;
    XML_ParserFree(parser);
    return ok;
}

}  // namespace

void FormWriter::check_unusual_name(std::string_view name, bool attribute) {
    if (std::find(checked_names_.begin(), checked_names_.end(), name) != checked_names_.end()) return;
    if (!utf8_allows_name(name, attribute)) {
        throw XmlError(XmlError::Kind::unwritable_name,
                       "the name \"" + std::string(name) +
                           "\" holds a character that the document's own encoding allows in a name but UTF-8, the "
                           "encoding of the fixed file, does not; save it with \"keep format\" (--keep-format)");
    }
    checked_names_.emplace_back(name);
}

void FormWriter::attribute(std::string_view name, std::string_view value) {
    if (check_names_) check_name(name, true);
    if (value.size() <= kShortValue && !needs_escape(value, kAttribute)) {
        // Most values: short, with nothing to escape, written without a look at each byte.
        char* o = out_.room(name.size() + value.size() + 4);
        *o++ = ' ';
        copy_bytes(o, name.data(), name.size());
        o += name.size();
        *o++ = '=';
        *o++ = '"';
        copy_bytes(o, value.data(), value.size());
        o[value.size()] = '"';
        out_.commit(name.size() + value.size() + 4);
        return;
    }
    append_attribute(out_, name, value);
}

void FormWriter::text(std::string_view data) {
    if (data.empty()) return;
    close_start();
    append_escaped(out_, data, kText);
}

}  // namespace quarnelle::xml
