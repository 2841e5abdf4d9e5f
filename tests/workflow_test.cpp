// The window's decisions without a window: the fields it starts with, the playlists offered, the
// preview against the fields, the tracks kept, whether and what a save writes and whether it may be
// swapped in, what makes a swap be forgotten, and what is remembered between runs. Each workflow
// has a settings store of its own, in memory.
#include "app/workflow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "commands/messages.h"
#include "settings/settings.h"
#include "settings/settings_testing.h"
#include "test_util.h"

namespace quarnelle {
namespace {

PathSet paths(std::initializer_list<const char*> list) {
    PathSet set;
    for (const char* p : list) set.insert(p);
    return set;
}

std::vector<std::string> in_order(const PathSet& set) { return {set.begin(), set.end()}; }

// A row that was found in the collection; only the stems marker varies, which is enough to put a
// track among those that need saving.
PreviewRow row(const std::string& path, bool markers) {
    PreviewRow r;
    r.path = path;
    r.found = true;
    r.markers.stems = markers;
    return r;
}

class WorkflowTest : public ::testing::Test {
protected:
    // A preview of three targets, two of which carry markers.
    static Preview three_targets() {
        Preview preview;
        preview.targets.target_paths = paths({"/m/a.mp3", "/m/b.mp3", "/m/c.mp3"});
        preview.targets.display_list = {"/m/a.mp3", "/m/b.mp3", "/m/c.mp3"};
        preview.rows.all_rows = {row("/m/a.mp3", false), row("/m/b.mp3", true), row("/m/c.mp3", true)};
        preview.rows.need_rows = {row("/m/b.mp3", true), row("/m/c.mp3", true)};
        return preview;
    }
    void previewed(Workflow& w, const Inputs& made_of) {
        const Preview preview = three_targets();
        w.targets_collected(preview.targets);
        w.preview_built(made_of, preview);
    }
    // A save of the collection in `folder`, as the fix reports it.
    static Saved save_in(const std::string& folder, bool digests = true) {
        Saved saved;
        saved.out_path = folder + "/collection.fixed.nml";
        saved.collection.path = folder + "/collection.nml";
        if (digests) saved.fixed.digest = "f";
        return saved;
    }

    SettingsInMemory store;
    testing::TempDir dir;
    // Collection, playlist file, playlist name and the folders the playlist lies in. The last two
    // are both nullopt when every playlist is chosen.
    const Inputs inputs{"/m/collection.nml", "/m/p.nml", std::string("Warmup"), std::vector<std::string>{"Gigs"}};
};

TEST_F(WorkflowTest, TheFieldsAgainstThePreview) {
    Workflow w(store);
    EXPECT_TRUE(w.changed_since_preview(inputs).empty());  // no preview yet
    EXPECT_EQ(w.stale_line(inputs).english(), "");
    previewed(w, inputs);
    struct Case {
        const char* what;
        Inputs shown;
        std::vector<std::string> changed;
    };
    const Case cases[] = {
        {"the same", inputs, {}},
        {"another collection",
         {"/m/other.nml", "/m/p.nml", "Warmup", std::vector<std::string>{"Gigs"}},
         {"collection"}},
        {"another playlist file",
         {"/m/collection.nml", "/m/q.nml", "Warmup", std::vector<std::string>{"Gigs"}},
         {"playlist file"}},
        // Only the choice in the list differs: a playlist of the same name in another folder.
        {"another playlist",
         {"/m/collection.nml", "/m/p.nml", "Warmup", std::vector<std::string>{"Events"}},
         {"playlist"}},
        {"every playlist", {"/m/collection.nml", "/m/p.nml", std::nullopt, std::nullopt}, {"playlist"}},
        {"all three", {"/x.nml", "/y.nml", std::nullopt, std::nullopt}, {"collection", "playlist file", "playlist"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(w.changed_since_preview(c.shown), c.changed) << c.what;
        EXPECT_EQ(w.check_save(c.shown) == Workflow::SaveCheck::stale, !c.changed.empty()) << c.what;
        EXPECT_EQ(w.stale_line(c.shown).empty(), c.changed.empty()) << c.what;
    }
    EXPECT_EQ(
        w.stale_line(cases[5].shown).english(),
        "preview ✓  in playlist: 3 • need removal: 2  — the tables show the preview of collection.nml with p.nml; "
        "changed since: collection, playlist file, playlist");
}

TEST_F(WorkflowTest, KeptTracksLeaveTheSaveAndANewPreviewTicksEveryTrackAgain) {
    Workflow w(store);
    EXPECT_EQ(w.check_save(inputs), Workflow::SaveCheck::no_targets);
    previewed(w, inputs);
    EXPECT_EQ(w.check_save(inputs), Workflow::SaveCheck::ready);
    EXPECT_EQ(in_order(w.need_fix_paths()), (std::vector<std::string>{"/m/b.mp3", "/m/c.mp3"}));
    w.set_kept("/m/b.mp3", true);
    EXPECT_EQ(in_order(w.need_fix_paths()), std::vector<std::string>{"/m/c.mp3"});
    EXPECT_EQ(w.kept_count(), 1u);
    w.set_kept("/m/c.mp3", true);
    EXPECT_EQ(w.check_save(inputs), Workflow::SaveCheck::all_kept);
    w.set_kept("/m/c.mp3", false);
    EXPECT_EQ(in_order(w.need_fix_paths()), std::vector<std::string>{"/m/c.mp3"});
    previewed(w, inputs);
    EXPECT_EQ(w.kept_count(), 0u);
    EXPECT_EQ(in_order(w.need_fix_paths()), (std::vector<std::string>{"/m/b.mp3", "/m/c.mp3"}));
}

// Why a save writes nothing, for each way it can: the log's line and the box.
TEST_F(WorkflowTest, WhyASaveWritesNothing) {
    Workflow w(store);
    using Check = Workflow::SaveCheck;
    EXPECT_EQ(w.nothing_to_save(Check::no_targets, inputs).second.title.english(), "No targets");
    Preview nothing = three_targets();
    nothing.rows.need_rows.clear();
    w.targets_collected(nothing.targets);
    w.preview_built(inputs, nothing);
    ASSERT_EQ(w.check_save(inputs), Check::nothing_to_remove);
    EXPECT_EQ(w.nothing_to_save(Check::nothing_to_remove, inputs).second,
              (Notice{Text("Nothing to do"), Text("No entries require changes based on the current playlist.")}));
    // The fields name another playlist since: the box names the previewed one, not "the current".
    Inputs other = inputs;
    other.playlist_name = "stems to remove";
    other.playlist_folders = std::nullopt;
    EXPECT_EQ(w.nothing_to_save(Check::nothing_to_remove, other).second.text.english(),
              "No track of the previewed playlist, \"Gigs ▸ Warmup\", carries stem markers; the fields now name "
              "another. Press \"preview\" to see what they name.");
    EXPECT_EQ(w.nothing_to_save(Check::all_kept, inputs).first, messages::kAllKeptLog);
}

// The save writes the previewed tracks of the collection the field names at the click, beside it
// unless another place is named, in the output form chosen; the form is remembered.
TEST_F(WorkflowTest, WhatASaveWrites) {
    {
        Workflow w(store);
        previewed(w, inputs);
        w.set_kept("/m/b.mp3", true);
        const Workflow::SaveRequest request = w.save_request("/other/collection.nml");
        EXPECT_EQ(request.main_path, "/other/collection.nml");
        EXPECT_EQ(request.out_path, "/other/collection.fixed.nml");
        EXPECT_EQ(in_order(request.need_fix_paths), std::vector<std::string>{"/m/c.mp3"});
        EXPECT_EQ(request.options.form, OutputForm::specified);
        EXPECT_TRUE(request.options.digests);
        EXPECT_EQ(w.save_request("/m/collection.nml", "/elsewhere/fixed.nml").out_path, "/elsewhere/fixed.nml");
        w.set_keep_format(true);
        EXPECT_EQ(w.save_request("/m/collection.nml").options.form, OutputForm::keep_format);
    }
    EXPECT_TRUE(Workflow(store).keep_format());
}

// A save may be swapped in where its collection's folder can be written and the save took the
// digests a swap checks; a swap uses the save up.
TEST_F(WorkflowTest, WhichSavesMayBeSwappedIn) {
    Workflow w(store);
    previewed(w, inputs);
    const std::string folder = dir.path().string();
    struct Case {
        const char* what;
        Saved save;
        bool swappable;
        Text line;
    };
    std::vector<Case> cases = {
        {"a folder that can be written", save_in(folder), true, messages::kSwapHint},
        {"no digests", save_in(folder, false), false, messages::kNoSwapHere},
        {"no such folder", save_in(folder + "/gone"), false, messages::kNoSwapHere},
    };
#ifndef _WIN32
    std::filesystem::create_directory(dir.file("locked"));
    const testing::ReadOnlyFolder locked(dir.file("locked"));
    if (locked.made) {
        cases.push_back({"a folder that cannot be written", save_in(dir.file("locked")), false, messages::kNoSwapHere});
    }
#endif
    for (const Case& c : cases) {
        const SaveReport report = w.saved(c.save);
        EXPECT_EQ(w.can_swap(), c.swappable) << c.what;
        EXPECT_EQ(report.lines.back(), c.line) << c.what;
        EXPECT_EQ(report.lines.front(), report.done) << c.what;
    }
    w.saved(save_in(folder));
    ASSERT_TRUE(w.can_swap());
    w.swapped({folder + "/collection.nml", folder + "/Backup/Collection/b.nml", "before", "after"},
              Text::verbatim("undo it"));
    EXPECT_FALSE(w.can_swap());
    EXPECT_TRUE(w.can_undo());
}

TEST_F(WorkflowTest, TheLastSwapOutlivesTheRunUntilItIsForgotten) {
    const Swapped swap{"/m/collection.nml", "/m/Backup/Collection/b.nml", "before", "after"};
    {
        Workflow w(store);
        const std::vector<Text> lines = w.swapped(swap, Text::verbatim("press \"undo swap\""));
        EXPECT_EQ(lines.front().english(), "swapped in: /m/collection.nml now holds the fixed collection");
        EXPECT_TRUE(w.can_undo());
    }
    // The next run: the same swap, ready to be undone, and what it wrote remembered for a restore.
    Workflow again(store);
    ASSERT_TRUE(again.can_undo());
    EXPECT_EQ(again.last_swap()->backup, "/m/Backup/Collection/b.nml");
    EXPECT_EQ(again.last_swap()->digest_after, "after");
    EXPECT_EQ(again.last_written("/m/collection.nml"), "after");
    EXPECT_EQ(again.last_written("/m/other.nml"), std::nullopt);
}

// A warning of the swap or the restore (a folder that could not be synced) is in the log after it.
TEST_F(WorkflowTest, TheWarningsOfASwapOrARestoreAreLogged) {
    Workflow w(store);
    Swapped swap{"/m/collection.nml", "/m/Backup/Collection/b.nml", "before", "after"};
    swap.warnings = {Text::verbatim("warning: the swap is done, but …")};
    const std::vector<Text> swapped = w.swapped(swap, Text::verbatim("undo"));
    EXPECT_NE(std::find(swapped.begin(), swapped.end(), swap.warnings[0]), swapped.end());
    Restored restored{"/m/collection.nml", "/b.nml", "", "d"};
    restored.warnings = {Text::verbatim("warning: the restore is done, but …")};
    const std::vector<Text> lines = w.restored(restored);
    EXPECT_NE(std::find(lines.begin(), lines.end(), restored.warnings[0]), lines.end());
}

// After a swap the window says what it cleaned and what it kept: the log's line, the line above
// the tables and the box, each counting the tracks kept by choice.
TEST_F(WorkflowTest, TheSwapCountsTheTracksItKept) {
    const std::string folder = dir.path().string();
    struct Case {
        std::vector<std::string> kept;
        std::string counted;
        std::string mark;
    };
    const Case cases[] = {
        {{},
         "2 tracks cleaned",
         "swapped in: collection.nml no longer carries the stem markers of the tracks on the right"},
        {{"/m/b.mp3"},
         "1 track cleaned, 1 kept its stem markers by choice",
         "swapped in: collection.nml no longer carries the stem markers of the tracks ticked on the right; 1 track "
         "keeps its markers by choice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counted);
        Workflow w(store);
        previewed(w, inputs);
        for (const std::string& path : c.kept) w.set_kept(path, true);
        Saved save = save_in(folder);
        save.stats.matched_entries = static_cast<long long>(2 - c.kept.size());
        w.saved(save);
        const Swapped swap{folder + "/collection.nml", folder + "/Backup/Collection/b.nml", "before", "after"};
        w.set_kept("/m/c.mp3", true);  // a change after the save counts for nothing
        const std::vector<Text> lines = w.swapped(swap, Text::verbatim("undo it"));
        EXPECT_EQ(lines.front().english(),
                  "swapped in: " + swap.collection + " now holds the fixed collection (" + c.counted + ")");
        EXPECT_EQ(w.swapped_mark().english(), c.mark);
        const Notice outcome = w.swap_outcome();
        EXPECT_EQ(outcome.title.english(), "Swapped in");
        EXPECT_NE(outcome.text.english().find("\n" + c.counted + ".\n"), std::string::npos) << outcome.text;
        EXPECT_NE(outcome.text.english().find("\n  " + swap.backup + "\n"), std::string::npos) << outcome.text;
    }
}

// The collections of the last previews, newest first and each once, up to eight, for the menu.
TEST_F(WorkflowTest, TheRecentCollectionsAreTheLastPreviewedNewestFirst) {
    Workflow w(store);
    EXPECT_TRUE(w.recent_collections().empty());
    for (int i = 0; i < 10; ++i) previewed(w, {"/m/" + std::to_string(i) + ".nml", "/m/p.nml", std::nullopt});
    previewed(w, {"/m/5.nml", "/m/p.nml", std::nullopt});
    EXPECT_EQ(w.recent_collections(), (std::vector<std::string>{"/m/5.nml", "/m/9.nml", "/m/8.nml", "/m/7.nml",
                                                                "/m/6.nml", "/m/4.nml", "/m/3.nml", "/m/2.nml"}));
    EXPECT_EQ(Workflow(store).recent_collections().front(), "/m/5.nml");
}

// What makes the window forget a swap: an undo or a restore of its collection, and an undo that
// finds Traktor saved since; nothing else.
TEST_F(WorkflowTest, WhatMakesASwapBeForgotten) {
    const Swapped swap{"/m/collection.nml", "/m/Backup/Collection/b.nml", "before", "after"};
    using Stage = CommandFailure::Stage;
    auto stop = [](Stage stage) {
        return CommandFailure(CommandFailure::Kind::warning, stage, Text("t"), Text("x"), "/m/collection.nml",
                              Text("x"));
    };
    struct Case {
        const char* what;
        std::function<void(Workflow&)> event;
        bool forgotten;
    };
    const Case cases[] = {
        {"a restore of its collection",
         [](Workflow& w) {
             w.restored({"/m/collection.nml", "/b.nml", "", "d"});
         },
         true},
        {"a restore of another collection",
         [](Workflow& w) {
             w.restored({"/m/other.nml", "/b.nml", "", "d"});
         },
         false},
        {"an undo that finds Traktor saved since",
         [&](Workflow& w) { w.undo_stopped(stop(Stage::changed_since_swap)); }, true},
        {"an undo refused while Traktor runs", [&](Workflow& w) { w.undo_stopped(stop(Stage::swap)); }, false},
        {"an undo that could not back up", [&](Workflow& w) { w.undo_stopped(stop(Stage::output)); }, false},
    };
    for (const Case& c : cases) {
        SettingsInMemory own;
        {
            Workflow w(own);
            w.swapped(swap, Text::verbatim("undo"));
            c.event(w);
            EXPECT_EQ(w.can_undo(), !c.forgotten) << c.what;
        }
        EXPECT_EQ(Workflow(own).can_undo(), !c.forgotten) << c.what << ", after a restart";
    }
}

// The window's undo writes only the collection the field names, and puts back only a backup in
// that collection's own backup folder, whatever the remembered swap (a settings file anybody may
// have written) says: a record that names anything else is not used, and the window says so.
TEST_F(WorkflowTest, AnUndoWritesOnlyTheCollectionInTheField) {
    std::filesystem::create_directories(dir.file("Traktor/Backup/Collection"));
    std::filesystem::create_directories(dir.file("etc"));
    const std::string collection = dir.file("Traktor/collection.nml");
    const std::string backup = dir.file("Traktor/Backup/Collection/b.nml");
    for (const std::string& file : {collection, backup, dir.file("etc/passwd"), dir.file("etc/b.nml")}) {
        testing::write_file(file, "<NML/>");
    }
    const struct {
        const char* what;
        SwapRecord record;
        std::string field;
        std::optional<std::string> refused;  // the box's text; nothing: the undo goes ahead
        bool still_remembered;
    } cases[] = {
        {"its own collection and backup", {collection, backup, "b", "a"}, collection, std::nullopt, true},
        {"the same collection, spelt another way",
         {collection, backup, "b", "a"},
         dir.file("Traktor/Backup/../collection.nml"),
         std::nullopt,
         true},
        {"another collection in the field",
         {dir.file("etc/passwd"), dir.file("etc/b.nml"), "b", "a"},
         collection,
         messages::undo_other_collection(dir.file("etc/passwd"), collection).english(),
         true},
        {"a backup outside the collection's backup folder",
         {collection, dir.file("etc/b.nml"), "b", "a"},
         collection,
         messages::undo_record_elsewhere(collection, dir.file("etc/b.nml")).english(),
         false},
    };
    for (const auto& c : cases) {
        SettingsInMemory crafted;
        crafted.change([&](Settings& s) { s.set(setting::kLastSwap, c.record); });
        Workflow w(crafted);
        ASSERT_TRUE(w.can_undo()) << c.what;
        const Workflow::UndoPlan plan = w.undo_plan(c.field);
        if (c.refused) {
            EXPECT_FALSE(plan.swap) << c.what;
            ASSERT_TRUE(plan.refused) << c.what;
            EXPECT_EQ(plan.refused->title, messages::kUndoRefusedTitle);
            EXPECT_EQ(plan.refused->text.english(), *c.refused) << c.what;
        } else {
            ASSERT_TRUE(plan.swap) << c.what;
            EXPECT_FALSE(plan.refused) << c.what;
            EXPECT_EQ(plan.swap->collection, c.field) << c.what;  // the file the DJ named is the one written
            EXPECT_EQ(plan.swap->backup, c.record.backup) << c.what;
        }
        EXPECT_EQ(w.can_undo(), c.still_remembered) << c.what;
        EXPECT_EQ(crafted.load().get(setting::kLastSwap).has_value(), c.still_remembered) << c.what;
    }
}

// A settings file that cannot be written: the swap and the restore still happen, and a line says
// what cannot be remembered.
TEST_F(WorkflowTest, WhatCannotBeRememberedIsSaid) {
    store.writable = false;
    Workflow w(store);
    const std::vector<Text> swapped = w.swapped({"/m/c.nml", "/m/b.nml", "1", "2"}, Text::verbatim("undo"));
    EXPECT_EQ(swapped.back(), Workflow::not_remembered_line());
    const std::vector<Text> restored = w.restored({"/m/c.nml", "/m/b.nml", "/m/r.nml", "1"});
    EXPECT_EQ(restored.front(), Workflow::not_remembered_line());
    EXPECT_EQ(restored[1].english(), "put back: /m/c.nml holds the backup /m/b.nml");
}

TEST_F(WorkflowTest, TheFieldsAtStart) {
    const std::string documents = dir.file("Documents");
    const std::string traktor = documents + "/Native Instruments/Traktor 4.2";
    std::filesystem::create_directories(traktor);
    testing::write_file(traktor + "/collection.nml", "<NML/>");
    testing::write_file(dir.file("c.nml"), "<NML/>");
    testing::write_file(dir.file("p.nml"), "<NML/>");
    struct Case {
        const char* what;
        std::string collection, playlist;
        StartFields expected;
    };
    const Case cases[] = {
        {"the last preview's files",
         dir.file("c.nml"),
         dir.file("p.nml"),
         {dir.file("c.nml"), dir.file("p.nml"), messages::remembered_line(dir.file("c.nml"), dir.file("p.nml")), true}},
        {"its playlist file is gone",
         dir.file("c.nml"),
         dir.file("gone.nml"),
         {dir.file("c.nml"), "", messages::remembered_line(dir.file("c.nml"), ""), false}},
        {"its collection is gone: the newest Traktor's",
         dir.file("gone.nml"),
         dir.file("p.nml"),
         {traktor + "/collection.nml", "", messages::found_collection_line(traktor + "/collection.nml"), false}},
        {"nothing remembered",
         "",
         "",
         {traktor + "/collection.nml", "", messages::found_collection_line(traktor + "/collection.nml"), false}},
    };
    for (const Case& c : cases) {
        SettingsInMemory own;
        own.change([&](Settings& s) {
            s.set(setting::kLastCollection, c.collection);
            s.set(setting::kLastPlaylist, c.playlist);
        });
        EXPECT_EQ(Workflow(own).start_fields(documents), c.expected) << c.what;
    }
    EXPECT_EQ(Workflow(store).start_fields(dir.file("none")), StartFields{});
    // A preview remembers its files for the next start, in one save.
    Workflow w(store);
    previewed(w, inputs);
    EXPECT_EQ(store.load().get(setting::kLastCollection), "/m/collection.nml");
    EXPECT_EQ(store.load().get(setting::kLastPlaylist), "/m/p.nml");
}

// The playlists of a scan as the list offers them, typed: each on its own with its folders and
// track count, a shared name once more for all of its playlists, every playlist last.
TEST_F(WorkflowTest, ThePlaylistsOffered) {
    Workflow w(store);
    PlaylistScan scan;
    scan.playlists = {{"Warmup", {"Gigs"}, 3}, {"Warmup", {"Events"}, 2}, {"Final", {}, 9}, {"", {}, 1}};
    const std::string line = w.playlists_scanned(scan).english();
    EXPECT_EQ(line, "playlists found: Warmup, Final");
    struct Offered {
        std::string label;
        std::optional<std::string> name;
        std::optional<std::vector<std::string>> folders;
    };
    const std::vector<Offered> expected = {
        {"Warmup — 2 playlists, both are used", "Warmup", std::nullopt},
        {"Gigs ▸ Warmup  (3 tracks)", "Warmup", std::vector<std::string>{"Gigs"}},
        {"Events ▸ Warmup  (2 tracks)", "Warmup", std::vector<std::string>{"Events"}},
        {"Final  (9 tracks)", "Final", std::vector<std::string>{}},
        {"all playlists of the file", std::nullopt, std::nullopt},
    };
    ASSERT_EQ(w.playlist_options().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const PlaylistOption& option = w.playlist_options()[i];
        EXPECT_EQ(option.label.english(), expected[i].label);
        EXPECT_EQ(option.name, expected[i].name);
        EXPECT_EQ(option.folders, expected[i].folders);
    }
    EXPECT_EQ(w.playlisted(), 14u);
    const Inputs chosen = w.shown_inputs("  /m/c.nml ", "/m/p.nml", 2);
    EXPECT_EQ(chosen, (Inputs{"/m/c.nml", "/m/p.nml", std::string("Warmup"), std::vector<std::string>{"Events"}}));
    EXPECT_EQ(w.shown_inputs("/m/c.nml", "/m/p.nml", 0).playlist_folders, std::nullopt);
    EXPECT_EQ(w.shown_inputs("/m/c.nml", "/m/p.nml", 4).playlist_name, std::nullopt);
    EXPECT_EQ(w.shown_inputs("/m/c.nml", "/m/p.nml", -1).playlist_name, std::nullopt);
    EXPECT_EQ(w.playlists_scanned({}).english(), "no <PLAYLIST> names found; using all tracks in subset");
    EXPECT_TRUE(w.playlist_options().empty());
}

// Every playlist of the collection itself is asked about, with the tracks it would take; a chosen
// playlist that is gone says so and names the button that lists the file's playlists now.
TEST_F(WorkflowTest, WhatAPreviewAsksAndSays) {
    Workflow w(store);
    const std::string collection = dir.file("collection.nml");
    testing::write_file(collection, "<NML/>");
    PlaylistScan scan;
    scan.playlists = {{"Final", {}, 9}};
    w.playlists_scanned(scan);
    const std::optional<Notice> asked = w.every_playlist_question({collection, collection, std::nullopt});
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->title.english(), "Every playlist of the collection");
    EXPECT_NE(asked->text.english().find("(9 tracks in its playlists)"), std::string::npos) << asked->text;
    EXPECT_FALSE(w.every_playlist_question({collection, collection, std::string("Final")}));
    EXPECT_FALSE(w.every_playlist_question({collection, dir.file("export.nml"), std::nullopt}));

    Preview gone = three_targets();
    gone.targets.selection_found = false;
    for (const auto& [playlist_file, press] : {std::pair<std::string, std::string>{collection, "its playlists"},
                                               {dir.file("export.nml"), "scan playlists"}}) {
        const PreviewReport report = w.preview_built({collection, playlist_file, std::string("Final")}, gone);
        ASSERT_TRUE(report.playlist_gone);
        EXPECT_EQ(report.playlist_gone->title.english(), "Playlist not found");
        EXPECT_NE(report.playlist_gone->text.english().find("Press \"" + press + "\""), std::string::npos);
    }
    Preview missing = three_targets();
    missing.rows.all_rows[0].found = false;
    const PreviewReport report = w.preview_built(inputs, missing);
    EXPECT_EQ(testing::english(report.lines), (std::vector<std::string>{"preview ✓  in playlist: 3 • need removal: 2",
                                                                        messages::missing_line(1, 3).english()}));
    EXPECT_FALSE(report.playlist_gone);
}

// Where dropped files go: by the field they are dropped on, or by what they hold.
TEST_F(WorkflowTest, WhereDroppedFilesGo) {
    Workflow w(store);
    using Place = Workflow::DropPlace;
    using Field = Workflow::Field;
    EXPECT_FALSE(w.refuse_drop(1, Place::collection_field));
    EXPECT_FALSE(w.refuse_drop(2, Place::window));
    EXPECT_EQ(w.refuse_drop(2, Place::playlist_field)->title.english(), "Drop one file");
    EXPECT_EQ(w.refuse_drop(3, Place::window)->text.english(),
              "Drop one NML file, or the collection and a playlist export together: 3 were dropped.");
    const InputKind collection = InputKind::collection;
    const InputKind exported = InputKind::playlist;
    using Files = std::vector<std::pair<std::string, Field>>;
    struct Case {
        const char* what;
        std::vector<std::string> files;
        std::vector<InputKind> kinds;
        Place on;
        Files goes;
        size_t lines;
        bool refused;
    };
    const Case cases[] = {
        {"anything on the playlist field",
         {"/a.nml"},
         {},
         Place::playlist_field,
         {{"/a.nml", Field::playlist}},
         0,
         false},
        {"a collection on its field",
         {"/c.nml"},
         {collection},
         Place::collection_field,
         {{"/c.nml", Field::collection}},
         0,
         false},
        {"an export on the collection's field",
         {"/e.nml"},
         {exported},
         Place::collection_field,
         {{"/e.nml", Field::playlist}},
         1,
         false},
        {"an export anywhere", {"/e.nml"}, {exported}, Place::window, {{"/e.nml", Field::playlist}}, 0, false},
        {"both together",
         {"/e.nml", "/c.nml"},
         {exported, collection},
         Place::window,
         {{"/e.nml", Field::playlist}, {"/c.nml", Field::collection}},
         0,
         false},
        {"two exports", {"/e.nml", "/f.nml"}, {exported, exported}, Place::window, {}, 0, true},
        {"two collections", {"/c.nml", "/d.nml"}, {collection, collection}, Place::window, {}, 0, true},
    };
    for (const Case& c : cases) {
        const Workflow::DropRoute route = w.route_drop(c.files, c.kinds, c.on);
        EXPECT_EQ(route.files, c.goes) << c.what;
        EXPECT_EQ(route.lines.size(), c.lines) << c.what;
        EXPECT_EQ(route.refused.has_value(), c.refused) << c.what;
    }
}

// Small decisions of the window's commands, each by a kind, never by a text.
TEST_F(WorkflowTest, WhatTheCommandsDecide) {
    // A scan with no playlist file named scans the collection's own playlists.
    EXPECT_TRUE(Workflow::scans_collection("/m/c.nml", "  "));
    EXPECT_FALSE(Workflow::scans_collection("/m/c.nml", "/m/p.nml"));
    EXPECT_FALSE(Workflow::scans_collection(" ", ""));
    // A preview with no export named points to "its playlists"; other stops add nothing.
    using Stage = CommandFailure::Stage;
    auto stop = [](Stage stage, std::string file) {
        return CommandFailure(CommandFailure::Kind::warning, stage, Text("t"), Text("x"), std::move(file), Text("x"));
    };
    EXPECT_EQ(Workflow::preview_stop_hint(stop(Stage::playlist_input, "")), messages::kNoPlaylistFileHint);
    EXPECT_EQ(Workflow::preview_stop_hint(stop(Stage::playlist_input, "/m/gone.nml")).english(), "");
    EXPECT_EQ(Workflow::preview_stop_hint(stop(Stage::collection_input, "")).english(), "");
    // A restore asked about goes again allowed that far, and no farther.
    const SwapOptions none;
    EXPECT_TRUE(Workflow::allowed_after(stop(Stage::fewer_tracks, "/c"), none)->allow_fewer_tracks);
    EXPECT_FALSE(Workflow::allowed_after(stop(Stage::fewer_tracks, "/c"), none)->allow_rollback);
    const std::optional<SwapOptions> both = Workflow::allowed_after(
        stop(Stage::rolls_back, "/c"), *Workflow::allowed_after(stop(Stage::fewer_tracks, "/c"), none));
    EXPECT_TRUE(both->allow_fewer_tracks && both->allow_rollback);
    EXPECT_FALSE(Workflow::allowed_after(stop(Stage::swap, "/c"), none));
    EXPECT_FALSE(Workflow::allowed_after(stop(Stage::no_collection, "/c"), none));
}

// Whoever shows the workflow is told of each change.
TEST_F(WorkflowTest, EveryChangeIsTold) {
    Workflow w(store);
    int told = 0;
    w.on_change([&] { ++told; });
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a scan", [&] { w.playlists_scanned({}); }},
        {"a preview", [&] { previewed(w, inputs); }},
        {"a track kept", [&] { w.set_kept("/m/b.mp3", true); }},
        {"the output form", [&] { w.set_keep_format(true); }},
        {"a save", [&] { w.saved(save_in(dir.path().string())); }},
        {"a swap",
         [&] {
             w.swapped({"/m/c.nml", "/m/b.nml", "1", "2"}, Text::verbatim("undo"));
         }},
        {"a restore",
         [&] {
             w.restored({"/m/c.nml", "/m/b.nml", "", "1"});
         }},
    };
    for (const auto& [what, change] : changes) {
        const int before = told;
        change();
        EXPECT_GT(told, before) << what;
    }
}

}  // namespace
}  // namespace quarnelle
