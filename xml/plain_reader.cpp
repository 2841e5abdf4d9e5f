#include "plain_reader.h"

#include <array>
#include <cstring>

#include "scan.h"

namespace quarnelle::xml::detail {
namespace {

// XML's white space: one comparison and one bit test rather than four comparisons.
constexpr uint64_t kSpaces = uint64_t{1} << ' ' | uint64_t{1} << '\t' | uint64_t{1} << '\n' | uint64_t{1} << '\r';
bool is_space(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= ' ' && ((kSpaces >> u) & 1) != 0;
}

// What a byte is to a plain name: 2 a first character, 1 a later one, 0 neither.
constexpr std::array<unsigned char, 256> name_classes() {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_') t[c] = 2;
        if ((c >= '0' && c <= '9') || c == '-' || c == '.') t[c] = 1;
    }
    return t;
}
// is_name_start asks for class 2 only. Later characters are passed over by skip_plain_name, so the
// set that function accepts must stay equal to classes 1 and 2 together.
constexpr std::array<unsigned char, 256> kName = name_classes();
// The cast matters where char is signed: a byte from 0x80 up would otherwise be a negative index.
bool is_name_start(char c) { return kName[static_cast<unsigned char>(c)] == 2; }

// What a byte of character data or of an attribute value asks for.
enum Class : unsigned char { plain, special };

// Special in text: "&", "<", "]" (of "]]>"), CR, the control characters, and every byte of a
// multi-byte character, which is checked on its own.
constexpr std::array<unsigned char, 256> text_classes() {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) {
        t[c] = (c < 0x20 && c != '\t' && c != '\n') || c == '&' || c == '<' || c == ']' || c >= 0x80 ? special : plain;
    }
    return t;
}
constexpr std::array<unsigned char, 256> kText = text_classes();

// Does not check c; reference() does so before it calls. For example 0x20AC takes the three-byte
// branch: 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C give E2 82 AC.
void append_utf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// XML 1.0's Char production.
bool is_xml_char(uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Small and called for every tag and attribute: worth more inlined than the compiler judges it.
#if defined(_MSC_VER)
#define QUARNELLE_ALWAYS_INLINE __forceinline
#else
#define QUARNELLE_ALWAYS_INLINE inline __attribute__((always_inline))
#endif

// The plain name at `text[p]`; p goes past it.
QUARNELLE_ALWAYS_INLINE std::string_view plain_name(std::string_view text, size_t& p) {
    const char* const data = text.data();
    const size_t size = text.size();
    const size_t start = p;
    if (p >= size || !is_name_start(data[p])) throw NotPlain{};
    p = static_cast<size_t>(skip_plain_name(data + p + 1, data + size) - data);
    // A colon (a namespace) or a character beyond ASCII ends a plain name where no name ends.
    if (p < size && (data[p] == ':' || static_cast<unsigned char>(data[p]) >= 0x80)) throw NotPlain{};
    return {data + start, p - start};
}

}  // namespace

// open_ holds views of the strings in `open`, not copies, so they must outlive this reader. At
// least one name is needed for a tag to be read, since start_tag() and end_tag() both give up when
// nothing is open.
PlainReader::PlainReader(std::string_view text, uint64_t base, const std::vector<std::string>& open)
    : text_(text), base_(base) {
    for (const std::string& name : open) open_.push_back(name);
}

bool PlainReader::open_names_are(const std::vector<std::string>& names) const {
    if (names.size() != open_.size()) return false;
    for (size_t i = 0; i < names.size(); ++i) {
        if (open_[i] != names[i]) return false;
    }
    return true;
}

// NotPlain can come after earlier events have reached the handler and earlier attribute values
// have been rewritten in text_; nothing is rolled back here.
void PlainReader::read(Handler& handler, uint64_t stop_offset, bool to_end) {
    handler_ = &handler;
    // Offsets from outside count from the start of the source, while p and stop count within
    // text_: with base_ 100, a stop_offset of 140 is index 40.
    const size_t stop = to_end ? text_.size() : static_cast<size_t>(stop_offset - base_);
    if (stop > text_.size()) throw NotPlain{};
    size_t p = 0;
    while (p < stop) {
        if (text_[p] == '<') {
            if (p + 1 >= text_.size()) throw NotPlain{};
            const char next = text_[p + 1];
            if (next == '!' || next == '?') throw NotPlain{};
            if (next == '/') {
                end_tag(p);
            } else {
                start_tag(p);
            }
            // A tag is read to its own end without regard to stop, so one that runs across stop
            // shows up only here.
            if (p > stop) throw NotPlain{};
        } else if (open_.empty()) {
            // After the root only white space may follow, which no reader reports.
            while (p < stop && is_space(text_[p])) ++p;
            if (p < stop) throw NotPlain{};
        } else {
            text(p, stop);
        }
    }
    // When reading to a stop offset, elements may still be open; depth() and open_names_are() tell
    // which.
    if (to_end && !open_.empty()) throw NotPlain{};
}

void PlainReader::start_tag(size_t& p) {
    if (open_.empty()) throw NotPlain{};  // a second root
    event_begin_ = p;
    size_t q = p + 1;
    const std::string_view element = plain_name(text_, q);
    size_t texts = 0;    // of pairs_ and lengths_ in use: a name and a value each attribute
    uint64_t marks = 0;  // of the attribute names so far
    bool empty = false;
    // Names and values are made NUL-terminated where they stand, values decoded in place: a
    // reference or a CR LF never reads as more bytes than it takes. The text is read through
    // locals: a store through a char pointer would make the compiler load the members again.
    const size_t size = text_.size();
    char* const bytes = const_cast<char*>(text_.data());
    const char* const end = bytes + size;
    for (;;) {
        const size_t before_space = q;
        while (q < size && is_space(bytes[q])) ++q;
        if (q >= size) throw NotPlain{};
        if (bytes[q] == '>') {
            ++q;
            break;
        }
        if (bytes[q] == '/') {
            if (q + 1 >= size || bytes[q + 1] != '>') throw NotPlain{};
            q += 2;
            empty = true;
            break;
        }
        if (q == before_space) throw NotPlain{};
        const std::string_view attribute = plain_name(text_, q);
        if (attribute == "xmlns") throw NotPlain{};
        // The names are compared only when an earlier one has the same mark (its length and
        // last byte): a tag of twenty attributes is not two hundred comparisons.
        const uint64_t mark = uint64_t{1}
                              << ((attribute.size() * 7 + static_cast<unsigned char>(attribute.back())) & 63);
        if ((marks & mark) != 0) {
            for (size_t i = 0; i < texts; i += 2) {
                if (std::string_view(pairs_[i], lengths_[i]) == attribute) throw NotPlain{};
            }
        }
        marks |= mark;
        while (q < size && is_space(bytes[q])) ++q;
        if (q >= size || bytes[q] != '=') throw NotPlain{};
        ++q;
        while (q < size && is_space(bytes[q])) ++q;
        if (q >= size || (bytes[q] != '"' && bytes[q] != '\'')) throw NotPlain{};
        const char quote = bytes[q++];
        // Room for this name and value and the null pointer that ends the pairs.
        if (pairs_.size() < texts + 3) {
            pairs_.resize(2 * texts + 8);
            lengths_.resize(2 * texts + 8);
        }
        bytes[attribute.data() - bytes + attribute.size()] = '\0';
        pairs_[texts] = attribute.data();
        lengths_[texts] = attribute.size();
        char* const value = bytes + q;
        char* out = value;
        for (;;) {
            const size_t run = q;
            q = static_cast<size_t>(find_stop<Stops::controls_and_high>(bytes + q, end, '"', '\'', '&', '<') - bytes);
            if (out != bytes + run) std::memmove(out, bytes + run, q - run);
            out += q - run;
            if (q >= size) throw NotPlain{};
            const char c = bytes[q];
            if (c == quote) {
                ++q;
                break;
            }
            if (c == '&') {
                decoded_.clear();
                reference(q, decoded_);
                std::memcpy(out, decoded_.data(), decoded_.size());
                out += decoded_.size();
            } else if (c == '"' || c == '\'') {
                *out++ = c;
                ++q;
            } else if (c == '\t' || c == '\n') {
                // White space in a value reads as a space; CR LF as one.
                *out++ = ' ';
                ++q;
            } else if (c == '\r') {
                *out++ = ' ';
                ++q;
                if (q < size && bytes[q] == '\n') ++q;
            } else if (static_cast<unsigned char>(c) >= 0x80) {
                const size_t at = q;
                decoded_.clear();
                character(q, decoded_);
                if (out != bytes + at) std::memmove(out, bytes + at, q - at);
                out += q - at;
            } else {
                throw NotPlain{};  // "<" or a control character
            }
        }
        *out = '\0';
        pairs_[texts + 1] = value;
        lengths_[texts + 1] = static_cast<size_t>(out - value);
        texts += 2;
    }
    event_length_ = q - p;
    if (event_length_ > limit_) throw NotPlain{};  // expat names it
    if (pairs_.empty()) {
        pairs_.resize(8);
        lengths_.resize(8);
    }
    pairs_[texts] = nullptr;
    handler_->start({element, false}, Attributes(pairs_.data(), Attributes::Form::plain, lengths_.data()));
    if (empty) {
        // The end of an empty element stands where expat reports it: at the end of its tag,
        // with no bytes of its own.
        event_begin_ = q;
        event_length_ = 0;
        handler_->end({element, false});
    } else {
        open_.push_back(element);
    }
    p = q;
}

void PlainReader::end_tag(size_t& p) {
    event_begin_ = p;
    size_t q = p + 2;
    const std::string_view element = plain_name(text_, q);
    while (q < text_.size() && is_space(text_[q])) ++q;
    if (q >= text_.size() || text_[q] != '>' || open_.empty() || open_.back() != element) throw NotPlain{};
    event_length_ = q + 1 - p;
    handler_->end({element, false});
    open_.pop_back();
    p = q + 1;
}

void PlainReader::text(size_t& p, size_t stop) {
    event_begin_ = p;
    decoded_.clear();
    bool copied = false;
    size_t q = p;
    size_t run = p;
    while (q < stop) {
        q = static_cast<size_t>(
            find_stop<Stops::controls_and_high>(text_.data() + q, text_.data() + stop, '&', '<', ']', '&') -
            text_.data());
        if (q >= stop) break;
        const char c = text_[q];
        if (kText[static_cast<unsigned char>(c)] == plain) {
            ++q;
            continue;
        }
        if (c == '<') break;
        if (c == ']') {
            if (text_.substr(q, 3) == "]]>") throw NotPlain{};
            ++q;
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            // Checked where it stands; copied with its run.
            std::string ignore;
            character(q, ignore);
        } else if (c == '&' || c == '\r') {
            decoded_.append(text_.substr(run, q - run));
            copied = true;
            if (c == '&') {
                reference(q, decoded_);
            } else {
                decoded_ += '\n';
                ++q;
                if (q < text_.size() && text_[q] == '\n') ++q;
            }
            run = q;
        } else {
            throw NotPlain{};  // a control character
        }
    }
    if (q >= stop && q < text_.size() && text_[q] != '<') throw NotPlain{};
    event_length_ = q - p;
    if (event_length_ > limit_) throw NotPlain{};
    if (copied) {
        decoded_.append(text_.substr(run, q - run));
        handler_->text(decoded_);
    } else {
        handler_->text(text_.substr(p, q - p));
    }
    p = q;
}

// Looks for ";" at most 12 bytes on, which also bounds leading zeros. Only a small "x" marks
// hexadecimal: in "&#X41;" the "X" is taken for a digit and refused.
void PlainReader::reference(size_t& p, std::string& out) const {
    const size_t semi = text_.find(';', p);
    if (semi == std::string_view::npos || semi - p > 12) throw NotPlain{};
    const std::string_view ref = text_.substr(p + 1, semi - p - 1);
    p = semi + 1;
    if (ref == "lt") return out.push_back('<');
    if (ref == "gt") return out.push_back('>');
    if (ref == "amp") return out.push_back('&');
    if (ref == "apos") return out.push_back('\'');
    if (ref == "quot") return out.push_back('"');
    if (ref.size() < 2 || ref[0] != '#') throw NotPlain{};
    const bool hex = ref[1] == 'x';
    std::string_view digits = ref.substr(hex ? 2 : 1);
    if (digits.empty()) throw NotPlain{};
    uint32_t value = 0;
    for (char d : digits) {
        uint32_t digit;
        if (d >= '0' && d <= '9') {
            digit = static_cast<uint32_t>(d - '0');
        } else if (hex && d >= 'a' && d <= 'f') {
            digit = static_cast<uint32_t>(d - 'a' + 10);
        } else if (hex && d >= 'A' && d <= 'F') {
            digit = static_cast<uint32_t>(d - 'A' + 10);
        } else {
            throw NotPlain{};
        }
        value = value * (hex ? 16 : 10) + digit;
        // Checked after each digit, so value cannot overflow: the largest value kept, times 16
        // plus 15, still fits 32 bits.
        if (value > 0x10FFFF) throw NotPlain{};
    }
    if (!is_xml_char(value)) throw NotPlain{};
    append_utf8(out, value);
}

void PlainReader::character(size_t& p, std::string& out) const {
    // Reads as 0 past the end, which is no continuation byte, so a character cut short is refused
    // without a separate length check.
    const auto byte = [&](size_t i) { return i < text_.size() ? static_cast<unsigned char>(text_[i]) : 0u; };
    const unsigned b0 = byte(p);
    size_t length;
    uint32_t c;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        c = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        c = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        c = b0 & 0x07;
    } else {
        throw NotPlain{};
    }
    for (size_t i = 1; i < length; ++i) {
        const unsigned b = byte(p + i);
        if ((b & 0xC0) != 0x80) throw NotPlain{};
        // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
        c = (c << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and what lies beyond U+10FFFF or outside XML's characters.
    const uint32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (c < least || !is_xml_char(c)) throw NotPlain{};
    out.append(text_.substr(p, length));
    p += length;
}

}  // namespace quarnelle::xml::detail
