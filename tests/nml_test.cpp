/*
 * Checks how a collection's entries are found, how their paths and markers are read, and how the
 * set of keys behaves. The helper walk feeds the reader's events into a CollectionWalk and gathers
 * what it reports; entry and entry_ids reduce that to one summary or to the IDs, and the tables of
 * XML snippets are checked through them. The KeySet test stands apart and uses no XML.
 */
#include "collection/nml.h"

#include <gtest/gtest.h>

#include "collection/key_set.h"
#include "collection/walk.h"
#include "xml/reader.h"

namespace quarnelle {
namespace {

// The collection entries of a text as the walk reports them, with their ID attribute.
struct Walked {
    std::string id;
    EntrySummary summary;
};

// The handler passes each start and end tag on to CollectionWalk, which decides what counts as an
// entry; the handler itself only keeps the IDs and copies the results.
std::vector<Walked> walk(std::string_view xml) {
    struct Collect : xml::Handler {
        CollectionWalk walk;
        // Works as a stack, since entries can nest: the ID pushed at a start tag is the last one
        // when the matching end tag comes.
        std::vector<std::string> ids;  // of the open entries
        std::vector<Walked> entries;
        void start(const xml::Name& name, const xml::Attributes& attributes) override {
            CollectionWalk::Step step = walk.start(name, attributes);
            // Entries gathered before the first COLLECTION stop counting once it opens, so they
            // are dropped here.
            if (step.kind == CollectionWalk::Step::Kind::collection) entries.clear();
            if (step.kind == CollectionWalk::Step::Kind::entry) ids.emplace_back(attributes.attr("ID").value_or("?"));
        }
        void end(const xml::Name&) override {
            CollectionWalk::End ended = walk.end();
            if (ended.entry == nullptr) return;
            // An entry that has ended but is not live is left out of the result, yet its ID must
            // still be popped below, or the outer entry would get the wrong ID.
            if (ended.live) entries.push_back({ids.back(), *ended.entry});
            ids.pop_back();
        }
    } collect;
    xml::read_all(xml::TextSource(xml), collect);
    return collect.entries;
}

// The one entry of a text whose root is an ENTRY.
EntrySummary entry(std::string_view xml) {
    // Without a COLLECTION, entries count at any depth and are reported at their end tags, so the
    // last one is the outermost.
    std::vector<Walked> all = walk("<NML>" + std::string(xml) + "</NML>");
    EXPECT_FALSE(all.empty()) << xml;
    // EXPECT_FALSE does not leave the function, and back() on an empty vector is undefined, hence
    // the empty summary.
    return all.empty() ? EntrySummary{} : all.back().summary;
}

TEST(EntryMainPath, FirstLocationWithAFileText) {
    // A LOCATION without a file attribute is skipped, and FILENAME can stand in for FILE, so the
    // first case gives "/b/x.mp3" and not the later "/c/y.mp3". DIRPATH and VOLUMEID supply what
    // DIR and VOLUME leave blank. A FILE of spaces still selects its LOCATION but adds nothing to
    // the path. Only a direct child without a namespace is looked at.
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
    for (const auto& [xml, expected] : cases) EXPECT_EQ(entry(xml).path, expected) << xml;
}

TEST(EntryKeyPath, RunsVolumeDirAndFileTogether) {
    // Unlike the main path, which puts "/Volumes/" before the volume, the key path begins with the
    // volume's own name.
    EXPECT_EQ(entry("<ENTRY><LOCATION DIR=\"/:Users/:dj/:Music/:\" FILE=\"a.mp3\" VOLUME=\"Macintosh HD\"/></ENTRY>")
                  .key_path,
              "/Macintosh HD/Users/dj/Music/a.mp3");
    // VOLUMEID serves when there is no VOLUME, and the colon is dropped: "D:" becomes "/D".
    EXPECT_EQ(entry("<ENTRY><LOCATION DIR=\"/:Music/:\" FILE=\"a.mp3\" VOLUMEID=\"D:\"/></ENTRY>").key_path,
              "/D/Music/a.mp3");
}

TEST(EntryNeedsFix, Markers) {
    // STEMS matches in any case but only as a direct child, whereas INFO must be in capitals.
    // RATING must equal "stem" as a whole, in any case, with no spaces trimmed. FLAGS is read as a
    // decimal number, spaces around it allowed, and counts when bit 64 is set: 76 is 64 + 12, and
    // -64 has the bit in two's complement, but 12 has not. Unreadable FLAGS do not hide a RATING
    // beside them.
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
    for (const auto& [xml, expected] : cases) EXPECT_EQ(entry(xml).markers.any(), expected) << xml;
}

std::vector<std::string> entry_ids(std::string_view xml) {
    std::vector<std::string> ids;
    for (const Walked& w : walk(xml)) ids.push_back(w.id);
    return ids;
}

// In the first text entry 0 is gathered and then dropped when the COLLECTION opens, x lies inside
// entry 1 and is no direct child, and 3 belongs to a second COLLECTION, which leaves 1 and 2.
TEST(CollectionEntries, Rule) {
    using V = std::vector<std::string>;
    // The direct ENTRY children of the first COLLECTION only.
    EXPECT_EQ(entry_ids("<NML><ENTRY ID=\"0\"/><COLLECTION><ENTRY ID=\"1\"><ENTRY ID=\"x\"/></ENTRY>"
                        "<ENTRY ID=\"2\"/></COLLECTION><COLLECTION><ENTRY ID=\"3\"/></COLLECTION></NML>"),
              (V{"1", "2"}));
    // A COLLECTION without ENTRY children gives none, even with entries elsewhere.
    EXPECT_EQ(entry_ids("<NML><COLLECTION/><PLAYLISTS><ENTRY ID=\"1\"/></PLAYLISTS></NML>"), V{});
    // A root named COLLECTION is not examined: every ENTRY at any depth counts.
    // (An entry is reported at its end tag, so an inner one before the outer.)
    EXPECT_EQ(entry_ids("<COLLECTION><ENTRY ID=\"1\"><ENTRY ID=\"2\"/></ENTRY><X><ENTRY ID=\"3\"/></X></COLLECTION>"),
              (V{"2", "1", "3"}));
    // An ENTRY open around the first COLLECTION is none; those before it are forgotten.
    EXPECT_EQ(
        entry_ids("<NML><ENTRY ID=\"0\"/><ENTRY ID=\"x\"><COLLECTION><ENTRY ID=\"1\"/></COLLECTION></ENTRY></NML>"),
        (V{"1"}));
}

TEST(KeySet, FindsEveryKeyAndNothingElseAcrossGrowth) {
    KeySet keys;
    EXPECT_FALSE(keys.contains("/a"));
    // insert returns true for a new key. With 5000 of them the set has to grow on the way, and the
    // lookups below show that no key was lost in doing so.
    for (int i = 0; i < 5000; ++i) EXPECT_TRUE(keys.insert("/Volumes/M/" + std::to_string(i) + ".mp3"));
    // A key already present is refused and not counted, so the size stays at 5000.
    EXPECT_FALSE(keys.insert("/Volumes/M/17.mp3"));
    EXPECT_EQ(keys.size(), 5000u);
    for (int i = 0; i < 5000; ++i) EXPECT_TRUE(keys.contains("/Volumes/M/" + std::to_string(i) + ".mp3")) << i;
    // Keys of the same shape that were not added, so a lookup that compared only part of a key
    // would be noticed.
    for (int i = 5000; i < 6000; ++i) EXPECT_FALSE(keys.contains("/Volumes/M/" + std::to_string(i) + ".mp3")) << i;
    EXPECT_FALSE(keys.contains(""));
    EXPECT_EQ(*keys.begin(), "/Volumes/M/0.mp3");  // in the order added
    // After clear the old keys must be gone and the set ready to take new ones.
    keys.clear();
    EXPECT_TRUE(keys.empty());
    EXPECT_FALSE(keys.contains("/Volumes/M/0.mp3"));
    EXPECT_TRUE(keys.insert(""));
    EXPECT_TRUE(keys.contains(""));
}

}  // namespace
}  // namespace quarnelle
