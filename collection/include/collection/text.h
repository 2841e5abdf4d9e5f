#pragma once
// Text rules shared by the track paths and the stem markers: Traktor's whitespace set,
// full Unicode case mapping, and the lenient reading of FLAGS numbers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarnelle {

// True for the characters that trimming removes: U+0009–U+000D, U+001C–U+001F, U+0020,
// U+0085, U+00A0, U+1680, U+2000–U+200A, U+2028, U+2029, U+202F, U+205F and U+3000.
bool is_trim_space(char32_t c);

// `s` without whitespace at either end; invalid UTF-8 counts as non-space.
std::string_view trim(std::string_view s);

// Full Unicode upper/lower case mapping of UTF-8 text (ß → SS, ſ → S, ﬆ → ST); not case folding.
std::string to_upper(std::string_view utf8);
std::string to_lower(std::string_view utf8);

// True when the upper-cased form of `utf8` is exactly `upper_ascii` (an ASCII upper-case word);
// cheap for the usual ASCII names, exact for the rest.
bool upper_equals(std::string_view utf8, std::string_view upper_ascii);

// How far a mistyped name is from `b`: the least number of characters to insert, remove, replace
// or swap with their neighbour to turn `a` into it, letter case ignored ("previw" is 1 from
// "preview", "Stems To Remove" 0 from "stems to remove").
size_t typing_distance(std::string_view a, std::string_view b);

// `names` with the ones the DJ most likely meant by `typed` first: those that begin like it (or
// that it begins like), then those that hold it, each group by typing distance, ties in the
// order given.
std::vector<std::string> closest_first(std::string_view typed, std::vector<std::string> names);

// A whole number of any length: sign and ASCII digits without leading zeros ("0" for zero,
// never negative zero).
struct WholeNumber {
    bool negative = false;
    std::string digits = "0";
    bool operator==(const WholeNumber&) const = default;
};

// Reads `text` as Traktor writes FLAGS, leniently: whitespace at both ends (without
// U+001C–U+001F), an optional sign, then decimal digits of any script (Unicode Nd) with
// single underscores between digits. Anything else gives nothing (never an error).
std::optional<WholeNumber> read_lenient_decimal(std::string_view text);

// The number in canonical decimal form: ASCII digits, "-" for negatives, nothing else.
std::string to_decimal_text(const WholeNumber& n);

// Whether the bit of `weight` (a power of two, at most 2^24) is set in the two's complement
// form of `n`.
bool has_bit(const WholeNumber& n, unsigned weight);

// `n` − `amount`, exactly.
WholeNumber minus(const WholeNumber& n, unsigned amount);

}  // namespace quarnelle
