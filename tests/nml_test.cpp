#include <gtest/gtest.h>

#include "collection/nml.h"
#include "collection/xml_reader.h"

namespace quarnelle {
namespace {

TEST(EntryMainPath, FirstLocationWithAFileText) {
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"<ENTRY><LOCATION DIR=\"/:a/:\"/><LOCATION DIR=\"/:b/:\" FILENAME=\"x.mp3\"/>"
         "<LOCATION DIR=\"/:c/:\" FILE=\"y.mp3\"/></ENTRY>",
         "/b/x.mp3"},
        {"<ENTRY><LOCATION DIR=\"\" DIRPATH=\"/:x/:\" FILE=\"f.mp3\" VOLUME=\"\" VOLUMEID=\"Ext\"/></ENTRY>",
         "/Volumes/Ext/x/f.mp3"},
        {"<ENTRY><LOCATION DIR=\"/:Songs/:\" FILE=\"  \"/></ENTRY>", "/Songs"},
        {"<ENTRY><INFO/></ENTRY>", std::nullopt},
        {"<ENTRY><X><LOCATION FILE=\"deep.mp3\"/></X></ENTRY>", std::nullopt},
        {"<ENTRY><t:LOCATION xmlns:t=\"urn:t\" FILE=\"ns.mp3\"/></ENTRY>", std::nullopt},
    };
    for (const auto& [xml, expected] : cases) {
        Document doc = parse_string(xml);
        EXPECT_EQ(entry_main_path(doc.root()), expected) << xml;
    }
}

TEST(EntryKeyPath, RunsVolumeDirAndFileTogether) {
    Document mac = parse_string(
        "<ENTRY><LOCATION DIR=\"/:Users/:dj/:Music/:\" FILE=\"a.mp3\" VOLUME=\"Macintosh HD\"/></ENTRY>");
    EXPECT_EQ(entry_key_path(mac.root()), "/Macintosh HD/Users/dj/Music/a.mp3");
    Document win = parse_string("<ENTRY><LOCATION DIR=\"/:Music/:\" FILE=\"a.mp3\" VOLUMEID=\"D:\"/></ENTRY>");
    EXPECT_EQ(entry_key_path(win.root()), "/D/Music/a.mp3");
}

TEST(EntryNeedsFix, Markers) {
    const std::pair<std::string_view, bool> cases[] = {
        {"<ENTRY><STEMS/></ENTRY>", true},
        {"<ENTRY><Stems/></ENTRY>", true},
        {"<ENTRY><stems/></ENTRY>", true},
        {"<ENTRY><X><STEMS/></X></ENTRY>", false},
        {"<ENTRY><INFO RATING=\"stem\"/></ENTRY>", true},
        {"<ENTRY><INFO RATING=\"Stem\"/></ENTRY>", true},
        {"<ENTRY><INFO RATING=\"STEMS\"/></ENTRY>", false},
        {"<ENTRY><INFO RATING=\" STEM\"/></ENTRY>", false},
        {"<ENTRY><INFO FLAGS=\"76\"/></ENTRY>", true},
        {"<ENTRY><INFO FLAGS=\" -64 \"/></ENTRY>", true},
        {"<ENTRY><INFO FLAGS=\"12\"/></ENTRY>", false},
        {"<ENTRY><INFO FLAGS=\"0x40\"/></ENTRY>", false},
        {"<ENTRY><info FLAGS=\"76\" RATING=\"STEM\"/></ENTRY>", false},
        {"<ENTRY><INFO RATING=\"STEM\" FLAGS=\"junk\"/></ENTRY>", true},
        {"<ENTRY><INFO/><INFO FLAGS=\"76\"/></ENTRY>", true},
        {"<ENTRY xmlns:t=\"urn:t\"><t:STEMS/><t:INFO FLAGS=\"76\"/></ENTRY>", false},
        {"<ENTRY><LOCATION FILE=\"a\"/></ENTRY>", false},
    };
    for (const auto& [xml, expected] : cases) {
        Document doc = parse_string(xml);
        EXPECT_EQ(entry_needs_fix(doc.root()), expected) << xml;
    }
}

std::vector<std::string> entry_ids(std::string_view xml) {
    Document doc = parse_string(xml);
    std::vector<std::string> ids;
    for (Element e : collection_entries(doc.root())) ids.emplace_back(e.attr("ID").value_or("?"));
    return ids;
}

TEST(CollectionEntries, Rule) {
    using V = std::vector<std::string>;
    // The direct ENTRY children of the first COLLECTION only.
    EXPECT_EQ(entry_ids("<NML><ENTRY ID=\"0\"/><COLLECTION><ENTRY ID=\"1\"><ENTRY ID=\"x\"/></ENTRY>"
                        "<ENTRY ID=\"2\"/></COLLECTION><COLLECTION><ENTRY ID=\"3\"/></COLLECTION></NML>"),
              (V{"1", "2"}));
    // A COLLECTION without ENTRY children gives none, even with entries elsewhere.
    EXPECT_EQ(entry_ids("<NML><COLLECTION/><PLAYLISTS><ENTRY ID=\"1\"/></PLAYLISTS></NML>"), V{});
    // A root named COLLECTION is not examined: every ENTRY at any depth counts.
    EXPECT_EQ(entry_ids("<COLLECTION><ENTRY ID=\"1\"><ENTRY ID=\"2\"/></ENTRY><X><ENTRY ID=\"3\"/></X></COLLECTION>"),
              (V{"1", "2", "3"}));
}

}  // namespace
}  // namespace quarnelle
