// What putting one collection in the place of another would roll back, stem markers aside.
#include "collection/compare.h"

#include <gtest/gtest.h>

#include <string>

#include "xml/reader.h"

namespace quarnelle {
namespace {

std::string nml(const std::string& entries, const std::string& playlists = "") {
    return "<NML VERSION=\"19\"><COLLECTION ENTRIES=\"2\">" + entries + "</COLLECTION><PLAYLISTS>" + playlists +
           "</PLAYLISTS></NML>";
}

std::string entry(const std::string& file, const std::string& inside = "", const std::string& info = "FLAGS=\"12\"") {
    return "<ENTRY TITLE=\"" + file + "\"><LOCATION DIR=\"/:m/:\" FILE=\"" + file + "\" VOLUME=\"HD\"/><INFO " + info +
           "/>" + inside + "</ENTRY>\n";
}

TEST(CompareCollections, CountsWhatARestoreWouldRollBackButNotTheStemMarkers) {
    const std::string before =
        nml(entry("a.mp3", "<STEMS STEMS=\"{}\"/>", "FLAGS=\"76\" RATING=\"Stem\"") + entry("b.mp3"));
    struct Case {
        const char* what;
        std::string now;
        CollectionDifference expected;
    };
    const Case cases[] = {
        {"the same", before, {}},
        {"the stem markers removed", nml(entry("a.mp3", "", "FLAGS=\"12\"") + entry("b.mp3")), {}},
        {"written again with other whitespace",
         "<NML VERSION=\"19\">\n  <COLLECTION ENTRIES=\"2\">\n" +
             entry("a.mp3", "<STEMS STEMS=\"{}\"/>", "FLAGS='76' RATING='Stem'") + "  " + entry("b.mp3") +
             "</COLLECTION>\n<PLAYLISTS></PLAYLISTS></NML>",
         {}},
        {"a track added", nml(entry("a.mp3") + entry("b.mp3") + entry("c.mp3")), {.added = 1}},
        {"a track removed", nml(entry("b.mp3")), {.removed = 1}},
        {"a cue point added", nml(entry("a.mp3") + entry("b.mp3", "<CUE_V2 START=\"1\"/>")), {.changed = 1}},
        {"another flag", nml(entry("a.mp3") + entry("b.mp3", "", "FLAGS=\"14\"")), {.changed = 1}},
        {"a playlist added", nml(entry("a.mp3") + entry("b.mp3"), "<NODE NAME=\"new\"/>"), {.elsewhere = true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CollectionDifference d = compare_collections(xml::TextSource(c.now), xml::TextSource(before));
        EXPECT_EQ(d, c.expected) << d.added << " " << d.changed << " " << d.removed << " " << d.elsewhere;
    }
}

// Text longer than the reader's blocks reaches the comparison in pieces that fall elsewhere once
// the markers before it are gone; the text is the same all the same.
TEST(CompareCollections, LongTextIsTheSameWhereverTheReaderCutsIt) {
    const std::string text(size_t{600} << 10, 'x');
    const std::string before = nml(entry("a.mp3", "<STEMS STEMS=\"{}\"/>", "FLAGS=\"76\""), text);
    struct Case {
        const char* what;
        std::string now;
        CollectionDifference expected;
    };
    const Case cases[] = {
        {"the stem markers removed", nml(entry("a.mp3"), text), {}},
        {"one letter of the text changed", nml(entry("a.mp3"), text.substr(1) + "y"), {.elsewhere = true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CollectionDifference d = compare_collections(xml::TextSource(c.now), xml::TextSource(before));
        EXPECT_EQ(d, c.expected) << d.added << " " << d.changed << " " << d.removed << " " << d.elsewhere;
    }
}

}  // namespace
}  // namespace quarnelle
