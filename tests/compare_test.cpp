// What putting one collection in the place of another would roll back, stem markers aside.
#include "collection/compare.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "entry_cuts.h"
#include "test_util.h"
#include "xml/reader.h"

namespace quarnelle {
namespace {

// The markup before the collection. It is a parameter of nml(), so a case can change it alone and
// expect a difference elsewhere and no changed track.
constexpr const char* kHead = "<HEAD COMPANY=\"www.native-instruments.com\"/><MUSICFOLDERS/>";
// Two playlists, one with a track and one empty, so that a case can change a track or swap their
// order. The ENTRY inside a playlist is no track of the collection: a change to it counts as
// elsewhere.
constexpr const char* kPlaylists =
    "<NODE TYPE=\"PLAYLIST\" NAME=\"warm up\"><PLAYLIST><ENTRY><PRIMARYKEY KEY=\"HD/:m/:a.mp3\"/></ENTRY>"
    "</PLAYLIST></NODE><NODE TYPE=\"PLAYLIST\" NAME=\"peak\"/>";

std::string nml(const std::string& entries, const std::string& playlists = kPlaylists,
                const std::string& head = kHead) {
    // ENTRIES stays 2 however many entries are passed in. A case that adds or removes a track
    // therefore changes only the entries, not the COLLECTION tag as well.
    return "<NML VERSION=\"19\">" + head + "<COLLECTION ENTRIES=\"2\">" + entries + "</COLLECTION><PLAYLISTS>" +
           playlists + "</PLAYLISTS></NML>";
}

std::string entry(const std::string& file, const std::string& inside = "", const std::string& info = "FLAGS=\"12\"") {
    // The folder and volume are fixed, so the file name alone tells two tracks apart. `info`
    // replaces all attributes of INFO, and each entry ends with a line break, which puts white
    // space between entries.
    return "<ENTRY TITLE=\"" + file + "\"><LOCATION DIR=\"/:m/:\" FILE=\"" + file + "\" VOLUME=\"HD\"/><INFO " + info +
           "/>" + inside + "</ENTRY>\n";
}

// One collection as the comparison reads it, cut at `cuts` (none: in one part).
struct ReadCollection {
    // The tracks are in `contents`, and what lies outside them is in `read.rest`. Both are needed,
    // since a cut could lose or double something in either.
    CollectionContents contents;
    EntriesRead read;
};

ReadCollection read_in(std::string_view xml, const std::vector<uint64_t>& cuts) {
    ReadCollection r;
    // The cuts and the result are passed by pointer and must live until the call returns. An empty
    // list of cuts reads the file in one part, which is the reading the others are held against.
    r.contents = read_entries(xml::TextSource(xml), CollectionContents{}, {}, {.cuts = &cuts, .read = &r.read});
    return r;
}

// The tracks and the rest of `xml` are the same cut at every entry, and at each offset when
// `every_offset`, as in one part.
void expect_same_wherever_cut(std::string_view xml, bool every_offset = true) {
    const ReadCollection whole = read_in(xml, {});
    // An empty rest would make the comparisons of it below pass without showing anything.
    ASSERT_FALSE(whole.read.rest.empty());
    // An ASSERT returns only from this lambda, so after a difference at one offset the loop below
    // still reads the others. The message then gives the offset and the whole text.
    const auto same = [&](const std::vector<uint64_t>& cuts, const std::string& where) {
        const ReadCollection cut = read_in(xml, cuts);
        ASSERT_TRUE(cut.contents == whole.contents) << where << "\n" << xml;
        ASSERT_EQ(cut.read.rest, whole.read.rest) << where << "\n" << xml;
    };
    same(testing::entry_cuts(xml, 1), "cut at every entry");
    if (!every_offset) return;
    // Both ends are included, and cuts fall inside tags, names and attribute values too. The text
    // is read once for each offset, so the work grows with the square of its length; long texts
    // pass false for `every_offset`.
    for (uint64_t at = 0; at <= xml.size(); ++at) same({at}, "cut at " + std::to_string(at));
}

// An `expected` left as {} means no difference at all: nothing added, changed or removed, and
// nothing elsewhere.
struct Case {
    const char* what;
    std::string now;
    CollectionDifference expected;
};

// Each case's `now` against `before`: in one part, and each read the same wherever it is cut.
void expect_differences(const std::string& before, const std::vector<Case>& cases) {
    expect_same_wherever_cut(before);
    // Cutting at each offset is the slow part, so a text that comes up in several cases is cut
    // only the first time.
    std::set<std::string> cut;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The order of the arguments gives the counts their direction: the present collection
        // first, the one to be put back second. A track found only in `now` is added, one found
        // only in `before` is removed.
        const CollectionDifference d = compare_collections(xml::TextSource(c.now), xml::TextSource(before));
        EXPECT_EQ(d, c.expected) << d.added << " " << d.changed << " " << d.removed << " " << d.elsewhere;
        if (cut.insert(c.now).second) expect_same_wherever_cut(c.now);
    }
}

TEST(CompareCollections, CountsWhatARestoreWouldRollBackButNotTheStemMarkers) {
    // Only a.mp3 carries markers: the STEMS element, the rating and FLAGS 76. Most cases write it
    // without them, so they also show that the loss of the markers adds nothing to their count.
    const std::string before =
        nml(entry("a.mp3", "<STEMS STEMS=\"{}\"><STEM/></STEMS>", "FLAGS=\"76\" RATING=\"Stem\"") + entry("b.mp3"));
    // The cases mark the border of what counts. FLAGS 76 against 12 on a.mp3 goes with the
    // markers, but 14 against 12 on b.mp3 is a change. Other white space or quotes are nothing,
    // while "a note" between two entries is a difference elsewhere.
    expect_differences(
        before,
        {
            {"the same", before, {}},
            {"the stem markers removed", nml(entry("a.mp3", "", "FLAGS=\"12\"") + entry("b.mp3")), {}},
            {"written again with other whitespace",
             "<NML VERSION=\"19\">\n  " + std::string(kHead) + "\r\n<COLLECTION ENTRIES=\"2\">\n" +
                 entry("a.mp3", "<STEMS STEMS=\"{}\"/>", "FLAGS='76' RATING='Stem'") + "  " + entry("b.mp3") +
                 "</COLLECTION>\n<PLAYLISTS> " + kPlaylists + "\n</PLAYLISTS></NML>",
             {}},
            {"a track added", nml(entry("a.mp3") + entry("b.mp3") + entry("c.mp3")), {.added = 1}},
            {"a track removed", nml(entry("b.mp3")), {.removed = 1}},
            {"a cue point added", nml(entry("a.mp3") + entry("b.mp3", "<CUE_V2 START=\"1\"/>")), {.changed = 1}},
            {"another flag", nml(entry("a.mp3") + entry("b.mp3", "", "FLAGS=\"14\"")), {.changed = 1}},
            {"a playlist added",
             nml(entry("a.mp3") + entry("b.mp3"), std::string(kPlaylists) + "<NODE NAME=\"new\"/>"),
             {.elsewhere = true}},
            {"a playlist's track changed",
             nml(entry("a.mp3") + entry("b.mp3"),
                 "<NODE TYPE=\"PLAYLIST\" NAME=\"warm up\"><PLAYLIST><ENTRY><PRIMARYKEY KEY=\"HD/:m/:b.mp3\"/>"
                 "</ENTRY></PLAYLIST></NODE><NODE TYPE=\"PLAYLIST\" NAME=\"peak\"/>"),
             {.elsewhere = true}},
            {"the playlists in another order",
             nml(entry("a.mp3") + entry("b.mp3"),
                 "<NODE TYPE=\"PLAYLIST\" NAME=\"peak\"/><NODE TYPE=\"PLAYLIST\" NAME=\"warm up\"><PLAYLIST><ENTRY>"
                 "<PRIMARYKEY KEY=\"HD/:m/:a.mp3\"/></ENTRY></PLAYLIST></NODE>"),
             {.elsewhere = true}},
            {"the markup before the collection changed",
             nml(entry("a.mp3") + entry("b.mp3"), kPlaylists, "<HEAD COMPANY=\"x\"/><MUSICFOLDERS/>"),
             {.elsewhere = true}},
            {"text between the entries", nml(entry("a.mp3") + "a note" + entry("b.mp3")), {.elsewhere = true}},
            {"texts between the entries and a track added",
             nml(entry("a.mp3") + "a note" + entry("b.mp3") + "another" + entry("c.mp3")),
             {.added = 1, .elsewhere = true}},
        });
}

// Entries before the first COLLECTION are none of the collection's, but putting one file in
// the place of the other changes them all the same; an entry open around the first COLLECTION
// is no track, and counts with the rest.
TEST(CompareCollections, EntriesBeforeAndAroundTheCollectionCountToo) {
    // x.mp3 stands directly under NML, before the collection opens. Its stem markers are set aside
    // and its changes counted just as for a.mp3 and b.mp3.
    const std::string before = "<NML VERSION=\"19\">" + entry("x.mp3", "<STEMS/>") + "<COLLECTION>" + entry("a.mp3") +
                               entry("b.mp3") + "</COLLECTION></NML>";
    expect_differences(
        before, {
                    {"the stem markers removed",
                     "<NML VERSION=\"19\">" + entry("x.mp3") + "<COLLECTION>" + entry("a.mp3") + entry("b.mp3") +
                         "</COLLECTION></NML>",
                     {}},
                    {"the entry before the collection changed",
                     "<NML VERSION=\"19\">" + entry("x.mp3", "<CUE_V2/>") + "<COLLECTION>" + entry("a.mp3") +
                         entry("b.mp3") + "</COLLECTION></NML>",
                     {.changed = 1}},
                    {"the entry before the collection gone",
                     "<NML VERSION=\"19\"><COLLECTION>" + entry("a.mp3") + entry("b.mp3") + "</COLLECTION></NML>",
                     {.removed = 1}},
                });
    // The outer ENTRY is still open when the collection starts, and it has a STEMS of its own. The
    // last case drops that STEMS and changes b.mp3, and expects one changed track and nothing
    // elsewhere, so markers are set aside on this entry too.
    const std::string around = "<NML VERSION=\"19\"><ENTRY NAME=\"around\"><STEMS/><COLLECTION>" + entry("a.mp3") +
                               entry("b.mp3") + "</COLLECTION></ENTRY></NML>";
    expect_differences(around, {
                                   {"the same", around, {}},
                                   {"the entry around the collection changed",
                                    "<NML VERSION=\"19\"><ENTRY NAME=\"other\"><COLLECTION>" + entry("a.mp3") +
                                        entry("b.mp3") + "</COLLECTION></ENTRY></NML>",
                                    {.elsewhere = true}},
                                   {"a track of the collection changed",
                                    "<NML VERSION=\"19\"><ENTRY NAME=\"around\"><COLLECTION>" + entry("a.mp3") +
                                        entry("b.mp3", "<CUE_V2/>") + "</COLLECTION></ENTRY></NML>",
                                    {.changed = 1}},
                               });
}

// Text longer than the reader's blocks reaches the comparison in pieces that fall elsewhere once
// the markers before it are gone, and a part may end right after it; the text is the same all
// the same.
TEST(CompareCollections, LongTextIsTheSameWhereverTheReaderCutsIt) {
    // 600 << 10 is 614,400 characters, one long run of text between the two entries.
    const std::string text(size_t{600} << 10, 'x');
    const std::string before = nml(entry("a.mp3", "<STEMS STEMS=\"{}\"/>", "FLAGS=\"76\"") + text + entry("b.mp3"));
    // The second case drops the first letter and adds a "y" at the end: the length is the same and
    // only the last letter differs, so comparing lengths or the first piece alone would not find
    // it.
    const Case cases[] = {
        {"the stem markers removed", nml(entry("a.mp3") + text + entry("b.mp3")), {}},
        {"one letter of the text changed",
         nml(entry("a.mp3") + text.substr(1) + "y" + entry("b.mp3")),
         {.elsewhere = true}},
    };
    // Only cut at the entries: trying each offset would mean reading more than 600,000 characters
    // as many times.
    expect_same_wherever_cut(before, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(compare_collections(xml::TextSource(c.now), xml::TextSource(before)), c.expected);
        expect_same_wherever_cut(c.now, false);
    }
}

// A part that fails voids everything taken before it: the file is read once more in one part,
// and the tracks and the rest are those of that reading alone.
TEST(CompareCollections, AReadingStartedAgainForgetsWhatItTook) {
    // Collects like CollectionContents but throws at the first b.mp3 it is given. Its add and
    // merge hide those of the base, so the reading must be given this type itself for them to be
    // called.
    struct FailsOnce : CollectionContents {
        void add(const EntrySummary& entry) {
            // exchange(true) returns the value from before: false the first time, which throws,
            // and true when the file is read again, which lets b.mp3 through. The path is tested
            // first, as an entry may have none, and other tracks never touch the flag.
            if (entry.path && entry.path->ends_with("b.mp3") && !failed->exchange(true)) {
                throw std::runtime_error("a part that fails");
            }
            CollectionContents::add(entry);
        }
        // Hands over the tracks only. The flag needs no merging, because the copies already share
        // it.
        void merge(FailsOnce&& later) { CollectionContents::merge(std::move(later)); }
        // Shared, so that the copies made for the parts, the second reading and `once` below all
        // see one flag; with a flag for each copy the second reading would fail as well. It is
        // atomic because parts may be read on several threads.
        std::shared_ptr<std::atomic<bool>> failed = std::make_shared<std::atomic<bool>>(false);
    };
    const std::string xml = nml(entry("a.mp3") + entry("b.mp3") + entry("c.mp3"));
    const ReadCollection whole = read_in(xml, {});
    // Cutting at each entry puts a.mp3 in a part of its own, which may already have been taken
    // when the part with b.mp3 fails.
    const std::vector<uint64_t> cuts = testing::entry_cuts(xml, 1);
    const FailsOnce once;
    EntriesRead read;
    const FailsOnce again = read_entries(xml::TextSource(xml), once, {}, {.cuts = &cuts, .read = &read});
    // Shows that the failure really happened. Without it the comparisons below would also pass if
    // nothing had ever been thrown.
    EXPECT_TRUE(*once.failed);
    // Compared as the base type, so that only the tracks count and not the flag.
    EXPECT_TRUE(static_cast<const CollectionContents&>(again) == whole.contents);
    // Text kept from the first attempt would appear here twice.
    EXPECT_EQ(read.rest, whole.read.rest);
}

TEST(CompareCollections, RealCollectionsReadTheSameCutAtEveryEntry) {
    const std::string dir = testing::real_nml_dir();
    // The real files are optional, so a checkout without them skips this test and does not fail
    // it.
    if (dir.empty()) GTEST_SKIP() << "no real Traktor files beside the project";
    for (const auto& file : std::filesystem::directory_iterator(dir)) {
        if (file.path().extension() != ".nml") continue;
        SCOPED_TRACE(file.path().filename().string());
        // Cut at the entries only, for the same reason as with the long text: the time for each
        // offset grows with the square of the file's size.
        expect_same_wherever_cut(testing::read_file(file.path().string()), false);
    }
}

}  // namespace
}  // namespace quarnelle
