/*
 * Follows collection text through three readers: the playlist scan, which gives names and choices;
 * the target collection, which turns the keys and locations of chosen playlists into paths; and
 * the preview, which looks those paths up among the collection's entries and reports which still
 * carry stem markers. The texts are small and awkward on purpose of order, nesting, case and
 * duplicates. Targets and previews are also read in parts, and cutting the text must not change
 * the result.
 */
#include <gtest/gtest.h>

#include <unordered_map>

#include "collection/collection_testing.h"
#include "collection/nml.h"
#include "collection/paths.h"
#include "collection/preview.h"
#include "entry_cuts.h"
#include "test_util.h"
#include "xml/error.h"

namespace quarnelle {
namespace {

using Strings = std::vector<std::string>;

// The scan does the reading and the listing works on its result, so tests that need both a scan
// and its lists call the two steps themselves.
Strings names_of(std::string_view xml) { return list_playlist_names(scan_playlists_in_text(xml)); }

// The targets of a playlist text, which must be the same when it is cut at its ENTRY tags.
TargetSet targets_of(std::string_view xml, std::optional<std::string_view> name = std::nullopt) {
    // Without a name the playlists are not filtered. The uncut result is the one returned, so the
    // expectations of the callers describe the plain reading.
    TargetSet whole = collect_targets_in_text(xml, name);
    const std::vector<uint64_t> cuts = testing::entry_cuts(xml);
    if (!cuts.empty()) {
        // Only the paths and their order are compared here; the titles found when reading in parts
        // are checked in TitlesAndArtistsOfTheFilesOwnEntries.
        EXPECT_EQ(collect_targets_in_text(xml, name, cuts).display_list, whole.display_list) << xml;
    }
    return whole;
}

// Names are told apart by exact spelling, so "Stems" and "STEMS" both appear, while the second
// "Stems" is dropped. An empty or absent name gives nothing, but a single blank is a name. A
// playlist inside another element is found; one in a second PLAYLISTS is not.
TEST(PlaylistNames, DistinctInDocumentOrder) {
    EXPECT_EQ(names_of("<NML><PLAYLISTS><PLAYLIST NAME=\"Stems\"/><X><PLAYLIST NAME=\"STEMS\"/></X>"
                       "<PLAYLIST NAME=\"Stems\"/><PLAYLIST NAME=\"\"/><PLAYLIST/><PLAYLIST NAME=\" \"/>"
                       "</PLAYLISTS><PLAYLISTS><PLAYLIST NAME=\"second\"/></PLAYLISTS></NML>"),
              (Strings{"Stems", "STEMS", " "}));
    EXPECT_EQ(names_of("<NML><COLLECTION/></NML>"), Strings{});
    EXPECT_EQ(names_of("<PLAYLISTS><PLAYLIST NAME=\"root is never examined\"/></PLAYLISTS>"), Strings{});
}

// The playlist's own NAME goes first and the NAME of the NODE around it is only the fallback. That
// is why "keep" chooses nothing: its playlist is called "own name". Another kind of parent, such
// as X, lends no name. Choosing ignores case, unlike the listing of names.
TEST(PlaylistNames, TraktorKeepsTheNameOnTheParentNode) {
    std::string_view xml =
        "<NML><PLAYLISTS><NODE TYPE=\"FOLDER\" NAME=\"$ROOT\"><SUBNODES COUNT=\"2\">"
        "<NODE TYPE=\"PLAYLIST\" NAME=\"stems to remove\"><PLAYLIST ENTRIES=\"1\" TYPE=\"LIST\">"
        "<ENTRY><PRIMARYKEY TYPE=\"TRACK\" KEY=\"Macintosh HD/:a/:one.mp3\"/></ENTRY></PLAYLIST></NODE>"
        "<NODE TYPE=\"PLAYLIST\" NAME=\"keep\"><PLAYLIST ENTRIES=\"1\" TYPE=\"LIST\" NAME=\"own name\">"
        "<ENTRY><PRIMARYKEY TYPE=\"TRACK\" KEY=\"Macintosh HD/:a/:two.mp3\"/></ENTRY></PLAYLIST></NODE>"
        "<X NAME=\"not a node\"><PLAYLIST/></X>"
        "</SUBNODES></NODE></PLAYLISTS></NML>";
    EXPECT_EQ(names_of(xml), (Strings{"stems to remove", "own name"}));
    EXPECT_EQ(targets_of(xml, "Stems To Remove").display_list, Strings{"/Macintosh HD/a/one.mp3"});
    EXPECT_EQ(targets_of(xml, "keep").display_list, Strings{});
    EXPECT_EQ(targets_of(xml, "own name").display_list, Strings{"/Macintosh HD/a/two.mp3"});
}

TEST(PlaylistNames, ChoicesShowTheirFoldersAndHowManyPlaylistsTheyChoose) {
    std::string_view xml =
        "<NML><PLAYLISTS><NODE TYPE=\"FOLDER\" NAME=\"$ROOT\"><SUBNODES>"
        "<NODE TYPE=\"FOLDER\" NAME=\"Events\"><SUBNODES><NODE TYPE=\"FOLDER\" NAME=\"2024\"><SUBNODES>"
        "<NODE TYPE=\"PLAYLIST\" NAME=\"Special\"><PLAYLIST/></NODE></SUBNODES></NODE>"
        "<NODE TYPE=\"PLAYLIST\" NAME=\"special\"><PLAYLIST/></NODE></SUBNODES></NODE>"
        "<NODE TYPE=\"PLAYLIST\" NAME=\"Warmup\"><PLAYLIST/></NODE>"
        "<NODE TYPE=\"PLAYLIST\" NAME=\"Warmup\"><PLAYLIST/></NODE>"
        "<NODE TYPE=\"PLAYLIST\" NAME=\"Solo\"><PLAYLIST NAME=\"Inner\"/></NODE>"
        "</SUBNODES></NODE></PLAYLISTS></NML>";
    const PlaylistScan scan = scan_playlists_in_text(xml);
    // Each choice holds a name, the folders above it and how many playlists that name would
    // choose. Since choosing ignores case, "Special" and "special" are separate rows that each
    // count 2, whereas the two "Warmup" share one row. For "Inner" the playlist has its own name,
    // so its node "Solo" counts as a folder. "$ROOT" is left out of the folders.
    EXPECT_EQ(list_playlist_choices(scan), (std::vector<PlaylistChoice>{{"Special", {"Events", "2024"}, 2},
                                                                        {"special", {"Events"}, 2},
                                                                        {"Warmup", {}, 2},
                                                                        {"Inner", {"Solo"}, 1}}));
    std::vector<std::string> names;
    for (const PlaylistChoice& c : list_playlist_choices(scan)) names.push_back(c.name);
    // Choices and names must agree one by one and in the same order: Special, special, Warmup,
    // Inner.
    EXPECT_EQ(names, list_playlist_names(scan));

    // An export has playlists; a collection has Traktor's own two besides the user's.
    EXPECT_TRUE(is_playlist_export(scan));
    EXPECT_FALSE(is_playlist_export(scan_playlists_in_text(
        "<NML><PLAYLISTS><NODE NAME=\"x\"><PLAYLIST/></NODE><NODE NAME=\"_LOOPS\"><PLAYLIST/></NODE>"
        "<NODE NAME=\"_RECORDINGS\"><PLAYLIST/></NODE></PLAYLISTS></NML>")));
    // A text without playlists is no export either, although the two special names are absent
    // here.
    EXPECT_FALSE(is_playlist_export(scan_playlists_in_text("<NML><COLLECTION/></NML>")));
    EXPECT_EQ(scan.root_name, "NML");
}

// The key type is matched without regard to case, and FOLDER keys are skipped. The STEM key names
// the same track as the first TRACK key, so three usable keys give two targets, in the order of
// their first appearance.
TEST(CollectTargets, TrackAndStemKeysOfTheChosenPlaylist) {
    std::string_view xml =
        "<NML><PLAYLISTS><PLAYLIST NAME=\"Stems to remove\">"
        "<PRIMARYKEY TYPE=\"TRACK\" KEY=\"Media Audio/:- Audio -/:A/:one.mp3\"/>"
        "<PRIMARYKEY TYPE=\"track\" KEY=\"- Audio -/:A/:two.mp3\"/>"
        "<PRIMARYKEY TYPE=\"FOLDER\" KEY=\"x\"/>"
        "<PRIMARYKEY TYPE=\"STEM\" KEY=\"Media Audio/:- Audio -/:A/:one.mp3\"/>"
        "</PLAYLIST></PLAYLISTS></NML>";
    TargetSet t = targets_of(xml, "stems to remove");
    EXPECT_EQ(t.display_list,
              (Strings{"/Volumes/Media Audio/- Audio -/A/one.mp3", "/Volumes/Media Audio/- Audio -/A/two.mp3"}));
    EXPECT_EQ(std::vector<std::string>(t.target_paths.begin(), t.target_paths.end()), t.display_list);
}

// An export carries its tracks' entries: their titles and artists go with the targets, found by
// the key form a playlist names a track by, also when the file is read in parts.
TEST(CollectTargets, TitlesAndArtistsOfTheFilesOwnEntries) {
    // The two sides write one track differently: the location on "D:" has the track path
    // "/Volumes/D:/Traktor_Library/..." while the playlist key becomes "/D/Traktor_Library/...".
    // The names must be found across that difference.
    const std::string xml =
        "<NML><COLLECTION>"
        "<ENTRY TITLE=\"Dirty Hands\" ARTIST=\"Technimatic\"><LOCATION DIR=\"/:Traktor_Library/:Shogun/:\" "
        "FILE=\"a.stem.mp4\" VOLUME=\"D:\"/></ENTRY>"
        "<ENTRY><LOCATION DIR=\"/:x/:\" FILE=\"untitled.mp3\" VOLUME=\"D:\"/></ENTRY>"
        "<ENTRY ARTIST=\"Only Artist\"><LOCATION DIR=\"/:Users/:dj/:\" FILE=\"b.mp3\" VOLUME=\"Macintosh HD\"/></ENTRY>"
        "</COLLECTION><PLAYLISTS><NODE TYPE=\"FOLDER\" NAME=\"$ROOT\"><SUBNODES><NODE TYPE=\"PLAYLIST\" NAME=\"p\">"
        "<PLAYLIST><ENTRY><PRIMARYKEY TYPE=\"TRACK\" KEY=\"D:/:Traktor_Library/:Shogun/:a.stem.mp4\"/></ENTRY>"
        "<ENTRY><PRIMARYKEY TYPE=\"TRACK\" KEY=\"D:/:x/:untitled.mp3\"/></ENTRY>"
        "<ENTRY><PRIMARYKEY TYPE=\"TRACK\" KEY=\"Macintosh HD/:Users/:dj/:b.mp3\"/></ENTRY>"
        "</PLAYLIST></NODE></SUBNODES></NODE></PLAYLISTS></NML>";
    const std::vector<uint64_t> cuts = testing::entry_cuts(xml);
    for (const TargetSet& t :
         {collect_targets_in_text(xml, std::nullopt), collect_targets_in_text(xml, std::nullopt, cuts)}) {
        // Stops the test if the list is not as expected, because the lines below index into it.
        // The null checks likewise come before each dereference.
        ASSERT_EQ(t.display_list, (Strings{"/D/Traktor_Library/Shogun/a.stem.mp4", "/D/x/untitled.mp3",
                                           "/Macintosh HD/Users/dj/b.mp3"}));
        ASSERT_NE(t.names_of(t.display_list[0]), nullptr);
        EXPECT_EQ(*t.names_of(t.display_list[0]), (TrackNames{"Dirty Hands", "Technimatic"}));
        // An entry with neither title nor artist has no names at all, which is different from an
        // entry with one of them: that one leaves the other empty.
        EXPECT_EQ(t.names_of(t.display_list[1]), nullptr);
        ASSERT_NE(t.names_of(t.display_list[2]), nullptr);
        EXPECT_EQ(*t.names_of(t.display_list[2]), (TrackNames{"", "Only Artist"}));
        // The track path of the location finds them too.
        EXPECT_NE(t.names_of("/Volumes/D:/Traktor_Library/Shogun/a.stem.mp4"), nullptr);
    }
}

TEST(CollectTargets, Modes) {
    // Whole-document mode: every key of type track or stem and every location, name ignored;
    // keys come before locations, and an entry's every LOCATION with a file counts.
    std::string_view whole =
        "<NML><COLLECTION><ENTRY><LOCATION DIR=\"/:m/:\" FILE=\"1.mp3\"/>"
        "<LOCATION DIR=\"/:m/:\" FILE=\"2.mp3\"/><LOCATION DIR=\"/:m/:\"/></ENTRY></COLLECTION>"
        "<X><PRIMARYKEY TYPE=\"Stem\" KEY=\"k/:3.mp3\"/><PRIMARYKEY KEY=\"k/:4.mp3\"/>"
        "<PRIMARYKEY TYPE=\"TRACK\" KEY=\"\"/><PRIMARYKEY TYPE=\"TRACK\"/></X></NML>";
    // The keys come first although the locations stand earlier in the text. Nothing comes from the
    // key without a TYPE, the keys that are empty or absent, or the location without a FILE.
    EXPECT_EQ(targets_of(whole, "anything").display_list, (Strings{"/k/3.mp3", "/m/1.mp3", "/m/2.mp3"}));

    // Playlist mode: only inside PLAYLIST elements of the first PLAYLISTS.
    std::string_view lists =
        "<NML><COLLECTION><ENTRY><LOCATION FILE=\"c.mp3\"/></ENTRY></COLLECTION><PLAYLISTS>"
        "<PRIMARYKEY TYPE=\"TRACK\" KEY=\"outside.mp3\"/>"
        "<PLAYLIST NAME=\"Stems\"><PRIMARYKEY TYPE=\"TRACK\" KEY=\"a.mp3\"/>"
        "<PLAYLIST NAME=\"inner\"><PRIMARYKEY TYPE=\"TRACK\" KEY=\"b.mp3\"/></PLAYLIST></PLAYLIST>"
        "<PLAYLIST NAME=\"STEMS\"><ENTRY><LOCATION FILE=\"a.mp3\"/></ENTRY></PLAYLIST>"
        "<PLAYLIST NAME=\" padded \"><PRIMARYKEY TYPE=\"TRACK\" KEY=\"p.mp3\"/></PLAYLIST>"
        "</PLAYLISTS><PLAYLISTS><PLAYLIST NAME=\"later\"><PRIMARYKEY TYPE=\"TRACK\" KEY=\"l.mp3\"/>"
        "</PLAYLIST></PLAYLISTS></NML>";
    // Both "Stems" and "STEMS" are chosen. The first brings "b.mp3" from the playlist nested in
    // it, and the second only repeats "a.mp3", this time through a LOCATION, so it adds nothing.
    EXPECT_EQ(targets_of(lists, "stems").display_list, (Strings{"/a.mp3", "/b.mp3"}));
    EXPECT_EQ(targets_of(lists, "inner").display_list, (Strings{"/b.mp3"}));
    // Blanks count when a name is matched: the playlist is called " padded ", with a blank on
    // either side.
    EXPECT_EQ(targets_of(lists, "padded").display_list, Strings{});
    EXPECT_EQ(targets_of(lists, "later").display_list, Strings{});
    EXPECT_EQ(targets_of(lists).display_list, (Strings{"/a.mp3", "/b.mp3", "/p.mp3"}));
    // An empty name behaves like no name and chooses all playlists, not the ones without a name.
    EXPECT_EQ(targets_of(lists, "").display_list, (Strings{"/a.mp3", "/b.mp3", "/p.mp3"}));

    // A root named PLAYLISTS is no PLAYLISTS below the root: whole-document mode.
    EXPECT_EQ(targets_of("<PLAYLISTS><PLAYLIST NAME=\"x\"><PRIMARYKEY TYPE=\"TRACK\" KEY=\"z.mp3\"/>"
                         "</PLAYLIST></PLAYLISTS>",
                         "nomatch")
                  .display_list,
              (Strings{"/z.mp3"}));
}

// The order of the list matters: preview rows come back in the order in which the targets were
// inserted, not in that of the entries.
PathSet paths(const std::vector<std::string>& list) {
    PathSet s;
    for (const auto& p : list) s.insert(p);
    return s;
}

TEST(Preview, TitlesFromTheCollectionAndTheRowsThatNeedRemoval) {
    testing::TempDir dir;
    std::string main = dir.file("collection.nml");
    testing::write_file(main,
                        "<NML><COLLECTION>"
                        "<ENTRY TITLE=\"One\" ARTIST=\"A\"><LOCATION DIR=\"/:- Audio -/:A/:\" FILE=\"one.mp3\" "
                        "VOLUME=\"Media Audio\"/><INFO FLAGS=\"76\"/></ENTRY>"
                        "<ENTRY TITLE=\"Two\"><LOCATION DIR=\"/:- Audio -/:A/:\" FILE=\"two.mp3\" "
                        "VOLUME=\"Media Audio\"/><INFO FLAGS=\"12\"/></ENTRY>"
                        "</COLLECTION></NML>");
    const std::string one = "/Volumes/Media Audio/- Audio -/A/one.mp3";
    const std::string two = "/Volumes/Media Audio/- Audio -/A/two.mp3";
    // Three outcomes are covered: an entry with a marker, an entry without one, and a target with
    // no entry.
    PreviewResult r = preview_lists(main, paths({one, two, "/missing.mp3"}));
    // The fields are title, artist, path, whether an entry was found, and its markers. Here FLAGS
    // 76 sets the flags marker and FLAGS 12, on the second entry, does not.
    const PreviewRow one_row{"One", "A", one, true, {.flags = true}};
    EXPECT_EQ(r.all_rows,
              (std::vector<PreviewRow>{one_row, {"Two", "", two, true, {}}, {"", "", "/missing.mp3", false, {}}}));
    // The second track is in the collection but has no marker, so it is in all_rows only. The
    // missing one keeps its row there too, with found set to false.
    EXPECT_EQ(r.need_rows, std::vector<PreviewRow>{one_row});
    EXPECT_EQ(missing_paths(r), std::vector<std::string>{"/missing.mp3"});
}

TEST(Preview, AwkwardCollectionsInOnePartAndCutAnywhere) {
    // The rows stand in the order of the targets, one row for each.
    struct Case {
        std::string_view xml;
        std::vector<std::string> targets;
        std::vector<PreviewRow> rows;
    };
    // In the first case "/Macintosh HD/Users/dj/a.mp3" fits two entries: "mac" by its key form and
    // "plain" by its track path. "plain" must win, and "mac" is still reached through its full
    // "/Volumes/..." path. In the case with dots, the target is normalized for the lookup only;
    // its row shows the path as it was given.
    const Case cases[] = {
        // A key-style target finds the entry by its key form; a track path wins over a key form.
        {"<NML><COLLECTION>"
         "<ENTRY TITLE=\"mac\"><LOCATION DIR=\"/:Users/:dj/:\" FILE=\"a.mp3\" VOLUME=\"Macintosh HD\"/><STEMS/></ENTRY>"
         "<ENTRY TITLE=\"win\"><LOCATION DIR=\"/:Music/:\" FILE=\"b.mp3\" VOLUMEID=\"D:\"/><INFO FLAGS=\"76\"/></ENTRY>"
         "<ENTRY TITLE=\"plain\"><LOCATION DIR=\"/:Macintosh HD/:Users/:dj/:\" FILE=\"a.mp3\"/></ENTRY>"
         "</COLLECTION></NML>",
         {"/Macintosh HD/Users/dj/a.mp3", "/D/Music/b.mp3", "/Volumes/Macintosh HD/Users/dj/a.mp3"},
         {{"plain", "", "/Macintosh HD/Users/dj/a.mp3", true, {}},
          {"win", "", "/D/Music/b.mp3", true, {.flags = true}},
          {"mac", "", "/Volumes/Macintosh HD/Users/dj/a.mp3", true, {.stems = true}}}},
        // Every marker at once, from two INFO children; a namespaced STEMS is none.
        {"<NML xmlns:t=\"urn:t\"><COLLECTION><ENTRY TITLE=\"all\"><LOCATION FILE=\"m.mp3\"/><INFO FLAGS=\"12\"/>"
         "<t:STEMS/><stems/><INFO RATING=\"stem\" FLAGS=\"-1\"/></ENTRY>"
         "<ENTRY TITLE=\"ns\"><LOCATION FILE=\"n.mp3\"/><t:STEMS/><t:INFO RATING=\"STEM\"/></ENTRY></COLLECTION></NML>",
         {"/m.mp3", "/n.mp3"},
         {{"all", "", "/m.mp3", true, {.stems = true, .flags = true, .rating = true}}, {"ns", "", "/n.mp3", true, {}}}},
        // Dots in a target, the later of two entries with one path, an entry without location.
        {"<NML><COLLECTION><ENTRY TITLE=\"first\"><LOCATION FILE=\"Media Audio/:b.mp3\"/><STEMS/></ENTRY>"
         "<ENTRY TITLE=\"second\"><LOCATION FILE=\"Media Audio/:b.mp3\"/></ENTRY><ENTRY TITLE=\"none\"/>"
         "</COLLECTION></NML>",
         {"/Volumes/Media Audio/a/../b.mp3", "/"},
         {{"second", "", "/Volumes/Media Audio/a/../b.mp3", true, {}}, {"", "", "/", false, {}}}},
        // Entries before the first COLLECTION, nested ones and a second COLLECTION do not count.
        {"<NML><ENTRY TITLE=\"early\"><LOCATION FILE=\"x.mp3\"/></ENTRY><COLLECTION>"
         "<ENTRY TITLE=\"real\"><LOCATION FILE=\"y.mp3\"/><ENTRY TITLE=\"nested\"><LOCATION FILE=\"x.mp3\"/></ENTRY>"
         "</ENTRY></COLLECTION><COLLECTION><ENTRY TITLE=\"late\"><LOCATION FILE=\"x.mp3\"/></ENTRY></COLLECTION></NML>",
         {"/x.mp3", "/y.mp3"},
         {{"", "", "/x.mp3", false, {}}, {"real", "", "/y.mp3", true, {}}}},
        // No COLLECTION: every ENTRY at any depth, nested ones included.
        {"<ROOT><ENTRY TITLE=\"outer\"><LOCATION FILE=\"o.mp3\"/><ENTRY TITLE=\"inner\">"
         "<LOCATION FILE=\"i.mp3\"/><Stems/></ENTRY></ENTRY></ROOT>",
         {"/o.mp3", "/i.mp3"},
         {{"outer", "", "/o.mp3", true, {}}, {"inner", "", "/i.mp3", true, {.stems = true}}}},
        // A COLLECTION inside an entry ends the fallback for the entry around it.
        {"<ROOT><ENTRY TITLE=\"outer\"><LOCATION FILE=\"o.mp3\"/><COLLECTION><ENTRY TITLE=\"in\">"
         "<LOCATION FILE=\"o.mp3\"/></ENTRY></COLLECTION></ENTRY></ROOT>",
         {"/o.mp3"},
         {{"in", "", "/o.mp3", true, {}}}},
    };
    for (const Case& c : cases) {
        const PathSet targets = paths(c.targets);
        // Derived from the expected rows instead of being written out for each case: the rows with
        // a marker, in the same order.
        std::vector<PreviewRow> need;
        for (const PreviewRow& row : c.rows) {
            if (row.markers.any()) need.push_back(row);
        }
        PreviewResult whole = preview_in_text(c.xml, targets);
        EXPECT_EQ(whole.all_rows, c.rows) << c.xml;
        EXPECT_EQ(whole.need_rows, need) << c.xml;
        // Read in parts, cut anywhere: a cut that would change what counts is not taken.
        for (uint64_t cut = 0; cut <= c.xml.size(); ++cut) {
            // The cut runs from 0 up to and including the size, so both ends and places inside
            // tags, names and attribute values are tried.
            PreviewResult parts = preview_in_text(c.xml, targets, {cut});
            // Ends the test at the first cut that goes wrong, so one fault does not repeat its
            // message for each later position.
            ASSERT_EQ(parts.all_rows, c.rows) << c.xml << "\ncut at " << cut;
        }
        // The loop passes a single cut at a time; this passes the whole list from entry_cuts
        // together.
        EXPECT_EQ(preview_in_text(c.xml, targets, testing::entry_cuts(c.xml, 1)).all_rows, c.rows) << c.xml;
    }
}

TEST(Preview, EmptyTargetsStillReadTheCollection) {
    testing::TempDir dir;
    testing::write_file(dir.file("bad.nml"), "<NML><COLLECTION></NML>");
    // COLLECTION is closed by the wrong tag. Returning early for an empty set of targets would
    // hide that error, and the missing file below as well; both must surface as XmlError.
    EXPECT_THROW(preview_lists(dir.file("bad.nml"), PathSet{}), XmlError);
    EXPECT_THROW(preview_lists(dir.file("missing.nml"), PathSet{}), XmlError);
}

}  // namespace
}  // namespace quarnelle
