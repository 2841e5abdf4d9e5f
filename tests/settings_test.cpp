#include "settings/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "settings/settings_testing.h"
#include "test_util.h"

namespace quarnelle {
namespace {

class SettingsOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv(testing::kHomeVariable);
        home_before = old ? old : "";
        testing::set_env(testing::kHomeVariable, home.path().string());
    }
    void TearDown() override { testing::set_env(testing::kHomeVariable, home_before); }
    testing::TempDir home;
    std::string home_before;
};

Settings last_folder(std::string_view folder) {
    Settings s;
    s.set_text("last_folder", folder);
    return s;
}

TEST_F(SettingsOnDisk, SavedInTheOneLineAsciiForm) {
    save_config(last_folder("/Users/ann/Sets"));
    EXPECT_EQ(testing::read_file(config_file()), "{\"last_folder\": \"/Users/ann/Sets\"}");
    save_config(last_folder("/M\u00fcsic/\u97f3\u697d/\"q\"\\\t\U0001F3B5"));
    EXPECT_EQ(testing::read_file(config_file()),
              "{\"last_folder\": \"/M\\u00fcsic/\\u97f3\\u697d/\\\"q\\\"\\\\\\t\\ud83c\\udfb5\"}");
    EXPECT_EQ(load_config().text("last_folder"), "/M\u00fcsic/\u97f3\u697d/\"q\"\\\t\U0001F3B5");
    // Other members are kept as read, in their order, and a changed one keeps its place.
    testing::write_file(config_file(), "{\"a\": [1, {\"b\": null}], \"last_folder\": \"/x\", \"z\": 2.5}");
    Settings read = load_config();
    read.set_text("last_folder", "/y");
    EXPECT_EQ(read.json_text(), "{\"a\": [1, {\"b\": null}], \"last_folder\": \"/y\", \"z\": 2.5}");

    // One change set saved keeps the others: the folder and the output form live side by side.
    quarnelle::SettingsFile store;
    EXPECT_TRUE(store.change([](Settings& s) {
        s.set(setting::kKeepFormat, true);
        s.set(setting::kLastFolder, std::string("/z"));
    }));
    EXPECT_EQ(testing::read_file(config_file()),
              "{\"a\": [1, {\"b\": null}], \"last_folder\": \"/z\", \"z\": 2.5, \"keep_format\": true}");
    EXPECT_EQ(store.load().get(setting::kKeepFormat), true);
    EXPECT_EQ(store.load().flag("last_folder"), std::nullopt);

    // A home whose name no code page holds: the folders are made and the file found again.
    const std::string elsewhere = home.path().string() + "/Zo\u00eb \u2713 \u97f3\u697d/quarnelle/config.json";
    ASSERT_TRUE(save_config(last_folder("/w"), elsewhere));
    EXPECT_EQ(load_config(elsewhere).text("last_folder"), "/w");
}

// Each setting is read as the type its key declares; any other value reads as absent.
TEST_F(SettingsOnDisk, TypedValues) {
    quarnelle::SettingsFile store;
    std::filesystem::create_directories(config_dir());
    testing::write_file(config_file(),
                        "{\"keep_format\": \"yes\", \"last_folder\": true, \"last_written\": "
                        "{\"collection\": \"/c.nml\"}, "
                        "\"last_swap\": {\"collection\": \"/c.nml\", \"backup\": \"/b.nml\", "
                        "\"digest_before\": \"1\", "
                        "\"digest_after\": 2}, \"chosen_playlists\": {\"/c.nml\": 3}, "
                        "\"recent_collections\": [\"/c.nml\", 3]}");
    const Settings odd = store.load();
    EXPECT_EQ(odd.get(setting::kKeepFormat), std::nullopt);
    EXPECT_EQ(odd.get(setting::kLastFolder), std::nullopt);
    EXPECT_EQ(odd.get(setting::kLastWritten), std::nullopt);
    EXPECT_EQ(odd.get(setting::kLastSwap), std::nullopt);
    EXPECT_EQ(odd.get(setting::kChosenPlaylists), std::nullopt);
    EXPECT_EQ(odd.get(setting::kRecentCollections), std::nullopt);
    const SwapRecord swap{"/c.nml", "/b.nml", "1", "2"};
    const std::map<std::string, std::string> chosen{{"/c.nml", ">Events\nSpecial"}, {"/d.nml", "=stems"}};
    EXPECT_TRUE(store.change([&](Settings& s) {
        s.set(setting::kChosenPlaylists, chosen);
        s.set(setting::kLastSwap, swap);
        s.set(setting::kLastWritten, WrittenRecord{"/c.nml", "2"});
        s.set(setting::kRecentCollections, std::vector<std::string>{"/c.nml", "/d/é.nml"});
    }));
    const Settings read = store.load();
    EXPECT_EQ(read.get(setting::kLastSwap), swap);
    EXPECT_EQ(read.get(setting::kChosenPlaylists), chosen);
    EXPECT_EQ(read.get(setting::kRecentCollections), (std::vector<std::string>{"/c.nml", "/d/é.nml"}));
    EXPECT_EQ(last_written_digest(read, "/c.nml"), "2");
    EXPECT_EQ(last_written_digest(read, "/other.nml"), std::nullopt);
    EXPECT_TRUE(store.change([](Settings& s) { s.remove(setting::kLastSwap); }));
    EXPECT_EQ(store.load().get(setting::kLastSwap), std::nullopt);
}

TEST_F(SettingsOnDisk, UnusableFilesReadAsEmpty) {
    std::filesystem::create_directories(config_dir());
    for (const char* content : {"[1]", "\"x\"", "null", "not json", "\xEF\xBB\xBF{\"last_folder\": \"/\"}",
                                "{\"last_folder\": \"/\"} trailing", ""}) {
        testing::write_file(config_file(), content);
        EXPECT_TRUE(load_config().empty()) << content;
    }
    testing::write_file(config_file(), "{\"last_folder\": \"/\"}\n\t ");
    EXPECT_EQ(load_config().text("last_folder"), "/");
    testing::write_file(config_file(), "{\"last_folder\": 3}");
    EXPECT_FALSE(load_config().empty());
    EXPECT_EQ(load_config().text("last_folder"), std::nullopt);
    // A folder where the file should be: nothing reads, and a save is dropped without a trace.
    std::filesystem::remove(config_file());
    std::filesystem::create_directory(config_file());
    EXPECT_TRUE(load_config().empty());
    save_config(last_folder("/"));
    EXPECT_TRUE(std::filesystem::is_directory(config_file()));
    EXPECT_TRUE(std::filesystem::is_empty(config_file()));
}

TEST_F(SettingsOnDisk, StartFolder) {
    const std::string home_path = home.path().string();
    const std::string documents = home_path + "/Documents";
    const std::string base = documents + "/Native Instruments";
    EXPECT_EQ(default_traktor_dir(documents), home_path);
    EXPECT_EQ(initial_dir(load_config()), default_traktor_dir());
    std::filesystem::create_directories(base + "/Traktor 3.11");
    std::filesystem::create_directories(base + "/Traktor 3.10");
    // Make 3.10 the newest, whatever its name says.
    testing::set_modification_time(base + "/Traktor 3.11", 7200);
    testing::set_modification_time(base + "/Traktor 3.10", 3600);
    EXPECT_EQ(default_traktor_dir(documents), base + "/Traktor 3.10");
    // The remembered folder while it exists, else the default start folder.
    save_config(last_folder(base));
    EXPECT_EQ(initial_dir(load_config()), base);
    save_config(last_folder(base + "/gone"));
    EXPECT_EQ(initial_dir(load_config()), default_traktor_dir());
    save_config(last_folder(""));
    EXPECT_EQ(initial_dir(load_config()), default_traktor_dir());
#ifndef _WIN32
    // Outside Windows the Documents folder is the one in the home folder.
    EXPECT_EQ(initial_dir(load_config()), base + "/Traktor 3.10");
#endif
}

// The collection of the newest Traktor by its version, not by the folder's time or its name's
// letters; a folder without a collection does not count.
TEST_F(SettingsOnDisk, TheNewestTraktorsCollection) {
    const std::string documents = home.path().string() + "/Documents";
    const std::string base = documents + "/Native Instruments";
    EXPECT_EQ(newest_traktor_collection(documents), "");
    for (const char* folder : {"Traktor 3.6.2", "Traktor 3.10", "Traktor 3.9.1", "Traktor", "Traktor Kontrol S4"}) {
        std::filesystem::create_directories(base + "/" + folder);
        testing::write_file(base + "/" + folder + "/collection.nml", "<NML/>");
    }
    EXPECT_EQ(newest_traktor_collection(documents), base + "/Traktor 3.10/collection.nml");
    std::filesystem::create_directories(base + "/Traktor 4.1.0");  // not started yet: no collection
    EXPECT_EQ(newest_traktor_collection(documents), base + "/Traktor 3.10/collection.nml");
    testing::write_file(base + "/Traktor 4.1.0/collection.nml", "<NML/>");
    testing::set_modification_time(base + "/Traktor 4.1.0", 100000);
    EXPECT_EQ(newest_traktor_collection(documents), base + "/Traktor 4.1.0/collection.nml");
}

}  // namespace
}  // namespace quarnelle
