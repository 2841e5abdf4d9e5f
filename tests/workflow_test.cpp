// The window's job without a window: the preview against the fields, the tracks kept, whether a
// save may go ahead, and the swap remembered beyond a run.
#include <gtest/gtest.h>

#include <QByteArray>
#include <filesystem>

#include "app/workflow.h"
#include "settings/settings.h"
#include "test_util.h"

namespace quarnelle {
namespace {

PathSet paths(std::initializer_list<const char*> list) {
    PathSet set;
    for (const char* p : list) set.insert(p);
    return set;
}

std::vector<std::string> in_order(const PathSet& set) { return set.in_order(); }

// A row that was found in the collection; only the stems marker varies, which is enough to put a
// track among those that need saving.
PreviewRow row(const std::string& path, bool markers) {
    PreviewRow r;
    r.path = path;
    r.found = true;
    r.markers.stems = markers;
    return r;
}

// A home of its own, so that what the workflow remembers stays in the test.
class WorkflowTest : public ::testing::Test {
protected:
    // Runs before the test body makes its first Workflow, so what that one loads and stores is
    // already under dir.
    void SetUp() override {
        home_before = qgetenv(testing::kHomeVariable);
        qputenv(testing::kHomeVariable, QByteArray::fromStdString(dir.path().string()));
    }
    void TearDown() override { qputenv(testing::kHomeVariable, home_before); }

    // A workflow with a preview of two targets, one of which carries markers.
    void previewed(Workflow& w, const Inputs& made_of) {
        TargetSet targets;
        targets.target_paths = paths({"/m/a.mp3", "/m/b.mp3"});
        targets.display_list = {"/m/a.mp3", "/m/b.mp3"};
        // The targets go in before the preview's rows, and the kept tracks and save checks below
        // build on both.
        w.targets_collected(targets);
        PreviewResult rows;
        // c.mp3 is not among the targets but carries markers, so it belongs to the rows that need
        // saving; a.mp3 has none and appears only in all_rows.
        rows.all_rows = {row("/m/a.mp3", false), row("/m/b.mp3", true), row("/m/c.mp3", true)};
        rows.need_rows = {row("/m/b.mp3", true), row("/m/c.mp3", true)};
        w.preview_built(made_of, rows);
    }

    testing::TempDir dir;
    QByteArray home_before;
    // Collection, playlist file, playlist name and the folders the playlist lies in. The last two
    // are both nullopt when every playlist is chosen.
    const Inputs inputs{"/m/collection.nml", "/m/p.nml", std::string("Warmup"), std::vector<std::string>{"Gigs"}};
};

TEST_F(WorkflowTest, TheFieldsAgainstThePreview) {
    Workflow w;
    // Empty here does not mean that a save may go ahead: without a preview check_save() answers
    // no_targets, as the next test shows.
    EXPECT_TRUE(w.changed_since_preview(inputs).empty());  // no preview yet
    previewed(w, inputs);
    struct Case {
        const char* what;
        Inputs shown;
        std::vector<std::string> changed;
    };
    // Where several fields differ, their names come in a fixed order: collection, playlist file,
    // playlist.
    const Case cases[] = {
        {"the same", inputs, {}},
        {"another collection", {"/m/other.nml", "/m/p.nml", "Warmup", std::vector<std::string>{"Gigs"}}, {"collection"}},
        {"another playlist file", {"/m/collection.nml", "/m/q.nml", "Warmup", std::vector<std::string>{"Gigs"}},
         {"playlist file"}},
        // Only the choice in the list differs: a playlist of the same name in another folder.
        {"another playlist", {"/m/collection.nml", "/m/p.nml", "Warmup", std::vector<std::string>{"Events"}},
         {"playlist"}},
        {"every playlist", {"/m/collection.nml", "/m/p.nml", std::nullopt, std::nullopt}, {"playlist"}},
        {"all three", {"/x.nml", "/y.nml", std::nullopt, std::nullopt}, {"collection", "playlist file", "playlist"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(w.changed_since_preview(c.shown), c.changed) << c.what;
        // A save is stale exactly when some field differs. One Workflow serves all the cases, so
        // neither call may alter the preview it compares with.
        EXPECT_EQ(w.check_save(c.shown) == Workflow::SaveCheck::stale, !c.changed.empty()) << c.what;
    }
}

TEST_F(WorkflowTest, KeptTracksLeaveTheSaveAndANewPreviewTicksEveryTrackAgain) {
    Workflow w;
    EXPECT_EQ(w.check_save(inputs), Workflow::SaveCheck::no_targets);
    previewed(w, inputs);
    EXPECT_EQ(w.check_save(inputs), Workflow::SaveCheck::ready);
    EXPECT_EQ(in_order(w.save_need()), (std::vector<std::string>{"/m/b.mp3", "/m/c.mp3"}));
    w.set_kept("/m/b.mp3", true);
    EXPECT_EQ(in_order(w.save_need()), std::vector<std::string>{"/m/c.mp3"});
    EXPECT_EQ(w.kept_count(), 1u);
    w.set_kept("/m/c.mp3", true);
    // With both needed tracks kept there is nothing left to save, which is told apart from having
    // no targets.
    EXPECT_EQ(w.check_save(inputs), Workflow::SaveCheck::all_kept);
    w.set_kept("/m/c.mp3", false);
    EXPECT_EQ(in_order(w.save_need()), std::vector<std::string>{"/m/c.mp3"});
    // b.mp3 is still kept at this point. A new preview drops that even though its inputs are the
    // same.
    previewed(w, inputs);
    EXPECT_EQ(w.kept_count(), 0u);
    EXPECT_EQ(in_order(w.save_need()), (std::vector<std::string>{"/m/b.mp3", "/m/c.mp3"}));
}

TEST_F(WorkflowTest, TheLastSwapOutlivesTheRunUntilItIsForgotten) {
    {
        // This Workflow ends with the block, so the next one can know of the swap only from what
        // was stored.
        Workflow w;
        EXPECT_FALSE(w.can_swap());
        Saved saved;
        saved.fixed.digest = "f";
        w.saved(saved);
        EXPECT_TRUE(w.can_swap());
        // The swap uses up what the save made possible: can_swap() turns false and can_undo()
        // true.
        w.swapped({"/m/collection.nml", "/m/Backup/Collection/b.nml", "before", "after"});
        EXPECT_FALSE(w.can_swap());
        EXPECT_TRUE(w.can_undo());
    }
    // The next run: the same swap, ready to be undone.
    Workflow again;
    // ASSERT, since the lines below reach through last_swap().
    ASSERT_TRUE(again.can_undo());
    EXPECT_EQ(again.last_swap()->collection, "/m/collection.nml");
    EXPECT_EQ(again.last_swap()->backup, "/m/Backup/Collection/b.nml");
    EXPECT_EQ(again.last_swap()->digest_after, "after");
    again.forget_swap();
    // A fresh Workflow shows that the stored swap is gone too, not just the copy held by the one
    // that forgot it.
    EXPECT_FALSE(Workflow().can_undo());
}

TEST_F(WorkflowTest, APreviewRemembersItsFiles) {
    EXPECT_EQ(Workflow::remembered_collection(), "");
    Workflow w;
    previewed(w, inputs);
    // The preview alone stores the paths; no save is needed.
    EXPECT_EQ(Workflow::remembered_collection(), "/m/collection.nml");
    EXPECT_EQ(Workflow::remembered_playlist(), "/m/p.nml");
}

}  // namespace
}  // namespace quarnelle
