// The commands' flow as the window and the companion run it: each step's result, and the box of
// each way it can stop.
#include "commands/commands.h"

#include <expat.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <system_error>

#include "collection/paths.h"
#include "commands/backups.h"
#include "commands/inputs.h"
#include "commands/messages.h"
#include "test_util.h"
#include "xml/error.h"

namespace quarnelle {
namespace {

using Kind = CommandFailure::Kind;

// What the user sees of a failure, and no more: its stage, cause and log line are left out and are
// checked by tests of their own. The defaulted comparison lets a whole optional Stop be compared
// in one EXPECT_EQ.
struct Stop {
    Kind kind;
    std::string title;
    std::string text;
    bool operator==(const Stop&) const = default;
};

// The targets, then their preview, as a front end makes them.
Preview preview_inputs(const Inputs& inputs) {
    // Collecting comes before anything opens the main file, so when both files are unreadable it
    // is the playlist file's failure that leaves here.
    TargetSet targets = collect_targets_for(inputs);
    PreviewResult rows = build_preview(inputs.main_path, targets.target_paths);
    // The targets may only be moved now: build_preview on the line above still needed their
    // target_paths.
    return previewed(std::move(targets), std::move(rows));
}

// The need set: the paths of the need-fix rows, as they are.
PathSet need_fix_paths(const std::vector<PreviewRow>& need_rows) {
    PathSet need;
    for (const PreviewRow& row : need_rows) need.insert(row.path);
    return need;
}

// How `step` stopped, or nothing when it did not.
std::optional<Stop> stop_of(const std::function<void()>& step) {
    // Only a CommandFailure counts as a stop. An exception of another type passes through and
    // fails the test that ran the step, so a step that lets a raw error out cannot pass for one
    // that stopped properly.
    try {
        step();
    } catch (const CommandFailure& f) {
        return Stop{f.kind(), f.title().english(), f.what()};
    }
    // An empty result lets a table list steps that must succeed beside those that must stop.
    return std::nullopt;
}

// Each test gets its own folder with copies of the example files, so a test may overwrite or break
// its collection without touching the project's examples or another test.
class Commands : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"collection.nml", "stems to remove.nml"}) {
            std::filesystem::copy_file(std::string(QUARNELLE_SOURCE_DIR "/examples/") + name, dir.file(name));
        }
        testing::write_file(broken, "<NML>\n<PLAYLISTS>\n</NML>");
    }
    // Must stay the first member: the three paths below are initialised from dir.file(), and
    // members are initialised in the order of their declaration.
    testing::TempDir dir;
    std::string main = dir.file("collection.nml");
    std::string playlist = dir.file("stems to remove.nml");
    std::string broken = dir.file("broken.nml");
};

// Each row of the table pairs a call with the box it must raise, going from the checks of typed
// input through reading and preview to saving. The title and the sentence differ by step, while
// the parser's detail after them is the same for one broken file.
TEST_F(Commands, EachStepStopsWithItsBox) {
    const std::string folder = dir.path().string();
    const std::string mismatched = "mismatched tag: line 3, column 2";
    // This path is for the saves that must stop for another reason than having nothing to remove:
    // an unreadable collection, the main file as its own output, an output folder that does not
    // exist.
    PathSet need;
    need.insert("/Macintosh HD/Users/dj/Music/Lena Voss/Copper Sky.mp3");
    // The entry of this path carries no stem markers, so a save that is given only this path finds
    // nothing to change.
    PathSet clean;
    clean.insert("/Macintosh HD/Users/dj/Music/Nadia Kern/Blue Hour.wav");
    // The calls are stored and run later in the loop, and they capture by reference, so the paths
    // and sets above must outlive the table. A row with nullopt must run to its end without a
    // stop.
    const std::pair<std::function<void()>, std::optional<Stop>> cases[] = {
        {[&] { checked_inputs("", "", ""); },
         Stop{Kind::warning, "Missing file", "Please select a valid MAIN collection.nml"}},
        {[&] { checked_inputs(" " + folder, playlist, ""); },
         Stop{Kind::warning, "Missing file", "Please select a valid MAIN collection.nml"}},
        {[&] { checked_inputs(main, "\t", ""); },
         Stop{Kind::warning, "Missing file", "Please select a valid PLAYLIST NML"}},
        {[&] { checked_inputs(" " + main + " ", playlist + "\n", " x "); }, std::nullopt},
        {[&] { checked_scan_path(folder); },
         Stop{Kind::warning, "Missing file", "Please choose a valid playlist NML first."}},
        {[&] { scan_playlist_file(broken); },
         Stop{Kind::error, "Parse error", "Failed to read playlist file:\n" + mismatched}},
        {[&] {
             // The inputs are built directly, without checked_inputs, and the main file is a good
             // one, so only the reading of the playlist file can stop this step.
             collect_targets_for({main, broken, std::nullopt});
         },
         Stop{Kind::error, "Error", "Failed to collect targets from subset:\n" + mismatched}},
        {[&] { build_preview(broken, need); }, Stop{Kind::error, "Error", "Failed to build preview:\n" + mismatched}},
        // The playlist file is read first, so its failure is told first.
        {[&] {
             // Both files are broken here. The box tells which was read first, since either one
             // would stop the step with the same parser detail.
             preview_inputs({broken, broken, std::nullopt});
         },
         Stop{Kind::error, "Error", "Failed to collect targets from subset:\n" + mismatched}},
        {[&] {
             // The counterpart of the row above: with a good playlist file the step gets as far as
             // the collection, and the same broken file now gives the preview's sentence.
             preview_inputs({broken, playlist, std::nullopt});
         },
         Stop{Kind::error, "Error", "Failed to build preview:\n" + mismatched}},
        {[&] { remove_and_save(broken, need, dir.file("out.nml")); },
         Stop{Kind::error, "Error", "Failed to process MAIN NML:\n" + mismatched}},
        {[&] { remove_and_save(main, need, main); },
         Stop{Kind::error, "Write error", "Failed to write output:\n'" + main + "' is the main collection file"}},
        // A save that would change nothing writes nothing.
        {[&] { remove_and_save(main, clean, dir.file("out.nml")); },
         Stop{Kind::warning, "Nothing removed",
              "No entry that the last preview named still carries stem markers in\n" + main +
                  "\nso no file was written.\n\nThe collection may have changed since the preview, or it is another "
                  "file than the one previewed. Click Preview to look again."}},
        {[&] { remove_and_save(main, need, dir.file("no/such/out.nml")); },
         Stop{Kind::error, "Write error", "Failed to write output:\nits folder does not exist"}},
    };
    // Taken before the first case runs, since one of the cases hands the main file itself over as
    // the output path.
    testing::Unchanged unchanged(main);
    // A stored function has no readable form, so the index is what identifies a failing row.
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(stop_of(cases[i].first), cases[i].second) << "case " << i;
    // Two rows name this output, the one with the broken collection and the one with nothing to
    // remove. Neither may leave a file behind, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.nml")));
    // The stop that writes nothing also says so in the log.
    try {
        // The same call as in the table, made again because stop_of keeps only kind, title and
        // text and drops the log line. The table already requires it to stop.
        remove_and_save(main, clean, dir.file("out.nml"));
    } catch (const CommandFailure& f) {
        EXPECT_EQ(
            f.log_line().english(),
            "nothing written: no entry named by the last preview carries stem markers in " + main + " — preview again");
    }
}

// What a stop says and where it stops comes from the error's kind and code, never from its words:
// the same kind reworded stops the same way, and the words of one kind on another change nothing.
TEST_F(Commands, StopsAreDecidedByTheErrorsKindNotItsWords) {
    testing::write_file(dir.file("cut.nml"), "<NML>\n<COLLECTION>\n<ENTRY");
    using Stage = CommandFailure::Stage;
    const auto ends_early = [](const char* words) {
        return XmlError::parse_error(XML_ERROR_UNCLOSED_TOKEN, words, 3, 0);
    };
    // The same idea for a refused write: the code is EACCES whatever the words say.
    const auto denied = [](const char* words) { return std::system_error(EACCES, std::generic_category(), words); };
    // `stage` is what the command was doing when the error came, and `stops_at` is the stage the
    // failure must report. They differ where the error's code refines the stage: EACCES or EROFS
    // while writing the output becomes unwritable_output.
    struct Case {
        std::function<void()> raise;
        Stage stage;
        Stage stops_at;
        std::string cause_begins;
    };
    // The rows work in two directions. Equal codes with different words must give the same cause,
    // and the words of one code placed on another must not mislead: ENOENT worded "its folder
    // cannot" still stops at output with "does not exist". For ENOSPC the expected cause is taken
    // from the system's own message, because its wording differs between platforms.
    const Case cases[] = {
        {[&] { throw ends_early("unclosed token: line 3, column 0"); }, Stage::collection, Stage::collection,
         "it ends early at line 3: it may be incomplete"},
        {[&] { throw ends_early("reworded entirely"); }, Stage::collection, Stage::collection,
         "it ends early at line 3: it may be incomplete"},
        // The words of a file cut short on another error: not cut short.
        {[] { throw XmlError::parse_error(XML_ERROR_SYNTAX, "unclosed token: line 2, column 1", 2, 1); },
         Stage::collection, Stage::collection, "unclosed token: line 2, column 1"},
        {[&] { throw denied("its folder cannot"); }, Stage::output, Stage::unwritable_output,
         "its folder cannot be written"},
        {[&] { throw denied("anything"); }, Stage::output, Stage::unwritable_output, "its folder cannot be written"},
        {[] { throw std::system_error(EROFS, std::generic_category(), "x"); }, Stage::output, Stage::unwritable_output,
         "its folder cannot be written"},
        {[] { throw std::system_error(ENOENT, std::generic_category(), "its folder cannot"); }, Stage::output,
         Stage::output, "its folder does not exist"},
        {[] { throw std::system_error(ENOSPC, std::generic_category(), "its folder cannot"); }, Stage::output,
         Stage::output, std::system_error(ENOSPC, std::generic_category()).code().message()},
        {[] { throw SourceChanged("any words"); }, Stage::collection, Stage::collection, "any words"},
    };
    for (const Case& c : cases) {
        try {
            // The error is caught by its base class, as a command would meet it, so failure_of has
            // to find the real type behind the reference before it can look at a code.
            c.raise();
        } catch (const std::exception& e) {
            // "%1" marks the place of the cause in the sentence. With the cause "any words" the
            // whole text becomes "Sentence: any words", which the last check of the loop relies
            // on.
            const CommandFailure f = failure_of(e, c.stage, dir.file("cut.nml"), Text("Title"), "Sentence: %1");
            EXPECT_EQ(f.stage(), c.stops_at) << e.what();
            // Only the beginning is compared, since a cause may go on after it, as it does when
            // the backups of a collection are named.
            EXPECT_TRUE(f.cause().english().starts_with(c.cause_begins)) << e.what() << "\n" << f.cause().english();
            EXPECT_EQ(f.what(), "Sentence: " + f.cause().english());
        }
    }
    // A real file cut short, read by the commands: the parser's code, line and file travel with it.
    try {
        // The set of paths is empty, yet the collection is still read to its end, so the cut is
        // found even when no row could come of it.
        build_preview(dir.file("cut.nml"), {});
        // Reached only when nothing was thrown. Without it a reader that accepted the file would
        // skip the checks below and the test would pass.
        ADD_FAILURE() << "a file cut short was read";
    } catch (const CommandFailure& f) {
        EXPECT_EQ(f.stage(), Stage::collection);
        EXPECT_TRUE(f.cause().english().starts_with("it ends early at line 3")) << f.cause().english();
    }
    try {
        // Unlike build_preview, this call lets the XmlError itself out, so the parser's facts can
        // be checked before they are turned into sentences.
        preview_lists(dir.file("cut.nml"), {});
        ADD_FAILURE() << "a file cut short was read";
    } catch (const XmlError& e) {
        EXPECT_EQ(e.kind(), XmlError::Kind::parse);
        EXPECT_TRUE(e.ends_early());
        // Lines count from 1: the unfinished tag opens on the third line of the file written
        // above.
        EXPECT_EQ(e.line(), 3u);
        EXPECT_EQ(e.file(), dir.file("cut.nml"));
    }
}

// A collection that cannot be read names the newest of its backups, whichever way it is broken:
// cut short, broken inside, empty; one without a backup folder keeps the reader's own words.
TEST_F(Commands, AnUnreadableCollectionNamesItsNewestBackup) {
    // Kept in memory because the loop overwrites the main file. Each broken version is cut from
    // this copy, not from the one before it.
    const std::string original = testing::read_file(main);
    const std::string backups = dir.file("Backup/Collection");
    std::filesystem::create_directories(backups);
    // The backup written last is dated 1 December, so the expected one of 14 December cannot come
    // from the order of writing. The date is the one in the name: 2026y12m14d_16h05m09s is told as
    // 2026-12-14 16:05:09.
    for (const char* name : {"collection_2026y11m02d_09h00m00s.nml", "collection_2026y12m14d_16h05m09s.nml",
                             "collection_2026y12m01d_08h00m00s_quarnelle-before-swap.nml"}) {
        testing::write_file(backups + "/" + name, original);
    }
    // Starts with a semicolon because it follows the cause in the same sentence. The folder is
    // asked of backup_folder_of rather than spelled out, so both sides write the path the same
    // way.
    const std::string newest = "; Traktor keeps backups of it in " + backup_folder_of(main) +
                               ", the newest collection_2026y12m14d_16h05m09s.nml (2026-12-14 16:05:09)";
    struct Case {
        const char* what;
        std::string content;
        std::string cause_begins;
    };
    // Half of the file ends in the middle of its content. "<<" put in after 300 bytes is not
    // allowed anywhere in markup, so it breaks the file wherever that falls. substr(300) throws on
    // a shorter text, so the example collection must hold at least 300 bytes.
    const Case cases[] = {
        {"cut short", original.substr(0, original.size() / 2), "it ends early at line "},
        {"broken inside", original.substr(0, 300) + "<<" + original.substr(300), "it is broken at line "},
        {"empty", "", "the file is empty" + newest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::write_file(main, c.content);
        try {
            build_preview(main, {});
            ADD_FAILURE() << "an unreadable collection was read";
        } catch (const CommandFailure& f) {
            EXPECT_TRUE(f.cause().english().starts_with(c.cause_begins)) << f.cause().english();
            // Searched for anywhere in the cause, since the line number and the words between the
            // beginning and the backup vary with the content.
            EXPECT_NE(f.cause().english().find(newest), std::string::npos) << f.cause().english();
        }
    }
    // With the backup folder gone there is nothing to point to. The content written next is that
    // of the "broken inside" case, so the folder is the only thing that differs from it.
    std::filesystem::remove_all(dir.file("Backup"));
    testing::write_file(main, original.substr(0, 300) + "<<" + original.substr(300));
    try {
        build_preview(main, {});
        ADD_FAILURE() << "an unreadable collection was read";
    } catch (const CommandFailure& f) {
        // The parser's own words now open the cause, in place of "it is broken at line".
        EXPECT_TRUE(f.cause().english().starts_with("not well-formed (invalid token): line ")) << f.cause().english();
    }
}

// Another program's library chosen as the collection or the playlist file is named for what it
// is; the reading takes it as it takes any XML.
TEST_F(Commands, AnotherProgramsLibraryIsNamedForWhatItIs) {
    // `says` is the part that follows the role and the path in the warning, so one row serves for
    // the file in both roles.
    struct Case {
        const char* content;
        std::string says;
    };
    // Two roots are recognised as a known program's library and the third is not, so that warning
    // can only name the root it found. The first two texts stop after "choose Traktor's " because
    // the rest depends on the role: for the playlist file it goes on with "playlist export (.nml)
    // instead".
    const Case cases[] = {
        {"<?xml version=\"1.0\"?><DJ_PLAYLISTS Version=\"1.0.0\"><COLLECTION Entries=\"0\"/></DJ_PLAYLISTS>",
         " is a rekordbox library (its root element is <DJ_PLAYLISTS>), not a Traktor file: choose Traktor's "},
        {"<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Tracks</key><dict/></dict></plist>",
         " is an iTunes or Music library (its root element is <plist>), not a Traktor file: choose Traktor's "},
        {"<library/>", " does not look like a Traktor file: its root element is <library>, not <NML>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        testing::write_file(dir.file("other.xml"), c.content);
        // The same file is tried in each role beside a good partner, so a warning can only be
        // about other.xml.
        const Inputs as_collection{dir.file("other.xml"), playlist, std::nullopt};
        const Inputs as_playlist{main, dir.file("other.xml"), std::nullopt};
        // preview_inputs must come through here: a foreign root gives a warning, not a stop.
        const std::vector<std::string> collection =
            testing::english(preview_warnings(as_collection, preview_inputs(as_collection)).lines);
        const std::vector<std::string> playlist_file =
            testing::english(preview_warnings(as_playlist, preview_inputs(as_playlist)).lines);
        // Fatal on purpose: the checks below take the first line, which an empty list does not
        // have.
        ASSERT_FALSE(collection.empty());
        ASSERT_FALSE(playlist_file.empty());
        // Found at position 0 means that the line begins with this text. It must also be the first
        // of the warnings.
        EXPECT_EQ(collection[0].find("warning: the collection " + dir.file("other.xml") + c.says), 0u) << collection[0];
        EXPECT_EQ(playlist_file[0].find("warning: the playlist file " + dir.file("other.xml") + c.says), 0u)
            << playlist_file[0];
    }
}

// Spaces and line ends around a path come easily with pasting, and each field is trimmed by
// itself. The name keeps its inner spaces and its capitals.
TEST_F(Commands, InputsAreTrimmedAndAnEmptyNameMeansEveryPlaylist) {
    Inputs in = checked_inputs(" " + main + " ", playlist + "\n", "  Stems To Remove ");
    EXPECT_EQ(in.main_path, main);
    EXPECT_EQ(in.playlist_path, playlist);
    EXPECT_EQ(in.playlist_name, "Stems To Remove");
    // The ideographic space U+3000 counts as white space like the plain one, so nothing is left of
    // this name and it becomes nullopt, not an empty string that would match no playlist.
    EXPECT_EQ(checked_inputs(main, playlist, " \u3000").playlist_name, std::nullopt);
}

// The work is done twice, once step by step and once through preview_and_save, and the results are
// compared down to the bytes of the written files. A change to one route that the other does not
// follow shows up here.
TEST_F(Commands, OneReadingGivesWhatTheStepsGive) {
    testing::Unchanged unchanged(main);
    Inputs in = checked_inputs(main, playlist, "");
    TargetSet targets = collect_targets_for(in);
    PreviewResult rows = build_preview(main, targets.target_paths);

    Preview preview = preview_inputs(in);
    EXPECT_EQ(preview.targets.display_list, targets.display_list);
    EXPECT_EQ(preview.rows.all_rows, rows.all_rows);
    EXPECT_EQ(preview.rows.need_rows, rows.need_rows);

    // The step-by-step save gets the paths of the previewed need rows, the hand-over from preview
    // to save that preview_and_save makes within one call.
    Saved saved = remove_and_save(main, need_fix_paths(rows.need_rows), dir.file("steps.nml"));
    PreviewAndSave run = preview_and_save(in, dir.file("one.nml"));
    // Fatal, because the saved part and the file compared below mean something only after this
    // outcome.
    ASSERT_EQ(run.outcome, PreviewAndSave::Outcome::saved);
    EXPECT_EQ(run.preview.rows.need_rows, rows.need_rows);
    EXPECT_EQ(run.saved.stats, saved.stats);
    // The comparison above holds for two results that are wrong in the same way, so the numbers of
    // the example are also given outright.
    EXPECT_EQ(run.saved.stats.matched_entries, 3);
    // Six entries verified against three matched: the check of the written file reaches beyond the
    // entries that were changed.
    EXPECT_EQ(run.saved.verified_entries, 6u);
    EXPECT_EQ(saved.verified_entries, 6u);
    EXPECT_EQ(testing::read_file(dir.file("one.nml")), testing::read_file(dir.file("steps.nml")));

    // Nothing is written when there is nothing to do.
    testing::write_file(dir.file("none.nml"), "<NML><PLAYLISTS/></NML>");
    // An outcome is returned here, not thrown: having no targets or nothing to remove is an
    // ordinary end for the combined run, while remove_and_save stops with "Nothing removed".
    EXPECT_EQ(preview_and_save({main, dir.file("none.nml"), std::nullopt}, dir.file("x.nml")).outcome,
              PreviewAndSave::Outcome::no_targets);
    // A playlist with a single track, whose key uses "/:" between its parts. It is the Blue Hour
    // track of the first test, listed but without markers, so there is a target and still no need
    // row.
    testing::write_file(
        dir.file("clean.nml"),
        "<NML><PLAYLISTS><PLAYLIST NAME=\"x\"><PRIMARYKEY TYPE=\"TRACK\" "
        "KEY=\"Macintosh HD/:Users/:dj/:Music/:Nadia Kern/:Blue Hour.wav\"/></PLAYLIST></PLAYLISTS></NML>");
    EXPECT_EQ(preview_and_save({main, dir.file("clean.nml"), std::nullopt}, dir.file("x.nml")).outcome,
              PreviewAndSave::Outcome::nothing_to_remove);
    // Both runs above were given this output, so one check covers the two outcomes.
    EXPECT_FALSE(std::filesystem::exists(dir.file("x.nml")));
}

// A track path in the program's own form names a file of this system.
TEST(Inputs, TrackPathsNameTheSystemsFiles) {
    // Each row gives a track path and its system form, where "" means that it has none. On Windows
    // the drive is a lone letter or stands behind /Volumes, and its case is kept. Elsewhere the
    // first part is taken as a volume, so "/Macintosh HD/Users" goes under /Volumes, while
    // "/x.nml" has no part left to be one.
    const std::pair<const char*, const char*> cases[] = {
#ifdef _WIN32
        {"/D/Traktor/collection.nml", "D:\\Traktor\\collection.nml"},
        {"/Volumes/D:/Traktor/collection.nml", "D:\\Traktor\\collection.nml"},
        {"/c/Users/dj/x.nml", "c:\\Users\\dj\\x.nml"},
        {"/Music/x.nml", ""},
        {"/Volumes/Tunes/x.nml", ""},
#else
        {"/Macintosh HD/Users/dj/collection.nml", "/Volumes/Macintosh HD/Users/dj/collection.nml"},
        {"/Volumes/Tunes/x.nml", ""},
        {"/x.nml", ""},
#endif
        {"relative/x.nml", ""},
        {"", ""},
    };
    for (const auto& [track, system] : cases) EXPECT_EQ(system_path_of(track), system) << track;

    // A path that names a file stays as typed; one that names nothing takes its system form only
    // where that names something.
    testing::TempDir dir;
    testing::write_file(dir.file("c.nml"), "<NML/>");
    EXPECT_EQ(typed_path(" " + dir.file("c.nml") + " "), dir.file("c.nml"));
    // Neither the folder nor the file exists, and the path still comes back as typed rather than
    // empty, so a later message can name what the user entered.
    EXPECT_EQ(typed_path(dir.file("gone/c.nml")), dir.file("gone/c.nml"));
#ifdef _WIN32
    // Turns the path of the file into the program's form step by step: "C:\a\c.nml" becomes
    // "/C:\a\c.nml", then "/C\a\c.nml", then "/C/a/c.nml". It relies on the temporary folder's
    // path starting with a drive letter.
    std::string own = "/" + dir.file("c.nml");
    own.erase(2, 1);  // "/C\…": the drive without its colon
    std::replace(own.begin(), own.end(), '\\', '/');
    EXPECT_EQ(typed_path(own), dir.file("c.nml")) << own;
#endif
}

// The rows sit at the edges: only 1 takes the singular and 0 takes the plural, 999 is the last
// count without a comma, and 1234567 needs two.
TEST(Messages, CountsWithACommaBetweenEachThreeDigits) {
    const std::pair<size_t, const char*> cases[] = {{0, "0 tracks"},
                                                    {1, "1 track"},
                                                    {999, "999 tracks"},
                                                    {1000, "1,000 tracks"},
                                                    {1978, "1,978 tracks"},
                                                    {200000, "200,000 tracks"},
                                                    {1234567, "1,234,567 tracks"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(messages::tracks_text(count).english(), text);
}

// A text made of whole sentences reads in English as it always has: its plural chosen by the
// count, its counts grouped or not as before, its nested texts and lists in place, its moment.
TEST(Messages, TheEnglishOfATextIsTheSentenceAsItAlwaysWas) {
    std::vector<std::string> names;
    // Twelve names are two more than the sentence lists, so it has to end with "and 2 more".
    for (int i = 1; i <= 12; ++i) names.push_back("Set " + std::to_string(i));
    // Each count picks its own form: 1 and 1978 give "1 track" with "kept their", while 28 and 1
    // give "28 tracks" with "kept its". The preview line shows 1978 without a comma, unlike the
    // sentences, so grouping belongs to the message and not to the number.
    const std::pair<Text, std::string> cases[] = {
        {messages::cleaned_text(1, 1978), "1 track cleaned, 1,978 kept their stem markers by choice"},
        {messages::cleaned_text(28, 1), "28 tracks cleaned, 1 kept its stem markers by choice"},
        {messages::fewer_tracks("/b.nml", 1, "/c.nml", 1978),
         "/b.nml holds 1 track, less than half of the 1,978 tracks in /c.nml: tracks imported since would be gone"},
        {messages::rolls_back("/b.nml", "/c.nml", 1, 2, 1000, true, true),
         "the collection /c.nml changed since quarnelle swapped the fixed collection in (Traktor saved it?): putting "
         "/b.nml back would roll back 1 track added, 2 tracks changed, 1,000 tracks removed and playlists or settings "
         "changed since that backup. Nothing was changed."},
        {messages::no_such_playlist_text("Gigs", "/p.nml", names),
         "no playlist \"Gigs\" in /p.nml; it has \"Set 1\", \"Set 2\", \"Set 3\", \"Set 4\", \"Set 5\", \"Set 6\", "
         "\"Set 7\", \"Set 8\", \"Set 9\", \"Set 10\" and 2 more"},
        {messages::not_traktor_file(messages::InputFile::playlist_file, "/p.xml", "DJ_PLAYLISTS"),
         "warning: the playlist file /p.xml is a rekordbox library (its root element is <DJ_PLAYLISTS>), not a "
         "Traktor file: choose Traktor's playlist export (.nml) instead"},
        {messages::stale_line(1978, 2, "c.nml", "p.nml", {"collection", "playlist"}),
         "preview ✓  in playlist: 1978 • need removal: 2  — the tables show the preview of c.nml with p.nml; changed "
         "since: collection, playlist"},
        {moment_text({2026, 12, 14, 16, 5, 9}), "2026-12-14 16:05:09"},
    };
    for (const auto& [text, english] : cases) EXPECT_EQ(text.english(), english);
}

TEST(Messages, ALowerLayersSentenceIsTranslatedAndItsDetailKept) {
    // The opening of this sentence is known and gets a translation, while the detail after the
    // colon varies and passes through as it is.
    const Text read_back = messages::cause_in_words("the written file does not read back as meant: bytes 0–9 differ");
    EXPECT_TRUE(read_back.is_translated());
    EXPECT_EQ(read_back.english(), "the written file does not read back as meant: bytes 0–9 differ");
    // A sentence that is not known comes back word for word and says that it is untranslated, so
    // nothing of the parser's message is lost.
    const Text expat = messages::cause_in_words("not well-formed (invalid token) at line 3");
    EXPECT_FALSE(expat.is_translated());
    EXPECT_EQ(expat.english(), "not well-formed (invalid token) at line 3");
}

}  // namespace
}  // namespace quarnelle
