/*
 * Checks that stem markers are taken out of a collection document and that the result reaches the
 * disk without harm to the files already there. The removal tests parse XML text, change the
 * document in place and compare both the rewritten text and the counts. The writing tests work on
 * real files in a temporary folder: they make the write fail or hand in a faulty serializer, then
 * look at what the folder still holds. On Linux the program also defines its own umask(), whose
 * counter the last test reads around a write.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#if defined(__linux__)
#include <dlfcn.h>

#include <atomic>

// Counts the calls of umask() in this process: the umask is the whole process's, so nothing may
// change it, not even for a moment, while other threads may create files.
static std::atomic<int> umask_calls{0};
// The dynamic linker searches the executable before the C library, so a umask() call in this
// process lands here. The mask is passed on to the real function, so callers still get its effect
// and the previous mask back.
extern "C" mode_t umask(mode_t mask) noexcept {
    ++umask_calls;
    // RTLD_NEXT finds the next definition after this one; an ordinary lookup could return this
    // very function and recurse without end. The static is set once, on the first call.
    static auto* real = reinterpret_cast<mode_t (*)(mode_t)>(::dlsym(RTLD_NEXT, "umask"));
    return real(mask);
}
#endif

#include <filesystem>

#include "collection/paths.h"
#include "collection/removal.h"
#include "collection/xml_reader.h"
#include "collection/xml_writer.h"
#include "test_util.h"

namespace quarnelle {
namespace {

// Expected at the head of the written text whatever the input had: some inputs here have no
// declaration, one has another with double quotes and standalone.
constexpr std::string_view kDecl = "<?xml version='1.0' encoding='utf-8'?>\n";

PathSet paths(const std::vector<std::string>& list) {
    PathSet s;
    for (const auto& p : list) s.insert(p);
    return s;
}

// Text and counts come from the same run, so a test can check that what was counted is what really
// left the document.
struct Outcome {
    std::string written;
    RemovalStats stats;
};

// The removal changes doc in place, so it must be a statement of its own before the document is
// serialized for the result.
Outcome clean(std::string_view xml, const std::vector<std::string>& need) {
    Document doc = parse_string(xml);
    RemovalStats stats = remove_stem_markers(doc, paths(need));
    return {write_xml_string(doc), stats};
}

// Only direct children of a matched entry are touched. STEMS, Stems and stems all go, each with
// the newline behind it, and the STEMS inside Stems is not counted again: 3. The STEMS inside X
// and the lower-case info element stay, as does the whole entry of b.mp3.
TEST(RemovalPass, StripsMarkersOfMatchedEntries) {
    Outcome o = clean(
        "<NML><COLLECTION>\n"
        "<ENTRY><LOCATION FILE=\"a.mp3\"/>\n<STEMS/>\n<INFO FLAGS=\"76\" RATING=\"Stem\" X=\"1\"/>\n"
        "<Stems><STEMS/></Stems>\n<stems/>\n<INFO FLAGS=\" +0076 \" RATING=\"STEMS\"/>\n"
        "<info FLAGS=\"76\"/>\n<X><STEMS/></X>\n</ENTRY>\n"
        "<ENTRY><LOCATION FILE=\"b.mp3\"/><INFO FLAGS=\"76\"/></ENTRY>\n"
        "</COLLECTION></NML>",
        {"/a.mp3"});
    // FLAGS loses 64 and keeps the rest: 76 - 64 = 12. The second INFO shows that blanks, a plus
    // sign and leading zeros are accepted, and that the number is written back plainly. The rating
    // "Stem" is removed, but "STEMS" is kept.
    EXPECT_EQ(o.written, std::string(kDecl) +
                             "<NML><COLLECTION>\n"
                             "<ENTRY><LOCATION FILE=\"a.mp3\" />\n<INFO FLAGS=\"12\" X=\"1\" />\n"
                             "<INFO FLAGS=\"12\" RATING=\"STEMS\" />\n"
                             "<info FLAGS=\"76\" />\n<X><STEMS /></X>\n</ENTRY>\n"
                             "<ENTRY><LOCATION FILE=\"b.mp3\" /><INFO FLAGS=\"76\" /></ENTRY>\n"
                             "</COLLECTION></NML>");
    // The flags count goes by INFO element, not by entry: one matched entry gives 2 here.
    EXPECT_EQ(o.stats, (RemovalStats{.total_entries_scanned = 2,
                                     .matched_entries = 1,
                                     .stems_nodes_removed = 3,
                                     .entries_flags_cleared = 2,
                                     .ratings_cleared = 1}));
}

TEST(RemovalPass, MatchingRules) {
    struct Case {
        std::string_view xml;
        std::vector<std::string> need;
        // Designated initializers leave the counters they do not name at zero, so each case also
        // asserts that nothing else was counted.
        RemovalStats expected;
    };
    // An entry counts as matched only when something in it changed, so a path that matches a clean
    // entry leaves matched_entries at 0. An ENTRY without a LOCATION still counts as scanned,
    // which makes 3 in the case with two equal paths.
    const Case cases[] = {
        // No entries: five zeros.
        {"<NML><COLLECTION/></NML>", {"/a.mp3"}, {}},
        // Matched by path but already clean: scanned only.
        {"<NML><COLLECTION><ENTRY><LOCATION FILE=\"a.mp3\"/><INFO FLAGS=\"12\" RATING=\"5\"/></ENTRY>"
         "</COLLECTION></NML>",
         {"/a.mp3"},
         {.total_entries_scanned = 1}},
        // A need path with dots finds the entry of its normal form; two entries with one path change both.
        {"<NML><COLLECTION><ENTRY><LOCATION FILE=\"Media Audio/:b.mp3\"/><STEMS/></ENTRY>"
         "<ENTRY><LOCATION FILE=\"Media Audio/:b.mp3\"/><INFO RATING=\"stem\"/></ENTRY>"
         "<ENTRY/></COLLECTION></NML>",
         {"/Volumes/Media Audio/a/../b.mp3"},
         {.total_entries_scanned = 3, .matched_entries = 2, .stems_nodes_removed = 1, .ratings_cleared = 1}},
        // A key-style need path finds entries by their key form...
        {"<NML><COLLECTION><ENTRY><LOCATION DIR=\"/:Users/:dj/:\" FILE=\"a.mp3\" VOLUME=\"Macintosh HD\"/>"
         "<STEMS/></ENTRY></COLLECTION></NML>",
         {"/Macintosh HD/Users/dj/a.mp3"},
         {.total_entries_scanned = 1, .matched_entries = 1, .stems_nodes_removed = 1}},
        // ...unless an entry has it as its track path: then only that entry is matched.
        {"<NML><COLLECTION><ENTRY><LOCATION DIR=\"/:Users/:dj/:\" FILE=\"a.mp3\" VOLUME=\"Macintosh HD\"/>"
         "<STEMS/></ENTRY><ENTRY><LOCATION DIR=\"/:Macintosh HD/:Users/:dj/:\" FILE=\"a.mp3\"/>"
         "<INFO FLAGS=\"64\"/></ENTRY></COLLECTION></NML>",
         {"/Macintosh HD/Users/dj/a.mp3"},
         {.total_entries_scanned = 2, .matched_entries = 1, .entries_flags_cleared = 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(clean(c.xml, c.need).stats, c.expected) << c.xml;
}

// The whole route for a file: read it, remove the markers, derive the output name and write there.
// The source is compared byte for byte at the end.
TEST(RemovalPass, FixesAFileAndLeavesTheOriginal) {
    testing::TempDir dir;
    std::string main = dir.file("collection.nml");
    const std::string original =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<NML VERSION=\"19\"><COLLECTION ENTRIES=\"1\">"
        "<ENTRY TITLE=\"x\"><LOCATION DIR=\"/:m/:\" FILE=\"a.mp3\"></LOCATION>\n<STEMS STEMS=\"{}\"></STEMS>\n"
        "</ENTRY></COLLECTION></NML>\n";
    testing::write_file(main, original);
    ProcessResult r = process_main(main, paths({"/m/a.mp3"}));
    std::string out = fixed_output_path(main);
    write_fixed_collection(r.document, out);
    // The newline after STEMS goes with it, while the one after LOCATION stays. Empty element
    // pairs come out in the short form, and the newline after the root element is not written.
    EXPECT_EQ(testing::read_file(out),
              std::string(kDecl) + "<NML VERSION=\"19\"><COLLECTION ENTRIES=\"1\"><ENTRY TITLE=\"x\">"
                                   "<LOCATION DIR=\"/:m/:\" FILE=\"a.mp3\" />\n</ENTRY></COLLECTION></NML>");
    EXPECT_EQ(testing::read_file(main), original);
    EXPECT_EQ(r.stats.matched_entries, 1);
}

// Writing through the link would overwrite the collection it points to. The link itself has to be
// replaced by a regular file.
TEST(WriteFixedCollection, ReplacesSymlinkInsteadOfFollowingIt) {
#ifdef _WIN32
    // GTEST_SKIP returns from the test, so the lines below are compiled on Windows but do not run
    // there.
    GTEST_SKIP() << "making a symbolic link needs a privilege on Windows";
#endif
    testing::TempDir dir;
    std::string main = dir.file("collection.nml");
    testing::write_file(main, "<NML/>");
    std::string out = dir.file("collection.fixed.nml");
    std::filesystem::create_symlink(main, out);
    write_fixed_collection(parse_string("<NEW/>"), out);
    EXPECT_EQ(testing::read_file(main), "<NML/>");
    EXPECT_FALSE(std::filesystem::is_symlink(out));
    EXPECT_EQ(testing::read_file(out), std::string(kDecl) + "<NEW />");
}

TEST(WriteFixedCollection, FailureLeavesNoPartialFileAndKeepsEarlierOutput) {
    testing::TempDir dir;
    // The output path is a folder: the error names it, the folder holds no leftover.
    std::string folder_out = dir.file("out.nml");
    std::filesystem::create_directory(folder_out);
    try {
        write_fixed_collection(parse_string("<A/>"), folder_out);
        // FAIL() records the failure and returns; it throws nothing, so the handler below cannot
        // take it for the expected error.
        FAIL();
    } catch (const std::system_error& e) {
        EXPECT_EQ(std::string(e.what()), "cannot write '" + folder_out + "': Is a directory");
    }
    // A missing folder.
    EXPECT_THROW(write_fixed_collection(parse_string("<A/>"), dir.file("no/such/out.nml")), std::system_error);
    std::vector<std::string> left;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) left.push_back(e.path().filename().string());
    // Both failed writes used this folder, so one listing covers them: only the directory made by
    // the test may be there.
    EXPECT_EQ(left, std::vector<std::string>{"out.nml"});

#ifndef _WIN32
    // A read-only folder keeps the earlier output as it was (root may write anyway; Windows
    // has no such folder rights for a test to set).
    if (::geteuid() != 0) {
        std::string out = dir.file("ro/c.fixed.nml");
        std::filesystem::create_directory(dir.file("ro"));
        testing::write_file(out, "earlier");
        // permissions() replaces the rights by default, so the owner loses write access. The file
        // can still be read, but nothing can be created in the folder or renamed into it.
        std::filesystem::permissions(dir.file("ro"), std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_exec);
        EXPECT_THROW(write_fixed_collection(parse_string("<A/>"), out), std::system_error);
        EXPECT_EQ(testing::read_file(out), "earlier");
    }
#endif
}

TEST(WriteFixedCollection, BackslashesAndLongPaths) {
    testing::TempDir dir;
    // A folder path far beyond Windows' MAX_PATH of 260 characters.
    std::string folder = dir.path().string();
    // Each round adds a slash and 40 letters, so the eight folders alone add 8 * 41 = 328
    // characters.
    for (int i = 0; i < 8; ++i) folder += "/" + std::string(40, static_cast<char>('a' + i));
    ASSERT_TRUE(platform::create_folders(folder));
    std::string out = folder + "/collection.fixed.nml";
#ifdef _WIN32
    // Windows takes either separator.
    for (char& c : out) c = c == '/' ? '\\' : c;
#endif
    Document doc = parse_string("<NML><COLLECTION><ENTRY/></COLLECTION></NML>");
    EXPECT_EQ(write_fixed_collection(doc, out), 1u);
    // Both sides are serialized again, so this compares the documents, not the layout of the file.
    EXPECT_EQ(write_xml_string(parse_file(out)), write_xml_string(doc));
    EXPECT_EQ(platform::folder_names(folder), std::vector<std::string>{"collection.fixed.nml"});
    EXPECT_TRUE(platform::is_regular_file(out));
    EXPECT_FALSE(platform::is_directory(out));
    EXPECT_TRUE(platform::modification_time(out));
    // On Windows the first path has backslashes and the second ends in a slash form; both must
    // name one file.
    EXPECT_TRUE(platform::is_same_file_entry(out, folder + "/collection.fixed.nml"));
}

TEST(WriteFixedCollection, WhatIsWrittenIsReadBackBeforeItReplacesAnything) {
    testing::TempDir dir;
    const std::string out = dir.file("c.fixed.nml");
    testing::write_file(out, "earlier");
    Document doc = parse_string(
        "<NML><COLLECTION><ENTRY><LOCATION FILE=\"a\"/></ENTRY><ENTRY/><ENTRY/></COLLECTION></NML>");
    const std::string whole = write_xml_string(doc);
    Document fewer = parse_string("<NML><COLLECTION><ENTRY/><ENTRY/></COLLECTION></NML>");
    // Writers that go wrong in the ways a writer can: cut short, an entry lost, something else.
    const std::pair<Serializer, std::string> faults[] = {
        {[&](const Document&, OutputSink& sink) { sink.write(whole.substr(0, whole.size() / 2)); },
         "the written file does not read back: unclosed token: line 2, column 24"},
        {[&](const Document&, OutputSink& sink) { write_xml(fewer, sink); },
         "the written file holds 2 collection entries instead of 3"},
        {[&](const Document&, OutputSink& sink) { sink.write("not XML at all"); },
         "the written file does not read back: syntax error: line 1, column 0"},
    };
    for (const auto& [serialize, message] : faults) {
        try {
            write_fixed_collection(doc, out, serialize);
            ADD_FAILURE() << "no error for: " << message;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), message);
        }
        // The faulty text must not have reached the output path, and the listing below shows that
        // no temporary file stayed behind either.
        EXPECT_EQ(testing::read_file(out), "earlier");
        std::vector<std::string> left;
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) left.push_back(e.path().filename().string());
        EXPECT_EQ(left, std::vector<std::string>{"c.fixed.nml"}) << message;
    }
    // With the default serializer the same document passes the check and replaces the earlier
    // file, so the refusals above were due to the faults alone.
    EXPECT_EQ(write_fixed_collection(doc, out), 3u);
    EXPECT_EQ(testing::read_file(out), whole);

    // The count is that of the changed document: a STEMS element that held an ENTRY takes it along.
    Document nested = parse_string("<NML><ENTRY><LOCATION FILE=\"a.mp3\"/><STEMS><ENTRY/></STEMS></ENTRY></NML>");
    EXPECT_EQ(collection_entries(nested.root()).size(), 2u);
    // The inner ENTRY goes with the STEMS element around it, so the count drops from 2 to 1.
    // Comparing the file with the count from before the removal would refuse a correct result.
    EXPECT_EQ(remove_stem_markers(nested, paths({"/a.mp3"})).stems_nodes_removed, 1);
    EXPECT_EQ(write_fixed_collection(nested, out), 1u);
}

TEST(WriteFixedCollection, NewFileFollowsTheUmask) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no umask: a new file takes the rights of its folder";
#else
    testing::TempDir dir;
    std::string out = dir.file("c.fixed.nml");
    // The process's own mask is unknown, so a fixed one is set for the write and the old one put
    // back afterwards. 0666 without 022 gives the 0644 expected below; a file left with the
    // owner-only rights of mkstemp() would show 0600.
    mode_t old = ::umask(022);
    write_fixed_collection(parse_string("<A/>"), out);
    ::umask(old);
    struct stat st {};
    ASSERT_EQ(::stat(out.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
#if defined(__linux__)
    // ...without the umask of the process ever being touched for it.
    const int before = umask_calls;
    // The counter was read after the test's own two calls, so any difference can only come from
    // this write.
    write_fixed_collection(parse_string("<B/>"), out);
    EXPECT_EQ(umask_calls, before);
#endif
#endif
}

}  // namespace
}  // namespace quarnelle
