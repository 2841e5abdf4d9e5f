/*
 * Pins down the text rules that the collection code relies on: Unicode case mapping and trimming,
 * reading a flags value as a lenient decimal to test or clear one bit, and ranking names against a
 * mistyped one. The tests share no state and can run in any order. The larger ones loop over a
 * table and print the row's input on failure, so one bad row is identified without hiding the
 * rest.
 */
#include "collection/text.h"

#include <gtest/gtest.h>

#include "collection/fix.h"
#include "collection/nml.h"

namespace quarnelle {
namespace {

TEST(CaseMapping, FullUnicodeMappings) {
    EXPECT_EQ(to_upper("stems"), "STEMS");
    EXPECT_EQ(to_upper("straße"), "STRASSE");
    // Lowercasing would leave the long s as it is; only the uppercase mapping turns it into a
    // plain S, which lets the spellings below match.
    EXPECT_EQ(to_upper("\u017ftem"), "STEM");   // long s
    EXPECT_EQ(to_upper("\ufb06ems"), "STEMS");  // ligature st
    EXPECT_EQ(to_lower("STEMS To Remove"), "stems to remove");
    EXPECT_EQ(to_lower("ÅSA"), "åsa");
    EXPECT_TRUE(is_stems_element({"\u017ftems", false}));
    EXPECT_TRUE(is_stems_element({"Stems", false}));
    // The name matches here, but a true second field rules the element out.
    EXPECT_FALSE(is_stems_element({"STEMS", true}));
    EXPECT_FALSE(is_stems_element({"STEM", false}));
    EXPECT_TRUE(is_stem_rating("\ufb06em"));
    // Ratings are compared whole: no trimming, and no prefix match for "STEMS".
    EXPECT_FALSE(is_stem_rating(" STEM"));
    EXPECT_FALSE(is_stem_rating("STEMS"));
    EXPECT_FALSE(is_stem_rating(""));
}

TEST(Trim, WhitespaceSet) {
    EXPECT_EQ(trim(" \t\n\v\f\r\x1c\x1f a b \u0085\u00a0\u1680\u2000\u200a\u2028\u2029\u202f\u205f\u3000"), "a b");
    EXPECT_EQ(trim("\u200b x"), "\u200b x");  // zero width space is not whitespace here
    EXPECT_EQ(trim("   "), "");
    // A byte that is not valid UTF-8 is kept, and the space after it still goes.
    EXPECT_EQ(trim("\xff "), "\xff");
}

// The bit is the one worth 64, so 76 (64 + 8 + 4) has it and 12 does not. Negative numbers count
// as two's complement of unlimited width: -64 has the bit, -65 and -128 do not. Values past 64
// bits must neither overflow nor saturate.
TEST(LenientDecimal, StemBit) {
    // Markers, also with whitespace at both ends.
    for (const char* flags : {"76", "+76", "0076", "7_6", "-1", "-64", " 76 ", "\t76\u3000",
                              "\uff17\uff16",             // fullwidth 76
                              "\u0667\u0666",             // Arabic-Indic 76
                              "18446744073709551680"}) {  // 2^64 + 64
        EXPECT_TRUE(flags_have_stem_bit(flags)) << flags;
    }
    // Not markers, and never an error.
    for (const char* flags :
         {"12", "-65", "-128", "0x40", "64.0", "1e2", "", " ", "+", "+-76", "- 76", "_76", "76_", "7__6", "76a",
          "\x1c"
          "76",
          "18446744073709551616"}) {
        // \x1c is refused here although trim removes it. Its literal is split because the hex
        // escape would otherwise take in the digits 7 and 6.
        EXPECT_FALSE(flags_have_stem_bit(flags)) << flags;
    }
}

TEST(ClearStemFlag, Table) {
    struct Case {
        const char* in;
        const char* out;
        bool changed;
    };
    // Clearing subtracts 64, also below zero: -1 becomes -65. A changed value comes back as a
    // plain decimal, without plus sign, leading zeros, underscores or spaces; an unchanged one
    // keeps its exact text, as " 12 " does.
    const Case cases[] = {
        {"76", "12", true},
        {"64", "0", true},
        {"1000", "936", true},
        {"-1", "-65", true},
        {"-64", "-128", true},
        {"+76", "12", true},
        {"0076", "12", true},
        {" 76 ", "12", true},
        {"1_000", "936", true},
        {"12", "12", false},
        {"0", "0", false},
        {"-65", "-65", false},
        {" 12 ", " 12 ", false},
        {"0x40", "0x40", false},
        {"12.0", "12.0", false},
        {"", "", false},
        {"\uff17\uff16", "12", true},
        {"123456789012345678901234567890", "123456789012345678901234567826", true},
        {"-123456789012345678901234567860", "-123456789012345678901234567924", true},
        {"-123456789012345678901234567890", "-123456789012345678901234567890", false},
    };
    for (const Case& c : cases) {
        auto [value, changed] = clear_stem_flag(c.in);
        EXPECT_EQ(value, c.out) << c.in;
        EXPECT_EQ(changed, c.changed) << c.in;
    }
}

// How close a mistyped name is, in characters, letter case and the bytes of UTF-8 aside.
TEST(TypingDistance, Table) {
    struct Case {
        const char* a;
        const char* b;
        size_t distance;
    };
    // Swapped neighbours cost one step, not two ("hlep", "ab"), and "å" against "a" is one
    // character although it takes two bytes.
    const Case cases[] = {
        {"previw", "preview", 1},
        {"hlep", "help", 1},
        {"Stems To Remove", "stems to remove", 0},
        {"", "fix", 3},
        {"MIKA STÅHL", "mika ståhl", 0},
        {"ståhl", "stahl", 1},
        {"backup", "backups", 1},
        {"fix", "restore", 7},
        {"ab", "ba", 1},
    };
    for (const Case& c : cases) EXPECT_EQ(typing_distance(c.a, c.b), c.distance) << c.a << " / " << c.b;
}

TEST(ClosestFirst, BeginningThenHoldingThenByDistance) {
    const std::vector<std::string> names{"Warm up", "Techno", "stems 2023", "Old stems", "stems to remove", "Neuro"};
    // The names that lead, in their order; the rest follows by distance.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"stems to remve", {"stems to remove", "stems 2023", "Old stems"}},
        {"STEMS", {"stems 2023", "stems to remove", "Old stems"}},
        {"warm", {"Warm up"}},
        {"remove", {"stems to remove"}},
        {"Techn0", {"Techno"}},
    };
    for (const auto& [typed, leading] : cases) {
        const std::vector<std::string> sorted = closest_first(typed, names);
        // Ranking only reorders: names that match poorly stay in the list.
        EXPECT_EQ(sorted.size(), names.size()) << typed;
        EXPECT_EQ(std::vector<std::string>(sorted.begin(), sorted.begin() + static_cast<long>(leading.size())), leading)
            << typed;
    }
}

}  // namespace
}  // namespace quarnelle
