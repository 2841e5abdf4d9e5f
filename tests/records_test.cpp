// What quarnelle remembers between runs and how it is written: the settings file replaced whole
// under a lock the window and the companion share, a kill at any step, two writers at once, a
// pipe in its place, root with the user's home; the records found under every spelling of a
// collection's path; and two quarnelle commands on one collection at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include "collection/paths.h"
#include "commands/commands.h"
#include "commands/commands_testing.h"
#include "commands/messages.h"
#include "commands/swap.h"
#include "settings/settings.h"
#include "settings/settings_testing.h"
#include "test_util.h"

namespace quarnelle {
namespace {

namespace fs = std::filesystem;

// A swap holds a lock in the settings folder: every run of these tests has a home of its own.
[[maybe_unused]] const ::testing::Environment* const kScratchHome =
    ::testing::AddGlobalTestEnvironment(new testing::ScratchHome);

Settings with(std::string_view key, std::string_view value) {
    Settings s;
    s.set_text(key, value);
    return s;
}

#ifndef _WIN32
TEST(SettingsWrite, AKillAtAnyStepLeavesTheOldFileOrTheNew) {
    const std::string old_text = with("last_folder", "/old").json_text();
    const std::string new_text = with("last_folder", "/new").json_text();
    const struct {
        SaveStep step;
        const std::string& expected;
    } cases[] = {{SaveStep::opened, old_text}, {SaveStep::written, old_text}, {SaveStep::renamed, new_text}};
    for (const auto& c : cases) {
        testing::TempDir dir;
        const std::string path = dir.file("quarnelle/config.json");
        ASSERT_TRUE(save_config(with("last_folder", "/old"), path));
        EXPECT_EQ(testing::child_status([&] {
                      SettingsFile file(path);
                      stop_saves_at(file, [&](SaveStep at) {
                          if (at == c.step) ::_exit(7);  // killed right here
                      });
                      file.change([](Settings& s) { s.set_text("last_folder", "/new"); });
                      return 0;
                  }),
                  7);
        EXPECT_EQ(testing::read_file(path), c.expected) << static_cast<int>(c.step);
        // The next save goes on from there.
        EXPECT_TRUE(SettingsFile(path).change([](Settings& s) { s.set_text("b", "1"); }));
        EXPECT_EQ(load_config(path).text("b"), "1");
    }
}

TEST(SettingsWrite, TwoProgramsChangingDifferentKeysAtOnceBothKeepTheirChange) {
    testing::TempDir dir;
    const std::string path = dir.file("quarnelle/config.json");
    constexpr int kChanges = 60;
    auto writer = [&](const std::string& key) {
        return [&path, key] {
            for (int i = 1; i <= kChanges; ++i) {
                if (!SettingsFile(path).change([&](Settings& s) { s.set_text(key, std::to_string(i)); })) return 1;
            }
            return 0;
        };
    };
    pid_t children[2];
    const std::string keys[2] = {"a", "b"};
    for (int k = 0; k < 2; ++k) {
        children[k] = ::fork();
        if (children[k] == 0) ::_exit(writer(keys[k])());
    }
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const Settings after = load_config(path);
    EXPECT_EQ(after.text("a"), std::to_string(kChanges)) << testing::read_file(path);
    EXPECT_EQ(after.text("b"), std::to_string(kChanges)) << testing::read_file(path);
}

// A pipe where the settings file should be: read as empty and refused for writing at once,
// without waiting for a writer that never comes, and left as it is.
TEST(SettingsWrite, APipeInItsPlaceIsRefusedAtOnce) {
    testing::TempDir dir;
    fs::create_directories(dir.file("quarnelle"));
    const std::string path = dir.file("quarnelle/config.json");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    const int status = testing::child_status([&] {
        ::alarm(30);  // a hang ends the child instead of the test run
        SettingsFile file(path);
        if (!file.load().empty()) return 1;
        if (file.change([](Settings& s) { s.set_text("a", "1"); })) return 2;
        if (file.failure().find("not a regular file") == std::string::npos) return 3;
        return 0;
    });
    EXPECT_EQ(status, 0) << (status == 128 + SIGALRM ? "it waited for a writer" : "");
    struct stat st {};
    ASSERT_EQ(::lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// Run as root with the user's home (sudo), the settings stay the user's: the folders made for
// them, the file and its lock, given on the open file to the owner of the folder each is made in.
TEST(SettingsWrite, RunAsRootTheyStayTheHomesOwners) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to run as root in a home of another user";
    testing::TempDir dir;
    const std::string home = dir.file("home");
    fs::create_directories(home);
    ASSERT_EQ(::chown(home.c_str(), 4321, 4321), 0);
    const std::string path = home + "/.config/quarnelle/config.json";
    ASSERT_TRUE(SettingsFile(path).change([](Settings& s) { s.set_text("a", "1"); }));
    // A second change replaces the file: the new one is the user's too.
    ASSERT_TRUE(SettingsFile(path).change([](Settings& s) { s.set_text("b", "2"); }));
    for (const std::string& made : {home + "/.config", home + "/.config/quarnelle", path, path + ".lock"}) {
        struct stat st {};
        ASSERT_EQ(::lstat(made.c_str(), &st), 0) << made;
        EXPECT_EQ(st.st_uid, 4321u) << made;
        EXPECT_EQ(st.st_gid, 4321u) << made;
    }
    // And the user can go on changing them alone.
    EXPECT_EQ(testing::child_status([&] {
                  if (::setgid(4321) != 0 || ::setuid(4321) != 0) return 1;
                  return SettingsFile(path).change([](Settings& s) { s.set_text("c", "3"); }) ? 0 : 2;
              }),
              0);
    EXPECT_EQ(load_config(path).text("c"), "3");

    // A file of root's put in the lock's place as another name of it (a hard link) stays root's.
    testing::write_file(dir.file("root only"), "");
    ASSERT_EQ(::chmod(dir.file("root only").c_str(), 0600), 0);
    fs::remove(path + ".lock");
    fs::create_hard_link(dir.file("root only"), path + ".lock");
    EXPECT_TRUE(SettingsFile(path).change([](Settings& s) { s.set_text("d", "4"); }));
    struct stat root_only {};
    ASSERT_EQ(::stat(dir.file("root only").c_str(), &root_only), 0);
    EXPECT_EQ(root_only.st_uid, 0u);
}
#endif

// Where the settings live: ~/.config/quarnelle, and on Windows the roaming AppData folder of the
// home (the system's own known folder for the user's own profile), where they moved from there.
TEST(SettingsFolder, AsEachSystemKeepsThem) {
    testing::TempDir home;
    const char* before = std::getenv(testing::kHomeVariable);
    const std::string kept = before ? before : "";
    testing::set_env(testing::kHomeVariable, home.path().string());
#ifdef _WIN32
    EXPECT_EQ(fs::path(config_file()), home.path() / "AppData" / "Roaming" / "quarnelle" / "config.json");
    EXPECT_EQ(fs::path(earlier_config_file()), home.path() / ".config" / "quarnelle" / "config.json");
#else
    EXPECT_EQ(fs::path(config_file()), home.path() / ".config" / "quarnelle" / "config.json");
    EXPECT_EQ(earlier_config_file(), "");
#endif
    testing::set_env(testing::kHomeVariable, kept);
}

// The settings of ~/.config/quarnelle go to their new place once, and nothing is lost.
TEST(SettingsMove, OnceAndNothingLost) {
    const std::string earlier = with("last_folder", "/earlier").json_text();
    const std::string newer = with("last_folder", "/newer").json_text();
    const struct {
        const char* name;
        std::optional<std::string> old_file;
        std::optional<std::string> new_file;
        bool moved;
        std::string new_after;
    } cases[] = {
        {"only the old file", earlier, std::nullopt, true, earlier},
        {"both: the new one stays, and so does the old one", earlier, newer, false, newer},
        {"only the new file", std::nullopt, newer, false, newer},
        {"an old file that holds no settings stays as it is", "{\"last_", std::nullopt, false, ""},
    };
    for (const auto& c : cases) {
        testing::TempDir dir;
        const std::string from = dir.file("home/.config/quarnelle/config.json");
        const std::string to = dir.file("AppData/Roaming/quarnelle/config.json");
        fs::create_directories(fs::path(from).parent_path());
        if (c.old_file) testing::write_file(from, *c.old_file);
        EXPECT_TRUE(!c.new_file || save_config(with("last_folder", "/newer"), to));
        EXPECT_EQ(move_settings(from, to), c.moved) << c.name;
        EXPECT_EQ(fs::exists(to) ? testing::read_file(to) : "", c.new_after) << c.name;
        EXPECT_EQ(fs::exists(from), c.old_file && !c.moved) << c.name;
        EXPECT_EQ(fs::exists(from) ? testing::read_file(from) : "", c.moved ? "" : c.old_file.value_or("")) << c.name;
    }
}

// A record names the collection's file, whichever way the path to it was typed, and from
// whichever folder: recorded in the collection's folder, looked up from another.
TEST(Records, EverySpellingOfACollectionFindsItsRecord) {
    testing::TempDir dir;
    fs::create_directories(dir.file("Traktor/Backup"));
    const std::string collection = dir.file("Traktor/collection.nml");
    testing::write_file(collection, "<NML/>");
    testing::write_file(dir.file("collection.nml"), "<NML/>");
    const fs::path working = fs::current_path();
    fs::current_path(dir.file("Traktor"));
    Settings settings;
    settings.set(setting::kLastWritten, WrittenRecord{record_path("collection.nml"), "d1"});
    fs::current_path(dir.path());
    std::vector<std::string> spellings = {"Traktor/collection.nml", "./Traktor/collection.nml", collection,
                                          dir.file("Traktor/Backup/../collection.nml"),
                                          "Traktor/Backup/../collection.nml"};
#ifndef _WIN32
    fs::create_symlink(collection, dir.file("link.nml"));
    spellings.push_back("link.nml");
#endif
    for (const std::string& spelling : spellings) {
        EXPECT_EQ(last_written_digest(settings, spelling), "d1") << spelling;
    }
    // Another collection of the same name, in the folder the record was made in, is another file.
    EXPECT_EQ(last_written_digest(settings, "collection.nml"), std::nullopt);
    EXPECT_EQ(last_written_digest(settings, "Traktor/collection.nml.bak"), std::nullopt);
    fs::current_path(working);
}

// Two quarnelle commands on one collection at once: the second stops before it reads anything,
// says that another quarnelle command is at work, and blames no other program.
TEST(Collision, TheSecondCommandOnACollectionSaysAQuarnelleCommandHoldsIt) {
    struct Folder {
        testing::TempDir dir;
        std::string collection = dir.file("Traktor/collection.nml");
        Saved saved;
        SwapStandIns stand_ins;
        SwapOptions options;
        Folder() {
            fs::create_directories(dir.file("Traktor"));
            fs::copy_file(std::string(QUARNELLE_SOURCE_DIR "/examples/collection.nml"), collection);
            fs::copy_file(std::string(QUARNELLE_SOURCE_DIR "/examples/stems to remove.nml"), dir.file("p.nml"));
            FixOptions fixing;
            fixing.digests = true;
            saved = preview_and_save(checked_inputs(collection, dir.file("p.nml"), ""), fixed_output_path(collection),
                                     fixing)
                        .saved;
            stand_ins.running_programs = [] { return std::optional(std::vector<std::string>{"bash"}); };
            options.stand_ins = &stand_ins;
        }
        Folder(const Folder&) = delete;
        Folder& operator=(const Folder&) = delete;
    };
    using Second = std::function<void(Folder&, const std::string& backup)>;
    const struct {
        const char* name;
        Second second;
    } cases[] = {
        {"a second swap", [](Folder& f, const std::string&) { swap_in(f.saved, f.options); }},
        {"a restore under another spelling",
         [](Folder& f, const std::string& backup) {
             restore_backup(backup, f.dir.file("Traktor/Backup/../collection.nml"), f.options);
         }},
        {"an undo",
         [](Folder& f, const std::string& backup) {
             undo_swap(Swapped{f.collection, backup, "", "d"}, f.options);
         }},
    };
    for (const auto& c : cases) {
        Folder f;
        const std::string fixed = testing::read_file(f.saved.out_path);
        std::optional<CommandFailure> refused;
        SwapOptions first = f.options;
        SwapFaults faults;
        first.faults = &faults;
        faults.fault = [&](SwapStep step, const std::string& path) {
            if (step != SwapStep::backup_made || refused) return;
            try {
                c.second(f, path);
            } catch (const CommandFailure& failure) {
                refused = failure;
            }
        };
        const Swapped swapped = swap_in(f.saved, first);
        ASSERT_TRUE(refused) << c.name;
        EXPECT_EQ(refused->stage(), CommandFailure::Stage::other_command) << c.name;
        EXPECT_NE(refused->cause().english().find("another quarnelle command"), std::string::npos)
            << refused->cause().english();
        EXPECT_EQ(refused->cause().english().find("sync client"), std::string::npos) << refused->cause().english();
        // The first one went on to its end, undisturbed.
        EXPECT_EQ(testing::read_file(f.collection), fixed) << c.name;
        // Once the first has finished, the collection is free again.
        EXPECT_NO_THROW(restore_backup(swapped.backup, f.collection, f.options)) << c.name;
    }
}

}  // namespace
}  // namespace quarnelle
