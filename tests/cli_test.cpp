/*
 * Runs a command-line companion that previews and removes stem markers in Traktor collection
 * files, and checks its exit status, both output streams and the files it leaves behind. Runs go
 * through the built program as a child process, or through run_cli in this process when a check
 * needs its own stream, hook or step callback. Tests work in temporary folders, mostly on copies
 * of two example files, while remembered settings live in a scratch home shared by the whole test
 * program. What a test changes for the whole process (home variable, working folder, sync hook,
 * remembered collection) it puts back for the tests after it.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <streambuf>

#include "cli/cli_app.h"
#include "cli/cli_testing.h"
#include "commands/backups.h"
#include "commands/commands.h"
#include "platform/files.h"
#include "platform/platform_testing.h"
#include "platform/temp_file.h"
#include "settings/settings.h"
#include "test_util.h"

namespace quarnelle {
namespace {

using CliRun = testing::ProgramRun;

// The companion remembers what it last put in a collection's place in the settings: every run of
// these tests has a home of its own, which goes with the test program.
[[maybe_unused]] const ::testing::Environment* const kScratchHome =
    ::testing::AddGlobalTestEnvironment(new testing::ScratchHome);

// Runs the real quarnelle-cli program.
CliRun cli(const testing::TempDir& dir, const std::vector<std::string>& args) {
    // The program's path goes first and the arguments follow it unjoined, so a path with spaces
    // stays one argument. Both streams are captured through the same two dot-named files in dir on
    // each call.
    std::vector<std::string> argv{QUARNELLE_CLI};
    argv.insert(argv.end(), args.begin(), args.end());
    return testing::run_program(argv, dir.file(".out"), dir.file(".err"));
}

// Runs the companion in this process, as the program's main does.
CliRun cli_in_process(const std::vector<std::string>& args, std::ostream* out_stream = nullptr) {
    // argv holds bare pointers into the strings of args, so args must stay alive and unchanged
    // until run_cli has returned.
    std::vector<const char*> argv{"quarnelle-cli"};
    for (const auto& a : args) argv.push_back(a.c_str());
    // When the caller passes out_stream, nothing reaches this out, and the returned CliRun has an
    // empty out. The error text is captured here in both cases.
    std::ostringstream out, err;
    int status = run_cli(static_cast<int>(argv.size()), argv.data(), out_stream ? *out_stream : out, err);
    return {status, out.str(), err.str()};
}

// Gives each test fresh copies of the example collection and playlist, so no test sees what
// another one wrote. The watcher on main runs from the end of SetUp to TearDown; a test that means
// to write to main has to drop the watcher first, as ErrorsSayWhatToDo does.
class CliOnExamples : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"collection.nml", "stems to remove.nml"}) {
            std::filesystem::copy_file(std::string(QUARNELLE_SOURCE_DIR "/examples/") + name, dir.file(name));
        }
        // Made only after the copies exist, since it is given the path of a file that must already
        // be there.
        main_unchanged = std::make_unique<testing::Unchanged>(main);
    }
    void TearDown() override { main_unchanged.reset(); }
    // Declared before main and playlist because their initialisers call dir.file; members are
    // built in this order and destroyed in reverse, so the folder also outlives the watcher below.
    testing::TempDir dir;
    std::string main = dir.file("collection.nml");
    std::string playlist = dir.file("stems to remove.nml");
    std::unique_ptr<testing::Unchanged> main_unchanged;
};

TEST_F(CliOnExamples, PlaylistsPreviewAndFix) {
    CliRun names = cli(dir, {"playlists", playlist});
    EXPECT_EQ(names.status, 0);
    EXPECT_EQ(names.out, "stems to remove\n");

    // The name is typed with spaces around it and in other letter case than "stems to remove", and
    // must still find that playlist.
    CliRun preview = cli(dir, {"preview", main, playlist, "--playlist", "  Stems To Remove "});
    EXPECT_EQ(preview.status, 0) << preview.err;
    EXPECT_NE(preview.out.find("Copper Sky"), std::string::npos);
    // The counts line has to be the last thing printed. Of the 4 tracks in the playlist 3 carry
    // markers; the fix below repeats the same two numbers.
    EXPECT_TRUE(preview.out.ends_with("\npreview ✓  in playlist: 4 • need removal: 3\n")) << preview.out;

    std::string before = testing::read_file(main);
    // The path is padded with a space and a tab, as a careless paste would leave it. The saved
    // file's name in the output below shows that the padding was dropped before the name was
    // derived.
    CliRun fix = cli(dir, {"fix", " " + main + "\t", playlist});
    EXPECT_EQ(fix.status, 0) << fix.err;
    // The whole text is compared, so a changed word, count or order fails here. With no --output
    // the result goes beside the collection, with ".fixed" put before the extension:
    // collection.nml gives collection.fixed.nml.
    EXPECT_EQ(fix.out,
              "preview ✓  in playlist: 4 • need removal: 3\n"
              "saved ✓  " +
                  dir.file("collection.fixed.nml") +
                  "\n"
                  "in playlist: 4\nneed removal: 3\ntotal entries scanned: 6\nmodified entries: 3\n"
                  "STEMS nodes removed: 1\nflags cleared: 1\nratings cleared: 1\n"
                  "verified ✓  6 collection entries read back from the saved file\n"
                  "stem files (.stem.mp4) stay on disk as they are: Traktor may read stem data back from a "
                  "stem file when it analyses or imports that file again\n");
    // The fix writes to a second file only; the collection it read keeps its bytes.
    EXPECT_EQ(testing::read_file(main), before);
    std::string fixed = testing::read_file(dir.file("collection.fixed.nml"));
    EXPECT_TRUE(fixed.starts_with("<?xml version='1.0' encoding='utf-8'?>\n<NML VERSION=\"19\">"));
    EXPECT_EQ(fixed.find("<STEMS STEMS=\"{&quot;stems&quot;:[{&quot;color&quot;:&quot;#fd4a4a"),
              fixed.rfind("<STEMS"));  // only the entry outside the playlist keeps its STEMS

    // Cleaning the cleaned file again finds nothing left to remove.
    CliRun again = cli(dir, {"fix", dir.file("collection.fixed.nml"), playlist, "--json"});
    // Nothing to do counts as success. A script tells it from a real fix by out_path being null,
    // not by the status.
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out,
              "{\"out_path\":null,\"message\":\"nothing to remove: no track of the playlist carries stem markers\"}\n");
}

TEST_F(CliOnExamples, Json) {
    CliRun preview = cli(dir, {"preview", main, playlist, "--json"});
    ASSERT_EQ(preview.status, 0) << preview.err;
    auto j = nlohmann::json::parse(preview.out);
    // All 4 tracks of the playlist are targets, but only the 3 with markers appear in need_rows,
    // the same numbers as in the text form.
    EXPECT_EQ(j["targets"].size(), 4u);
    // A name with a letter outside ASCII has to come through the XML reader and the JSON writer
    // unharmed.
    EXPECT_EQ(j["all_rows"][3]["artist"], "Mika Ståhl");
    EXPECT_EQ(j["need_rows"].size(), 3u);
    // Key order is checked on the raw text because nlohmann::json sorts an object's keys when it
    // parses, so j can no longer tell which key came first.
    EXPECT_TRUE(preview.out.starts_with("{\"targets\":["));

    CliRun fix = cli(dir, {"fix", main, playlist, "--output", dir.file("out.nml"), "--json"});
    ASSERT_EQ(fix.status, 0) << fix.err;
    // dump() puts the path in quotes and escapes it as JSON does; on Windows the backslashes would
    // otherwise make the expected text differ from the output.
    EXPECT_EQ(fix.out, "{\"out_path\":" + nlohmann::json(dir.file("out.nml")).dump() +
                           ",\"total_entries_scanned\":6,\"matched_entries\":3,\"STEMS_nodes_removed\":1,"
                           "\"entries_flags_cleared\":1,\"ratings_cleared\":1,\"verified_entries\":6}\n");
}

// The preview names the tracks that are not in the collection and the markers of each entry.
TEST(CliPreview, MissingTracksAndMarkers) {
    testing::TempDir dir;
    const std::string main = dir.file("collection.nml");
    // Four entries cover the marker combinations: A has only a STEMS node, B has all three
    // markers, C only a rating, and D none. B and C also spell the node and the rating in
    // different letter case ("Stems", "Stem", "stem"), which must count all the same.
    testing::write_file(
        main,
        "<NML><COLLECTION>"
        "<ENTRY TITLE=\"A\"><LOCATION DIR=\"/:m/:\" FILE=\"a.mp3\"/><STEMS/></ENTRY>"
        "<ENTRY TITLE=\"B\"><LOCATION DIR=\"/:m/:\" FILE=\"b.mp3\"/><INFO FLAGS=\"76\" RATING=\"Stem\"/>"
        "<Stems/></ENTRY>"
        "<ENTRY TITLE=\"C\"><LOCATION DIR=\"/:m/:\" FILE=\"c.mp3\"/><INFO RATING=\"stem\"/></ENTRY>"
        "<ENTRY TITLE=\"D\"><LOCATION DIR=\"/:m/:\" FILE=\"d.mp3\"/></ENTRY>"
        "</COLLECTION></NML>");
    // Writes a playlist of the given file names and returns its path. It reuses list.nml, so a
    // case has to finish its runs before the next call replaces the file. The key "m/:a.mp3" is
    // meant to match the entry with DIR "/:m/:" and FILE "a.mp3", which the preview prints as
    // /m/a.mp3.
    auto playlist_of = [&](const std::vector<std::string>& files) {
        std::string xml = "<NML><PLAYLISTS><PLAYLIST NAME=\"p\">";
        for (const auto& f : files) xml += "<PRIMARYKEY TYPE=\"TRACK\" KEY=\"m/:" + f + "\"/>";
        testing::write_file(dir.file("list.nml"), xml + "</PLAYLIST></PLAYLISTS></NML>");
        return dir.file("list.nml");
    };
    using Strings = std::vector<std::string>;
    // One playlist and what both output forms must say about it; the number of need rows is taken
    // from the size of markers.
    struct Case {
        Strings files;
        Strings missing;
        std::vector<Strings> markers;  // of the need rows, in order
        std::string missing_text;      // what the text form adds after the preview line
    };
    // The second case puts the missing tracks on either side of b.mp3, so it also fixes their
    // order in the report. The third has no track in the collection at all, and the preview still
    // succeeds with an empty need list.
    const Case cases[] = {
        {{"a.mp3", "b.mp3", "c.mp3", "d.mp3"}, {}, {{"STEMS"}, {"STEMS", "FLAGS", "RATING"}, {"RATING"}}, ""},
        {{"x.mp3", "b.mp3", "y.mp3"},
         {"/m/x.mp3", "/m/y.mp3"},
         {{"STEMS", "FLAGS", "RATING"}},
         "not in collection: 2 of 3 (check that the playlist was exported from this collection)\n"
         "  /m/x.mp3\n  /m/y.mp3\n"},
        {{"x.mp3"},
         {"/m/x.mp3"},
         {},
         "not in collection: 1 of 1 (check that the playlist was exported from this collection)\n  /m/x.mp3\n"},
    };
    for (const Case& c : cases) {
        const std::string list = playlist_of(c.files);
        CliRun json_run = cli(dir, {"preview", main, list, "--json"});
        ASSERT_EQ(json_run.status, 0) << json_run.err;
        // ordered_json keeps the keys in the order they were printed, which the comparison of keys
        // below depends on.
        auto j = nlohmann::ordered_json::parse(json_run.out);
        // The keys of before come first and unchanged; "missing" is new.
        std::vector<std::string> keys;
        for (const auto& [key, value] : j.items()) keys.push_back(key);
        EXPECT_EQ(keys, (Strings{"targets", "all_rows", "need_rows", "missing"}));
        EXPECT_EQ(j["missing"].get<Strings>(), c.missing) << c.files[0];
        // An ASSERT, because the loop below indexes need_rows by the size of c.markers and must
        // not go on when the two differ.
        ASSERT_EQ(j["need_rows"].size(), c.markers.size());
        for (size_t i = 0; i < c.markers.size(); ++i) {
            EXPECT_EQ(j["need_rows"][i]["markers"].get<Strings>(), c.markers[i]);
            // Four keys here against three in all_rows below, so a key added to either kind of row
            // shows up as a failure.
            EXPECT_EQ(j["need_rows"][i].size(), 4u);
        }
        // This holds for missing tracks too, as list.nml brings no COLLECTION of its own. The
        // listed_title and listed_artist keys seen further down come with an export that does.
        for (const auto& row : j["all_rows"]) EXPECT_EQ(row.size(), 3u);

        CliRun text = cli(dir, {"preview", main, list});
        // Both numbers come from the case itself. For x, b and y the line reads "in playlist: 3 •
        // need removal: 1", and the missing text that follows says 2 of 3.
        const std::string line = "preview ✓  in playlist: " + std::to_string(c.files.size()) +
                                 " • need removal: " + std::to_string(c.markers.size()) + "\n";
        EXPECT_TRUE(text.out.ends_with(line + c.missing_text)) << text.out;
    }
    CliRun text = cli(dir, {"preview", main, playlist_of({"b.mp3"})});
    // Column widths follow the longest cell: "STEMS + FLAGS + RATING" has 22 characters, so the 7
    // of "markers" are followed by 15 spaces of padding and the 2 between columns.
    EXPECT_NE(text.out.find("  title  artist  markers                 path\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("  STEMS + FLAGS + RATING  /m/b.mp3\n"), std::string::npos) << text.out;

    // A track that is not in the collection shows the title and artist its export gives it, as
    // the window does; the JSON keeps "title" and "artist" the collection's (none), the export's
    // beside them.
    testing::write_file(
        dir.file("export.nml"),
        "<NML><COLLECTION><ENTRY TITLE=\"Promo\" ARTIST=\"Nobody\"><LOCATION DIR=\"/:m/:\" "
        "FILE=\"x.mp3\"/></ENTRY></COLLECTION><PLAYLISTS><PLAYLIST NAME=\"p\"><PRIMARYKEY TYPE=\"TRACK\" "
        "KEY=\"m/:x.mp3\"/></PLAYLIST></PLAYLISTS></NML>");
    text = cli(dir, {"preview", main, dir.file("export.nml")});
    EXPECT_NE(text.out.find("  Promo                  Nobody                  /m/x.mp3\n"), std::string::npos)
        << text.out;
    CliRun json_run = cli(dir, {"preview", main, dir.file("export.nml"), "--json"});
    // The parsed document is a temporary, so the row is copied out of it; a reference would dangle
    // after this statement.
    const auto row = nlohmann::ordered_json::parse(json_run.out)["all_rows"][0];
    EXPECT_EQ(row["title"], "");
    EXPECT_EQ(row["artist"], "");
    EXPECT_EQ(row["listed_title"], "Promo");
    EXPECT_EQ(row["listed_artist"], "Nobody");
}

TEST_F(CliOnExamples, FailuresAndNothingToDo) {
    // Only the start of the error text is compared, which lets a row leave out a long tail such as
    // CLI11's line about --help.
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err_start;
    };
    testing::write_file(dir.file("broken.nml"), "<NML>\n<PLAYLISTS>\n</NML>");
    testing::write_file(dir.file("empty.nml"), "<NML><PLAYLISTS/></NML>");
    // Status 1 stands for input that was found wanting, such as a broken file or an unknown
    // playlist. Status 2 stands for a wrong command line, and also for backups or restores whose
    // files or folders do not exist. Where both file names are bad, as in the row with "nope", the
    // collection's error is the one reported.
    const Case cases[] = {
        {{"preview", "   ", playlist}, 1, "no collection file named\n"},
        {{"preview", dir.path().string(), "nope"}, 1, dir.path().string() + " is a folder, not a collection file\n"},
        {{"fix", main, dir.file("nope.nml")}, 1, "no such file: " + dir.file("nope.nml") + "\n"},
        {{"playlists", dir.path().string()}, 1, dir.path().string() + " is a folder, not a playlist file\n"},
        {{"preview", main, dir.file("broken.nml")},
         1,
         "cannot read the playlist file " + dir.file("broken.nml") + ": mismatched tag: line 3, column 2\n"},
        {{"preview", dir.file("broken.nml"), playlist},
         1,
         "cannot read the collection " + dir.file("broken.nml") + ": mismatched tag: line 3, column 2\n"},
        {{"playlists", dir.file("broken.nml")},
         1,
         "cannot read the playlist file " + dir.file("broken.nml") + ": mismatched tag: line 3, column 2\n"},
        {{"fix", main, playlist, "--output", main},
         1,
         "cannot write " + main + ": '" + main + "' is the main collection file\n"},
        // A playlist the file does not have is an error: a script must not read "nothing to do".
        {{"fix", main, playlist, "--playlist", "no such list"},
         1,
         "no playlist \"no such list\" in " + playlist + "; it has \"stems to remove\"\n"},
        {{"preview", main, playlist, "--playlist", "stems to remove", "--folder", "Gigs"},
         1,
         "no playlist \"Gigs ▸ stems to remove\" in " + playlist + "; it has \"stems to remove\"\n"},
        // Usage errors: CLI11's own words, and the way to help.
        {{"preview", main, playlist, "--folder", "Gigs"}, 2, "--folder requires --playlist\nRun with --help"},
        {{"preview", main}, 2, "PLAYLIST is required\nRun with --help"},
        {{}, 2, "A subcommand is required\nRun with --help"},
        // A command that is not there: the nearest one, or the list of them.
        {{"previw", main, playlist}, 2, "no command \"previw\": did you mean \"preview\"?\nRun with --help"},
        {{"Backup", main}, 2, "no command \"Backup\": did you mean \"backups\"?\n"},
        {{"hlep"}, 2, "no command \"hlep\": did you mean \"help\"?\n"},
        {{"frobnicate"}, 2, "no command \"frobnicate\"; the commands are playlists, preview, fix, restore, backups\n"},
        // Backups and restores of what is not there.
        {{"backups", dir.file("gone/collection.nml")},
         2,
         "there is no collection " + dir.file("gone/collection.nml") +
             " (a typo, or a drive not connected?), and "
             "no backups of one in " +
             dir.file("gone/Backup/Collection") + "\n"},
        {{"restore", dir.file("gone.nml"), main}, 2, "no backup file " + dir.file("gone.nml") + "\n"},
        {{"restore", main, dir.file("gone/collection.nml"), "--force"},
         2,
         "there is no folder " + dir.file("gone") + " for the collection " + dir.file("gone/collection.nml")},
    };
    for (const Case& c : cases) {
        // Read anew for each case, so that a command which damages the collection is named by its
        // own cmd and not by a later one.
        std::string before = testing::read_file(main);
        std::string cmd;
        for (const auto& a : c.args) cmd += a + " ";
        CliRun r = cli(dir, c.args);
        EXPECT_EQ(r.status, c.status) << cmd;
        EXPECT_TRUE(r.err.starts_with(c.err_start)) << cmd << "\n" << r.err;
        EXPECT_EQ(testing::read_file(main), before) << cmd;
    }
    // Several cases above are fixes without --output, which would have written to this default
    // name had they gone ahead.
    EXPECT_FALSE(std::filesystem::exists(dir.file("collection.fixed.nml")));

    // help: the companion's own, or a command's.
    CliRun help = cli(dir, {"help"});
    // Help that was asked for is a success and goes to standard output, unlike the usage errors
    // above, which end with 2 and write to standard error.
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("quarnelle-cli: preview and remove stem metadata")) << help.out;
    CliRun fix_help = cli(dir, {"help", "fix"});
    EXPECT_EQ(fix_help.status, 0);
    EXPECT_NE(fix_help.out.find("--keep"), std::string::npos) << fix_help.out;

    // An empty playlist file is well formed, so the fix ends with 0 and a plain sentence; it still
    // must not write a copy of the collection.
    CliRun none = cli(dir, {"fix", main, dir.file("empty.nml")});
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "the playlist file names no track\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("collection.fixed.nml")));
    // Nothing the companion prints uses the program's inner words.
    for (const Case& c : cases) {
        // The failing commands are run a second time only to search their messages; each of them
        // refuses, so repeating them changes nothing the search depends on.
        CliRun r = cli(dir, c.args);
        for (const char* word : {"targets", "subset", "Please"})
            EXPECT_EQ(r.err.find(word), std::string::npos) << r.err;
    }
}

TEST_F(CliOnExamples, VersionPlaylistsAsJsonAndAPlaylistByItsFolders) {
    CliRun version = cli(dir, {"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "quarnelle-cli 1.0\n");

    // Two playlists of one name, in two folders: each can be taken alone by its folders.
    const std::string two = dir.file("two.nml");
    // The folder is called "Gigs/2024" with a slash inside its name, to show that a folder name is
    // compared as a whole and not split into two levels. Only the Warmup inside it has an entry,
    // so the number of targets tells the two playlists apart.
    testing::write_file(two,
                        "<NML VERSION=\"19\"><PLAYLISTS><NODE TYPE=\"FOLDER\" NAME=\"$ROOT\"><SUBNODES>"
                        "<NODE TYPE=\"FOLDER\" NAME=\"Gigs/2024\"><SUBNODES><NODE TYPE=\"PLAYLIST\" NAME=\"Warmup\">"
                        "<PLAYLIST ENTRIES=\"1\"><ENTRY><PRIMARYKEY TYPE=\"TRACK\" "
                        "KEY=\"Macintosh HD/:Users/:dj/:Music/:Lena Voss/:Copper Sky.mp3\"/></ENTRY></PLAYLIST>"
                        "</NODE></SUBNODES></NODE><NODE TYPE=\"PLAYLIST\" NAME=\"Warmup\"><PLAYLIST ENTRIES=\"0\"/>"
                        "</NODE></SUBNODES></NODE></PLAYLISTS></NML>");
    CliRun list = cli(dir, {"playlists", two, "--json"});
    // folders is a list with one item per level, so "Gigs/2024" stays a single item; the playlist
    // directly under $ROOT has an empty list.
    EXPECT_EQ(list.out,
              "{\"playlists\":[{\"name\":\"Warmup\",\"folders\":[\"Gigs/2024\"],\"entries\":1},"
              "{\"name\":\"Warmup\",\"folders\":[],\"entries\":0}]}\n");
    // The text form prints the shared name once, so only the JSON form shows that there are two
    // playlists.
    EXPECT_EQ(cli(dir, {"playlists", two}).out, "Warmup\n");
    // Returns how many tracks a preview of two.nml takes in with the extra options added; a run
    // that fails is reported here along with its error text.
    auto targets = [&](const std::vector<std::string>& extra) {
        std::vector<std::string> args{"preview", main, two, "--json"};
        args.insert(args.end(), extra.begin(), extra.end());
        CliRun r = cli(dir, args);
        EXPECT_EQ(r.status, 0) << r.err;
        return nlohmann::json::parse(r.out)["targets"].size();
    };
    // Without --folder the name alone, in other letter case, still reaches the one entry of the
    // playlist inside the folder.
    EXPECT_EQ(targets({"--playlist", "warmup"}), 1u);
    EXPECT_EQ(targets({"--playlist", "Warmup", "--folder", "Gigs/2024"}), 1u);
    // "Gigs" is only the first part of the folder's name and must not match it.
    EXPECT_EQ(cli(dir, {"preview", main, two, "--playlist", "Warmup", "--folder", "Gigs"}).status, 1);

    // A playlist whose tracks are all missing from the collection is told on standard error.
    testing::write_file(dir.file("elsewhere.nml"),
                        "<NML><PLAYLISTS><PLAYLIST NAME=\"x\"><PRIMARYKEY TYPE=\"TRACK\" "
                        "KEY=\"C:/:elsewhere.mp3\"/></PLAYLIST></PLAYLISTS></NML>");
    CliRun missing = cli(dir, {"preview", main, dir.file("elsewhere.nml")});
    // The preview did its work, so the status stays 0; the warning goes to standard error, where
    // it cannot mix with output that a script reads.
    EXPECT_EQ(missing.status, 0);
    EXPECT_TRUE(missing.err.starts_with("warning: none of the 1 tracks of the playlist is in the collection"))
        << missing.err;
}

// The whole flow from the command line: fix and swap in, then the printed undo. (No Traktor runs
// where the tests run.)
TEST(CliSwap, FixSwapInAndRestore) {
    testing::TempDir dir;
    // The collection gets a folder of its own because backups are kept in Backup/Collection beside
    // it.
    const std::string collection = dir.file("Traktor/collection.nml");
    std::filesystem::create_directories(dir.file("Traktor"));
    std::filesystem::copy_file(std::string(QUARNELLE_SOURCE_DIR "/examples/collection.nml"), collection);
    std::filesystem::copy_file(std::string(QUARNELLE_SOURCE_DIR "/examples/stems to remove.nml"), dir.file("p.nml"));
    // Kept in memory as the reference: the backup and the restored collection are both compared
    // with these bytes.
    const std::string original = testing::read_file(collection);

    CliRun swapped = cli(dir, {"fix", collection, dir.file("p.nml"), "--swap-in", "--json"});
    ASSERT_EQ(swapped.status, 0) << swapped.err;
    const nlohmann::json result = nlohmann::json::parse(swapped.out);
    const std::string backup = result["swapped_in"]["backup"];
    EXPECT_EQ(result["swapped_in"]["collection"], collection);
    // The backup lands in the folder Traktor itself uses for its backups, not in one of the
    // companion's own.
    EXPECT_EQ(std::filesystem::path(backup).parent_path(),
              std::filesystem::path(dir.file("Traktor/Backup/Collection")));
    EXPECT_EQ(testing::read_file(backup), original);
    EXPECT_NE(testing::read_file(collection), original);
    // Being different from the original is not enough, as an emptied file would pass that too; at
    // least one entry must still be there.
    EXPECT_NE(testing::read_file(collection).find("<ENTRY"), std::string::npos);
    // With --swap-in the fixed content ends up in the collection itself, so no separate fixed file
    // may be left next to it.
    EXPECT_FALSE(std::filesystem::exists(dir.file("Traktor/collection.fixed.nml")));

    // The backup's folder names the collection.
    CliRun restored = cli(dir, {"restore", backup});
    ASSERT_EQ(restored.status, 0) << restored.err;
    EXPECT_TRUE(restored.out.starts_with("collection: " + collection + "\nput back: " + collection +
                                         " holds the backup " + backup + "\n"))
        << restored.out;
    EXPECT_EQ(testing::read_file(collection), original);
    // Two backups by now: the one made before the swap, and one of the fixed collection made
    // before the restore replaced it. A restore can therefore be undone as well.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("Traktor/Backup/Collection")),
                            std::filesystem::directory_iterator()),
              2);

    // Text output: the summary, then what the swap did and how to undo it, then the stem files.
    CliRun text = cli(dir, {"fix", collection, dir.file("p.nml"), "--swap-in"});
    // The collection holds the original again after the restore, so this fix finds the same
    // markers to remove; its backup is the third.
    ASSERT_EQ(text.status, 0) << text.err;
    EXPECT_NE(text.out.find("\nswapped in: " + collection + " now holds the fixed collection\n"), std::string::npos);
    // The undo line names the collection too, for a collection of another name.
    const size_t undo = text.out.find("\nto undo: quarnelle-cli restore \"");
    ASSERT_NE(undo, std::string::npos);
    // The search starts at undo, so the suffix and the collection's path must come after the start
    // of the undo line and not somewhere earlier in the summary.
    EXPECT_NE(text.out.find("_quarnelle-before-swap.nml\" \"" + collection + "\" (once Traktor has saved", undo),
              std::string::npos)
        << text.out;
    EXPECT_TRUE(text.out.ends_with("when it analyses or imports that file again\n")) << text.out;

    // The backups, newest first, with what quarnelle made them before and their tracks.
    CliRun listed = cli(dir, {"backups", collection, "--json"});
    ASSERT_EQ(listed.status, 0) << listed.err;
    const nlohmann::json backups = nlohmann::json::parse(listed.out)["backups"];
    // The three are the first swap, the restore and the second swap. ASSERT stops the test here,
    // since the checks that follow describe exactly these.
    ASSERT_EQ(backups.size(), 3u);
    for (const nlohmann::json& b : backups) {
        EXPECT_EQ(b["made_by"], "quarnelle");
        EXPECT_EQ(b["tracks"], 6);
        EXPECT_EQ(b["size"], std::filesystem::file_size(std::string(b["path"])));
    }
    // A multiset compares the reasons without regard to their order but still counts them, so
    // "swap" has to occur twice.
    std::multiset<std::string> reasons;
    for (const nlohmann::json& b : backups) reasons.insert(std::string(b["made_before"]));
    EXPECT_EQ(reasons, (std::multiset<std::string>{"restore", "swap", "swap"}));
    CliRun table = cli(dir, {"backups", collection});
    ASSERT_EQ(table.status, 0) << table.err;
    EXPECT_TRUE(
        table.out.starts_with("backups of " + collection + " in " + dir.file("Traktor/Backup/Collection") + " (3)\n"))
        << table.out;
    EXPECT_NE(table.out.find(" KB        6 tracks  quarnelle, before restore   collection_"), std::string::npos)
        << table.out;

    // Only a whole collection goes back; a refusal changes nothing and says why.
    const std::string now = testing::read_file(collection);
    testing::write_file(dir.file("empty.nml"), "");
    CliRun empty = cli(dir, {"restore", dir.file("empty.nml"), collection});
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.err, dir.file("empty.nml") + " is empty, so it was not put back and nothing was changed\n");
    CliRun exported = cli(dir, {"restore", dir.file("p.nml"), collection});
    EXPECT_EQ(exported.status, 1);
    EXPECT_NE(exported.err.find(" is a playlist export, not a collection"), std::string::npos) << exported.err;
    // A whole collection in form, but with 1 entry where the present one has 6. It is refused as
    // having fewer tracks, and this is the refusal that --force can lift.
    testing::write_file(dir.file("one.nml"),
                        "<NML><COLLECTION><ENTRY><LOCATION FILE=\"a.mp3\"/></ENTRY></COLLECTION></NML>");
    CliRun fewer = cli(dir, {"restore", dir.file("one.nml"), collection});
    EXPECT_EQ(fewer.status, 1);
    EXPECT_TRUE(fewer.err.ends_with("; add --force to put it back anyway\n")) << fewer.err;
    EXPECT_EQ(testing::read_file(collection), now);
    // Still 3: a refused restore must not leave a backup behind, so the refusal has to come before
    // any copy is made.
    EXPECT_EQ(nlohmann::json::parse(cli(dir, {"backups", collection, "--json"}).out)["backups"].size(), 3u);
    EXPECT_EQ(cli(dir, {"restore", dir.file("one.nml"), collection, "--force"}).status, 0);
    EXPECT_EQ(testing::read_file(collection), testing::read_file(dir.file("one.nml")));

    // What cannot be: a swap-in to another output, a backup that names no collection.
    EXPECT_EQ(cli(dir, {"fix", collection, dir.file("p.nml"), "--swap-in", "--output", dir.file("x.nml")}).status, 2);
    // p.nml lies outside any Backup/Collection folder, so the collection's place cannot be worked
    // out from it as it was for backup above.
    CliRun nowhere = cli(dir, {"restore", dir.file("p.nml")});
    EXPECT_EQ(nowhere.status, 1);
    EXPECT_NE(nowhere.err.find("not in a Backup/Collection folder"), std::string::npos) << nowhere.err;

    // The way back after a swap that Traktor's save followed: the restore asks first (--force),
    // because the track Traktor added would be in no collection afterwards.
    testing::write_file(collection, original);
    CliRun again = cli(dir, {"fix", collection, dir.file("p.nml"), "--swap-in", "--json"});
    ASSERT_EQ(again.status, 0) << again.err;
    const std::string before_swap = nlohmann::json::parse(again.out)["swapped_in"]["backup"];
    // Stands for what Traktor does when it saves after the swap: the fixed collection with one
    // more entry, put in just before the closing tag.
    std::string saved_by_traktor = testing::read_file(collection);
    saved_by_traktor.insert(saved_by_traktor.find("</COLLECTION>"),
                            "<ENTRY TITLE=\"New\"><LOCATION DIR=\"/:\" FILE=\"new.mp3\" VOLUME=\"C:\"/></ENTRY>");
    testing::write_file(collection, saved_by_traktor);
    // Counted now, after the swap has added its own backup, to compare with the number after the
    // refused restore.
    const size_t backups_before =
        nlohmann::json::parse(cli(dir, {"backups", collection, "--json"}).out)["backups"].size();
    // before_swap lacks the added track, so restoring it would lose 1 track. The message must give
    // that number, and neither the collection nor the list of backups may change.
    CliRun rolls_back = cli(dir, {"restore", before_swap, collection});
    EXPECT_EQ(rolls_back.status, 1);
    EXPECT_NE(rolls_back.err.find("would roll back 1 track added"), std::string::npos) << rolls_back.err;
    EXPECT_TRUE(rolls_back.err.ends_with("Add --force to roll that back.\n")) << rolls_back.err;
    EXPECT_EQ(testing::read_file(collection), saved_by_traktor);
    EXPECT_EQ(nlohmann::json::parse(cli(dir, {"backups", collection, "--json"}).out)["backups"].size(), backups_before);
    EXPECT_EQ(cli(dir, {"restore", before_swap, collection, "--force"}).status, 0);
    EXPECT_EQ(testing::read_file(collection), testing::read_file(before_swap));

    // A backup named from the collection's folder: the collection is found from the full path.
    const std::filesystem::path working = std::filesystem::current_path();
    // The working folder belongs to the whole process, so it is set back right after the run and
    // before any check.
    std::filesystem::current_path(dir.file("Traktor"));
    // A path such as Backup/Collection/collection_….nml, which does not itself say where the
    // collection is; that only shows once the path has been made absolute.
    const std::string relative = std::filesystem::relative(before_swap, dir.file("Traktor")).generic_string();
    CliRun from_folder = cli_in_process({"restore", relative, "--force"});
    std::filesystem::current_path(working);
    EXPECT_EQ(from_folder.status, 0) << from_folder.err;
    EXPECT_TRUE(from_folder.out.starts_with("collection: ")) << from_folder.out;

    // What cannot be remembered is said: a home where no settings can be written.
    const std::string home = std::getenv(testing::kHomeVariable);
    testing::write_file(dir.file("a file"), "");
    // The home is now a regular file, so no settings folder can be created under it, whatever the
    // rights of the user running the tests.
    testing::set_env(testing::kHomeVariable, dir.file("a file"));
    CliRun unremembered = cli(dir, {"restore", before_swap, collection, "--force"});
    testing::set_env(testing::kHomeVariable, home);
    // The restore itself worked, so the status is 0 and the failed note in the settings is only a
    // warning.
    EXPECT_EQ(unremembered.status, 0) << unremembered.err;
    EXPECT_NE(unremembered.err.find("cannot be written, so a later restore cannot tell"), std::string::npos)
        << unremembered.err;

    // No success for nothing: a collection path that names no file.
    CliRun typo = cli(dir, {"restore", before_swap, dir.file("Traktor/colection.nml")});
    EXPECT_EQ(typo.status, 2) << typo.err;
    EXPECT_NE(typo.err.find("there is no collection "), std::string::npos) << typo.err;
    // A restore to a mistyped name must not create a new collection under that name either.
    EXPECT_FALSE(std::filesystem::exists(dir.file("Traktor/colection.nml")));
}

// What quarnelle wrote is remembered under the collection's file, not under the path as typed: after
// a swap typed with a relative path and a save of Traktor's, a restore of one of Traktor's own
// backups asks first (--force) whichever way the collection is typed.
TEST(CliSwap, ARestoreAfterTraktorSavedAsksFirstHoweverThePathIsTyped) {
    testing::TempDir dir;
    std::filesystem::create_directories(dir.file("Traktor/Backup/Collection"));
    const std::string collection = dir.file("Traktor/collection.nml");
    std::filesystem::copy_file(std::string(QUARNELLE_SOURCE_DIR "/examples/collection.nml"), collection);
    std::filesystem::copy_file(std::string(QUARNELLE_SOURCE_DIR "/examples/stems to remove.nml"), dir.file("p.nml"));
    const std::string original = testing::read_file(collection);
    const std::string traktors_backup = dir.file("Traktor/Backup/Collection/collection_2026y01m02d_10h00m00s.nml");
    // A backup under a name without the quarnelle suffix, holding the collection as it was before
    // the swap.
    testing::write_file(traktors_backup, original);
    const std::filesystem::path working = std::filesystem::current_path();
    std::filesystem::current_path(dir.file("Traktor"));
    // Three spellings of one file: absolute, with "./", and by way of "Backup/..", which resolves
    // only because the Backup folder was created above. The swap itself is typed as plain
    // "collection.nml" in each round, so the remembered path and the typed one differ as text.
    for (const std::string& spelling :
         {collection, std::string("./collection.nml"), std::string("Backup/../collection.nml")}) {
        // Each round begins with the original, because the previous one left the fixed collection
        // with an added track.
        testing::write_file(collection, original);
        CliRun swapped = cli(dir, {"fix", "collection.nml", dir.file("p.nml"), "--swap-in"});
        ASSERT_EQ(swapped.status, 0) << swapped.err;
        std::string saved_by_traktor = testing::read_file(collection);
        // The added track is what the restore would lose. Without it the collection would still be
        // just what the swap wrote, and there would be no later save to ask about.
        saved_by_traktor.insert(saved_by_traktor.find("</COLLECTION>"),
                                "<ENTRY TITLE=\"New\"><LOCATION DIR=\"/:\" FILE=\"new.mp3\" VOLUME=\"C:\"/></ENTRY>");
        testing::write_file(collection, saved_by_traktor);
        CliRun restored = cli(dir, {"restore", traktors_backup, spelling});
        EXPECT_EQ(restored.status, 1) << spelling;
        EXPECT_TRUE(restored.err.ends_with("Add --force to roll that back.\n")) << spelling << ": " << restored.err;
        EXPECT_EQ(testing::read_file(collection), saved_by_traktor) << spelling;
    }
    std::filesystem::current_path(working);
}

#ifndef _WIN32
// A pipe where the settings file should be: the swap is done and says so in full, the backup's path
// with it, and warns that the settings file is no regular file, at once.
TEST(CliSwap, APipeAsSettingsFileIsRefusedAndTheSwapStillPrintsItsOutput) {
    testing::TempDir dir;
    std::filesystem::create_directories(dir.file("home/.config/quarnelle"));
    // A plain open of a named pipe waits until something opens the other end, so a companion that
    // did not look at the kind of file first would hang here.
    ASSERT_EQ(::mkfifo(dir.file("home/.config/quarnelle/config.json").c_str(), 0600), 0);
    std::filesystem::create_directories(dir.file("Traktor"));
    const std::string collection = dir.file("Traktor/collection.nml");
    std::filesystem::copy_file(std::string(QUARNELLE_SOURCE_DIR "/examples/collection.nml"), collection);
    std::filesystem::copy_file(std::string(QUARNELLE_SOURCE_DIR "/examples/stems to remove.nml"), dir.file("p.nml"));
    const std::string home = std::getenv(testing::kHomeVariable);
    testing::set_env(testing::kHomeVariable, dir.file("home"));
    // `timeout`: a companion that waits for a writer is ended instead of the test run.
    const CliRun swapped = testing::run_program(
        {"/usr/bin/timeout", "60", QUARNELLE_CLI, "fix", collection, dir.file("p.nml"), "--swap-in"}, dir.file(".out"),
        dir.file(".err"));
    // Put back before the checks, so that a failing one does not leave later tests with this home.
    testing::set_env(testing::kHomeVariable, home);
    // timeout ends with 124 when its 60 seconds run out, so a status of 0 also shows that the
    // companion did not hang.
    EXPECT_EQ(swapped.status, 0) << swapped.err;
    EXPECT_NE(swapped.out.find("swapped in: " + collection + " now holds the fixed collection"), std::string::npos)
        << swapped.out;
    EXPECT_NE(swapped.out.find("Backup/Collection/collection_"), std::string::npos) << swapped.out;
    EXPECT_NE(swapped.err.find("config.json cannot be written"), std::string::npos) << swapped.err;
    EXPECT_NE(swapped.err.find("not a regular file"), std::string::npos) << swapped.err;
}
#endif

#ifndef _WIN32
// A swap or a restore whose folder could not be synced afterwards is done, and says so.
TEST(CliSwap, AFolderThatCannotBeSyncedIsWarnedOf) {
    testing::TempDir dir;
    const std::string collection = dir.file("Traktor/collection.nml");
    std::filesystem::create_directories(dir.file("Traktor"));
    std::filesystem::copy_file(std::string(QUARNELLE_SOURCE_DIR "/examples/collection.nml"), collection);
    std::filesystem::copy_file(std::string(QUARNELLE_SOURCE_DIR "/examples/stems to remove.nml"), dir.file("p.nml"));
    // The hook lives in this process, which is why both runs below use cli_in_process: a child
    // program would not see it. Only the collection's own folder reports an error; others, such as
    // the backup folder, sync as usual. The lambda refers to dir, so it has to be taken out before
    // dir is gone.
    platform::testing::set_folder_sync([&](const std::string& folder) {
        return folder == dir.file("Traktor") ? std::make_error_code(std::errc::io_error) : std::error_code{};
    });
    const std::string warning =
        "warning: the {} is done, but the folder '" + dir.file("Traktor") + "': Input/output error could not be synced";
    // Fills the "{}" in the warning with the action and looks for the result in the error text:
    // "swap" gives "warning: the swap is done, but the folder …". It also requires status 0, as
    // the files are already in place when the sync fails.
    auto said = [&](const CliRun& run, const char* action) {
        std::string expected = warning;
        expected.replace(expected.find("{}"), 2, action);
        return run.status == 0 && run.err.find(expected) != std::string::npos;
    };
    const CliRun swapped = cli_in_process({"fix", collection, dir.file("p.nml"), "--swap-in", "--json"});
    EXPECT_TRUE(said(swapped, "swap")) << swapped.err;
    // With --json the warning stays on standard error, so standard output still parses and gives
    // the backup for the restore below.
    const std::string backup = nlohmann::json::parse(swapped.out)["swapped_in"]["backup"];
    const CliRun restored = cli_in_process({"restore", backup, collection});
    EXPECT_TRUE(said(restored, "restore")) << restored.err;
    // An empty function removes the hook, so that later tests sync folders for real again.
    platform::testing::set_folder_sync({});
}
#endif

#ifndef _WIN32
// With a program named like Traktor running, fix --swap-in refuses before it reads anything.
TEST(CliSwap, RefusesBeforeAnyWorkWhileTraktorRuns) {
    testing::TempDir dir;
    const std::string collection = dir.file("collection.nml");
    std::filesystem::copy_file(std::string(QUARNELLE_SOURCE_DIR "/examples/collection.nml"), collection);
    std::filesystem::copy_file(std::string(QUARNELLE_SOURCE_DIR "/examples/stems to remove.nml"), dir.file("p.nml"));
    // A copy of sleep under this name makes a harmless process that looks like Traktor in the
    // process list. It ends by itself after 60 seconds if it is not killed sooner.
    const std::string traktor = dir.file("Traktor Pro 4");
    std::filesystem::copy_file("/bin/sleep", traktor);
    // Between fork and exec the child still bears the test program's name, so a first run may come
    // too early to see a Traktor; the loop below allows for that.
    const pid_t running = ::fork();
    if (running == 0) {
        ::execl(traktor.c_str(), traktor.c_str(), "60", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    CliRun refused;
    // Up to 100 tries with 20 ms between them, so at least 2 seconds in all. A try that comes too
    // early may really swap the collection, which does no harm to the later ones: the refusal is
    // expected before the file's content matters.
    for (int tries = 0; tries < 100; ++tries) {  // until the stand-in shows in the process list
        refused = cli(dir, {"fix", collection, dir.file("p.nml"), "--swap-in"});
        if (refused.status != 0) break;
        std::filesystem::remove(dir.file("collection.fixed.nml"));
        ::usleep(20000);
    }
    ::kill(running, SIGKILL);
    ::waitpid(running, nullptr, 0);
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.starts_with("Traktor is running (Traktor Pro 4): quit Traktor first.")) << refused.err;
    // Not even a preview line may be printed, which shows that the check comes ahead of reading
    // the files.
    EXPECT_EQ(refused.out, "");
    EXPECT_FALSE(std::filesystem::exists(dir.file("collection.fixed.nml")));
}
#endif

#ifndef _WIN32
// The companion killed (SIGKILL, not an exception) at each step of a swap and of a restore: the
// collection is always the original or the fixed file byte for byte, a backup is whole or absent,
// and the next run leaves no temporary file.
TEST(CliKilled, AtEveryStepOfSwapAndRestoreLosesNothing) {
    namespace fs = std::filesystem;
    // A complete setting for one run: its own folder with both files in it. Each step to be killed
    // gets a new one, so remains of an earlier kill cannot affect the result. dir comes first
    // because the paths after it are built from it.
    struct Folder {
        testing::TempDir dir;
        std::string traktor = dir.file("Traktor");
        std::string collection = dir.file("Traktor/collection.nml");
        std::string playlist = dir.file("p.nml");
        Folder() {
            fs::create_directories(traktor);
            fs::copy_file(std::string(QUARNELLE_SOURCE_DIR "/examples/collection.nml"), collection);
            fs::copy_file(std::string(QUARNELLE_SOURCE_DIR "/examples/stems to remove.nml"), playlist);
        }
        // Lists what looks like a temporary file beside the collection and in its backup folder,
        // the two places where a swap or a restore writes.
        std::vector<std::string> temp_files() const {
            std::vector<std::string> found;
            for (const std::string& folder : {traktor, backup_folder_of(collection)}) {
                // The backup folder does not exist before the first swap gets that far, and a
                // directory_iterator on a missing folder would throw.
                if (!fs::is_directory(folder)) continue;
                for (const auto& e : fs::directory_iterator(folder)) {
                    if (platform::is_temp_file_name(e.path().filename().string())) found.push_back(e.path().string());
                }
            }
            return found;
        }
        std::vector<std::string> backups() const {
            std::vector<std::string> found;
            for (const BackupFile& b : list_backups(collection)) found.push_back(b.path);
            return found;
        }
    };
    // What a collection may hold: the original, or the fixed file, byte for byte.
    std::string original;
    std::string fixed;
    {
        Folder f;
        original = testing::read_file(f.collection);
        // The expected fixed content comes from an ordinary fix to another file, so the kill tests
        // compare whole files and need no knowledge of what a fix changes.
        ASSERT_EQ(cli_in_process({"fix", f.collection, f.playlist, "--output", f.dir.file("fixed.nml")}).status, 0);
        fixed = testing::read_file(f.dir.file("fixed.nml"));
    }
    // The swap, or the restore of its backup; each set up afresh in its folder.
    auto swap_args = [](const Folder& f) {
        return std::vector<std::string>{"fix", f.collection, f.playlist, "--swap-in"};
    };
    auto restore_args = [](const Folder& f) {
        // front() needs at least one backup, so this may only be called on a Folder where a swap
        // has already been made; swapped_first sees to that.
        return std::vector<std::string>{"restore", f.backups().front(), f.collection};
    };
    // A command to be killed. args is a function, not a list, because the paths differ from one
    // Folder to the next and the restore's backup is known only after the swap.
    struct Command {
        const char* what;
        bool swapped_first;
        std::function<std::vector<std::string>(const Folder&)> args;
    };
    const Command commands[] = {{"swap", false, swap_args}, {"restore", true, restore_args}};
    // Like cli_in_process, but it passes on the seams and returns only the status. The callback in
    // the seams is called at the steps of a swap or restore, which lets a test count them or stop
    // at a chosen one.
    auto run = [](const std::vector<std::string>& args, const CliSeams& seams) {
        std::vector<const char*> argv{"quarnelle-cli"};
        for (const auto& a : args) argv.push_back(a.c_str());
        std::ostringstream out, err;
        return run_cli(static_cast<int>(argv.size()), argv.data(), out, err, seams);
    };
    for (const Command& command : commands) {
        // The steps the command goes through, counted on a run of its own.
        size_t steps = 0;
        {
            Folder f;
            if (command.swapped_first) {
                ASSERT_EQ(run(swap_args(f), {}), 0);
            }
            // Counting on a full run keeps the loop below right when steps are added or taken
            // away.
            ASSERT_EQ(run(command.args(f), {[&](SwapStep, const std::string&) { ++steps; }}), 0);
        }
        // With no steps reported the loop would run zero times and the test would pass without
        // checking anything.
        ASSERT_GE(steps, 4u);
        for (size_t kill_at = 0; kill_at < steps; ++kill_at) {
            SCOPED_TRACE(std::string(command.what) + " killed at step " + std::to_string(kill_at));
            // Set up anew for this kill and, for the restore, swapped first without interruption,
            // so that only the command under test is cut short.
            Folder f;
            if (command.swapped_first) {
                ASSERT_EQ(run(swap_args(f), {}), 0);
            }
            // Worked out before the fork, while the backup folder holds just what the setup made.
            const std::vector<std::string> args = command.args(f);
            // The child gets a copy of this process's memory, including f. It leaves by SIGKILL or
            // _exit, neither of which runs destructors, so it cannot delete the folder the parent
            // is about to inspect.
            const pid_t child = ::fork();
            if (child == 0) {
                size_t step = 0;
                run(args, {[&](SwapStep, const std::string&) {
                        // step counts from 0 and is raised after the comparison: with kill_at 2
                        // the first two calls pass and the third kills the process.
                        if (step++ == kill_at) ::raise(SIGKILL);
                    }});
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            // A child that got through all its steps would end with _exit(0) and fail here, so
            // each round is known to have been cut off at its step.
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

            const std::string now = testing::read_file(f.collection);
            // Whole contents are compared, so a half-written or mixed collection fails whichever
            // step was hit.
            EXPECT_TRUE(now == original || now == fixed);
            for (const std::string& backup : f.backups()) {
                const std::string held = testing::read_file(backup);
                EXPECT_TRUE(held == original || held == fixed) << backup;
            }
            // The next run, once the killed one's files have settled, leaves no temporary file.
            for (const std::string& left : f.temp_files()) testing::set_modification_time(left, 10);
            // Picks a follow-up that has work to do. If a killed swap left the original in place,
            // the swap is tried again. In the other cases a backup exists already and is restored,
            // with --force so that the restore does not stop to ask.
            const std::vector<std::string> next =
                now == original && !command.swapped_first
                    ? swap_args(f)
                    : std::vector<std::string>{"restore", f.backups().front(), f.collection, "--force"};
            EXPECT_EQ(run(next, {}), 0);
            // Leftovers of the killed run were dated back just above so that they count as
            // settled; the next run has to clear them as well as its own.
            EXPECT_EQ(f.temp_files(), std::vector<std::string>{});
            const std::string after = testing::read_file(f.collection);
            EXPECT_TRUE(after == original || after == fixed);
        }
    }
}
#endif

// A reader's error says what it means for the DJ, its own words kept as the detail; a folder that
// cannot be written says where else to go.
TEST_F(CliOnExamples, ErrorsSayWhatToDo) {
    const std::string original = testing::read_file(main);
    // This test writes to main itself, so the watcher is dropped while the file is still as it
    // was.
    main_unchanged.reset();
    // Created so that the hint can point to a backup folder that is really there.
    std::filesystem::create_directories(dir.file("Backup/Collection"));
    // Half of the file stops in the middle of the XML, as an interrupted copy would; the reader
    // then runs out of input with elements still open.
    testing::write_file(main, original.substr(0, original.size() / 2));
    CliRun cut = cli(dir, {"preview", main, playlist});
    EXPECT_EQ(cut.status, 1);
    EXPECT_TRUE(cut.err.starts_with("cannot read the collection " + main + ": it ends early at line ")) << cut.err;
    EXPECT_NE(cut.err.find(": it may be incomplete (copied or saved only in part); Traktor keeps backups of it in " +
                           backup_folder_of(main) + " ("),
              std::string::npos)
        << cut.err;
    // Another program's library, read as any XML is, is named for what it is on standard error.
    testing::write_file(
        dir.file("rekordbox.xml"),
        "<?xml version=\"1.0\"?><DJ_PLAYLISTS Version=\"1.0.0\"><COLLECTION Entries=\"0\"/></DJ_PLAYLISTS>");
    CliRun rekordbox = cli(dir, {"preview", dir.file("rekordbox.xml"), playlist});
    EXPECT_NE(rekordbox.err.find("warning: the collection " + dir.file("rekordbox.xml") + " is a rekordbox library"),
              std::string::npos)
        << rekordbox.err;
    testing::write_file(main, "");
    EXPECT_EQ(cli(dir, {"preview", main, playlist}).err, "cannot read the collection " + main +
                                                             ": the file is empty; Traktor keeps backups of it in " +
                                                             backup_folder_of(main) + "\n");
    // The whole collection is back, so the fix further down can only be refused because of its
    // output folder.
    testing::write_file(main, original);
#ifndef _WIN32
    std::filesystem::create_directories(dir.file("ro"));
    testing::write_file(dir.file("ro/collection.nml"), original);
    testing::ReadOnlyFolder read_only(dir.file("ro"));
    // Without a folder that really refuses writes, the two refusals below cannot happen, so the
    // test ends here.
    if (!read_only.made) return;
    // A swap cannot go with --output: the advice is the one that can be followed.
    CliRun no_swap = cli(dir, {"fix", dir.file("ro/collection.nml"), playlist, "--swap-in"});
    EXPECT_EQ(no_swap.status, 1);
    EXPECT_TRUE(
        no_swap.err.ends_with("make it writable, or leave out --swap-in and choose another place with "
                              "--output\n"))
        << no_swap.err;
    // Here the collection is readable and in a writable folder; only the place named with --output
    // is not, so the advice is to choose another one.
    CliRun refused = cli(dir, {"fix", main, playlist, "--output", dir.file("ro/out.nml")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.starts_with("cannot write " + dir.file("ro/out.nml") + ": its folder cannot be written ("))
        << refused.err;
    EXPECT_TRUE(refused.err.ends_with("); choose another place with --output\n")) << refused.err;
#endif
}

// --keep leaves the markers of the tracks it names, as preview prints them or as the window shows
// them; the count says so, and a path that names no track with markers stops the fix before it
// writes anything.
TEST_F(CliOnExamples, KeepLeavesTheNamedTracksMarkers) {
    const std::string copper = "/Macintosh HD/Users/dj/Music/Lena Voss/Copper Sky.mp3";
    // Four ways to name one track: as preview prints it, with "." and ".." inside, without the
    // volume's name, and with /Volumes in front as macOS mounts it.
    for (const std::string& named :
         {copper, std::string("/Macintosh HD/./Users/dj/../dj/Music/Lena Voss/Copper Sky.mp3"),
          std::string("/Users/dj/Music/Lena Voss/Copper Sky.mp3"),
          std::string("/Volumes/Macintosh HD/Users/dj/Music/Lena Voss/Copper Sky.mp3")}) {
        CliRun kept = cli(dir, {"fix", main, playlist, "--output", dir.file("out.nml"), "--keep", named, "--json"});
        ASSERT_EQ(kept.status, 0) << named << "\n" << kept.err;
        const nlohmann::json result = nlohmann::json::parse(kept.out);
        // Of the 3 tracks with markers 1 is kept and 2 are cleaned. The cleared flags drop from 1
        // to 0 because the only entry with a stem flag is Copper Sky, the kept one.
        EXPECT_EQ(result["kept_by_choice"], 1) << named;
        EXPECT_EQ(result["matched_entries"], 2) << named;
        EXPECT_EQ(result["entries_flags_cleared"], 0) << named;
        EXPECT_EQ(kept.err, "") << named;
    }
    const std::string out = testing::read_file(dir.file("out.nml"));
    EXPECT_NE(out.find("FLAGS=\"76\""), std::string::npos);  // Copper Sky's stem bit stays
    // Keeping one track must not shield the others: the rating of another entry is still cleared.
    EXPECT_EQ(out.find("RATING=\"STEM\""), std::string::npos);

    // The loop left its result here; it has to go, or the check that the refused fix wrote nothing
    // would find the old file.
    std::filesystem::remove(dir.file("out.nml"));
    const std::string nowhere = "/Macintosh HD/./Users/dj/../dj/Music/Nowhere.mp3";
    CliRun unmatched = cli(
        dir, {"fix", main, playlist, "--output", dir.file("out.nml"), "--keep", copper, "--keep", nowhere, "--json"});
    // One good --keep and one that matches nothing refuse the whole fix. The message gives only
    // the bad path, and gives it as typed, with its "." and "..", so the user can find it on the
    // command line.
    EXPECT_EQ(unmatched.status, 2);
    EXPECT_EQ(unmatched.out, "");
    EXPECT_EQ(unmatched.err, "--keep names no track of the playlist that carries stem markers: " + nowhere +
                                 "\nnothing written: name each track to keep as preview prints its path, or as the "
                                 "window shows it\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.nml")));

    CliRun text = cli(dir, {"fix", main, playlist, "--output", dir.file("out.nml"), "--keep", copper});
    EXPECT_NE(text.out.find("\nkept by choice: 1\n"), std::string::npos) << text.out;

    // Every track with markers kept: nothing to write.
    std::filesystem::remove(dir.file("out.nml"));
    // These are the 3 tracks that need removal, so keeping them all leaves no entry to change.
    CliRun all = cli(dir, {"fix", main, playlist, "--output", dir.file("out.nml"), "--keep", copper, "--keep",
                           "/Macintosh HD/Users/dj/Music/Harbour Lights/Night Ferry.stem.mp4", "--keep",
                           "/Macintosh HD/Users/dj/Music/Oru & Sable/Tidal (Extended Mix).m4a"});
    EXPECT_EQ(all.status, 0);
    EXPECT_EQ(all.out, "nothing to remove: every track of the playlist that carries stem markers is kept (--keep)\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.nml")));
}

// A Windows laptop's collection with its own playlists: two stem files on drive D:, the playlist
// to clean the last of twelve.
class CliOnWindowsCollection : public ::testing::Test {
protected:
    // Builds one file that serves as both collection and playlist file. Eleven empty playlists go
    // ahead of "stems to remove"; "stems 2023" and "Warm up" are among them so that a mistyped
    // name has near neighbours. Both tracks carry a FLAGS marker, 76 on the first and 64 on the
    // second, which tells them apart in the output.
    void SetUp() override {
        std::string playlists;
        for (const char* name : {"Warm up", "Techno", "Liquid", "Neuro", "Jungle", "Rollers", "Dub", "Halftime",
                                 "Old skool", "Promos", "stems 2023"}) {
            playlists += std::string("<NODE TYPE=\"PLAYLIST\" NAME=\"") + name +
                         "\"><PLAYLIST ENTRIES=\"0\" TYPE=\"LIST\"></PLAYLIST></NODE>";
        }
        testing::write_file(collection,
                            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<NML "
                            "VERSION=\"15\"><COLLECTION ENTRIES=\"2\">"
                            "<ENTRY TITLE=\"Bristol\" ARTIST=\"Technimatic\"><LOCATION "
                            "DIR=\"/:Traktor_Library/:Shogun/:\" "
                            "FILE=\"Technimatic_-_Bristol.stem.mp4\" VOLUME=\"D:\" VOLUMEID=\"d1\"></LOCATION>"
                            "<INFO FLAGS=\"76\"></INFO></ENTRY>"
                            "<ENTRY TITLE=\"Grainy Dub\" ARTIST=\"CC\"><LOCATION DIR=\"/:Traktor_Library/:CC/:\" "
                            "FILE=\"CC_GrainyDub.stem.mp4\" VOLUME=\"D:\" VOLUMEID=\"d1\"></LOCATION><INFO "
                            "FLAGS=\"64\"></INFO></ENTRY>"
                            "</COLLECTION><PLAYLISTS><NODE TYPE=\"FOLDER\" NAME=\"$ROOT\"><SUBNODES>" +
                                playlists +
                                "<NODE TYPE=\"PLAYLIST\" NAME=\"stems to remove\"><PLAYLIST ENTRIES=\"2\" "
                                "TYPE=\"LIST\">"
                                "<ENTRY><PRIMARYKEY TYPE=\"TRACK\" "
                                "KEY=\"D:/:Traktor_Library/:Shogun/:Technimatic_-_Bristol.stem.mp4\">"
                                "</PRIMARYKEY></ENTRY><ENTRY><PRIMARYKEY TYPE=\"TRACK\" "
                                "KEY=\"D:/:Traktor_Library/:CC/:CC_GrainyDub.stem.mp4\">"
                                "</PRIMARYKEY></ENTRY></PLAYLIST></NODE></SUBNODES></NODE></PLAYLISTS></NML>\n");
    }
    // dir comes first because collection is built from it; both are ready when SetUp writes the
    // file.
    testing::TempDir dir;
    std::string collection = dir.file("collection.nml");
};

// A track to keep, in every form the DJ may have it: as the window shows and copies it, as preview
// prints it, as Traktor's collection names it.
TEST_F(CliOnWindowsCollection, KeepTakesTheWindowsForm) {
    // Backslashes or slashes, an upper or lower case drive letter, and the drive as "D:", "/D/" or
    // "/Volumes/D:" must all lead to the same entry.
    for (const char* named : {"D:\\Traktor_Library\\Shogun\\Technimatic_-_Bristol.stem.mp4",
                              "d:/Traktor_Library/Shogun/Technimatic_-_Bristol.stem.mp4",
                              "/D/Traktor_Library/Shogun/Technimatic_-_Bristol.stem.mp4",
                              "/Volumes/D:/Traktor_Library/Shogun/Technimatic_-_Bristol.stem.mp4"}) {
        // The collection is passed twice, first as the file to clean and then as the file that
        // holds the playlist.
        CliRun kept = cli(dir, {"fix", collection, collection, "--playlist", "stems to remove", "--output",
                                dir.file("out.nml"), "--keep", named, "--json"});
        ASSERT_EQ(kept.status, 0) << named << "\n" << kept.err;
        const nlohmann::json result = nlohmann::json::parse(kept.out);
        EXPECT_EQ(result["kept_by_choice"], 1) << named;
        // The kept track leaves one entry to clear. The check after it looks for 76 in the result,
        // the value of the kept track.
        EXPECT_EQ(result["entries_flags_cleared"], 1) << named;
        EXPECT_NE(testing::read_file(dir.file("out.nml")).find("FLAGS=\"76\""), std::string::npos) << named;
    }
    // The same name on another drive is another track.
    std::filesystem::remove(dir.file("out.nml"));
    CliRun other =
        cli(dir, {"fix", collection, collection, "--playlist", "stems to remove", "--output", dir.file("out.nml"),
                  "--keep", "E:\\Traktor_Library\\Shogun\\Technimatic_-_Bristol.stem.mp4"});
    // The path differs from a listed one only in its drive letter, so it is treated as naming no
    // track and nothing is written.
    EXPECT_EQ(other.status, 2);
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.nml")));
}

#ifdef _WIN32
// The collection named as preview prints track paths, "/C/…": the same file.
TEST_F(CliOnWindowsCollection, FilesInTheProgramsOwnForm) {
    // Turns "C:\dir\collection.nml" into the program's form: the slash put in front gives
    // "/C:\dir…", erasing the character at index 2 drops the colon, and replacing the backslashes
    // gives "/C/dir/collection.nml".
    std::string own = "/" + collection;
    own.erase(2, 1);
    std::replace(own.begin(), own.end(), '\\', '/');
    // No second file is given; with --playlist named, the playlist is looked up in the collection
    // itself.
    CliRun r = cli(dir, {"preview", own, "--playlist", "stems to remove", "--json"});
    EXPECT_EQ(r.status, 0) << own << "\n" << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["need_rows"].size(), 2u);
}
#endif

// A mistyped playlist: the names it most likely meant come first, not the file's first ten.
TEST_F(CliOnWindowsCollection, AnUnknownPlaylistNamesTheClosestFirst) {
    // Each typed name is paired with how the list must begin. "STEMS" is the start of two names,
    // and the shorter one, "stems 2023", is expected first. "warmup" must find "Warm up" despite
    // the space and the capital letter.
    const std::pair<const char*, const char*> cases[] = {
        {"stems to remve", "; it has \"stems to remove\", \"stems 2023\", "},
        {"STEMS", "; it has \"stems 2023\", \"stems to remove\", "},
        {"warmup", "; it has \"Warm up\", "},
    };
    for (const auto& [typed, names] : cases) {
        CliRun r = cli(dir, {"preview", collection, collection, "--playlist", typed});
        EXPECT_EQ(r.status, 1) << typed;
        EXPECT_TRUE(r.err.starts_with("no playlist \"" + std::string(typed) + "\" in " + collection + names)) << r.err;
        // Ten of the collection's twelve playlists are listed, which leaves 2.
        EXPECT_NE(r.err.find(" and 2 more\n"), std::string::npos) << r.err;
    }
}

// Without MAIN the companion takes the collection the window opens with, and says which on
// standard error; the playlist file is then the collection itself.
TEST_F(CliOnWindowsCollection, MainLeftOutIsTheWindowsCollection) {
    // The settings in the scratch home are where the window remembers its last collection; setting
    // the value here stands for an earlier preview in the window.
    SettingsFile settings;
    ASSERT_TRUE(settings.change([&](Settings& s) { s.set(setting::kLastCollection, collection); }));
    CliRun remembered = cli(dir, {"preview", "--playlist", "stems to remove", "--json"});
    // Cleared at once, before the checks, because the settings are shared by all tests of this
    // program and the next run here needs no collection remembered.
    settings.change([&](Settings& s) { s.set(setting::kLastCollection, std::string()); });
    EXPECT_EQ(remembered.status, 0) << remembered.err;
    // The note about the chosen collection goes to standard error, so the JSON on standard output
    // still parses on the line below.
    EXPECT_EQ(remembered.err, "collection: " + collection + " (the last preview's in the window)\n");
    EXPECT_EQ(nlohmann::json::parse(remembered.out)["need_rows"].size(), 2u);
    EXPECT_EQ(cli(dir, {"preview"}).err, "MAIN is required\nRun with --help for more information.\n");
    // A swap replaces a collection: never one the companion chose.
    ASSERT_TRUE(settings.change([&](Settings& s) { s.set(setting::kLastCollection, collection); }));
    CliRun swap = cli(dir, {"fix", "--playlist", "stems to remove", "--swap-in"});
    settings.change([&](Settings& s) { s.set(setting::kLastCollection, std::string()); });
    EXPECT_EQ(swap.status, 2);
    EXPECT_TRUE(swap.err.starts_with("MAIN is required with --swap-in")) << swap.err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("collection.fixed.nml")));
    // With MAIN given but no --playlist the second file cannot be left out: nothing says which of
    // the collection's playlists is meant.
    EXPECT_EQ(cli(dir, {"preview", collection}).err, "PLAYLIST is required\nRun with --help for more information.\n");
#ifndef _WIN32
    // No earlier preview: the newest Traktor's collection in Documents, as the window finds it.
    const std::string home = std::getenv(testing::kHomeVariable);
    testing::TempDir other_home;
    // A home with no settings and no Documents folder, so neither way of finding a collection
    // leads anywhere at first.
    testing::set_env(testing::kHomeVariable, other_home.path().string());
    // Run before the Traktor folder is created, since it has to find nothing; the second run,
    // after the copy, has to find the collection.
    CliRun none = cli(dir, {"fix", "--playlist", "stems to remove"});
    const std::string traktor = other_home.file("Documents/Native Instruments/Traktor 3.11.1");
    std::filesystem::create_directories(traktor);
    std::filesystem::copy_file(collection, traktor + "/collection.nml");
    CliRun found = cli(dir, {"preview", "--playlist", "stems to remove"});
    // Put back before the checks, so a failure among them does not leave the other home in force.
    testing::set_env(testing::kHomeVariable, home);
    EXPECT_EQ(none.status, 2);
    EXPECT_TRUE(
        none.err.starts_with("MAIN is required: no collection of an earlier preview and no Traktor "
                             "collection in " +
                             other_home.file("Documents/Native Instruments") + "\n"))
        << none.err;
    EXPECT_EQ(found.status, 0) << found.err;
    // The reason in brackets differs from the one for a remembered collection, so the user can
    // tell which way it was found.
    EXPECT_EQ(found.err, "collection: " + traktor + "/collection.nml (the newest Traktor's)\n");
    EXPECT_NE(found.out.find("Technimatic"), std::string::npos) << found.out;
#endif
}

TEST_F(CliOnExamples, InProcessRunsLikeTheProgram) {
    testing::write_file(dir.file("broken.nml"), "<NML>\n<PLAYLISTS>\n</NML>");
    // A sample of each outcome: plain and JSON output, a fix to a file, a broken file, a refused
    // output and a usage error. This is what lets other tests use cli_in_process in place of the
    // program.
    const std::vector<std::string> cases[] = {
        {"playlists", playlist},
        {"preview", main, playlist, "--json"},
        {"preview", main, playlist, "--playlist", "STEMS to remove"},
        {"fix", main, playlist, "--output", dir.file("a.nml"), "--json"},
        {"fix", main, playlist, "--output", dir.file("b.nml")},
        {"preview", main, dir.file("broken.nml")},
        {"fix", main, playlist, "--output", main},
        {"preview", main},
    };
    for (const auto& args : cases) {
        // The program goes first, then the same command in this process. The two fixes therefore
        // write over their own earlier output the second time and must still print the same text.
        CliRun program = cli(dir, args);
        CliRun in_process = cli_in_process(args);
        EXPECT_EQ(in_process.status, program.status) << args[0];
        EXPECT_EQ(in_process.out, program.out) << args[0];
        EXPECT_EQ(in_process.err, program.err) << args[0];
    }
}

// A stream buffer that refuses every byte, like a full disk behind standard output.
class RefusingBuffer : public std::streambuf {
protected:
    // No buffer space is ever set, so single characters arrive here and blocks go to xsputn below.
    // Both must refuse, or part of the output would seem to have been written.
    int_type overflow(int_type) override { return traits_type::eof(); }
    // Reporting 0 bytes taken makes the stream set its badbit.
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST_F(CliOnExamples, OutputThatCannotBeWrittenEndsWithAMessage) {
    RefusingBuffer refusing;
    std::ostream quiet(&refusing);
    CliRun failed = cli_in_process({"preview", main, playlist}, &quiet);
    // The preview itself worked; the status is 1 only because its result did not get out. A script
    // reading a cut-off file would otherwise take it for complete.
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.err, "cannot write the output\n");

    // A stream that throws ends the command with its message too, never with an abort.
    std::ostream throwing(&refusing);
    // From here on a failed write throws instead of only setting a bit. The stream has to be a new
    // one: calling exceptions on quiet, which has already gone bad, would throw right here.
    throwing.exceptions(std::ios::badbit);
    CliRun thrown = cli_in_process({"preview", main, playlist, "--json"}, &throwing);
    EXPECT_EQ(thrown.status, 1);
    // Only some message is required, not a fixed text.
    EXPECT_FALSE(thrown.err.empty());
}

// A collection of a gigabyte is processed within memory bounds (at most 2.5 times its size).
TEST(CliHugeCollection, OneGigabyte) {
#ifdef QUARNELLE_SANITIZED
    GTEST_SKIP() << "too large for a sanitized build";
#elif defined(_WIN32)
    GTEST_SKIP() << "the peak memory of a child process is measured with POSIX's wait4";
#else
    // The collection and its fixed copy take 2 GB: a small machine's temporary folder is spared.
    const std::uintmax_t free = std::filesystem::space(std::filesystem::temp_directory_path()).available;
    // The shift is done in uintmax_t because 3 << 30 is 3221225472, more than a 32-bit int can
    // hold. Beyond the 2 GB of files this leaves 1 GB of room.
    if (free < (std::uintmax_t{3} << 30)) {
        GTEST_SKIP() << "needs 3 GB free in the temporary folder, which has " << (free >> 20) << " MB";
    }
    testing::TempDir dir;  // removed with both files, whatever the test comes to
    const std::string main = dir.file("collection.nml");
    {
        // The block closes the stream, so everything is on disk before the size and the digest are
        // taken.
        std::ofstream out(main, std::ios::binary);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<NML VERSION=\"19\"><COLLECTION>";
        std::string entry;
        // Builds a block of 1000 entries once and repeats it. The tracks are numbered 0 to 999 and
        // every fiftieth has FLAGS 76, so 50.mp3 from the playlist has a marker and turns up once
        // in each block. The 900 letters of AUDIO_ID make up most of an entry's size.
        for (int i = 0; i < 1000; ++i) {
            entry += "<ENTRY TITLE=\"Track " + std::to_string(i) +
                     "\" ARTIST=\"Artist\"><LOCATION DIR=\"/:Users/:dj/:Music/:\" "
                     "FILE=\"" +
                     std::to_string(i) +
                     ".mp3\" VOLUME=\"Macintosh HD\"></LOCATION>\n<INFO BITRATE=\"320000\" "
                     "GENRE=\"House\" PLAYTIME=\"300\" FLAGS=\"" +
                     (i % 50 == 0 ? "76" : "12") + "\" AUDIO_ID=\"" + std::string(900, 'A') + "\"></INFO>\n</ENTRY>\n";
        }
        const size_t target = size_t{1} << 30;
        // Whole blocks are written until the count reaches the target, so the file overshoots 1
        // GiB by less than one block and no entry is cut.
        for (size_t written = 0; written < target; written += entry.size()) out << entry;
        out << "</COLLECTION></NML>\n";
    }
    testing::write_file(
        dir.file("list.nml"),
        "<NML><PLAYLISTS><NODE TYPE=\"PLAYLIST\" NAME=\"x\"><PLAYLIST><ENTRY><PRIMARYKEY TYPE=\"TRACK\" "
        "KEY=\"Macintosh HD/:Users/:dj/:Music/:50.mp3\"/></ENTRY></PLAYLIST></NODE></PLAYLISTS></NML>");
    const double file_bytes = static_cast<double>(std::filesystem::file_size(main));
    // The collection unchanged, told by its digest (a copy of its bytes would take a gigabyte).
    const FileStamp before = stamp_file(main);

    // Started by hand and not through cli(), because the peak memory of this one child is wanted
    // and wait4 returns it together with the status.
    pid_t pid = ::fork();
    if (pid == 0) {
        ::execl(QUARNELLE_CLI, QUARNELLE_CLI, "fix", main.c_str(), dir.file("list.nml").c_str(), "--output",
                dir.file("out.nml").c_str(), "--json", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    ::wait4(pid, &status, 0, &usage);
    // A child killed by a signal, for instance when memory runs out, has no exit status to look
    // at.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Linux gives ru_maxrss in kilobytes, hence the factor of 1024.
    const double peak_bytes = static_cast<double>(usage.ru_maxrss) * 1024.0;
    // For a file of 1 GiB the bound is 2.5 GiB, or 2560 MB. It is tied to the real file size, so
    // it still holds if the target above is changed.
    EXPECT_LT(peak_bytes, 2.5 * file_bytes) << "peak " << peak_bytes / (1 << 20) << " MB";
    // Low memory use would prove little if the output were cut short. Only a few entries lose
    // anything in the fix, so the result must be nearly as large as the collection.
    EXPECT_GT(static_cast<double>(std::filesystem::file_size(dir.file("out.nml"))), 0.9 * file_bytes);
    EXPECT_EQ(stamp_file(main), before);
#endif
}

}  // namespace
}  // namespace quarnelle
