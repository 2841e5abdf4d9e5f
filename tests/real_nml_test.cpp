// Checks on the real Traktor files shared beside the project; skipped where they are absent.
#include <gtest/gtest.h>

#include <filesystem>

#include "collection/collection_testing.h"
#include "collection/fix.h"
#include "collection/playlist.h"
#include "collection/preview.h"
#include "collection/walk.h"
#include "test_util.h"
#include "xml/reader.h"

namespace quarnelle {
namespace {

// Gives an empty string when the folder is absent, so callers check REQUIRE_REAL_NML first.
std::string real_file(const std::string& name) {
    std::string dir = testing::real_nml_dir();
    return dir.empty() ? std::string() : dir + "/" + name;
}

// A macro rather than a function, because GTEST_SKIP returns from the function it stands in and
// has to end the test body itself. It goes first in a test: real_files would throw on a folder
// that does not exist.
#define REQUIRE_REAL_NML() \
    if (testing::real_nml_dir().empty()) GTEST_SKIP() << "shared real-nml folder absent"

// Looks at the folder itself and not below it. Directory order is unspecified, so the sort makes
// each run take the files in the same order.
std::vector<std::string> real_files() {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(testing::real_nml_dir())) {
        if (e.path().extension() == ".nml") files.push_back(e.path().string());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The collection entries of a text as the one walk sees them.
std::vector<EntrySummary> entries_of(std::string_view xml) {
    // Both callbacks hand their tag to the walk, which needs starts and ends in pairs to know
    // where it is in the document.
    struct Collect : xml::Handler {
        CollectionWalk walk;
        std::vector<EntrySummary> entries;
        void start(const xml::Name& name, const xml::Attributes& attributes) override {
            // Entries gathered before the collection opens lie outside it and are dropped. A text
            // in which this step never comes keeps the live entries it has.
            if (walk.start(name, attributes).kind == CollectionWalk::Step::Kind::collection) entries.clear();
        }
        void end(const xml::Name&) override {
            // The entry pointer can be null, so it is tested before use, and an entry that is not
            // live is left out. The list takes a copy of the summary.
            CollectionWalk::End ended = walk.end();
            if (ended.entry != nullptr && ended.live) entries.push_back(*ended.entry);
        }
    } collect;
    xml::read_all(xml::TextSource(xml), collect);
    return collect.entries;
}

// Cuts of about `bytes` apart, at ENTRY tags.
std::vector<uint64_t> cuts_of(std::string_view xml, size_t bytes) {
    std::vector<uint64_t> cuts;
    // The next search starts a full `bytes` past the last cut, so the parts before the last are at
    // least that long: with 100'000 and a tag at 100'240, it goes on from 200'240. A text shorter
    // than `bytes` gets no cuts. `bytes` must be above 0, or the search would find the same tag
    // forever.
    for (size_t at = xml.find("<ENTRY", bytes); at != std::string_view::npos; at = xml.find("<ENTRY", at + bytes)) {
        cuts.push_back(at);
    }
    return cuts;
}

TEST(RealNml, EveryFileRoundTripsStablyAndReadsTheSameInParts) {
    REQUIRE_REAL_NML();
    for (const std::string& file : real_files()) {
        const std::string xml = testing::read_file(file);
        // With no targets nothing may match, but the text is still written out anew. That output
        // is the reference for the two checks below: a second pass must not change a byte, and
        // neither must reading in parts.
        const FixedText once = fix_text(xml, {}, false);
        EXPECT_EQ(once.fix.stats.matched_entries, 0) << file;
        EXPECT_EQ(fix_text(once.output, {}, false).output, once.output) << file;
        const FixedText in_parts = fix_text(xml, {}, false, {}, cuts_of(xml, 100'000));
        EXPECT_EQ(in_parts.output, once.output) << file;
    }
}

TEST(RealNml, ExportsOfferTheirPlaylistNames) {
    REQUIRE_REAL_NML();
    using V = std::vector<std::string>;
    // Vectors are compared, so the order of the names counts as well as the names.
    auto names = [](const std::string& f) { return list_playlist_names(scan_playlists(real_file(f))); };
    EXPECT_EQ(names("mac-traktor3-playlist-export-mix-prep-58.nml"), V{"mix prep"});
    EXPECT_EQ(names("mac-traktor3-playlist-export-nested-folder-6.nml"), V{"Sautillant"});
    EXPECT_EQ(names("mac-traktor3-folder-export-two-playlists-reformatted-22.nml"),
              (V{"2022 Rezidence 19", "2022 Rezidence 19.2"}));
}

TEST(RealNml, ExportsAndCollectionsAreToldApart) {
    REQUIRE_REAL_NML();
    for (const std::string& file : real_files()) {
        // The file name is the expected answer here. Only its last component is searched, so a
        // parent folder with "export" in its name changes nothing.
        const bool export_file = std::filesystem::path(file).filename().string().find("export") != std::string::npos;
        EXPECT_EQ(is_playlist_export(scan_playlists(file)), export_file) << file;
    }
}

TEST(RealNml, ExportKeysFindTheirEntries) {
    REQUIRE_REAL_NML();
    // An export carries its own tracks as a collection, so every key must find an entry with a title.
    for (const char* name :
         {"mac-traktor3-playlist-export-mix-prep-58.nml", "win-traktor3-playlist-export-japanese-21.nml",
          "mac-traktor3-playlist-export-nested-folder-6.nml"}) {
        // The same file serves as the source of the targets and as the collection they are looked
        // up in.
        std::string file = real_file(name);
        TargetSet targets = collect_targets_from_subset(file);
        // Without targets the loop over the rows could pass without checking anything.
        ASSERT_FALSE(targets.display_list.empty()) << name;
        PreviewResult preview = preview_lists(file, targets.target_paths);
        for (const PreviewRow& row : preview.all_rows) EXPECT_FALSE(row.title.empty()) << name << " " << row.path;
    }
}

TEST(RealNml, StemFilesOfATraktorCollectionAreCleanedInBothForms) {
    REQUIRE_REAL_NML();
    const std::string main = real_file("win-traktor2.11-collection-d-drive-71-stem-files-1978.nml");
    const std::string xml = testing::read_file(main);
    // Every entry with markers, named by its key as a playlist export would.
    PathSet targets;
    for (const EntrySummary& e : entries_of(xml)) {
        if (e.markers.any()) targets.insert(*e.key_path);
    }
    // The set holds each key once, so 71 also shows that no two marked entries share a key.
    ASSERT_EQ(targets.size(), 71u);
    for (OutputForm form : {OutputForm::specified, OutputForm::keep_format}) {
        FixOptions options;
        options.form = form;
        FixedText fixed = fix_text(xml, targets, true, options, cuts_of(xml, 500'000));
        EXPECT_EQ(fixed.preview.need_rows.size(), 71u);
        EXPECT_EQ(fixed.fix.stats.matched_entries, 71);
        EXPECT_EQ(fixed.fix.stats.stems_nodes_removed, 71);
        EXPECT_EQ(fixed.fix.stats.total_entries_scanned, 1978);
        EXPECT_EQ(fixed.fix.verified_entries, 1978u);
        // Reads the output again with the walk above, so the result does not rest on the fixer's
        // own counts alone.
        for (const EntrySummary& e : entries_of(fixed.output)) EXPECT_FALSE(e.markers.any());
    }
}

TEST(RealNml, BothFormsHoldTheSameContentForEveryTarget) {
    REQUIRE_REAL_NML();
    for (const std::string& file : real_files()) {
        const std::string xml = testing::read_file(file);
        PathSet every;
        for (const EntrySummary& e : entries_of(xml)) {
            // Targets here are entries with or without markers, named by path instead of key; an
            // entry without a path cannot be named and is passed over.
            if (e.path) every.insert(*e.path);
        }
        FixOptions keep;
        keep.form = OutputForm::keep_format;
        const FixedText specified = fix_text(xml, every, true);
        const FixedText kept = fix_text(xml, every, true, keep, cuts_of(xml, 200'000));
        EXPECT_EQ(kept.fix.stats, specified.fix.stats) << file;
        // The two forms may differ in bytes, so they are not compared directly. A pass without
        // targets brings the kept form into the specified one, and then the texts must be equal.
        EXPECT_EQ(fix_text(kept.output, {}, false).output, specified.output) << file;
        EXPECT_EQ(fix_text(xml, every, true, {}, cuts_of(xml, 200'000)).output, specified.output) << file;
    }
}

}  // namespace
}  // namespace quarnelle
