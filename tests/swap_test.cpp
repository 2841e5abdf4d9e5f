// Swapping the fixed collection in and putting a backup back: the refusals, the backup, the
// atomic replace with its read-back, and a fault at every step, each leaving the collection as
// it was (or putting it back) and the backup whole. Also the temporary files a killed save
// leaves, and the locks that keep two saves from removing each other's file.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <regex>
#ifdef _WIN32
#include <thread>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "collection/paths.h"
#include "commands/commands.h"
#include "commands/commands_testing.h"
#include "commands/messages.h"
#include "commands/swap.h"
#include "platform/platform_testing.h"
#include "platform/processes.h"
#include "platform/temp_file.h"
#include "test_util.h"
#include "xml/error.h"
#include "xml/reader.h"

namespace quarnelle {
namespace {

namespace fs = std::filesystem;

using testing::names_in;

// Anything that may be Traktor counts: a helper, a renamed copy, any letter case. A wrong "no"
// would let a swap be overwritten when Traktor quits.
TEST(TraktorNames, AnyNameThatHoldsTraktor) {
    for (const char* name :
         {"Traktor", "traktor", "Traktor Pro 4", "Traktor Pro 3.11.1", "Traktor.exe", "Traktor Pro 4.exe",
          "TRAKTOR PRO 2.EXE", "Traktor Pro 4 Helper", "traktorhelper", "NI Traktor", "Traktor DJ", "Traktor.exe "}) {
        EXPECT_TRUE(is_traktor_program(name)) << name;
    }
    for (const char* name : {"", "bash", "Trakt0r", "Finder", "Tractor"})
        EXPECT_FALSE(is_traktor_program(name)) << name;
}

TEST(RunningPrograms, ListThisTestProgram) {
    // An empty optional means the list could not be had, which is not the same as a list without a
    // match. The swap tests below rely on that difference.
    const std::optional<std::vector<std::string>> names = platform::running_program_names();
    ASSERT_TRUE(names);
    // The test's own process is the one program sure to be running. The names are those of the
    // test executable, so renaming it means changing them here.
    EXPECT_TRUE(std::any_of(names->begin(), names->end(), [](const std::string& n) {
        return n == "collection_tests" || n == "collection_tests.exe";
    }));
}

// Building a name and parsing it must be inverses, because the time and the reason of a backup are
// read back from its file name alone. Months, days and times are padded to two digits.
TEST(BackupNames, TraktorsPatternQuarnellesAndTheCollectionTheyBelongTo) {
    EXPECT_EQ(backup_name({2026, 12, 14, 16, 5, 9}), "collection_2026y12m14d_16h05m09s.nml");
    EXPECT_EQ(backup_name({2026, 12, 14, 16, 5, 9}, BackupReason::swap),
              "collection_2026y12m14d_16h05m09s_quarnelle-before-swap.nml");
    EXPECT_EQ(backup_name({2026, 1, 2, 3, 4, 5}, BackupReason::undo),
              "collection_2026y01m02d_03h04m05s_quarnelle-before-undo.nml");
    // The empty optional stands for a name without a reason, which is Traktor's own pattern.
    for (auto reason : {std::optional<BackupReason>{}, std::optional{BackupReason::swap},
                        std::optional{BackupReason::undo}, std::optional{BackupReason::restore}}) {
        const std::optional<BackupName> parsed = parse_backup_name(backup_name({2026, 12, 14, 16, 5, 9}, reason));
        ASSERT_TRUE(parsed);
        EXPECT_EQ(parsed->made, (platform::LocalTime{2026, 12, 14, 16, 5, 9}));
        EXPECT_EQ(parsed->made_before, reason);
    }
    // The whole name has to fit: an added extension or an unknown reason makes it no backup name,
    // even when the time part is right.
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
    // The folder names are matched here without regard to letter case.
    EXPECT_EQ(collection_of_backup("C:\\T\\backup\\collection\\c.nml"), "C:\\T\\collection.nml");
#endif
    // The parent folders must be Backup and Collection exactly. A similar folder name, or a bare
    // file name without folders, leads to no collection.
    EXPECT_EQ(collection_of_backup("/m/Traktor/Backups/c.nml"), std::nullopt);
    EXPECT_EQ(collection_of_backup("c.nml"), std::nullopt);
}

TEST(ByteDigest, IsXxh128AsXxhsumPrintsIt) {
    // The expected text pins the printed form too: 32 lower-case hex digits. A digest in another
    // form would no longer equal one recorded by a save.
    EXPECT_EQ(xml::byte_digest(xml::TextSource("")), "99aa06d3014798d86001c324468d497f");
    EXPECT_NE(xml::byte_digest(xml::TextSource("a")), xml::byte_digest(xml::TextSource("b")));
}

// How a swap or a restore stopped: its title and one-line message; nothing when it did not.
std::optional<std::pair<std::string, std::string>> stop_of(const std::function<void()>& step) {
    try {
        step();
    } catch (const CommandFailure& f) {
        EXPECT_TRUE(f.stage() == CommandFailure::Stage::swap || f.stage() == CommandFailure::Stage::fewer_tracks ||
                    f.stage() == CommandFailure::Stage::traktor_running);
        EXPECT_EQ(f.file_line().english(), "file: " + f.file());
        return std::make_pair(f.title().english(), f.cause().english());
    }
    return std::nullopt;
}

// A Traktor folder with the examples' collection, fixed by a real save; no Traktor runs, and the
// clock stands still.
struct SavedFolder {
    // `padding`: bytes of a comment after the collection's declaration, for a collection larger
    // than the blocks a last look reads.
    explicit SavedFolder(size_t padding = 0) {
        fs::create_directories(dir.file("Traktor"));
        fs::copy_file(std::string(QUARNELLE_SOURCE_DIR "/examples/collection.nml"), collection);
        fs::copy_file(std::string(QUARNELLE_SOURCE_DIR "/examples/stems to remove.nml"), playlist);
        if (padding > 0) {
            std::string text = testing::read_file(collection);
            text.insert(text.find('\n') + 1, "<!--" + std::string(padding, 'x') + "-->\n");
            testing::write_file(collection, text);
        }
        original = testing::read_file(collection);
        save();
        stand_ins.running_programs = [] { return std::optional(std::vector<std::string>{"bash", "Finder"}); };
        stand_ins.now = [] { return int64_t{1765728309}; };
        options.faults = &faults;
        options.stand_ins = &stand_ins;
    }
    SavedFolder(const SavedFolder&) = delete;
    SavedFolder& operator=(const SavedFolder&) = delete;
    void save(FixOptions fixing = {}) {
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
    SwapFaults faults;
    SwapStandIns stand_ins;
    SwapOptions options;
};

// GoogleTest makes a new fixture for each test, so every one starts with its own folder and its
// own save.
class Swap : public ::testing::Test, public SavedFolder {};

TEST_F(Swap, SwapInBacksUpReplacesAndUndoPutsBack) {
    const Swapped swapped = swap_in(saved, options);
    EXPECT_EQ(swapped.collection, collection);
    EXPECT_EQ(swapped.backup, backup_at(1765728309));
    EXPECT_TRUE(
        std::regex_match(fs::path(swapped.backup).filename().string(),
                         std::regex(R"(collection_\d{4}y\d\dm\d\dd_\d\dh\d\dm\d\ds_quarnelle-before-swap\.nml)")));
    EXPECT_EQ(testing::read_file(collection), fixed);
    EXPECT_EQ(testing::read_file(swapped.backup), original);
    EXPECT_FALSE(fs::exists(saved.out_path));  // it is the collection now
    expect_no_temporary_files();

    // The undo keeps the fixed collection as a backup of its own, a second later here.
    stand_ins.now = [] { return int64_t{1765728310}; };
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
    stand_ins.now = [] { return int64_t{1765728311}; };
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
    const std::string running = messages::traktor_running("Traktor Pro 4.exe", "swap").english();
    const Case cases[] = {
        {"Traktor runs",
         [](SavedFolder& f) {
             f.stand_ins.running_programs = [] { return std::vector<std::string>{"bash", "Traktor Pro 4.exe"}; };
         },
         "Traktor is running", running},
        {"the collection changed since the save",
         [](SavedFolder& f) { testing::write_file(f.collection, f.original + "<!-- imported since -->"); },
         "Collection changed", messages::kCollectionChanged.english()},
        {"the collection only touched", [](SavedFolder& f) { testing::set_modification_time(f.collection, 30); },
         "Collection changed", messages::kCollectionChanged.english()},
        // Found by the backup's copy, which reads the collection's bytes in place of a reading
        // before it.
        {"the collection rewritten at its size and time",
         [](SavedFolder& f) {
             const testing::KeptTime time(f.collection);
             std::string rewritten = f.original;
             rewritten[rewritten.find("Night Ferry")] = 'B';
             testing::write_file(f.collection, rewritten);
             time.put_back();
         },
         "Collection changed", messages::kCollectionChanged.english()},
        {"the fixed file changed", [](SavedFolder& f) { testing::write_file(f.saved.out_path, f.fixed + " "); },
         "Collection changed", messages::kFixedFileChanged.english()},
        {"a save whose digests were not recorded", [](SavedFolder& f) { f.saved.fixed.digest.clear(); },
         "Collection changed", messages::kFixedFileChanged.english()},
        {"the fixed file gone", [](SavedFolder& f) { fs::remove(f.saved.out_path); }, "Collection changed",
         messages::kFixedFileChanged.english()},
        // Nobody can tell whether Traktor runs: no swap then.
        {"the running programs cannot be listed",
         [](SavedFolder& f) {
             f.stand_ins.running_programs = [] { return std::optional<std::vector<std::string>>(); };
         },
         "Cannot check for Traktor", messages::traktor_unknown("swap").english()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedFolder f;
        c.arrange(f);
        const std::string collection_before = testing::read_file(f.collection);
        // The checks a front end makes before its question stop the same way.
        EXPECT_EQ(stop_of([&] { check_swap(f.saved, f.options); }), std::make_pair(std::string(c.title), c.message));
        EXPECT_EQ(stop_of([&] { swap_in(f.saved, f.options); }), std::make_pair(std::string(c.title), c.message));
        EXPECT_EQ(testing::read_file(f.collection), collection_before);
        EXPECT_FALSE(fs::exists(f.dir.file("Traktor/Backup")));
    }
}

TEST_F(Swap, TraktorStartedAfterTheBackupStopsBeforeTheReplace) {
    int calls = 0;
    stand_ins.running_programs = [&] {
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
        bool replaced;  // the fixed file went into the collection's place before the failure (and
                        // back)
    };
    const auto disk_full = [](SwapStep step, const std::string&) {
        if (step == SwapStep::copy_block) throw std::system_error(std::make_error_code(std::errc::no_space_on_device));
    };
    const auto replace_fails = [](SwapStep step, const std::string&) {
        if (step == SwapStep::before_replace)
            throw std::system_error(std::make_error_code(std::errc::permission_denied));
    };
    const auto fails_after_replace = [](SwapStep step, const std::string&) {
        if (step == SwapStep::after_replace) throw std::system_error(std::make_error_code(std::errc::io_error));
    };
    // A copy that does not read back as the collection (a failing disk, a sync client) is no backup.
    const auto copy_differs = [](SwapStep step, const std::string& path) {
        if (step == SwapStep::copy_written) testing::write_file(path, "<NML>not the collection</NML>");
    };
    const Case cases[] = {
        {"the backup reads back as another file", nullptr, copy_differs, "Backup failed", false, false},
        {"the backup folder cannot be made",
         [](SavedFolder& f) { testing::write_file(f.dir.file("Traktor/Backup"), "a file where the folder goes"); },
         nullptr, "Backup failed", false, false},
        {"the disk is full during the backup", nullptr, disk_full, "Backup failed", false, false},
        {"the replace fails", nullptr, replace_fails, "Swap failed", true, false},
        {"a step after the replace fails", nullptr, fails_after_replace, "Swap failed", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedFolder f;
        if (c.arrange) c.arrange(f);
        f.faults.fault = c.fault;
        const auto stop = stop_of([&] { swap_in(f.saved, f.options); });
        ASSERT_TRUE(stop);
        EXPECT_EQ(stop->first, c.title);
        EXPECT_EQ(testing::read_file(f.collection), f.original);
        // The fixed file is given back its name, whatever failed.
        ASSERT_TRUE(fs::exists(f.saved.out_path));
        EXPECT_EQ(testing::read_file(f.saved.out_path), f.fixed);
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
    faults.fault = [&](SwapStep step, const std::string&) {
        if (step != SwapStep::after_replace) return;
        // Both copies of the collection as it was: the one swapped out, and the backup.
        for (const std::string& name : names_in(dir.file("Traktor"))) {
            if (platform::is_temp_file_name(name)) fs::remove(dir.file("Traktor/" + name));
        }
        fs::remove(backup_at(1765728309));
        throw std::runtime_error("the step after the replace failed");
    };
    const auto stop = stop_of([&] { swap_in(saved, options); });
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->first, "Swap failed");
    EXPECT_NE(stop->second.find("could not be put back"), std::string::npos) << stop->second;
    EXPECT_NE(stop->second.find("copy the backup " + backup_at(1765728309) + " over " + collection), std::string::npos);
}

TEST_F(Swap, RestoreChecksAndPutsBackTheCollectionItReplacedOnAFault) {
    const Swapped swapped = swap_in(saved, options);
    stand_ins.now = [] { return int64_t{1765728400}; };
    stand_ins.running_programs = [] { return std::vector<std::string>{"traktor.exe"}; };
    EXPECT_EQ(stop_of([&] { restore_backup(swapped.backup, collection, options); })->first, "Traktor is running");
    EXPECT_FALSE(fs::exists(backup_at(1765728400, BackupReason::restore)));

    stand_ins.running_programs = nullptr;  // the system's list: no Traktor here
    faults.fault = [](SwapStep step, const std::string&) {
        if (step == SwapStep::after_replace) throw std::runtime_error("the step after the replace failed");
    };
    const auto stop = stop_of([&] { restore_backup(swapped.backup, collection, options); });
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->first, "Undo failed");
    EXPECT_EQ(testing::read_file(collection), fixed);
    // A restore that leaves the collection as it was leaves no backup of it behind.
    EXPECT_FALSE(fs::exists(backup_at(1765728400, BackupReason::restore)));
    EXPECT_EQ(stop->second.find("backup stays"), std::string::npos) << stop->second;
    EXPECT_EQ(testing::read_file(swapped.backup), original);
    expect_no_temporary_files();

    EXPECT_EQ(stop_of([&] { restore_backup(dir.file("none.nml"), collection, options); })->first, "Missing file");
    EXPECT_EQ(stop_of([&] { restore_backup(collection, collection, options); })->first, "Cannot restore");
}

// ---- What may happen around the swap -----------------------------------------------------------

// A write to the collection after the backup (Traktor starting, a sync client) is never lost:
// exchanged back, or seen by the last check before the rename.
TEST(SwapRaces, AWriteToTheCollectionWhileSwappingIsKeptAndRefused) {
    for (bool exchange : {true, false}) {
        SCOPED_TRACE(exchange ? "exchanging" : "renaming");
        SavedFolder f;
        f.faults.exchange = exchange;
        const std::string written = f.original + "<!-- imported while swapping -->";
        f.faults.fault = [&](SwapStep step, const std::string& path) {
            if (step == SwapStep::before_replace) testing::write_file(path, written);
        };
        EXPECT_EQ(stop_of([&] { swap_in(f.saved, f.options); }),
                  std::make_pair(std::string("Collection changed"), messages::kChangedWhileSwapping.english()));
        EXPECT_EQ(testing::read_file(f.collection), written);
        EXPECT_EQ(testing::read_file(f.saved.out_path), f.fixed);
        EXPECT_EQ(testing::read_file(f.backup_at(1765728309)), f.original);
        f.expect_no_temporary_files();
    }
}

// When the read-back fails because another program put its own file in the collection's place,
// that file stays: only a file quarnelle itself put there is put back.
TEST(SwapRaces, AFileAnotherProgramPutInPlaceIsNeverOverwritten) {
    for (bool exchange : {true, false}) {
        SCOPED_TRACE(exchange ? "exchanging" : "renaming");
        SavedFolder f;
        f.faults.exchange = exchange;
        f.faults.fault = [&](SwapStep step, const std::string& path) {
            if (step != SwapStep::after_replace) return;
            testing::write_file(path + ".sync", "<NML>the sync client's</NML>");
            fs::rename(path + ".sync", path);
        };
        const auto stop = stop_of([&] { swap_in(f.saved, f.options); });
        ASSERT_TRUE(stop);
        EXPECT_EQ(stop->first, "Swap failed");
        EXPECT_NE(stop->second.find("another program wrote the collection or put a file in its place"),
                  std::string::npos)
            << stop->second;
        EXPECT_NE(stop->second.find("copy the backup " + f.backup_at(1765728309)), std::string::npos) << stop->second;
        EXPECT_EQ(testing::read_file(f.collection), "<NML>the sync client's</NML>");
        EXPECT_EQ(testing::read_file(f.backup_at(1765728309)), f.original);
        f.expect_no_temporary_files();
    }
}

// The digest a swap compares is of the bytes the fix read: a rewrite after the reading that keeps
// size and time (a coarse clock) is caught, and one that changes them fails the save itself.
TEST(SwapDigests, OfTheBytesTheFixRead) {
    {
        SavedFolder f;
        std::string rewritten = f.original;
        rewritten[rewritten.find("Night Ferry")] = 'B';
        const testing::KeptTime time(f.collection);
        bool done = false;
        FixOptions options;
        // The collection is read once the fix tells its first progress ("writing" as it reads).
        options.control.progress = [&](std::string_view phase, uint64_t, uint64_t) {
            if (phase != "writing" || std::exchange(done, true)) return;
            testing::write_file(f.collection, rewritten);
            time.put_back();
        };
        f.save(options);
        ASSERT_TRUE(done);
        EXPECT_EQ(stop_of([&] { swap_in(f.saved, f.options); }),
                  std::make_pair(std::string("Collection changed"), messages::kCollectionChanged.english()));
        EXPECT_TRUE(testing::read_file(f.collection) == rewritten);
    }
    {
        SavedFolder f;
        bool done = false;
        FixOptions options;
        options.digests = true;
        options.control.progress = [&](std::string_view phase, uint64_t, uint64_t) {
            if (phase == "writing" && !std::exchange(done, true)) {
                testing::write_file(f.collection, f.original + "<!-- grown -->");
            }
        };
        try {
            preview_and_save(checked_inputs(f.collection, f.playlist, ""), fixed_output_path(f.collection), options);
            ADD_FAILURE() << "a collection that changed while it was read was fixed";
        } catch (const CommandFailure& failure) {
            EXPECT_EQ(failure.stage(), CommandFailure::Stage::collection);
            EXPECT_NE(failure.cause().english().find("changed while it was read"), std::string::npos)
                << failure.cause().english();
            EXPECT_TRUE(failure.cause().is_translated()) << failure.cause().english();
        }
        EXPECT_EQ(testing::read_file(f.saved.out_path), f.fixed);  // the earlier save stays
    }
}

// A complete, readable collection that differs from a normal one only in its size, so that nothing
// but the track count can refuse it.
constexpr const char* kOneEntry =
    R"(<?xml version="1.0" encoding="UTF-8"?><NML VERSION="19"><COLLECTION ENTRIES="1"><ENTRY TITLE="Only">)"
    R"(<LOCATION DIR="/:m/:" FILE="a.mp3" VOLUME="M"></LOCATION></ENTRY></COLLECTION></NML>)";

// Only a whole Traktor collection goes back, and every refusal comes before anything is written.
TEST(RestoreRefusals, OnlyAWholeCollectionGoesBack) {
    struct Case {
        const char* what;
        std::function<std::string(const SavedFolder&)> content;
        const char* title;
        const char* says;
    };
    const Case cases[] = {
        {"an empty file", [](const SavedFolder&) { return std::string(); }, "Cannot restore", " is empty"},
        {"a playlist export", [](const SavedFolder& f) { return testing::read_file(f.playlist); }, "Cannot restore",
         " is a playlist export, not a collection"},
        {"a collection cut short", [](const SavedFolder& f) { return f.original.substr(0, f.original.size() / 2); },
         "Cannot restore", " cannot be read completely ("},
        {"a picture", [](const SavedFolder&) { return std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16); },
         "Cannot restore", " is not an XML file, so not a Traktor collection"},
        {"a collection broken inside",
         [](const SavedFolder& f) { return f.original.substr(0, 200) + "<<" + f.original.substr(200); },
         "Cannot restore", " is broken ("},
        {"another XML document", [](const SavedFolder&) { return std::string("<root><COLLECTION/></root>"); },
         "Cannot restore", " is not a Traktor collection: its root element is <root>, not <NML>"},
        {"an NML without its collection", [](const SavedFolder&) { return std::string("<NML><PLAYLISTS/></NML>"); },
         "Cannot restore", " is not a Traktor collection: it has no COLLECTION"},
        {"far fewer tracks", [](const SavedFolder&) { return std::string(kOneEntry); }, "Far fewer tracks",
         " holds 1 track, less than half of the 6 tracks in "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedFolder f;
        const std::string candidate = f.dir.file("candidate.nml");
        testing::write_file(candidate, c.content(f));
        const auto stop = stop_of([&] { restore_backup(candidate, f.collection, f.options); });
        ASSERT_TRUE(stop);
        EXPECT_EQ(stop->first, c.title);
        EXPECT_EQ(stop->second.find(candidate + c.says), 0u) << stop->second.substr(0, 300);
        EXPECT_EQ(testing::read_file(f.collection), f.original);
        EXPECT_FALSE(fs::exists(f.dir.file("Traktor/Backup")));
        f.expect_no_temporary_files();
    }
    // The two named the wrong way round: the collection never goes over one of its backups,
    // whether the backup is in Traktor's backup folder or only named like one elsewhere.
    {
        SavedFolder f;
        const std::string in_folder = backup_folder_of(f.collection) + "/collection_2025y01m01d_10h00m00s.nml";
        fs::create_directories(backup_folder_of(f.collection));
        testing::write_file(in_folder, f.original);
        const std::string named_like_one = f.dir.file("collection_2025y01m01d_10h00m00s_quarnelle-before-swap.nml");
        testing::write_file(named_like_one, f.original);
        for (const std::string& backup : {in_folder, named_like_one}) {
            SCOPED_TRACE(backup);
            const auto stop = stop_of([&] { restore_backup(f.collection, backup, f.options); });
            ASSERT_TRUE(stop);
            EXPECT_EQ(stop->first, "Cannot restore");
            EXPECT_EQ(stop->second, backup +
                                        " is a backup itself, not a collection to put a backup back into (the "
                                        "backup comes first, then the collection)");
            EXPECT_EQ(testing::read_file(backup), f.original);
        }
        EXPECT_EQ(names_in(backup_folder_of(f.collection)),
                  std::vector<std::string>{"collection_2025y01m01d_10h00m00s.nml"});
        f.expect_no_temporary_files();
    }
    // Asked for anyway, the small collection goes back, after a backup of the one it replaces.
    SavedFolder f;
    const std::string candidate = f.dir.file("candidate.nml");
    testing::write_file(candidate, kOneEntry);
    f.options.allow_fewer_tracks = true;
    const Restored restored = restore_backup(candidate, f.collection, f.options);
    EXPECT_EQ(testing::read_file(f.collection), kOneEntry);
    EXPECT_EQ(testing::read_file(restored.replaced_backup), f.original);
}

// Each stop says the real state and one next step: a folder given as the collection, a collection
// removed while swapping, a restore that met a write while putting the backup back; and a list of
// the backups cleans up what a killed swap left.
TEST(SwapMessages, SayTheRealState) {
    {
        SavedFolder f;
        const std::string folder = f.dir.file("Traktor/Backup");
        fs::create_directories(folder);
        const auto stop = stop_of([&] { restore_backup(f.collection, folder, f.options); });
        ASSERT_TRUE(stop);
        EXPECT_NE(stop->second.find(folder + " is a folder, not a collection file"), std::string::npos) << stop->second;
    }
    for (bool exchange : {true, false}) {
        SCOPED_TRACE(exchange ? "exchanging" : "renaming");
        SavedFolder f;
        f.faults.exchange = exchange;
        f.faults.fault = [&](SwapStep step, const std::string& path) {
            if (step != SwapStep::before_replace) return;
            fs::remove(path);
            throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory));
        };
        const auto stop = stop_of([&] { swap_in(f.saved, f.options); });
        ASSERT_TRUE(stop);
        EXPECT_NE(stop->second.find("the collection is gone: another program removed it meanwhile"), std::string::npos)
            << stop->second;
        EXPECT_EQ(stop->second.find("as it was"), std::string::npos) << stop->second;
        EXPECT_EQ(testing::read_file(f.backup_at(1765728309)), f.original);
    }
    {
        SavedFolder f;
        const Swapped swapped = swap_in(f.saved, f.options);
        f.stand_ins.now = [] { return int64_t{1765728400}; };
        f.faults.fault = [&](SwapStep step, const std::string& path) {
            if (step == SwapStep::before_replace) testing::append_file(path, "<!-- Traktor's -->");
        };
        const auto stop = stop_of([&] { undo_swap(swapped, f.options); });
        ASSERT_TRUE(stop);
        EXPECT_EQ(stop->second, messages::changed_while_swapping("restore").english());
        EXPECT_EQ(stop->second.find("swap again"), std::string::npos);
    }
    {
        SavedFolder f;
        const std::string left = f.dir.file("Traktor/.collection.nml.quarnelle-abcdef.tmp");
        testing::write_file(left, "a killed swap's copy");
        testing::set_modification_time(left, 10);
        list_backups(f.collection);
        EXPECT_FALSE(fs::exists(left));
    }
}

// A cancel during a swap or an undo, before the replace: nothing replaced, no half-written file
// left, the collection as it was.
TEST_F(Swap, ACancelDuringASwapOrAnUndoChangesNothing) {
    std::atomic<bool> cancel{false};
    options.control.cancel = &cancel;
    // Cancelled while the backup is copied.
    faults.fault = [&](SwapStep step, const std::string&) {
        if (step == SwapStep::copy_block) cancel = true;
    };
    EXPECT_THROW(swap_in(saved, options), Cancelled);
    EXPECT_EQ(testing::read_file(collection), original);
    EXPECT_EQ(testing::read_file(saved.out_path), fixed);
    EXPECT_TRUE(names_in(backup_folder_of(collection)).empty());
    expect_no_temporary_files();

    cancel = false;
    faults.fault = nullptr;
    const Swapped swapped = swap_in(saved, options);
    ASSERT_EQ(testing::read_file(collection), fixed);
    // Cancelled while the backup is put back, after the collection's own backup.
    stand_ins.now = [] { return int64_t{1765728400}; };
    int copies = 0;
    faults.fault = [&](SwapStep step, const std::string&) {
        if (step == SwapStep::copy_written && ++copies == 2) cancel = true;
    };
    EXPECT_THROW(undo_swap(swapped, options), Cancelled);
    EXPECT_EQ(testing::read_file(collection), fixed);
    expect_no_temporary_files();
}

TEST_F(Swap, RestoreWithTheCollectionGonePutsTheBackupInPlaceOnlyWhenAllowed) {
    const Swapped swapped = swap_in(saved, options);
    fs::remove(collection);
    // A path that names nothing (a typo) is no success: nothing is made unless allowed.
    try {
        restore_backup(swapped.backup, dir.file("Traktor/colection.nml"), options);
        ADD_FAILURE() << "restored into nothing";
    } catch (const CommandFailure& f) {
        EXPECT_EQ(f.stage(), CommandFailure::Stage::no_collection);
    }
    EXPECT_FALSE(fs::exists(dir.file("Traktor/colection.nml")));
    options.allow_new_collection = true;
    const Restored restored = restore_backup(swapped.backup, collection, options);
    EXPECT_EQ(testing::read_file(collection), original);
    EXPECT_EQ(restored.replaced_backup, "");
    EXPECT_EQ(names_in(backup_folder_of(collection)),
              std::vector<std::string>{fs::path(swapped.backup).filename().string()});
    expect_no_temporary_files();
}

TEST_F(Swap, BackupsAreListedNewestFirstAndOnlyQuarnellesCanBeDeleted) {
    const Swapped swapped = swap_in(saved, options);
    stand_ins.now = [] { return int64_t{1765728310}; };
    const Restored undone = restore_backup(swapped.backup, collection, options, BackupReason::undo);
    const std::string folder = backup_folder_of(collection);
    const std::string traktors = folder + "/collection_2025y01m01d_10h00m00s.nml";
    testing::write_file(traktors, original);
    testing::write_file(folder + "/old copy.nml", "x");
    testing::write_file(folder + "/notes.txt", "not a backup");

    const std::vector<BackupFile> backups = list_backups(collection);
    std::vector<std::string> names;
    for (const BackupFile& b : backups) names.push_back(b.name);
    EXPECT_EQ(names, (std::vector<std::string>{fs::path(undone.replaced_backup).filename().string(),
                                               fs::path(swapped.backup).filename().string(),
                                               "collection_2025y01m01d_10h00m00s.nml", "old copy.nml"}));
    EXPECT_EQ(backups[0].made_before, BackupReason::undo);
    EXPECT_EQ(backups[0].size, fixed.size());
    EXPECT_EQ(backups[1].made_before, BackupReason::swap);
    EXPECT_EQ(backups[2].made_before, std::nullopt);
    EXPECT_EQ(backups[2].made, (platform::LocalTime{2025, 1, 1, 10, 0, 0}));
    EXPECT_EQ(backups[3].made, std::nullopt);

    EXPECT_EQ(stop_of([&] { delete_backup(backups[2]); })->first, "Not deleted");
    EXPECT_TRUE(fs::exists(traktors));
    delete_backup(backups[1]);
    EXPECT_FALSE(fs::exists(swapped.backup));
}

// ---- Nothing put back over a write that is not ours ---------------------------------------------

// After the replace, the collection goes back as it was only while it holds the bytes quarnelle put
// there: a write of another program into it (in place, the same file), or a file it put in its
// place, stays as it is and is named.
TEST(SwapRaces, AWriteIntoTheNewCollectionIsNeverUndone) {
    struct Case {
        const char* what;
        std::function<void(const std::string& collection)> write;
    };
    const Case cases[] = {
        {"written in place", [](const std::string& c) { testing::append_file(c, "<!-- Traktor's -->"); }},
        {"a file put in its place",
         [](const std::string& c) {
             testing::write_file(c + ".sync", "<NML>the sync client's</NML>");
             fs::rename(c + ".sync", c);
         }},
    };
    for (const Case& c : cases) {
        for (bool exchange : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (exchange ? ", exchanging" : ", renaming"));
            SavedFolder f;
            f.faults.exchange = exchange;
            std::string written;
            f.faults.fault = [&](SwapStep step, const std::string& path) {
                if (step != SwapStep::after_replace) return;
                c.write(path);
                written = testing::read_file(path);
                throw std::runtime_error("the step after the replace failed");
            };
            const auto stop = stop_of([&] { swap_in(f.saved, f.options); });
            ASSERT_TRUE(stop);
            EXPECT_NE(stop->second.find("left as it is"), std::string::npos) << stop->second;
            EXPECT_EQ(testing::read_file(f.collection), written);
            EXPECT_EQ(testing::read_file(f.backup_at(1765728309)), f.original);
        }
    }
}

// A write that came in while swapping is in the file swapped out alone: when it cannot be exchanged
// back, that file stays under a name no cleanup takes (the next second's when one is taken), or,
// where it cannot be renamed, under the name it has; the message names the file that holds it.
TEST(SwapRaces, AWriteThatCannotBeExchangedBackIsKeptAndNamed) {
    auto kept_at = [](const std::string& collection, int64_t seconds) {
        const platform::LocalTime t = platform::local_time(seconds);
        char moment[32];
        std::snprintf(moment, sizeof moment, "%04d-%02d-%02d %02d.%02d.%02d", t.year, t.month, t.day, t.hour, t.minute,
                      t.second);
        return collection + " (kept " + moment + ").nml";
    };
    struct Case {
        const char* what;
        bool name_taken;     // another file holds the kept name of this second
        bool rename_fails;   // the kept file cannot be renamed at all
        const char* expect;  // "kept", "next second", "as it is"
    };
    const Case cases[] = {
        {"the kept name is free", false, false, "kept"},
        {"the kept name is taken", true, false, "next second"},
        {"it cannot be renamed", false, true, "as it is"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedFolder f;
        const std::string written = f.original + "<!-- imported while swapping -->";
        const std::string taken = kept_at(f.collection, 1765728309);
        if (c.name_taken) testing::write_file(taken, "another file");
        f.faults.fault = [&](SwapStep step, const std::string& path) {
            if (step == SwapStep::before_replace) testing::write_file(path, written);
            if (step == SwapStep::exchange_back) throw std::system_error(std::make_error_code(std::errc::io_error));
            if (step == SwapStep::keep_write && c.rename_fails) {
                throw std::system_error(std::make_error_code(std::errc::permission_denied));
            }
        };
        const auto stop = stop_of([&] { swap_in(f.saved, f.options); });
        ASSERT_TRUE(stop);
        const size_t at = stop->second.find("kept in ");
        ASSERT_NE(at, std::string::npos) << stop->second;
        const std::string named = stop->second.substr(at + 8, stop->second.find(": with Traktor", at) - at - 8);
        const std::string expected = std::string_view(c.expect) == "kept"          ? taken
                                     : std::string_view(c.expect) == "next second" ? kept_at(f.collection, 1765728310)
                                                                                   : named;
        EXPECT_EQ(named, expected);
        if (std::string_view(c.expect) == "as it is") {
            EXPECT_TRUE(platform::is_temp_file_name(platform::file_name_of(named))) << named;
        }
        ASSERT_TRUE(fs::exists(named)) << named;
        EXPECT_EQ(testing::read_file(named), written);
        EXPECT_EQ(testing::read_file(f.collection), f.fixed);
        if (c.name_taken) {
            EXPECT_EQ(testing::read_file(taken), "another file");
        }
        EXPECT_EQ(platform::remove_abandoned_temp_files(f.dir.file("Traktor")), 0u);
        EXPECT_TRUE(fs::exists(named));
    }
}

// Where no exchange is made, a write after the whole reading of the collection is still seen by
// the last look right before the rename.
TEST(SwapRaces, AWriteBeforeTheLastLookStopsTheRename) {
    // A small collection, and one larger than the two blocks the last look reads.
    for (const auto& [what, padding] : {std::pair<const char*, size_t>{"appended", 0},
                                        {"same size", 0},
                                        {"same size, a large collection", 300'000}}) {
        const std::string_view write = what;  // a lambda below takes it, which a binding cannot be
        SCOPED_TRACE(write);
        SavedFolder f(padding);
        f.faults.exchange = false;
        std::string written;
        f.faults.fault = [&](SwapStep step, const std::string& path) {
            if (step != SwapStep::last_look) return;
            written = f.original;
            if (write.starts_with("appended")) {
                written += "<!-- Traktor's -->";
                testing::write_file(path, written);
                testing::set_modification_time(path, 0);
            } else {
                // The same size and, on a coarse clock (FAT keeps two seconds), the same time:
                // only the bytes of its last block tell.
                written[written.size() - 3] = 'X';
                const testing::KeptTime time(path);
                testing::write_file(path, written);
                time.put_back();
            }
        };
        EXPECT_EQ(stop_of([&] { swap_in(f.saved, f.options); }),
                  std::make_pair(std::string("Collection changed"), messages::kChangedWhileSwapping.english()));
        EXPECT_EQ(testing::read_file(f.collection), written);
        EXPECT_EQ(testing::read_file(f.saved.out_path), f.fixed);
    }
}

// ---- One way back ---------------------------------------------------------------------------------

// Restoring quarnelle's before-swap backup over a collection Traktor saved since would throw away
// what Traktor added: that is asked first (stage rolls_back), and nothing is written before.
// Restoring any backup over a collection that changed since quarnelle last wrote it, the same.
TEST(OneWayBack, ARestoreThatRollsBackTraktorsWorkIsAskedFirst) {
    const std::string added_track =
        "<ENTRY TITLE=\"New\"><LOCATION DIR=\"/:Users/:dj/:\" FILE=\"new.mp3\" VOLUME=\"Macintosh HD\"/></ENTRY>\n";
    struct Case {
        const char* what;
        std::function<void(SavedFolder&, const Swapped&)> after_swap;
        bool own_backup;  // the swap's backup, else one of Traktor's
        bool last_written;
        bool asked;
    };
    auto add_track = [&](SavedFolder& f, const Swapped&) {
        std::string c = testing::read_file(f.collection);
        c.insert(c.find("</COLLECTION>"), added_track);
        testing::write_file(f.collection, c);
    };
    const Case cases[] = {
        {"nothing changed since the swap", nullptr, true, false, false},
        {"Traktor added a track", add_track, true, false, true},
        {"Traktor added a track, remembered", add_track, true, true, true},
        {"Traktor wrote the same tracks again",
         [](SavedFolder& f, const Swapped&) {
             std::string c = testing::read_file(f.collection);
             testing::write_file(f.collection, std::regex_replace(c, std::regex("\n"), "\n  "));
         },
         true, false, false},
        {"Traktor's backup, nothing changed since", nullptr, false, true, false},
        {"Traktor's backup, Traktor added a track", add_track, false, true, true},
        {"Traktor's backup, nothing remembered", add_track, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedFolder f;
        const Swapped swapped = swap_in(f.saved, f.options);
        std::string backup = swapped.backup;
        if (!c.own_backup) {
            backup = backup_folder_of(f.collection) + "/collection_2025y01m01d_10h00m00s.nml";
            testing::write_file(backup, f.original);
        }
        if (c.after_swap) c.after_swap(f, swapped);
        if (c.last_written) f.options.last_written = swapped.digest_after;
        f.stand_ins.now = [] { return int64_t{1765728400}; };
        const std::string before = testing::read_file(f.collection);
        std::optional<CommandFailure> stop;
        try {
            restore_backup(backup, f.collection, f.options);
        } catch (const CommandFailure& e) {
            stop = e;
        }
        EXPECT_EQ(stop.has_value(), c.asked) << (stop ? stop->what() : "");
        if (!c.asked) continue;
        EXPECT_EQ(stop->stage(), CommandFailure::Stage::rolls_back);
        EXPECT_NE(stop->cause().english().find("1 track added"), std::string::npos) << stop->cause().english();
        EXPECT_EQ(testing::read_file(f.collection), before);
        EXPECT_FALSE(fs::exists(f.backup_at(1765728400, BackupReason::restore)));
        f.options.allow_rollback = true;
        restore_backup(backup, f.collection, f.options);
        EXPECT_EQ(testing::read_file(f.collection), f.original);
        EXPECT_EQ(testing::read_file(f.backup_at(1765728400, BackupReason::restore)), before);
    }
}

// The rights of the collection go with the file that takes its place: the DJ's private or
// read-only collection stays so, and under sudo the collection stays the DJ's.
TEST(SwapRights, TheCollectionKeepsItsModeAndOwner) {
#ifdef _WIN32
    GTEST_SKIP() << "the read-only attribute is in SwapWindows";
#else
    struct Case {
        const char* what;
        mode_t mode;
        bool other_owner;  // owned by another user, as a collection of the DJ's under sudo
    };
    const Case cases[] = {{"private", 0600, false},
                          {"read-only", 0444, false},
                          {"group-readable", 0640, false},
                          {"the DJ's, swapped by root", 0644, true}};
    for (const Case& c : cases) {
        for (bool exchange : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (exchange ? ", exchanging" : ", renaming"));
            if (c.other_owner && ::geteuid() != 0) continue;
            SavedFolder f;
            f.faults.exchange = exchange;
            ASSERT_EQ(::chmod(f.collection.c_str(), c.mode), 0);
            if (c.other_owner) {
                // The DJ's collection in the DJ's folder.
                ASSERT_EQ(::chown(f.collection.c_str(), 4321, 4321), 0);
                ASSERT_EQ(::chown(f.dir.file("Traktor").c_str(), 4321, 4321), 0);
            }
            f.save();
            if (c.other_owner) {
                // Root's save makes the DJ's file, as the DJ would.
                struct stat saved {};
                ASSERT_EQ(::stat(f.saved.out_path.c_str(), &saved), 0);
                EXPECT_EQ(saved.st_uid, 4321u);
            }
            const Swapped swapped = swap_in(f.saved, f.options);
            EXPECT_EQ(swapped.atomic, exchange);
            struct stat st {};
            ASSERT_EQ(::stat(f.collection.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, c.mode);
            EXPECT_EQ(testing::read_file(f.collection), f.fixed);
            // The backup, and the folders made for it, as the collection.
            for (const std::string& path :
                 {swapped.backup, backup_folder_of(f.collection), f.dir.file("Traktor/Backup")}) {
                struct stat backup {};
                ASSERT_EQ(::stat(path.c_str(), &backup), 0);
                if (path == swapped.backup) {
                    EXPECT_EQ(backup.st_mode & 07777, c.mode) << path;
                }
                if (c.other_owner) {
                    EXPECT_EQ(backup.st_uid, 4321u) << path;
                }
            }
            if (c.other_owner) {
                EXPECT_EQ(st.st_uid, 4321u);
                EXPECT_EQ(st.st_gid, 4321u);
            }
            // And a backup put back, the same.
            f.stand_ins.now = [] { return int64_t{1765728400}; };
            undo_swap(swapped, f.options);
            ASSERT_EQ(::stat(f.collection.c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, c.mode);
            if (c.other_owner) {
                EXPECT_EQ(st.st_uid, 4321u);
            }
        }
    }
#endif
}

#ifndef _WIN32
// A link another program puts in the way, in the collection's place right after the replace or in
// the place of the backup folder, gets nothing: no rights, no owner, no file. Run as root on the
// DJ's collection (a made-up user's), nothing of root's is given to the DJ and nothing is written
// in root's folders.
TEST(SwapRights, ALinkInTheWayGetsNothing) {
    struct Case {
        const char* what;
        bool djs;  // the collection is another user's, swapped by root
        bool exchange;
        bool backup_link;  // `Backup` a link to the other folder; else the collection a link to its
                           // file
    };
    const Case cases[] = {
        {"the collection a link after the exchange", false, true, false},
        {"the collection a link after the rename", false, false, false},
        {"the Backup folder a link", false, true, true},
        {"the DJ's collection a link after the exchange, as root", true, true, false},
        {"the DJ's collection a link after the rename, as root", true, false, false},
        {"the DJ's Backup folder a link to root's, as root", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.djs && ::geteuid() != 0) continue;
        SavedFolder f;
        f.faults.exchange = c.exchange;
        // Another file and folder of the one who runs it (root's, in the root cases): a private
        // file, and a folder anyone may write, as /tmp is.
        const std::string other_folder = f.dir.file("elsewhere");
        fs::create_directories(other_folder);
        ASSERT_EQ(::chmod(other_folder.c_str(), 01777), 0);
        const std::string other = other_folder + "/private";
        testing::write_file(other, "<NML>not the DJ's</NML>");
        ASSERT_EQ(::chmod(other.c_str(), 0600), 0);
        if (c.djs) {
            for (const std::string& path : {f.collection, f.dir.file("Traktor")}) {
                ASSERT_EQ(::chown(path.c_str(), 4321, 4321), 0);
            }
            f.save();
        }
        if (c.backup_link) fs::create_symlink(other_folder, f.dir.file("Traktor/Backup"));
        f.faults.fault = [&](SwapStep step, const std::string& path) {
            if (step != SwapStep::after_replace || c.backup_link) return;
            fs::remove(path);
            fs::create_symlink(other, path);
        };
        EXPECT_TRUE(testing::in_child([&] {
            const auto stop = stop_of([&] { swap_in(f.saved, f.options); });
            return stop && stop->first == (c.backup_link ? "Backup failed" : "Swap failed");
        }));
        struct stat st {};
        ASSERT_EQ(::stat(other.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        EXPECT_EQ(st.st_uid, ::geteuid());
        EXPECT_EQ(testing::read_file(other), "<NML>not the DJ's</NML>");
        EXPECT_EQ(names_in(other_folder), std::vector<std::string>{"private"});
        if (c.backup_link) {
            EXPECT_EQ(testing::read_file(f.collection), f.original);
        }
    }
}

// A swap killed right after it took the fixed file over, or right after the exchange, leaves the
// collection as it was or exactly fixed, and the next command's cleanup takes only what is
// quarnelle's: the fixed file stays the DJ's.
TEST(SwapKills, TheFixedFileTakenOverIsNoLeftover) {
    for (const SwapStep killed_at : {SwapStep::before_replace, SwapStep::after_replace}) {
        const bool replaced = killed_at == SwapStep::after_replace;
        SCOPED_TRACE(replaced ? "killed after the exchange" : "killed before the exchange");
        SavedFolder f;
        f.faults.fault = [&](SwapStep step, const std::string&) {
            if (step == killed_at) ::_exit(0);  // as a kill: no destructor runs
        };
        EXPECT_TRUE(testing::in_child([&] {
            swap_in(f.saved, f.options);
            return false;
        }));
        for (const std::string& name : names_in(f.dir.file("Traktor"))) {
            if (platform::is_temp_file_name(name)) testing::set_modification_time(f.dir.file("Traktor/" + name), 60);
        }
        platform::remove_abandoned_temp_files(f.dir.file("Traktor"));
        EXPECT_EQ(testing::read_file(f.collection), replaced ? f.fixed : f.original);
        // Once exchanged, the fixed file is the collection, under no second name.
        ASSERT_EQ(fs::exists(f.saved.out_path), !replaced);
        if (!replaced) {
            EXPECT_EQ(testing::read_file(f.saved.out_path), f.fixed);
        }
        EXPECT_EQ(testing::read_file(f.backup_at(1765728309)), f.original);
        f.expect_no_temporary_files();
    }
}

// A name made whose folder cannot be synced may not survive a power cut: after the replace it is
// said beside the result; for the backup, before anything is replaced, the swap stops. A file
// system that cannot sync folders at all (EINVAL, some network shares) has nothing to say.
TEST(SwapSync, AFolderThatCannotBeSyncedIsSaid) {
    struct Case {
        const char* what;
        const char* folder;  // the one that fails, below the test's folder
        std::errc error;
        bool restore;        // an undo of the swap, else the swap
        const char* expect;  // "warned", "quiet", "stopped"
    };
    const Case cases[] = {
        {"the collection's folder, swapping", "Traktor", std::errc::io_error, false, "warned"},
        {"the collection's folder, undoing", "Traktor", std::errc::io_error, true, "warned"},
        {"a share that cannot sync folders", "Traktor", std::errc::invalid_argument, false, "quiet"},
        {"the backup's folder", "Traktor/Backup/Collection", std::errc::io_error, false, "stopped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedFolder f;
        std::optional<Swapped> swapped;
        if (c.restore) swapped = swap_in(f.saved, f.options);
        const std::string failing = f.dir.file(c.folder);
        platform::testing::set_folder_sync([&](const std::string& folder) {
            return folder == failing ? std::make_error_code(c.error) : std::error_code{};
        });
        std::vector<std::string> warnings;
        f.stand_ins.now = [] { return int64_t{1765728400}; };
        const auto stop = stop_of([&] {
            warnings = testing::english(c.restore ? undo_swap(*swapped, f.options).warnings
                                                  : swap_in(f.saved, f.options).warnings);
        });
        platform::testing::set_folder_sync({});
        if (std::string_view(c.expect) == "stopped") {
            ASSERT_TRUE(stop);
            EXPECT_EQ(stop->first, "Backup failed");
            EXPECT_NE(stop->second.find("'" + failing + "'"), std::string::npos) << stop->second;
            EXPECT_EQ(testing::read_file(f.collection), f.original);
            EXPECT_FALSE(fs::exists(f.backup_at(1765728400)));
            continue;
        }
        ASSERT_FALSE(stop) << stop->second;
        EXPECT_EQ(testing::read_file(f.collection), c.restore ? f.original : f.fixed);
        if (std::string_view(c.expect) == "quiet") {
            EXPECT_TRUE(warnings.empty()) << warnings.front();
        } else {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_EQ(warnings[0], messages::not_synced(c.restore ? "restore" : "swap",
                                                        "'" + failing + "': " + std::make_error_code(c.error).message())
                                       .english());
        }
    }
}

// A save whose new name stands but whose folder could not be synced says so, in both ways of
// saving (the fix of a preview's rows, and the preview and fix in one reading); a share that
// cannot sync folders at all stays quiet.
TEST(SwapSync, ASaveWhoseFolderCannotBeSyncedSaysSo) {
    for (const std::errc error : {std::errc::io_error, std::errc::invalid_argument}) {
        SavedFolder f;
        const std::string folder = f.dir.file("Traktor");
        platform::testing::set_folder_sync([&](const std::string& synced) {
            return synced == folder ? std::make_error_code(error) : std::error_code{};
        });
        f.save();
        PathSet need;
        for (const PreviewRow& row :
             build_preview(f.collection,
                           collect_targets_from_subset(f.playlist, PlaylistSelection{"", std::nullopt}).target_paths)
                 .need_rows) {
            need.insert(row.path);
        }
        const Saved again = remove_and_save(f.collection, need, f.saved.out_path);
        platform::testing::set_folder_sync({});
        std::vector<std::string> expected;
        if (error == std::errc::io_error) {
            expected = {messages::save_not_synced(f.saved.out_path,
                                                  "'" + folder + "': " + std::make_error_code(error).message())
                            .english()};
        }
        EXPECT_EQ(testing::english(f.saved.warnings), expected);
        EXPECT_EQ(testing::english(again.warnings), expected);
        EXPECT_EQ(testing::read_file(f.saved.out_path), f.fixed);
    }
}
#endif

#ifdef _WIN32
// Every outcome of ReplaceFileW, the first step of a Windows exchange, made by a stand-in that
// leaves the files as the system documents for that code, and a second step that another program
// holds: the collection is never lost, the message says the true state, and a file that is the
// only copy of the collection is never removed.
TEST(SwapWindows, EveryOutcomeOfTheReplaceIsTheTrueState) {
    struct Case {
        const char* what;
        unsigned long replace_code;  // what the stand-in returns; 0 runs the system's ReplaceFileW
        bool moved_aside;            // the stand-in moves the collection to the aside name first
        bool move_back_fails;        // every later move fails: another program holds the file
        const char* expect;          // "swapped", "as it was", "aside"
    };
    const Case cases[] = {
        {"ERROR_UNABLE_TO_REMOVE_REPLACED", 1175, false, false, "as it was"},
        {"ERROR_UNABLE_TO_MOVE_REPLACEMENT", 1176, false, false, "as it was"},
        {"ERROR_UNABLE_TO_MOVE_REPLACEMENT_2, the name given back", 1177, true, false, "as it was"},
        {"ERROR_UNABLE_TO_MOVE_REPLACEMENT_2, the name not given back", 1177, true, true, "aside"},
        {"success, the second step held", 0, false, true, "swapped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedFolder f;
        platform::testing::ExchangeSteps steps;
        if (c.replace_code != 0) {
            steps.replace = [&](const std::string& replaced, const std::string&, const std::string& aside) {
                if (c.moved_aside) fs::rename(replaced, aside);
                return c.replace_code;
            };
        }
        if (c.move_back_fails) {
            steps.move = [](const std::string&, const std::string&) { return 32ul; };  // ERROR_SHARING_VIOLATION
        }
        platform::testing::set_exchange_steps(steps);
        const auto stop = stop_of([&] { swap_in(f.saved, f.options); });
        platform::testing::set_exchange_steps({});
        const std::string aside = platform::testing::aside_name(f.collection);
        if (std::string_view(c.expect) == "swapped") {
            EXPECT_FALSE(stop) << stop->second;
            EXPECT_EQ(testing::read_file(f.collection), f.fixed);
            EXPECT_FALSE(fs::exists(aside));  // it held what the backup holds
        } else if (std::string_view(c.expect) == "as it was") {
            ASSERT_TRUE(stop);
            EXPECT_NE(stop->second.find("the collection is as it was"), std::string::npos) << stop->second;
            EXPECT_EQ(testing::read_file(f.collection), f.original);
            EXPECT_FALSE(fs::exists(aside));
        } else {
            ASSERT_TRUE(stop);
            EXPECT_NE(stop->second.find("rename " + aside + " to " + f.collection), std::string::npos) << stop->second;
            EXPECT_FALSE(fs::exists(f.collection));
            EXPECT_EQ(testing::read_file(aside), f.original);
            // The only copy of the collection is nobody's leftover: a later swap leaves it, and says so.
            platform::remove_abandoned_temp_files(f.dir.file("Traktor"));
            EXPECT_TRUE(fs::exists(aside));
        }
        EXPECT_EQ(testing::read_file(f.backup_at(1765728309)), f.original);
    }
}

// ReplaceFileW succeeds, the aside file cannot take the fixed file's name (another program holds
// it), and another program wrote the collection just before: the aside file is the only copy of
// that write. The exchange back never takes it for a leftover, and the message names a file that
// holds the write.
TEST(SwapWindows, AWriteLeftAsideIsNeverRemoved) {
    SavedFolder f;
    const std::string written = f.original + "<!-- imported while swapping -->";
    bool wrote = false;
    platform::testing::ExchangeSteps steps;
    // ReplaceFileW's renames: the replaced file aside, the replacement in its place.
    steps.replace = [&](const std::string& replaced, const std::string& replacement, const std::string& aside) {
        if (!wrote) testing::write_file(replaced, written);
        wrote = true;
        std::error_code error;
        fs::rename(replaced, aside, error);
        if (error) return 1175ul;  // ERROR_UNABLE_TO_REMOVE_REPLACED
        fs::rename(replacement, replaced, error);
        if (error) {
            fs::rename(aside, replaced, error);
            return 1176ul;  // ERROR_UNABLE_TO_MOVE_REPLACEMENT
        }
        return 0ul;
    };
    steps.move = [](const std::string&, const std::string&) { return 32ul; };  // ERROR_SHARING_VIOLATION
    platform::testing::set_exchange_steps(steps);
    std::optional<CommandFailure> stop;
    try {
        swap_in(f.saved, f.options);
    } catch (const CommandFailure& e) {
        stop = e;
    }
    platform::testing::set_exchange_steps({});
    ASSERT_TRUE(stop);
    ASSERT_TRUE(fs::exists(stop->file())) << stop->what();
    EXPECT_EQ(testing::read_file(stop->file()), written) << stop->what();
    EXPECT_EQ(testing::read_file(f.backup_at(1765728309)), f.original);
}

// A read-only collection is swapped and stays read-only, as on the other systems.
TEST(SwapWindows, AReadOnlyCollectionStaysReadOnly) {
    for (bool exchange : {true, false}) {
        SCOPED_TRACE(exchange ? "exchanging" : "renaming");
        SavedFolder f;
        f.faults.exchange = exchange;
        fs::permissions(f.collection, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        f.save();
        swap_in(f.saved, f.options);
        EXPECT_EQ(testing::read_file(f.collection), f.fixed);
        EXPECT_EQ(platform::file_rights(f.collection)->read_only, true);
        fs::permissions(f.collection, fs::perms::owner_write, fs::perm_options::add);
    }
}
#endif

#ifndef _WIN32

TEST(SwapLinks, TheLinkStaysAndTheFileItLeadsToIsReplaced) {
    testing::TempDir dir;
    fs::create_directories(dir.file("Sync"));
    fs::create_directories(dir.file("Traktor"));
    const std::string synced = dir.file("Sync/collection.nml");
    const std::string link = dir.file("Traktor/collection.nml");
    fs::copy_file(std::string(QUARNELLE_SOURCE_DIR "/examples/collection.nml"), synced);
    fs::create_symlink("../Sync/collection.nml", link);
    const std::string original = testing::read_file(synced);
    FixOptions fixing;
    fixing.digests = true;
    const std::string playlist = std::string(QUARNELLE_SOURCE_DIR "/examples/stems to remove.nml");
    const Saved saved = preview_and_save(checked_inputs(link, playlist, ""), fixed_output_path(link), fixing).saved;
    const std::string fixed = testing::read_file(saved.out_path);
    SwapStandIns stand_ins;
    stand_ins.running_programs = [] { return std::optional(std::vector<std::string>{"bash"}); };
    SwapOptions options;
    options.stand_ins = &stand_ins;

    const Swapped swapped = swap_in(saved, options);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "../Sync/collection.nml");
    EXPECT_EQ(testing::read_file(synced), fixed);
    EXPECT_EQ(fs::path(swapped.backup).parent_path(), fs::path(dir.file("Traktor/Backup/Collection")));
    EXPECT_EQ(testing::read_file(swapped.backup), original);
    EXPECT_FALSE(fs::exists(saved.out_path));
    EXPECT_EQ(names_in(dir.file("Sync")), std::vector<std::string>{"collection.nml"});

    stand_ins.now = [] { return int64_t{1765728400}; };
    const Restored restored = restore_backup(swapped.backup, link, options, BackupReason::undo);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(testing::read_file(synced), original);
    EXPECT_EQ(testing::read_file(restored.replaced_backup), fixed);
    EXPECT_EQ(names_in(dir.file("Sync")), std::vector<std::string>{"collection.nml"});
    for (const std::string& name : names_in(dir.file("Traktor"))) EXPECT_FALSE(platform::is_temp_file_name(name));
}
#endif

TEST(Exchange, TwoFilesTradePlaces) {
    testing::TempDir dir;
    testing::write_file(dir.file("a"), "first");
    testing::write_file(dir.file("b"), "second");
    std::error_code error;
    // Both names exist before and after, unlike a rename, which would lose the content of one of
    // them. The last check shows that no helper file is left.
    platform::exchange_files(dir.file("a"), dir.file("b"), error);
    ASSERT_FALSE(error) << error.message();
    EXPECT_EQ(testing::read_file(dir.file("a")), "second");
    EXPECT_EQ(testing::read_file(dir.file("b")), "first");
    EXPECT_EQ(names_in(dir.path().string()), (std::vector<std::string>{"a", "b"}));
}

#ifdef _WIN32
// A file that another program holds open without sharing for a moment (OneDrive, an antivirus)
// is waited for; one held on says so.
TEST(HeldFiles, AreWaitedForAMomentThenNamed) {
    testing::TempDir dir;
    const std::string path = dir.file("collection.nml");
    testing::write_file(path, "<NML/>");
    auto hold = [&] {
        // A share mode of 0 keeps everyone else from opening the file while this handle is open,
        // even for reading.
        return ::CreateFileW(fs::path(path).wstring().c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    };
    HANDLE held = hold();
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // Lets go after 300 ms, so the open below starts while the file is held and can succeed only
    // by trying again.
    std::thread release([&] {
        ::Sleep(300);
        ::CloseHandle(held);
    });
    std::error_code error;
    platform::InputFile::open(path, error);
    release.join();
    EXPECT_FALSE(error) << error.message();

    // The thread has been joined, so nobody releases this second handle during the next open,
    // which has to give up with an error of its own kind.
    held = hold();
    platform::InputFile::open(path, error);
    ::CloseHandle(held);
    EXPECT_EQ(error, platform::held_by_another_program());
    EXPECT_NE(error.message().find("another program holds the file"), std::string::npos);
}
#endif

// ---- Temporary files --------------------------------------------------------------------------

TEST(TempFiles, TheNextSaveRemovesAbandonedOnesAndNoOneElses) {
    // A file is removed only when three things hold: its name fits the pattern, it is not fresh,
    // and nobody holds a lock on it. Each file made below, apart from the abandoned one, fails
    // just one of them.
    testing::TempDir dir;
    const std::string out = dir.file("collection.fixed.nml");
    // What a save killed midway leaves: a file of the pattern that nobody holds.
    const std::string abandoned = dir.file(".collection.fixed.nml.quarnelle-k3Jq9z.tmp");
    testing::write_file(abandoned, std::string(100000, 'x'));
    // The number is an age in seconds: the file was last written a minute ago.
    testing::set_modification_time(abandoned, 60);
    // A save at work in the same folder: locked, even when it has not written for a while.
    std::error_code error;
    platform::TempFile running = platform::TempFile::create_beside(out, error);
    ASSERT_FALSE(error);
    EXPECT_TRUE(platform::is_temp_file_name(fs::path(running.path()).filename().string()));
    // As old as the abandoned one, so only its lock can keep it.
    testing::set_modification_time(running.path(), 60);
    // One just created, not yet locked; and files of other names.
    const std::string fresh = dir.file(".collection.fixed.nml.quarnelle-Ab12Cd.tmp");
    // Its name fits and nobody holds it, so only its age protects it. Without that, a cleanup
    // could take a file between its creation and its locking.
    testing::write_file(fresh, "");
    // The last of these comes close to the pattern, but has three characters after the dash where
    // the others have six.
    for (const char* other : {".collection.fixed.nml.k3Jq9z", "notes.tmp", ".x.quarnelle-abc.tmp"}) {
        testing::write_file(dir.file(other), "keep");
        testing::set_modification_time(dir.file(other), 60);
    }

    // The return value counts the files removed, so exactly one may have gone.
    EXPECT_EQ(platform::remove_abandoned_temp_files(dir.path().string()), 1u);
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_TRUE(fs::exists(running.path()));
    EXPECT_TRUE(fs::exists(fresh));
    for (const char* other : {".collection.fixed.nml.k3Jq9z", "notes.tmp", ".x.quarnelle-abc.tmp"}) {
        EXPECT_TRUE(fs::exists(dir.file(other))) << other;
    }
    // The path is copied first, since the object need not keep it after remove().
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
    EXPECT_EQ(names_in(dir.path().string()),
              (std::vector<std::string>{"collection.fixed.nml", "collection.nml", "p.nml"}));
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
