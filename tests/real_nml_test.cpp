// Checks on the real Traktor files shared beside the project; skipped where they are absent.
#include <gtest/gtest.h>

#include <filesystem>

#include "collection/nml.h"
#include "collection/preview.h"
#include "collection/removal.h"
#include "collection/xml_reader.h"
#include "collection/xml_writer.h"
#include "test_util.h"

namespace quarnelle {
namespace {

std::string real_file(const std::string& name) {
    std::string dir = testing::real_nml_dir();
    return dir.empty() ? std::string() : dir + "/" + name;
}

#define REQUIRE_REAL_NML()                                                              \
    if (testing::real_nml_dir().empty()) GTEST_SKIP() << "shared real-nml folder absent"

TEST(RealNml, EveryFileRoundTripsStably) {
    REQUIRE_REAL_NML();
    for (const auto& e : std::filesystem::directory_iterator(testing::real_nml_dir())) {
        if (e.path().extension() != ".nml") continue;
        std::string once = write_xml_string(parse_file(e.path().string()));
        EXPECT_EQ(write_xml_string(parse_string(once)), once) << e.path();
        // Nothing is removed when nothing is asked for.
        Document doc = parse_file(e.path().string());
        RemovalStats stats = remove_stem_markers(doc, PathSet{});
        EXPECT_EQ(stats.matched_entries, 0);
        EXPECT_EQ(write_xml_string(doc), once);
    }
}

TEST(RealNml, ExportsOfferTheirPlaylistNames) {
    REQUIRE_REAL_NML();
    using V = std::vector<std::string>;
    auto names = [](const std::string& f) { return list_playlist_names(parse_file(real_file(f)).root()); };
    EXPECT_EQ(names("mac-traktor3-playlist-export-mix-prep-58.nml"), V{"mix prep"});
    EXPECT_EQ(names("mac-traktor3-playlist-export-nested-folder-6.nml"), V{"Sautillant"});
    EXPECT_EQ(names("mac-traktor3-folder-export-two-playlists-reformatted-22.nml"),
              (V{"2022 Rezidence 19", "2022 Rezidence 19.2"}));
}

TEST(RealNml, ExportsAndCollectionsAreToldApart) {
    REQUIRE_REAL_NML();
    for (const auto& e : std::filesystem::directory_iterator(testing::real_nml_dir())) {
        if (e.path().extension() != ".nml") continue;
        const bool export_file = e.path().filename().string().find("export") != std::string::npos;
        EXPECT_EQ(is_playlist_export(parse_file(e.path().string()).root()), export_file) << e.path();
    }
}

TEST(RealNml, ExportKeysFindTheirEntries) {
    REQUIRE_REAL_NML();
    // An export carries its own tracks as a collection, so every key must find an entry with a title.
    for (const char* name : {"mac-traktor3-playlist-export-mix-prep-58.nml", "win-traktor3-playlist-export-japanese-21.nml",
                             "mac-traktor3-playlist-export-nested-folder-6.nml"}) {
        std::string file = real_file(name);
        TargetSet targets = collect_targets_from_subset(file);
        ASSERT_FALSE(targets.display_list.empty()) << name;
        PreviewResult preview = preview_lists(file, targets.target_paths);
        for (const PreviewRow& row : preview.all_rows) EXPECT_FALSE(row.title.empty()) << name << " " << row.path;
    }
}

TEST(RealNml, StemFilesOfATraktorCollectionAreCleaned) {
    REQUIRE_REAL_NML();
    std::string main = real_file("win-traktor2.11-collection-d-drive-71-stem-files-1978.nml");
    // Every STEMS entry, named by its key as a playlist export would.
    Document doc = parse_file(main);
    TargetSet targets;
    for (Element e : collection_entries(doc.root())) {
        if (entry_needs_fix(e)) targets.target_paths.insert(*entry_key_path(e));
    }
    ASSERT_EQ(targets.target_paths.size(), 71u);
    PreviewResult preview = preview_lists(main, targets.target_paths);
    EXPECT_EQ(preview.need_rows.size(), 71u);
    PathSet need;
    for (const auto& row : preview.need_rows) need.insert(row.path);
    ProcessResult result = process_main(main, need);
    EXPECT_EQ(result.stats.matched_entries, 71);
    EXPECT_EQ(result.stats.stems_nodes_removed, 71);
    EXPECT_EQ(result.stats.total_entries_scanned, 1978);
    for (Element e : collection_entries(result.document.root())) EXPECT_FALSE(entry_needs_fix(e));
}

}  // namespace
}  // namespace quarnelle
