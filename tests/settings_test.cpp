#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "settings/settings.h"
#include "test_util.h"

namespace quarnelle {
namespace {

class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("HOME");
        home_before = old ? old : "";
        ::setenv("HOME", home.path().c_str(), 1);
    }
    void TearDown() override { ::setenv("HOME", home_before.c_str(), 1); }
    testing::TempDir home;
    std::string home_before;
};

TEST_F(Settings, SavedInTheOneLineAsciiForm) {
    _save_config(SettingsMap{{"last_folder", "/Users/ann/Sets"}});
    EXPECT_EQ(testing::read_file(CONFIG_FILE()), "{\"last_folder\": \"/Users/ann/Sets\"}");
    _save_config(SettingsMap{{"last_folder", "/M\u00fcsic/\u97f3\u697d/\"q\"\\\t\U0001F3B5"}});
    EXPECT_EQ(testing::read_file(CONFIG_FILE()),
              "{\"last_folder\": \"/M\\u00fcsic/\\u97f3\\u697d/\\\"q\\\"\\\\\\t\\ud83c\\udfb5\"}");
    EXPECT_EQ(_load_config()["last_folder"], "/M\u00fcsic/\u97f3\u697d/\"q\"\\\t\U0001F3B5");
}

TEST_F(Settings, UnusableFilesReadAsEmpty) {
    std::filesystem::create_directories(CONFIG_DIR());
    for (const char* content : {"[1]", "\"x\"", "null", "not json", "\xEF\xBB\xBF{\"last_folder\": \"/\"}",
                                "{\"last_folder\": \"/\"} trailing", ""}) {
        testing::write_file(CONFIG_FILE(), content);
        EXPECT_TRUE(_load_config().empty()) << content;
    }
    testing::write_file(CONFIG_FILE(), "{\"last_folder\": \"/\"}\n\t ");
    EXPECT_EQ(_load_config()["last_folder"], "/");
    std::filesystem::remove(CONFIG_FILE());
    std::filesystem::create_directory(CONFIG_FILE());
    EXPECT_TRUE(_load_config().empty());
    _save_config(SettingsMap{{"last_folder", "/"}});  // cannot write: ignored
}

TEST_F(Settings, StartFolder) {
    const std::string base = home.path().string() + "/Documents/Native Instruments";
    EXPECT_EQ(_initial_dir(), home.path().string());
    std::filesystem::create_directories(base + "/Traktor 3.11");
    std::filesystem::create_directories(base + "/Traktor 3.10");
    // Make 3.10 the newest, whatever its name says.
    auto now = std::filesystem::file_time_type::clock::now();
    std::filesystem::last_write_time(base + "/Traktor 3.11", now - std::chrono::hours(2));
    std::filesystem::last_write_time(base + "/Traktor 3.10", now - std::chrono::hours(1));
    EXPECT_EQ(_initial_dir(), base + "/Traktor 3.10");
    _save_config(SettingsMap{{"last_folder", base}});
    EXPECT_EQ(_initial_dir(), base);
    _save_config(SettingsMap{{"last_folder", base + "/gone"}});
    EXPECT_EQ(_initial_dir(), base + "/Traktor 3.10");
    _save_config(SettingsMap{{"last_folder", ""}});
    EXPECT_EQ(_initial_dir(), base + "/Traktor 3.10");
}

TEST(FolderOf, ChosenFiles) {
    EXPECT_EQ(folder_of("/Users/ann/Sets/stems.nml"), "/Users/ann/Sets");
    EXPECT_EQ(folder_of("/stems.nml"), "/");
}

}  // namespace
}  // namespace quarnelle
