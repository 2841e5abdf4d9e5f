/*
 * Checks that the counts for a collection do not depend on where its text is split for reading.
 * Small XML texts are read whole, cut at their entries and cut at each byte position, and each
 * result must equal one counted by hand. A real collection is then read both from its file and
 * from memory in parts, against known totals. Comparisons are on the whole CollectionStats, so a
 * wrong field fails the check.
 */
#include "collection/stats.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "entry_cuts.h"
#include "test_util.h"

namespace quarnelle {

// GoogleTest finds this through the namespace of its argument, so it stands outside the unnamed
// namespace; there it would be missed and a failure would show raw bytes.
void PrintTo(const CollectionStats& s, std::ostream* out) {
    *out << "tracks " << s.tracks << ", stem tracks " << s.stem_tracks << " (STEMS " << s.stems << ", FLAGS " << s.flags
         << ", RATING " << s.rating << "), volumes";
    // The quotes keep the empty volume name visible.
    for (const auto& [volume, count] : s.volumes) *out << " '" << volume << "' " << count;
}

namespace {

// The cuts are passed by pointer and must outlive the call; a temporary list in the caller's
// expression does.
CollectionStats stats_in(std::string_view xml, const std::vector<uint64_t>& cuts) {
    return read_entries(xml::TextSource(xml), CollectionStats{}, {}, {.cuts = &cuts});
}

TEST(CollectionStats, CountsTracksMarkersAndVolumesWhereverTheFileIsCut) {
    struct Case {
        std::string_view xml;
        CollectionStats stats;
    };
    // In the first text, a.mp3 has only STEMS, b.mp3 only FLAGS, c.mp3 only RATING and d.mp3 all
    // three. That makes 2 of each marker but 4 stem tracks, since a track counts once. FLAGS 76 is
    // 64 + 8 + 4 and counts; 12 is 8 + 4, lacks the 64 and does not. Tag and rating match in
    // either case, and a track without a location goes under the empty volume.
    const Case cases[] = {
        // Each marker alone, all three at once, a FLAGS without the stem bit, a track on no volume.
        {"<NML><COLLECTION><ENTRY><LOCATION VOLUME=\"D:\" DIR=\"/:Music/:\" FILE=\"a.mp3\"/><STEMS "
         "STEMS=\"{}\"/>"
         "</ENTRY><ENTRY><LOCATION VOLUME=\"D:\" DIR=\"/:\" FILE=\"b.mp3\"/><INFO "
         "FLAGS=\"76\"/></ENTRY>"
         "<ENTRY><LOCATION VOLUME=\"Macintosh HD\" DIR=\"/:Users/:dj/:\" FILE=\"c.mp3\"/><INFO "
         "RATING=\"Stem\"/>"
         "</ENTRY><ENTRY><LOCATION VOLUME=\"C:\" DIR=\"/:\" FILE=\"d.mp3\"/><stems/><INFO "
         "FLAGS=\"64\" "
         "RATING=\"STEM\"/></ENTRY><ENTRY><LOCATION VOLUME=\"C:\" DIR=\"/:\" FILE=\"e.mp3\"/><INFO "
         "FLAGS=\"12\"/>"
         "</ENTRY><ENTRY TITLE=\"no location\"/></COLLECTION></NML>",
         {.tracks = 6,
          .stem_tracks = 4,
          .stems = 2,
          .flags = 2,
          .rating = 2,
          .volumes = {{"", 1}, {"C:", 2}, {"D:", 2}, {"Macintosh HD", 1}}}},
        // Entries before the first COLLECTION, nested in an entry, or in a second COLLECTION are
        // none.
        {"<NML><ENTRY><LOCATION VOLUME=\"E:\" DIR=\"/:\" "
         "FILE=\"x.mp3\"/><STEMS/></ENTRY><ENTRY/><COLLECTION>"
         "<ENTRY><LOCATION VOLUME=\"D:\" DIR=\"/:\" "
         "FILE=\"y.mp3\"/><ENTRY><STEMS/></ENTRY></ENTRY></COLLECTION>"
         "<COLLECTION><ENTRY><INFO RATING=\"STEM\"/></ENTRY></COLLECTION></NML>",
         {.tracks = 1, .volumes = {{"D:", 1}}}},
        // An entry's start tag in a comment and in character data is none.
        {"<NML><COLLECTION><ENTRY><STEMS/></ENTRY><!-- <ENTRY><STEMS/></ENTRY> --><ENTRY>"
         "<![CDATA[<ENTRY><STEMS/></ENTRY>]]></ENTRY><ENTRY><INFO "
         "FLAGS=\"64\"/></ENTRY></COLLECTION></NML>",
         {.tracks = 3, .stem_tracks = 2, .stems = 1, .flags = 1, .volumes = {{"", 3}}}},
        // No COLLECTION: every ENTRY at any depth.
        {"<ROOT><ENTRY><LOCATION VOLUME=\"Tunes\" DIR=\"/:\" "
         "FILE=\"o.mp3\"/><ENTRY><Stems/></ENTRY></ENTRY></ROOT>",
         {.tracks = 2, .stem_tracks = 1, .stems = 1, .volumes = {{"", 1}, {"Tunes", 1}}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stats_in(c.xml, {}), c.stats) << c.xml;
        EXPECT_EQ(stats_in(c.xml, testing::entry_cuts(c.xml, 1)), c.stats) << c.xml;
        // Both ends are included, and the positions between fall inside tags, attribute values,
        // comments and character data too. ASSERT stops at the first bad cut instead of repeating
        // the failure for its neighbours.
        for (uint64_t cut = 0; cut <= c.xml.size(); ++cut) {
            ASSERT_EQ(stats_in(c.xml, {cut}), c.stats) << c.xml << "\ncut at " << cut;
        }
    }
}

TEST(CollectionStats, RealCollectionWithStemFiles) {
    const std::string dir = testing::real_nml_dir();
    if (dir.empty()) GTEST_SKIP() << "no real Traktor files beside the project";
    const std::string path = dir + "/win-traktor2.11-collection-d-drive-71-stem-files-1978.nml";
    // The folder can be there without this one file.
    if (!std::filesystem::exists(path)) GTEST_SKIP() << path << " is absent";
    const std::string text = testing::read_file(path);
    // The volumes add up to the tracks, 16 + 1962 = 1978. FLAGS and RATING are left at their
    // defaults, so the 71 stem tracks are known by STEMS alone.
    const CollectionStats expected{
        .tracks = 1978, .stem_tracks = 71, .stems = 71, .volumes = {{"C:", 16}, {"D:", 1962}}};
    // Read as a file would be, and cut at every entry.
    EXPECT_EQ(collection_stats(xml::FileSource(path)), expected);
    EXPECT_EQ(stats_in(text, testing::entry_cuts(text, 1)), expected);
}

}  // namespace
}  // namespace quarnelle
