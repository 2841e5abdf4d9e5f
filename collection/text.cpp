/*
 * Unicode-aware trimming, case mapping and name ranking, plus whole-number arithmetic on decimal
 * strings of any length. ICU does the decoding and the case mapping, with shortcuts for pure ASCII
 * text. read_lenient_decimal produces the canonical digits, without leading zeros, that has_bit
 * and minus rely on, so numbers should come from it before they reach them.
 */
#include "collection/text.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace quarnelle {
namespace {

bool is_ascii(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Decodes the code point that starts at s[i] and advances i; invalid bytes give U+FFFD.
char32_t next_code_point(std::string_view s, size_t& i) {
    // U8_NEXT reads before it checks the length, so i must be below s.size(). Offsets are 32-bit,
    // which limits the text to 2 GiB.
    UChar32 c = 0;
    int32_t pos = static_cast<int32_t>(i);
    U8_NEXT(reinterpret_cast<const uint8_t*>(s.data()), pos, static_cast<int32_t>(s.size()), c);
    i = static_cast<size_t>(pos);
    return c < 0 ? 0xFFFD : static_cast<char32_t>(c);
}

// Decodes the code point that ends just before s[i] and moves i back to its start.
char32_t previous_code_point(std::string_view s, size_t& i) {
    // Needs i > 0, which trim_by ensures with its end > begin test.
    UChar32 c = 0;
    int32_t pos = static_cast<int32_t>(i);
    U8_PREV(reinterpret_cast<const uint8_t*>(s.data()), 0, pos, c);
    i = static_cast<size_t>(pos);
    return c < 0 ? 0xFFFD : static_cast<char32_t>(c);
}

// Numbers trim the same spaces as trim does, except the separators U+001C to U+001F, which make a
// number unreadable.
bool is_number_space(char32_t c) { return is_trim_space(c) && !(c >= 0x1C && c <= 0x1F); }

// Returns a view into `s`, so the caller's text must outlive it. An invalid byte decodes to
// U+FFFD, which is no space, and so stops the trimming.
std::string_view trim_by(std::string_view s, bool (*space)(char32_t)) {
    size_t begin = 0;
    while (begin < s.size()) {
        size_t next = begin;
        if (!space(next_code_point(s, next))) break;
        begin = next;
    }
    size_t end = s.size();
    while (end > begin) {
        size_t prev = end;
        if (!space(previous_code_point(s, prev))) break;
        end = prev;
    }
    return s.substr(begin, end - begin);
}

// The result can differ in length from the input outside ASCII: "ß" becomes "SS" in upper case.
std::string map_case(std::string_view utf8, bool upper) {
    if (is_ascii(utf8)) {
        std::string out(utf8);
        for (char& c : out) {
            if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        }
        return out;
    }
    // The root locale gives the full, language-neutral mappings.
    icu::UnicodeString u =
        icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
    if (upper) {
        u.toUpper(icu::Locale::getRoot());
    } else {
        u.toLower(icu::Locale::getRoot());
    }
    std::string out;
    u.toUTF8String(out);
    return out;
}

// Decimal digit string arithmetic for numbers of any length.
std::string add_small(std::string digits, unsigned value) {
    int i = static_cast<int>(digits.size()) - 1;
    unsigned carry = value;
    while (carry > 0) {
        if (i < 0) {
            digits.insert(digits.begin(), '0');
            i = 0;
        }
        unsigned d = static_cast<unsigned>(digits[static_cast<size_t>(i)] - '0') + carry;
        digits[static_cast<size_t>(i)] = static_cast<char>('0' + d % 10);
        carry = d / 10;
        --i;
    }
    return digits;
}

// digits − value for digits ≥ value.
std::string subtract_small(std::string digits, unsigned value) {
    int i = static_cast<int>(digits.size()) - 1;
    unsigned borrow = value;
    while (borrow > 0 && i >= 0) {
        int d = digits[static_cast<size_t>(i)] - '0';
        int sub = static_cast<int>(borrow % 10);
        borrow /= 10;
        d -= sub;
        if (d < 0) {
            d += 10;
            borrow += 1;
        }
        digits[static_cast<size_t>(i)] = static_cast<char>('0' + d);
        --i;
    }
    size_t nz = digits.find_first_not_of('0');
    return nz == std::string::npos ? "0" : digits.substr(nz);
}

// Long division that keeps only the remainder, so the number never has to fit a machine type. The
// modulus must stay below about 2^32 / 10, or r * 10 would wrap around.
unsigned remainder_of(const std::string& digits, unsigned modulus) {
    unsigned r = 0;
    for (char c : digits) r = (r * 10 + static_cast<unsigned>(c - '0')) % modulus;
    return r;
}

// Comparing lengths first is right only without leading zeros: "9" is less than 64 because it is
// shorter. At equal length, text order is number order.
bool less_than(const std::string& digits, unsigned value) {
    std::string v = std::to_string(value);
    if (digits.size() != v.size()) return digits.size() < v.size();
    return digits < v;
}

}  // namespace

bool is_trim_space(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view trim(std::string_view s) { return trim_by(s, is_trim_space); }

std::string to_upper(std::string_view utf8) { return map_case(utf8, true); }
std::string to_lower(std::string_view utf8) { return map_case(utf8, false); }

// `upper_ascii` must already be in upper case, as only `utf8` is mapped; a lower-case letter in it
// never matches.
bool upper_equals(std::string_view utf8, std::string_view upper_ascii) {
    if (is_ascii(utf8)) {
        if (utf8.size() != upper_ascii.size()) return false;
        for (size_t i = 0; i < utf8.size(); ++i) {
            char c = utf8[i];
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            if (c != upper_ascii[i]) return false;
        }
        return true;
    }
    // Every character maps to at least one; no UTF-8 character is longer than 4 bytes.
    if (utf8.size() > 4 * upper_ascii.size()) return false;
    // Characters outside ASCII can still match: "ſ" has the upper case "S", so "ſtems" equals
    // "STEMS".
    return to_upper(utf8) == upper_ascii;
}

// Counts the insertions, deletions, replacements and swaps of neighbours that turn one text into
// the other, by code point and ignoring case. "stmes" is 1 away from "stems".
size_t typing_distance(std::string_view a, std::string_view b) {
    auto code_points = [](std::string_view text) {
        const std::string lower = to_lower(text);
        std::u32string points;
        for (size_t i = 0; i < lower.size();) points.push_back(next_code_point(lower, i));
        return points;
    };
    const std::u32string x = code_points(a);
    const std::u32string y = code_points(b);
    // Three rows of the table of distances between prefixes: two back for a swap of neighbours.
    std::vector<size_t> before(y.size() + 1), last(y.size() + 1), row(y.size() + 1);
    // Row 0: reaching the first j characters of y from nothing takes j insertions. It is also the
    // answer when x is empty.
    for (size_t j = 0; j <= y.size(); ++j) last[j] = j;
    for (size_t i = 1; i <= x.size(); ++i) {
        row[0] = i;
        for (size_t j = 1; j <= y.size(); ++j) {
            row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + (x[i - 1] == y[j - 1] ? 0 : 1)});
            // For "ab" against "ba", the last two characters match crosswise, so the cost is
            // before[0] + 1 = 1 instead of two replacements.
            if (i > 1 && j > 1 && x[i - 1] == y[j - 2] && x[i - 2] == y[j - 1])
                row[j] = std::min(row[j], before[j - 2] + 1);
        }
        // Rotates the three buffers: `last` becomes `before`, the finished row becomes `last`, and
        // the oldest is overwritten next. That is why the result is read from `last`.
        std::swap(before, last);
        std::swap(last, row);
    }
    return last[y.size()];
}

// Ranks by group first and by distance within a group: 0 when either text begins with the other, 1
// when the name contains the typed text, 2 otherwise. If nothing is typed, all names land in group
// 0 and the shorter ones come first.
std::vector<std::string> closest_first(std::string_view typed, std::vector<std::string> names) {
    const std::string wanted = to_lower(trim(typed));
    auto rank = [&](const std::string& name) {
        const std::string lower = to_lower(name);
        const int group = lower.starts_with(wanted) || wanted.starts_with(lower) ? 0
                          : lower.find(wanted) != std::string::npos              ? 1
                                                                                 : 2;
        return std::pair{group, typing_distance(wanted, lower)};
    };
    std::vector<std::pair<std::pair<int, size_t>, size_t>> order;
    for (size_t i = 0; i < names.size(); ++i) order.push_back({rank(names[i]), i});
    // Only the rank is compared, so names of equal rank keep the order they were given in.
    std::stable_sort(order.begin(), order.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    std::vector<std::string> sorted;
    sorted.reserve(names.size());
    // The names are moved only now, since ranking needed them intact; each index occurs once, so
    // none is moved twice.
    for (const auto& [r, i] : order) sorted.push_back(std::move(names[i]));
    return sorted;
}

// Accepts surrounding space, one sign, and single underscores between digits: " +1_000 " reads as
// 1000, while "1__0", "_1" and "+ 1" give nullopt.
std::optional<WholeNumber> read_lenient_decimal(std::string_view text) {
    std::string_view s = trim_by(text, is_number_space);
    size_t i = 0;
    WholeNumber n;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        n.negative = s[i] == '-';
        ++i;
    }
    std::string digits;
    bool last_was_digit = false;
    while (i < s.size()) {
        if (s[i] == '_') {
            // A single underscore may stand only between two digits.
            if (!last_was_digit) return std::nullopt;
            last_was_digit = false;
            ++i;
            continue;
        }
        char32_t c = next_code_point(s, i);
        // Decimal digits of any script count, so "٧٦" reads as 76.
        if (u_charType(static_cast<UChar32>(c)) != U_DECIMAL_DIGIT_NUMBER) return std::nullopt;
        int value = u_charDigitValue(static_cast<UChar32>(c));
        if (value < 0 || value > 9) return std::nullopt;
        // Drops leading zeros as they are read, which keeps the digits in the form less_than
        // needs.
        if (!(digits.empty() && value == 0)) digits.push_back(static_cast<char>('0' + value));
        last_was_digit = true;
    }
    if (!last_was_digit) return std::nullopt;  // no digits, or a trailing underscore
    n.digits = digits.empty() ? "0" : digits;
    // "-0" becomes plain 0, so zero has a single form.
    if (n.digits == "0") n.negative = false;
    return n;
}

std::string to_decimal_text(const WholeNumber& n) { return (n.negative ? "-" : "") + n.digits; }

// `weight` must be a power of two. The remainder by twice the weight keeps that bit and the ones
// below it, so the bit is set when the remainder reaches the weight: for 64, 76 % 128 = 76 has it
// and 12 does not.
bool has_bit(const WholeNumber& n, unsigned weight) {
    const unsigned modulus = 2 * weight;
    unsigned r = remainder_of(n.digits, modulus);
    // Gives negative numbers their two's complement bits: −1 becomes 127 and has the bit 64. The
    // outer remainder keeps a multiple of the modulus at 0.
    if (n.negative) r = (modulus - r) % modulus;
    return r >= weight;
}

WholeNumber minus(const WholeNumber& n, unsigned amount) {
    WholeNumber out;
    if (n.negative) {
        out.negative = true;
        // Subtracting from a negative number enlarges its magnitude: −10 minus 64 is −74.
        out.digits = add_small(n.digits, amount);
    } else if (less_than(n.digits, amount)) {
        // 0 ≤ n < amount: the result is −(amount − n).
        out.negative = true;
        // 10 minus 64 gives −54. std::stoul cannot overflow here, because the number is below an
        // unsigned amount.
        out.digits = std::to_string(amount - std::stoul(n.digits));
    } else {
        // Reached with n ≥ amount, as subtract_small requires: 76 minus 64 gives "12", and 64
        // minus 64 gives "0".
        out.digits = subtract_small(n.digits, amount);
    }
    return out;
}

}  // namespace quarnelle
