// The platform layer on what a test lays out in place of the machine's own state (its calls on
// the machine itself are tested where the layers above use them, most in swap_test.cpp).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/platform_testing.h"
#include "test_util.h"

namespace quarnelle {
namespace {

#if !defined(_WIN32) && !defined(__APPLE__)

// A process of a made-up /proc: its folder's name and the files in it.
struct FakeProcess {
    std::string folder;
    std::vector<std::pair<std::string, std::string>> files;
};

// A list that may lack Traktor is no list: a /proc without one process, not even the program
// that reads it, is unknown, and so is one that cannot be opened.
TEST(RunningPrograms, ReadFromTheProcessFolders) {
    using namespace std::string_literals;
    const struct {
        const char* what;
        std::vector<FakeProcess> processes;
        std::optional<std::vector<std::string>> names;
    } cases[] = {
        {"no process at all", {}, std::nullopt},
        {"only what is no process", {{"self", {}}, {"sys", {{"comm", "kernel\n"}}}}, std::nullopt},
        {"a process that ended while it was read", {{"17", {}}}, std::nullopt},
        {"the name cut by the kernel, and the program's file name in full",
         {{"17", {{"comm", "Traktor Pro 4.e\n"}, {"cmdline", "/opt/ni/Traktor Pro 4.exe\0--safe\0"s}}}},
         std::vector<std::string>{"Traktor Pro 4.e", "Traktor Pro 4.exe"}},
        {"a Windows program run by wine",
         {{"4242", {{"cmdline", "C:\\Program Files\\Native Instruments\\Traktor.exe\0"s}}}},
         std::vector<std::string>{"Traktor.exe"}},
        {"a kernel thread, with a name and no command line",
         {{"2", {{"comm", "kthreadd\n"}, {"cmdline", ""}}}},
         std::vector<std::string>{"kthreadd"}},
    };
    for (const auto& c : cases) {
        testing::TempDir proc;
        for (const FakeProcess& process : c.processes) {
            std::filesystem::create_directory(proc.path() / process.folder);
            for (const auto& [name, content] : process.files) {
                testing::write_file((proc.path() / process.folder / name).string(), content);
            }
        }
        EXPECT_EQ(platform::testing::program_names_in(proc.path().string()), c.names) << c.what;
    }
    EXPECT_EQ(platform::testing::program_names_in("/nonexistent/proc"), std::nullopt);
}

#endif

// The folder of a chosen file, where the file dialogs start next time: up to its last
// separator, which stays only for the root folder.
TEST(ParentOf, ChosenFiles) {
    EXPECT_EQ(platform::parent_of("/Users/ann/Sets/stems.nml"), "/Users/ann/Sets");
    EXPECT_EQ(platform::parent_of("/stems.nml"), "/");
#ifdef _WIN32
    EXPECT_EQ(platform::parent_of("C:\\Users\\ann\\Sets\\stems.nml"), "C:\\Users\\ann\\Sets");
#endif
}

}  // namespace
}  // namespace quarnelle
