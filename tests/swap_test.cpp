// Swapping the fixed collection in and putting a backup back: the refusals, the backup, the
// atomic replace with its read-back, and a fault at every step, each leaving the collection as
// it was (or putting it back) and the backup whole. Also the temporary files a killed save
// leaves, and the locks that keep two saves from removing each other's file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <regex>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "collection/paths.h"
#include "commands/commands.h"
#include "commands/messages.h"
#include "commands/swap.h"
#include "platform/processes.h"
#include "platform/temp_file.h"
#include "test_util.h"
#include "xml/byte_digest.h"

namespace quarnelle {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> names_in(const std::string& folder) {
    std::vector<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Anything that may be Traktor counts: a helper, a renamed copy, any letter case. A wrong "no"
// would let a swap be overwritten when Traktor quits.
TEST(TraktorNames, AnyNameThatHoldsTraktor) {
    for (const char* name : {"Traktor", "traktor", "Traktor Pro 4", "Traktor Pro 3.11.1", "Traktor.exe",
                             "Traktor Pro 4.exe", "TRAKTOR PRO 2.EXE", "Traktor Pro 4 Helper", "traktorhelper",
                             "NI Traktor", "Traktor DJ", "Traktor.exe "}) {
        EXPECT_TRUE(is_traktor_program(name)) << name;
    }
    for (const char* name : {"", "bash", "Trakt0r", "Finder", "Tractor"}) EXPECT_FALSE(is_traktor_program(name)) << name;
}

TEST(RunningPrograms, ListThisTestProgram) {
    const std::optional<std::vector<std::string>> names = platform::running_program_names();
    ASSERT_TRUE(names);
    EXPECT_TRUE(std::any_of(names->begin(), names->end(), [](const std::string& n) {
        return n == "collection_tests" || n == "collection_tests.exe";
    }));
}

TEST(BackupNames, TraktorsPatternQuarnellesAndTheCollectionTheyBelongTo) {
    EXPECT_EQ(backup_name({2026, 12, 14, 16, 5, 9}), "collection_2026y12m14d_16h05m09s.nml");
    EXPECT_EQ(backup_name({2026, 12, 14, 16, 5, 9}, BackupReason::swap),
              "collection_2026y12m14d_16h05m09s_quarnelle-before-swap.nml");
    EXPECT_EQ(backup_name({2026, 1, 2, 3, 4, 5}, BackupReason::undo),
              "collection_2026y01m02d_03h04m05s_quarnelle-before-undo.nml");
    for (auto reason : {std::optional<BackupReason>{}, std::optional{BackupReason::swap},
                        std::optional{BackupReason::undo}, std::optional{BackupReason::restore}}) {
        const std::optional<BackupName> parsed = parse_backup_name(backup_name({2026, 12, 14, 16, 5, 9}, reason));
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->made, (platform::LocalTime{2026, 12, 14, 16, 5, 9}));
        EXPECT_EQ(parsed->made_before, reason);
    }
    for (const char* other : {"collection.nml", "collection_2026y12m14d_16h05m09s.nml.bak",
                              "collection_2026y12m14d_16h05m09s_quarnelle-before-lunch.nml", "notes.txt"}) {
        EXPECT_FALSE(parse_backup_name(other)) << other;
    }
    EXPECT_EQ(backup_folder_of("/m/Traktor/collection.nml"), "/m/Traktor/Backup/Collection");
    EXPECT_EQ(collection_of_backup("/m/Traktor/Backup/Collection/collection_2026y12m14d_16h05m09s.nml"),
              "/m/Traktor/collection.nml");
#ifdef _WIN32
    // Windows paths keep their own separator.
    EXPECT_EQ(backup_folder_of("C:\\NI\\Traktor\\collection.nml"), "C:\\NI\\Traktor\\Backup\\Collection");
    EXPECT_EQ(collection_of_backup("C:\\T\\backup\\collection\\c.nml"), "C:\\T\\collection.nml");
#endif
    EXPECT_EQ(collection_of_backup("/m/Traktor/Backups/c.nml"), std::nullopt);
    EXPECT_EQ(collection_of_backup("c.nml"), std::nullopt);
}

TEST(ByteDigest, IsXxh128AsXxhsumPrintsIt) {
    EXPECT_EQ(xml::byte_digest(xml::TextSource("")), "99aa06d3014798d86001c324468d497f");
    EXPECT_NE(xml::byte_digest(xml::TextSource("a")), xml::byte_digest(xml::TextSource("b")));
}

// How a swap or a restore stopped: its title and one-line message; nothing when it did not.
std::optional<std::pair<std::string, std::string>> stop_of(const std::function<void()>& step) {
    try {
        step();
    } catch (const CommandFailure& f) {
        EXPECT_EQ(f.stage(), CommandFailure::Stage::swap);
        EXPECT_EQ(f.file_line(), "file: " + f.file());
        return std::make_pair(f.title(), f.cause());
    }
    return std::nullopt;
}

// A Traktor folder with the examples' collection, fixed by a real save; no Traktor runs, and the
// clock stands still.
struct SavedFolder {
    SavedFolder() {
        fs::create_directories(dir.file("Traktor"));
        fs::copy_file(std::string(QUARNELLE_SOURCE_DIR "/examples/collection.nml"), collection);
        fs::copy_file(std::string(QUARNELLE_SOURCE_DIR "/examples/stems to remove.nml"), playlist);
        original = testing::read_file(collection);
        save();
        options.running_programs = [] { return std::optional(std::vector<std::string>{"bash", "Finder"}); };
        options.now = [] { return int64_t{1765728309}; };
    }
    void save() {
        FixOptions fixing;
        fixing.digests = true;
        PreviewAndSave run =
            preview_and_save(checked_inputs(collection, playlist, ""), fixed_output_path(collection), fixing);
        EXPECT_EQ(run.outcome, PreviewAndSave::Outcome::saved);
        saved = run.saved;
        fixed = testing::read_file(saved.out_path);
        EXPECT_NE(fixed, original);
    }
    std::string backup_at(int64_t seconds, BackupReason reason = BackupReason::swap) const {
        return backup_folder_of(collection) + "/" + backup_name(platform::local_time(seconds), reason);
    }
    // Nothing of a swap's or a restore's temporary files stays in the two folders.
    void expect_no_temporary_files() const {
        for (const std::string& folder : {dir.file("Traktor"), backup_folder_of(collection)}) {
            for (const std::string& name : names_in(folder)) EXPECT_FALSE(platform::is_temp_file_name(name)) << name;
        }
    }

    testing::TempDir dir;
    std::string collection = dir.file("Traktor/collection.nml");
    std::string playlist = dir.file("stems to remove.nml");
    std::string original;
    std::string fixed;
    Saved saved;
    SwapOptions options;
};

class Swap : public ::testing::Test, public SavedFolder {};

TEST_F(Swap, SwapInBacksUpReplacesAndUndoPutsBack) {
    const Swapped swapped = swap_in(saved, options);
    EXPECT_EQ(swapped.collection, collection);
    EXPECT_EQ(swapped.backup, backup_at(1765728309));
    EXPECT_TRUE(std::regex_match(fs::path(swapped.backup).filename().string(),
                                 std::regex(R"(collection_\d{4}y\d\dm\d\dd_\d\dh\d\dm\d\ds_quarnelle-before-swap\.nml)")));
    EXPECT_EQ(testing::read_file(collection), fixed);
    EXPECT_EQ(testing::read_file(swapped.backup), original);
    EXPECT_FALSE(fs::exists(saved.out_path));  // it is the collection now
    expect_no_temporary_files();

    // The undo keeps the fixed collection as a backup of its own, a second later here.
    options.now = [] { return int64_t{1765728310}; };
    const Restored restored =
        restore_backup(swapped.backup, *collection_of_backup(swapped.backup), options, BackupReason::undo);
    EXPECT_EQ(restored.collection, collection);
    EXPECT_EQ(testing::read_file(collection), original);
    EXPECT_EQ(restored.replaced_backup, backup_at(1765728310, BackupReason::undo));
    EXPECT_EQ(testing::read_file(restored.replaced_backup), fixed);
    EXPECT_EQ(testing::read_file(swapped.backup), original);
    expect_no_temporary_files();

    // A second save and swap; a backup of the same second takes the next free one.
    testing::write_file(backup_at(1765728311), "another backup");
    options.now = [] { return int64_t{1765728311}; };
    save();
    EXPECT_EQ(swap_in(saved, options).backup, backup_at(1765728312));
    EXPECT_EQ(testing::read_file(backup_at(1765728311)), "another backup");
    EXPECT_EQ(testing::read_file(collection), fixed);
}

TEST(SwapRefusals, ChangeNothing) {
    struct Case {
        const char* what;
        std::function<void(SavedFolder&)> arrange;
        const char* title;
        std::string message;
    };
    const std::string running = messages::traktor_running("Traktor Pro 4.exe", "swap");
    const Case cases[] = {
        {"Traktor runs",
         [](SavedFolder& f) {
             f.options.running_programs = [] { return std::vector<std::string>{"bash", "Traktor Pro 4.exe"}; };
         },
         "Traktor is running", running},
        {"the collection changed since the save",
         [](SavedFolder& f) { testing::write_file(f.collection, f.original + "<!-- imported since -->"); },
         "Collection changed",
         std::string(messages::kCollectionChanged)},
        {"the collection only touched", [](SavedFolder& f) { testing::set_modification_time(f.collection, 30); },
         "Collection changed",
         std::string(messages::kCollectionChanged)},
        {"the fixed file changed", [](SavedFolder& f) { testing::write_file(f.saved.out_path, f.fixed + " "); },
         "Collection changed",
         std::string(messages::kFixedFileChanged)},
        {"a save whose digests were not recorded", [](SavedFolder& f) { f.saved.fixed.digest.clear(); },
         "Collection changed", std::string(messages::kFixedFileChanged)},
        {"the fixed file gone", [](SavedFolder& f) { fs::remove(f.saved.out_path); }, "Collection changed",
         std::string(messages::kFixedFileChanged)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedFolder f;
        c.arrange(f);
        const std::string collection_before = testing::read_file(f.collection);
        EXPECT_EQ(stop_of([&] { swap_in(f.saved, f.options); }), std::make_pair(std::string(c.title), c.message));
        EXPECT_EQ(testing::read_file(f.collection), collection_before);
        EXPECT_FALSE(fs::exists(f.dir.file("Traktor/Backup")));
    }
}

TEST_F(Swap, TraktorStartedAfterTheBackupStopsBeforeTheReplace) {
    int calls = 0;
    options.running_programs = [&] {
        return ++calls == 1 ? std::vector<std::string>{} : std::vector<std::string>{"Traktor Pro 4"};
    };
    ASSERT_EQ(stop_of([&] { swap_in(saved, options); })->first, "Traktor is running");
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(testing::read_file(collection), original);
    EXPECT_EQ(testing::read_file(backup_at(1765728309)), original);
    EXPECT_EQ(testing::read_file(saved.out_path), fixed);
    expect_no_temporary_files();
}

TEST(SwapFaults, LeaveTheCollectionAsItWasAndTheBackupWhole) {
    struct Case {
        const char* what;
        std::function<void(SavedFolder&)> arrange;
        std::function<void(SwapStep, const std::string&)> fault;
        const char* title;
        bool backup_made;
        bool replaced;  // the fixed file went into the collection's place before the failure
    };
    const auto disk_full = [](SwapStep step, const std::string&) {
        if (step == SwapStep::copy_block) throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    };
    const auto replace_fails = [](SwapStep step, const std::string&) {
        if (step == SwapStep::before_replace) throw std::system_error(std::make_error_code(std::errc::permission_denied));
    };
    const auto reads_back_wrong = [](SwapStep step, const std::string& path) {
        if (step == SwapStep::after_replace) testing::write_file(path, "<NML>cut short");
    };
    const Case cases[] = {
        {"the backup folder cannot be made",
         [](SavedFolder& f) { testing::write_file(f.dir.file("Traktor/Backup"), "a file where the folder goes"); },
         nullptr, "Backup failed", false, false},
        {"the disk is full during the backup", nullptr, disk_full, "Backup failed", false, false},
        {"the replace fails", nullptr, replace_fails, "Swap failed", true, false},
        {"the result reads back wrong", nullptr, reads_back_wrong, "Swap failed", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedFolder f;
        if (c.arrange) c.arrange(f);
        f.options.fault = c.fault;
        const auto stop = stop_of([&] { swap_in(f.saved, f.options); });
        ASSERT_TRUE(stop);
        EXPECT_EQ(stop->first, c.title);
        EXPECT_EQ(testing::read_file(f.collection), f.original);
        EXPECT_EQ(fs::exists(f.saved.out_path), !c.replaced);
        const std::string backup = f.backup_at(1765728309);
        EXPECT_EQ(fs::exists(backup), c.backup_made);
        if (c.backup_made) {
            EXPECT_EQ(testing::read_file(backup), f.original);
            EXPECT_NE(stop->second.find("as it was"), std::string::npos) << stop->second;
            EXPECT_NE(stop->second.find(backup), std::string::npos) << stop->second;
        } else {
            EXPECT_NE(stop->second.find("nothing was changed"), std::string::npos) << stop->second;
        }
        f.expect_no_temporary_files();
    }
}

TEST_F(Swap, WhenEvenThePutBackFailsItSaysWhereTheBackupIs) {
    options.fault = [&](SwapStep step, const std::string& path) {
        if (step != SwapStep::after_replace) return;
        testing::write_file(path, "<NML>cut short");
        // Both copies of the collection as it was: the one swapped out, and the backup.
        fs::remove(saved.out_path);
        fs::remove(backup_at(1765728309));
    };
    const auto stop = stop_of([&] { swap_in(saved, options); });
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->first, "Swap failed");
    EXPECT_NE(stop->second.find("could not be put back"), std::string::npos) << stop->second;
    EXPECT_NE(stop->second.find("copy the backup " + backup_at(1765728309) + " over " + collection), std::string::npos);
}

TEST_F(Swap, RestoreChecksAndPutsBackTheCollectionItReplacedOnAFault) {
    const Swapped swapped = swap_in(saved, options);
    options.now = [] { return int64_t{1765728400}; };
    options.running_programs = [] { return std::vector<std::string>{"traktor.exe"}; };
    EXPECT_EQ(stop_of([&] { restore_backup(swapped.backup, collection, options); })->first, "Traktor is running");
    EXPECT_FALSE(fs::exists(backup_at(1765728400, BackupReason::restore)));

    options.running_programs = nullptr;  // the system's list: no Traktor here
    options.fault = [](SwapStep step, const std::string& path) {
        if (step == SwapStep::after_replace) testing::write_file(path, "garbage");
    };
    const auto stop = stop_of([&] { restore_backup(swapped.backup, collection, options); });
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->first, "Undo failed");
    EXPECT_EQ(testing::read_file(collection), fixed);
    EXPECT_EQ(testing::read_file(backup_at(1765728400, BackupReason::restore)), fixed);
    EXPECT_EQ(testing::read_file(swapped.backup), original);
    expect_no_temporary_files();

    EXPECT_EQ(stop_of([&] { restore_backup(dir.file("none.nml"), collection, options); })->first, "Missing file");
    EXPECT_EQ(stop_of([&] { restore_backup(collection, collection, options); })->first, "Cannot restore");
}

// ---- Temporary files --------------------------------------------------------------------------

TEST(TempFiles, TheNextSaveRemovesAbandonedOnesAndNoOneElses) {
    testing::TempDir dir;
    const std::string out = dir.file("collection.fixed.nml");
    // What a save killed midway leaves: a file of the pattern that nobody holds.
    const std::string abandoned = dir.file(".collection.fixed.nml.quarnelle-k3Jq9z.tmp");
    testing::write_file(abandoned, std::string(100000, 'x'));
    testing::set_modification_time(abandoned, 60);
    // A save at work in the same folder: locked, even when it has not written for a while.
    std::error_code error;
    platform::TempFile running = platform::TempFile::create_beside(out, error);
    ASSERT_FALSE(error);
    EXPECT_TRUE(platform::is_temp_file_name(fs::path(running.path()).filename().string()));
    testing::set_modification_time(running.path(), 60);
    // One just created, not yet locked; and files of other names.
    const std::string fresh = dir.file(".collection.fixed.nml.quarnelle-Ab12Cd.tmp");
    testing::write_file(fresh, "");
    for (const char* other : {".collection.fixed.nml.k3Jq9z", "notes.tmp", ".x.quarnelle-abc.tmp"}) {
        testing::write_file(dir.file(other), "keep");
        testing::set_modification_time(dir.file(other), 60);
    }

    EXPECT_EQ(platform::remove_abandoned_temp_files(dir.path().string()), 1u);
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_TRUE(fs::exists(running.path()));
    EXPECT_TRUE(fs::exists(fresh));
    for (const char* other : {".collection.fixed.nml.k3Jq9z", "notes.tmp", ".x.quarnelle-abc.tmp"}) {
        EXPECT_TRUE(fs::exists(dir.file(other))) << other;
    }
    const std::string held = running.path();
    running.remove();
    EXPECT_FALSE(fs::exists(held));
}

TEST(TempFiles, ASaveCleansItsFolderFirst) {
    testing::TempDir dir;
    fs::copy_file(std::string(QUARNELLE_SOURCE_DIR "/examples/collection.nml"), dir.file("collection.nml"));
    fs::copy_file(std::string(QUARNELLE_SOURCE_DIR "/examples/stems to remove.nml"), dir.file("p.nml"));
    const std::string abandoned = dir.file(".collection.fixed.nml.quarnelle-zzzzzz.tmp");
    testing::write_file(abandoned, "half a collection");
    testing::set_modification_time(abandoned, 10);
    const Inputs inputs = checked_inputs(dir.file("collection.nml"), dir.file("p.nml"), "");
    ASSERT_EQ(preview_and_save(inputs, dir.file("collection.fixed.nml")).outcome, PreviewAndSave::Outcome::saved);
    EXPECT_EQ(names_in(dir.path().string()), (std::vector<std::string>{"collection.fixed.nml", "collection.nml", "p.nml"}));
}

#ifndef _WIN32
// A program killed while it writes loses its lock with it: the file is free for the cleanup.
TEST(TempFiles, AKilledWriterLeavesAFileTheNextCleanupRemoves) {
    testing::TempDir dir;
    const std::string out = dir.file("collection.fixed.nml");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        std::error_code error;
        platform::TempFile temp = platform::TempFile::create_beside(out, error);
        temp.file().write(std::string(1 << 20, 'x'), error);
        (void)::write(ready[1], "1", 1);
        ::pause();  // killed here, midway
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    std::vector<std::string> names = names_in(dir.path().string());
    ASSERT_EQ(names.size(), 1u);
    const std::string left = dir.file(names[0]);
    testing::set_modification_time(left, 10);
    EXPECT_EQ(platform::remove_abandoned_temp_files(dir.path().string()), 0u);  // held while it runs
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(platform::remove_abandoned_temp_files(dir.path().string()), 1u);
    EXPECT_TRUE(names_in(dir.path().string()).empty());
    ::close(ready[0]);
    ::close(ready[1]);
}
#endif

}  // namespace
}  // namespace quarnelle
