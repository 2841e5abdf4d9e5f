// Faults and hostile input: nothing is lost, nothing crashes, nothing half-written remains.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <functional>
#include <random>

#include "collection/fix.h"
#include "collection/preview.h"
#include "test_util.h"
#include "xml/error.h"

namespace quarnelle {
namespace {

#ifndef _WIN32
// Runs `body` in a child process, for tests that change process limits or drop privileges.
// True when the child ran `body` to its end and it returned true.
bool in_child(const std::function<bool()>& body) {
    pid_t pid = ::fork();
    if (pid == 0) {
        bool ok = false;
        try {
            ok = body();
        } catch (...) {
        }
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

#endif

using testing::names_in;

std::string big_document(size_t entries) {
    std::string xml = "<NML><COLLECTION>";
    for (size_t i = 0; i < entries; ++i) {
        xml += "<ENTRY TITLE=\"t" + std::to_string(i) + "\"><LOCATION DIR=\"/:m/:\" FILE=\"" + std::to_string(i) +
               ".mp3\"></LOCATION>\n<STEMS STEMS=\"{}\"></STEMS>\n</ENTRY>\n";
    }
    return xml + "</COLLECTION></NML>";
}

#ifndef _WIN32
TEST(Faults, DiskFullLeavesNoPartialFileAndKeepsTheEarlierOutput) {
    testing::TempDir dir;
    std::string main = dir.file("c.nml");
    testing::write_file(main, big_document(5000));
    std::string out = dir.file("c.fixed.nml");
    testing::write_file(out, "earlier");
    PathSet need;
    need.insert("/m/1.mp3");
    bool reported = in_child([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            process_main(main, need, out);
        } catch (const std::system_error& e) {
            return std::string(e.what()) == "cannot write '" + out + "': File too large";
        }
        return false;
    });
    EXPECT_TRUE(reported);
    EXPECT_EQ(testing::read_file(out), "earlier");
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"c.fixed.nml", "c.nml"}));
}

TEST(Faults, UnwritableFolderKeepsTheEarlierOutput) {
    testing::TempDir dir;
    std::string main = dir.file("c.nml");
    testing::write_file(main, big_document(3));
    std::string out = dir.file("c.fixed.nml");
    testing::write_file(out, "earlier");
    PathSet need;
    need.insert("/m/1.mp3");
    auto attempt = [&] {
        try {
            process_main(main, need, out);
        } catch (const std::system_error& e) {
            return std::string(e.what()) == "cannot write '" + out + "': Permission denied";
        }
        return false;
    };
    if (::geteuid() == 0) {
        // Root writes anywhere: the attempt runs as "nobody" in a child process.
        EXPECT_TRUE(in_child([&] { return ::setgid(65534) == 0 && ::setuid(65534) == 0 && attempt(); }));
    } else {
        std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_TRUE(attempt());
        std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    }
    EXPECT_EQ(testing::read_file(out), "earlier");
    EXPECT_EQ(names_in(dir.path()), (std::vector<std::string>{"c.fixed.nml", "c.nml"}));
}

TEST(Faults, UnreadableCollectionIsReportedAndNothingIsWritten) {
    testing::TempDir dir;
    std::string main = dir.file("collection.nml");
    testing::write_file(main, big_document(3));
    std::filesystem::permissions(main, std::filesystem::perms::owner_write);  // write-only
    PathSet need;
    need.insert("/m/1.mp3");
    auto attempt = [&] {
        try {
            process_main(main, need, dir.file("out.nml"));
        } catch (const XmlError& e) {
            return std::string(e.what()) == "cannot open '" + main + "': Permission denied";
        }
        return false;
    };
    // Root reads anything: the attempt runs as "nobody" in a child process.
    bool reported = ::geteuid() == 0 ? in_child([&] { return ::setgid(65534) == 0 && ::setuid(65534) == 0 && attempt(); })
                                     : attempt();
    EXPECT_TRUE(reported);
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"collection.nml"});
}

#else

TEST(Faults, DiskFullLeavesNoPartialFileAndKeepsTheEarlierOutput) {
    GTEST_SKIP() << "a full disk is made with POSIX's RLIMIT_FSIZE in a child process";
}

TEST(Faults, UnwritableFolderKeepsTheEarlierOutput) {
    GTEST_SKIP() << "an unwritable folder is made with POSIX permissions";
}

// Windows' counterpart of a collection that cannot be read: a file another program holds open
// without sharing it.
TEST(Faults, UnreadableCollectionIsReportedAndNothingIsWritten) {
    testing::TempDir dir;
    std::string main = dir.file("collection.nml");
    testing::write_file(main, big_document(3));
    const std::wstring wide_main = std::filesystem::path(main).wstring();
    HANDLE held = ::CreateFileW(wide_main.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    PathSet need;
    need.insert("/m/1.mp3");
    try {
        process_main(main, need, dir.file("out.nml"));
        ADD_FAILURE() << "no error";
    } catch (const XmlError& e) {
        EXPECT_EQ(std::string(e.what()), "cannot open '" + main + "': " + platform::held_by_another_program().message());
    }
    ::CloseHandle(held);
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"collection.nml"});
}

#endif

// Every operation on a hostile file either works or reports an XmlError; none crashes. A file
// that is not well-formed (`broken`) must be reported by every operation.
void expect_handled(const std::string& content, const std::string& what, bool broken = false) {
    testing::TempDir dir;
    std::string file = dir.file("hostile.nml");
    testing::write_file(file, content);
    testing::Unchanged unchanged(file);
    PathSet targets;
    targets.insert("/m/1.mp3");
    auto guarded = [&](const char* step, const std::function<void()>& run) {
        try {
            run();
            if (broken) ADD_FAILURE() << what << ", " << step << ": read as if it were whole";
        } catch (const XmlError&) {
        } catch (const std::exception& e) {
            ADD_FAILURE() << what << ", " << step << ": unexpected " << e.what();
        }
    };
    guarded("targets", [&] { collect_targets_from_subset(file); });
    guarded("preview", [&] { preview_lists(file, targets); });
    guarded("fix", [&] { process_main(file, targets, dir.file("out.nml")); });
    guarded("fix, keeping the format", [&] {
        FixOptions keep;
        keep.form = OutputForm::keep_format;
        process_main(file, targets, dir.file("out.nml"), keep);
    });
}

TEST(HostileInput, MalformedAndHostileDocumentsAreHandled) {
    std::string sample = testing::read_file(QUARNELLE_SOURCE_DIR "/examples/collection.nml");
    if (std::string real = testing::real_nml_dir(); !real.empty()) {
        sample = testing::read_file(real + "/win-traktor2.11-collection-d-drive-71-stem-files-1978.nml");
    }
    for (int tenth = 0; tenth < 10; ++tenth) {
        expect_handled(sample.substr(0, sample.size() * static_cast<size_t>(tenth) / 10),
                       "truncated at " + std::to_string(tenth) + "/10", true);
    }
    std::mt19937 rng(7);
    std::string garbage(1 << 16, '\0');
    for (char& c : garbage) c = static_cast<char>(rng());
    expect_handled(garbage, "binary garbage");
    std::string utf16;
    for (char c : big_document(3)) {
        utf16.push_back(c);
        utf16.push_back('\0');
    }
    expect_handled(utf16, "UTF-16 without byte-order mark");
    expect_handled("<NML>&undefined;</NML>", "undefined entity");
    std::string laughs = "<!DOCTYPE NML [<!ENTITY a0 \"lol\">";
    for (int i = 1; i < 12; ++i) {
        laughs += "<!ENTITY a" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k) laughs += "&a" + std::to_string(i - 1) + ";";
        laughs += "\">";
    }
    expect_handled(laughs + "]><NML>&a11;</NML>", "billion laughs");
    std::string nested;
    for (int i = 0; i < 1'000'000; ++i) nested += "<ENTRY>";
    expect_handled(nested, "a million unclosed elements");
}

TEST(HostileInput, ExternalEntityContentNeverReachesTheOutput) {
    testing::TempDir dir;
    testing::write_file(dir.file("secret.txt"), "TOP SECRET");
    std::string main = dir.file("collection.nml");
    testing::write_file(main, "<!DOCTYPE NML [<!ENTITY s SYSTEM \"" + dir.file("secret.txt") +
                                  "\">]><NML><COLLECTION><ENTRY>&s;<LOCATION DIR=\"/:m/:\" FILE=\"1.mp3\"/>"
                                  "<STEMS/></ENTRY></COLLECTION></NML>");
    PathSet need;
    need.insert("/m/1.mp3");
    EXPECT_EQ(process_main(main, need, dir.file("out.nml")).stats.matched_entries, 1);
    EXPECT_EQ(testing::read_file(dir.file("out.nml")).find("SECRET"), std::string::npos);
}

TEST(HostileInput, HugeValuesAndManyAttributes) {
    // A value of 20 MB is read whole; one of 100 MB, beyond the reader's limit, is refused.
    std::string value(20 << 20, 'v');
    PathSet targets;
    targets.insert("/a.mp3");
    TextFix big = fix_text("<NML><ENTRY TITLE=\"" + value + "\"><LOCATION FILE=\"a.mp3\"/></ENTRY></NML>", targets, true);
    EXPECT_EQ(big.preview.all_rows.at(0).title.size(), value.size());
    EXPECT_EQ(big.output.size(), value.size() + 99);
    value.resize(100 << 20, 'v');
    try {
        fix_text("<NML>\n<ENTRY TITLE=\"" + value + "\"><LOCATION FILE=\"a.mp3\"/></ENTRY></NML>", targets, true);
        ADD_FAILURE() << "a 100 MB value was read";
    } catch (const XmlError& e) {
        EXPECT_EQ(e.kind(), XmlError::Kind::too_large);
        EXPECT_EQ(e.line(), 2u);
    }

    std::string many = "<NML";
    for (int i = 0; i < 1'000'000; ++i) many += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    many += "/>";
    EXPECT_EQ(fix_text(many, {}, false).output.size(), 39 + many.size() + 1);
}

}  // namespace
}  // namespace quarnelle
