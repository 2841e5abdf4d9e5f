// The lenient reading of FLAGS and the clearing of the stem bit: a changed value reads back
// with the bit clear and differs from the old one by exactly 64; nothing else changes.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "collection/fix.h"
#include "collection/nml.h"
#include "collection/text.h"

namespace {

void fail(const char* what, const std::string& in, const std::string& out) {
    std::fprintf(stderr, "%s: \"%s\" -> \"%s\"\n", what, in.c_str(), out.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string input(reinterpret_cast<const char*>(data), size);
    auto number = quarnelle::read_lenient_decimal(input);
    auto [value, changed] = quarnelle::clear_stem_flag(input);
    if (!number) {
        if (changed || value != input) fail("unreadable text changed", input, value);
        return 0;
    }
    if (changed != quarnelle::has_bit(*number, quarnelle::kStemFlagBit))
        fail("changed does not follow the stem bit", input, value);
    if (!changed) {
        if (value != input) fail("unchanged text rewritten", input, value);
        return 0;
    }
    auto after = quarnelle::read_lenient_decimal(value);
    if (!after) fail("new value unreadable", input, value);
    if (quarnelle::has_bit(*after, quarnelle::kStemFlagBit)) fail("stem bit still set", input, value);
    if (quarnelle::to_decimal_text(*after) != value) fail("new value not canonical", input, value);
    if (quarnelle::minus(*number, quarnelle::kStemFlagBit) != *after) fail("difference is not 64", input, value);
    // Where the number fits in 64 bits, compare with plain arithmetic.
    if (number->digits.size() < 18) {
        long long v = std::stoll(quarnelle::to_decimal_text(*number));
        long long w = std::stoll(value);
        if (v - 64 != w || (((v % 128) + 128) % 128) < 64) fail("arithmetic disagrees", input, value);
    }
    return 0;
}
