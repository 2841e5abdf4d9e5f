// The texts made below the window as values: their English is the companion's, word for word.
#include <gtest/gtest.h>

#include "commands/messages.h"
#include "text/text.h"

namespace quarnelle {
namespace {

TEST(TextValue, EnglishFillsEachMarkWithItsValueInTodaysForms) {
    const Text nested(QT_TRANSLATE_NOOP("quarnelle", "in %1"), {"/m/c.nml"});
    const struct {
        Text text;
        std::string english;
    } cases[] = {
        {Text(), ""},
        {Text(QT_TRANSLATE_NOOP("quarnelle", "Missing file")), "Missing file"},
        // The values by their number, in any order; %L groups the digits, %1 does not.
        {Text(QT_TRANSLATE_NOOP("quarnelle", "%2 of %1: %L2 • %3"), {"a", 1978, nested}),
         "1978 of a: 1,978 • in /m/c.nml"},
        {Text(QT_TRANSLATE_NOOP("quarnelle", "%L1|%L2|%L3|%L4"), {0, 999, 1000, 1234567890123ULL}),
         "0|999|1,000|1,234,567,890,123"},
        // A value's own text is never read for marks, and marks without a value stay.
        {Text(QT_TRANSLATE_NOOP("quarnelle", "%1 %2 100% %L %n %"), {"%2 %n"}), "%2 %n %2 100% %L %n %"},
        {Text::verbatim("50% of %1"), "50% of %1"},
        {Text::joined("%1: %2", {Text(QT_TRANSLATE_NOOP("quarnelle", "Error")), "disk full"}), "Error: disk full"},
        // Sizes as the backups list has always shown them: whole kilobytes rounded up below a
        // megabyte, tenths of a megabyte as printf rounds them (ties to even) from there on.
        {Text(QT_TRANSLATE_NOOP("quarnelle", "%1 %2 %3 %4 %5"),
              {ByteSize{0}, ByteSize{1}, ByteSize{1048575}, ByteSize{1310720}, ByteSize{396568371}}),
         "0 KB 1 KB 1024 KB 1.2 MB 378.2 MB"},
        {Text(QT_TRANSLATE_NOOP("quarnelle", "made %1"), {Moment{2026, 1, 2, 3, 4, 5}}), "made 2026-01-02 03:04:05"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.text.english(), c.english) << (c.text.source() ? c.text.source() : "");
}

TEST(TextValue, APluralTakesTheEnglishForOneOnlyForOne) {
    for (const auto& [count, english] : std::vector<std::pair<size_t, std::string>>{
             {0, "0 tracks"}, {1, "1 track"}, {2, "2 tracks"}, {1978, "1,978 tracks"}}) {
        EXPECT_EQ(messages::tracks_text(count).english(), english);
    }
    const Text kept = Text::plural(QT_TRANSLATE_N_NOOP("quarnelle", "%n of %1 keep their markers"),
                                   "%n of %1 keeps its markers", 1, {"the playlist"});
    EXPECT_EQ(kept.english(), "1 of the playlist keeps its markers");
}

TEST(TextValue, TextsAreEqualByTheirSourceAndValuesNestedOnesToo) {
    const auto make = [](const char* path) {
        return Text(QT_TRANSLATE_NOOP("quarnelle", "in %1: %2"), {path, messages::tracks_text(3)});
    };
    EXPECT_EQ(make("/a"), make("/a"));
    EXPECT_NE(make("/a"), make("/b"));
    EXPECT_NE(messages::tracks_text(3), messages::tracks_text(4));
    EXPECT_NE(Text(QT_TRANSLATE_NOOP("quarnelle", "%1"), {3}), Text(QT_TRANSLATE_NOOP("quarnelle", "%1"), {"3"}));
}

}  // namespace
}  // namespace quarnelle
