// Faults and hostile input: nothing is lost, nothing crashes, nothing half-written remains.
#include <expat.h>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <functional>
#include <optional>
#include <random>

#include "collection/collection_testing.h"
#include "collection/fix.h"
#include "collection/preview.h"
#include "test_util.h"
#include "xml/error.h"

namespace quarnelle {
namespace {

#ifndef _WIN32

#endif

using testing::names_in;

// Entry i has the title "ti", the path /m/i.mp3 and a STEMS element on a line of its own, so a
// target of "/m/1.mp3" picks out the second entry and no other. An entry takes about 100 bytes,
// which lets callers choose the file's size by the count.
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
    // The signal setting and the file size limit hold for a whole process, and a lowered hard
    // limit cannot be raised again without privilege. Set here in the child, they leave the other
    // tests alone.
    bool reported = testing::in_child([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        // 64 KB against a document of about 500 KB, so the write runs into the limit partway. With
        // SIGXFSZ ignored the write fails with EFBIG, whose text is "File too large"; by default
        // the signal would end the child before any error could be reported.
        rlimit limit{rlim_t{64} << 10, rlim_t{64} << 10};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            process_main(main, need, out);
        } catch (const std::system_error& e) {
            return std::string(e.what()) == "cannot write '" + out + "': File too large";
        }
        // Reached when the fix succeeds, so a limit that never took effect fails the test too.
        return false;
    });
    EXPECT_TRUE(reported);
    EXPECT_EQ(testing::read_file(out), "earlier");
    // The exact listing also catches a temporary file left under some other name.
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
    // Shared by both branches below, as it must run either in this process or in a child that has
    // given up root.
    auto attempt = [&] {
        try {
            process_main(main, need, out);
        } catch (const std::system_error& e) {
            return std::string(e.what()) == "cannot write '" + out + "': Permission denied";
        }
        return false;
    };
    // The group is changed before the user, since a process that is no longer root may not change
    // its group.
    if (::geteuid() == 0) {
        // Root writes anywhere: the attempt runs as "nobody" in a child process.
        EXPECT_TRUE(testing::in_child([&] { return ::setgid(65534) == 0 && ::setuid(65534) == 0 && attempt(); }));
    } else {
        // Without write permission on the folder the files in it can still be opened, but none can
        // be created, renamed or removed there.
        std::filesystem::permissions(dir.path(),
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_TRUE(attempt());
        // Given back because deleting the folder's files needs it. The check above is an EXPECT,
        // not an ASSERT, so this line is reached when it fails.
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
            // A collection that cannot be opened is an XmlError, while an output that cannot be
            // written is a std::system_error, as the two tests above expect.
            return std::string(e.what()) == "cannot open '" + main + "': Permission denied";
        }
        return false;
    };
    // Root reads anything: the attempt runs as "nobody" in a child process.
    bool reported = ::geteuid() == 0
                        ? testing::in_child([&] { return ::setgid(65534) == 0 && ::setuid(65534) == 0 && attempt(); })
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
    // The share mode of 0 makes other attempts to open the file fail for as long as this handle is
    // open, even from the same process.
    HANDLE held = ::CreateFileW(wide_main.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    PathSet need;
    need.insert("/m/1.mp3");
    try {
        process_main(main, need, dir.file("out.nml"));
        // Not a fatal failure, so the handle is still closed below.
        ADD_FAILURE() << "no error";
    } catch (const XmlError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "cannot open '" + main + "': " + platform::held_by_another_program().message());
    }
    ::CloseHandle(held);
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"collection.nml"});
}

#endif

// Every operation that reads a collection or a playlist file, on `content`: the error each one
// stops with, or nothing when it read the file to its end.
std::vector<std::pair<std::string, std::optional<XmlError>>> read_by_every_operation(const std::string& content) {
    testing::TempDir dir;
    std::string file = dir.file("hostile.nml");
    testing::write_file(file, content);
    testing::Unchanged unchanged(file);
    PathSet targets;
    targets.insert("/m/1.mp3");
    FixOptions keep;
    keep.form = OutputForm::keep_format;
    // Both fixes write to the same out.nml. That is no conflict as long as each refuses the file
    // and leaves nothing there.
    const std::pair<std::string, std::function<void()>> steps[] = {
        {"targets", [&] { collect_targets_from_subset(file); }},
        {"preview", [&] { preview_lists(file, targets); }},
        {"fix", [&] { process_main(file, targets, dir.file("out.nml")); }},
        {"fix, keeping the format", [&] { process_main(file, targets, dir.file("out.nml"), keep); }},
    };
    std::vector<std::pair<std::string, std::optional<XmlError>>> outcomes;
    // Other exceptions are not caught: an operation that fails with anything but an XmlError ends
    // the test as a failure.
    for (const auto& [step, run] : steps) {
        try {
            run();
            outcomes.emplace_back(step, std::nullopt);
        } catch (const XmlError& e) {
            outcomes.emplace_back(step, e);
        }
    }
    // This makes the function fit for content that must be refused: a document read whole would
    // leave out.nml and fail here, whatever the caller goes on to check.
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"hostile.nml"}) << "a refused file leaves no output";
    return outcomes;
}

// Each entity holds ten references to the one before it, so a1 is 30 bytes, a2 is 300, and a11
// would be 3 * 10^11 bytes, from a document of less than 1 KB.
std::string billion_laughs() {
    std::string laughs = "<!DOCTYPE NML [<!ENTITY a0 \"lol\">";
    for (int i = 1; i < 12; ++i) {
        laughs += "<!ENTITY a" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k) laughs += "&a" + std::to_string(i - 1) + ";";
        laughs += "\">";
    }
    return laughs + "]><NML>&a11;</NML>";
}

// A document that is not well-formed, or that would have the parser expand entities without
// end, is refused by every operation as the parser's error, with the parser's own code: none
// reads it as if it were whole, none crashes or fills the memory.
TEST(HostileInput, MalformedAndHostileDocumentsAreRefusedWithTheParsersCode) {
    // The fixed seed gives the same 64 KB of bytes on each run, so the error code expected for
    // them stays the same.
    std::mt19937 rng(7);
    std::string garbage(1 << 16, '\0');
    for (char& c : garbage) c = static_cast<char>(rng());
    std::string nested;
    // A million levels deep in 7 MB: code that recursed once per open element would be likely to
    // exhaust the stack.
    for (int i = 0; i < 1'000'000; ++i) nested += "<ENTRY>";
    // Expat gives XML_ERROR_NO_ELEMENTS also when the input ends while elements are still open,
    // hence that code for the unclosed ones.
    const struct {
        const char* what;
        std::string content;
        int code;
    } cases[] = {
        {"binary garbage", garbage, XML_ERROR_INVALID_TOKEN},
        {"an undefined entity", "<NML>&undefined;</NML>", XML_ERROR_UNDEFINED_ENTITY},
        {"the billion laughs", billion_laughs(), XML_ERROR_AMPLIFICATION_LIMIT_BREACH},
        {"a million unclosed elements", nested, XML_ERROR_NO_ELEMENTS},
    };
    for (const auto& c : cases) {
        for (const auto& [step, error] : read_by_every_operation(c.content)) {
            // Has to be an ASSERT: the lines after it dereference the error.
            ASSERT_TRUE(error.has_value()) << c.what << ", " << step << ": read as if it were whole";
            EXPECT_EQ(error->kind(), XmlError::Kind::parse) << c.what << ", " << step << ": " << error->what();
            EXPECT_EQ(error->parser_code(), c.code) << c.what << ", " << step << ": " << error->what();
        }
    }
}

// A collection cut short anywhere is refused as one that ends early, never read as a smaller one.
TEST(HostileInput, ATruncatedCollectionIsRefusedAsEndingEarly) {
    std::string sample = testing::read_file(QUARNELLE_SOURCE_DIR "/examples/collection.nml");
    if (std::string real = testing::real_nml_dir(); !real.empty()) {
        sample = testing::read_file(real + "/win-traktor2.11-collection-d-drive-71-stem-files-1978.nml");
    }
    // From 0/10, an empty file, to 9/10. The whole file, which would be read without error, is
    // never tried. A sample of 1005 bytes is cut at 0, 100, 201 and so on up to 904.
    for (int tenth = 0; tenth < 10; ++tenth) {
        const std::string cut = sample.substr(0, sample.size() * static_cast<size_t>(tenth) / 10);
        for (const auto& [step, error] : read_by_every_operation(cut)) {
            ASSERT_TRUE(error.has_value()) << tenth << "/10, " << step << ": read as if it were whole";
            EXPECT_TRUE(error->ends_early()) << tenth << "/10, " << step << ": " << error->what();
        }
    }
}

// Without a byte-order mark, a document whose first bytes are "<" and a zero byte is UTF-16: it
// is read as such, not refused as garbage, and a fix that keeps the format edits it in UTF-16.
TEST(HostileInput, UTF16WithoutAByteOrderMarkIsReadAsUTF16) {
    // Low byte first, so "<" becomes 3C 00. This holds for ASCII alone, where the high byte is
    // zero.
    auto widened = [](std::string_view ascii) {
        std::string utf16;
        for (char c : ascii) {
            utf16.push_back(c);
            utf16.push_back('\0');
        }
        return utf16;
    };
    const std::string document = big_document(3);
    const std::string stems = "<STEMS STEMS=\"{}\"></STEMS>\n";
    std::string fixed = document;
    // The search starts at the second entry's FILE, as from the beginning it would find the first
    // entry's STEMS. The line break goes with the element, so the expected output has no blank
    // line.
    fixed.erase(fixed.find(stems, fixed.find("FILE=\"1.mp3\"")), stems.size());
    testing::TempDir dir;
    testing::write_file(dir.file("c.nml"), widened(document));
    PathSet need;
    need.insert("/m/1.mp3");
    EXPECT_EQ(preview_lists(dir.file("c.nml"), need).need_rows.size(), 1u);
    FixOptions keep;
    keep.form = OutputForm::keep_format;
    EXPECT_EQ(process_main(dir.file("c.nml"), need, dir.file("out.nml"), keep).stats.stems_nodes_removed, 1);
    // Compared byte for byte: the output must stay in UTF-16 and gain no byte-order mark.
    EXPECT_EQ(testing::read_file(dir.file("out.nml")), widened(fixed));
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
    // The match shows that the document was read and its entry handled, so the missing text below
    // is not owed to a refusal.
    EXPECT_EQ(process_main(main, need, dir.file("out.nml")).stats.matched_entries, 1);
    EXPECT_EQ(testing::read_file(dir.file("out.nml")).find("SECRET"), std::string::npos);
}

TEST(HostileInput, HugeValuesAndManyAttributes) {
    // A value of 20 MB is read whole; one of 100 MB, beyond the reader's limit, is refused.
    std::string value(20 << 20, 'v');
    PathSet targets;
    targets.insert("/a.mp3");
    FixedText big =
        fix_text("<NML><ENTRY TITLE=\"" + value + "\"><LOCATION FILE=\"a.mp3\"/></ENTRY></NML>", targets, true);
    EXPECT_EQ(big.preview.all_rows.at(0).title.size(), value.size());
    // 59 characters of markup stand around the value in the input, and the output adds 40, the
    // same 39 + 1 as in the last check of this test.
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
    // The names are all distinct, since a repeated attribute is not well-formed. A reader
    // comparing each name with all earlier ones would need about 5 * 10^11 comparisons.
    for (int i = 0; i < 1'000'000; ++i) many += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    many += "/>";
    // With no targets nothing is removed, so a dropped or shortened attribute would show in the
    // size.
    EXPECT_EQ(fix_text(many, {}, false).output.size(), 39 + many.size() + 1);
}

}  // namespace
}  // namespace quarnelle
