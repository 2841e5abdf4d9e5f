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
extern "C" mode_t umask(mode_t mask) noexcept {
    ++umask_calls;
    static auto* real = reinterpret_cast<mode_t (*)(mode_t)>(::dlsym(RTLD_NEXT, "umask"));
    return real(mask);
}
#endif

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <regex>

#include "collection/collection_testing.h"
#include "collection/fix.h"
#include "collection/paths.h"
#include "entry_cuts.h"
#include "output/read_back.h"
#include "test_util.h"
#include "xml/error.h"
#include "xml/reader.h"

namespace quarnelle {
namespace {

constexpr std::string_view kDecl = "<?xml version='1.0' encoding='utf-8'?>\n";

PathSet paths(const std::vector<std::string>& list) {
    PathSet s;
    for (const auto& p : list) s.insert(p);
    return s;
}

struct Outcome {
    std::string written;
    RemovalStats stats;
};

// The fix of a collection text, read back and checked, in one part and cut at every ENTRY tag,
// which must give the same.
Outcome clean(std::string_view xml, const std::vector<std::string>& need, const FixOptions& options = {}) {
    FixedText whole = fix_text(xml, paths(need), false, options);
    const std::vector<uint64_t> cuts = testing::entry_cuts(xml);
    if (!cuts.empty()) {
        FixedText in_parts = fix_text(xml, paths(need), false, options, cuts);
        EXPECT_EQ(in_parts.output, whole.output) << xml;
        EXPECT_EQ(in_parts.fix.stats, whole.fix.stats) << xml;
    }
    return {whole.output, whole.fix.stats};
}

TEST(RemovalPass, StripsMarkersOfMatchedEntries) {
    Outcome o = clean(
        "<NML><COLLECTION>\n"
        "<ENTRY><LOCATION FILE=\"a.mp3\"/>\n<STEMS/>\n<INFO FLAGS=\"76\" RATING=\"Stem\" X=\"1\"/>\n"
        "<Stems><STEMS/></Stems>\n<stems/>\n<INFO FLAGS=\" +0076 \" RATING=\"STEMS\"/>\n"
        "<info FLAGS=\"76\"/>\n<X><STEMS/></X>\n</ENTRY>\n"
        "<ENTRY><LOCATION FILE=\"b.mp3\"/><INFO FLAGS=\"76\"/></ENTRY>\n"
        "</COLLECTION></NML>",
        {"/a.mp3"});
    EXPECT_EQ(o.written, std::string(kDecl) +
                             "<NML><COLLECTION>\n"
                             "<ENTRY><LOCATION FILE=\"a.mp3\" />\n<INFO FLAGS=\"12\" X=\"1\" />\n"
                             "<INFO FLAGS=\"12\" RATING=\"STEMS\" />\n"
                             "<info FLAGS=\"76\" />\n<X><STEMS /></X>\n</ENTRY>\n"
                             "<ENTRY><LOCATION FILE=\"b.mp3\" /><INFO FLAGS=\"76\" /></ENTRY>\n"
                             "</COLLECTION></NML>");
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
        RemovalStats expected;
    };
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

TEST(RemovalPass, LaterEntriesDecideWhatTheFirstReadingAssumed) {
    // Targets whose preview decides the need: of two entries with one path, the later one
    // decides. The first reading changes the first entry as if no later one said otherwise, then
    // reads again.
    const std::string later_clean =
        "<NML><COLLECTION><ENTRY><LOCATION FILE=\"a.mp3\"/><STEMS/></ENTRY>"
        "<ENTRY><LOCATION FILE=\"a.mp3\"/><INFO FLAGS=\"12\"/></ENTRY></COLLECTION></NML>";
    const std::string later_marked =
        "<NML><COLLECTION><ENTRY><LOCATION FILE=\"a.mp3\"/><INFO FLAGS=\"12\"/></ENTRY>"
        "<ENTRY><LOCATION FILE=\"a.mp3\"/><STEMS/></ENTRY></COLLECTION></NML>";
    // Entries before the first COLLECTION turn out to be none.
    const std::string collection_late =
        "<NML><ENTRY><LOCATION FILE=\"a.mp3\"/><STEMS/></ENTRY><COLLECTION>"
        "<ENTRY><LOCATION FILE=\"b.mp3\"/><STEMS/></ENTRY></COLLECTION></NML>";
    struct Case {
        const std::string& xml;
        std::vector<std::string> targets;
        long long matched;
        size_t passes;
        std::string written;
    };
    const Case cases[] = {
        {later_clean,
         {"/a.mp3"},
         0,
         2,
         "<NML><COLLECTION><ENTRY><LOCATION FILE=\"a.mp3\" /><STEMS /></ENTRY>"
         "<ENTRY><LOCATION FILE=\"a.mp3\" /><INFO FLAGS=\"12\" /></ENTRY></COLLECTION></NML>"},
        {later_marked,
         {"/a.mp3"},
         1,
         1,
         "<NML><COLLECTION><ENTRY><LOCATION FILE=\"a.mp3\" /><INFO FLAGS=\"12\" /></ENTRY>"
         "<ENTRY><LOCATION FILE=\"a.mp3\" /></ENTRY></COLLECTION></NML>"},
        {collection_late,
         {"/a.mp3", "/b.mp3"},
         1,
         2,
         "<NML><ENTRY><LOCATION FILE=\"a.mp3\" /><STEMS /></ENTRY><COLLECTION>"
         "<ENTRY><LOCATION FILE=\"b.mp3\" /></ENTRY></COLLECTION></NML>"},
    };
    for (const Case& c : cases) {
        for (const std::vector<uint64_t>& cuts :
             {std::vector<uint64_t>{}, std::vector<uint64_t>{c.xml.rfind("<ENTRY")}}) {
            FixedText fixed = fix_text(c.xml, paths(c.targets), true, {}, cuts);
            EXPECT_EQ(fixed.output, std::string(kDecl) + c.written) << c.xml;
            EXPECT_EQ(fixed.fix.stats.matched_entries, c.matched) << c.xml;
            EXPECT_EQ(fixed.fix.passes, c.passes) << c.xml;
        }
    }
}

TEST(RemovalPass, FixesAFileAndLeavesTheOriginal) {
    testing::TempDir dir;
    std::string main = dir.file("collection.nml");
    const std::string original =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<NML VERSION=\"19\"><COLLECTION ENTRIES=\"1\">"
        "<ENTRY TITLE=\"x\"><LOCATION DIR=\"/:m/:\" FILE=\"a.mp3\"></LOCATION>\n<STEMS STEMS=\"{}\"></STEMS>\n"
        "</ENTRY></COLLECTION></NML>\n";
    testing::write_file(main, original);
    testing::Unchanged unchanged(main);
    std::string out = fixed_output_path(main);
    FixResult r = process_main(main, paths({"/m/a.mp3"}), out);
    EXPECT_EQ(testing::read_file(out), std::string(kDecl) +
                                           "<NML VERSION=\"19\"><COLLECTION ENTRIES=\"1\"><ENTRY TITLE=\"x\">"
                                           "<LOCATION DIR=\"/:m/:\" FILE=\"a.mp3\" />\n</ENTRY></COLLECTION></NML>");
    EXPECT_EQ(r.stats.matched_entries, 1);
    EXPECT_TRUE(r.written);
    EXPECT_EQ(r.verified_entries, 1u);
}

using testing::names_in;

constexpr std::string_view kOneEntry =
    "<NML><COLLECTION><ENTRY><LOCATION FILE=\"a.mp3\"/><STEMS/></ENTRY></COLLECTION></NML>";

TEST(WriteFixedCollection, ReplacesSymlinkInsteadOfFollowingIt) {
#ifdef _WIN32
    GTEST_SKIP() << "making a symbolic link needs a privilege on Windows";
#endif
    testing::TempDir dir;
    std::string main = dir.file("collection.nml");
    testing::write_file(main, std::string(kOneEntry));
    std::string out = dir.file("collection.fixed.nml");
    std::filesystem::create_symlink(main, out);
    process_main(main, paths({"/a.mp3"}), out);
    EXPECT_EQ(testing::read_file(main), kOneEntry);
    EXPECT_FALSE(std::filesystem::is_symlink(out));
    EXPECT_EQ(testing::read_file(out),
              std::string(kDecl) + "<NML><COLLECTION><ENTRY><LOCATION FILE=\"a.mp3\" /></ENTRY></COLLECTION></NML>");
}

TEST(WriteFixedCollection, BackslashesAndLongPaths) {
    testing::TempDir dir;
    // A folder path far beyond Windows' MAX_PATH of 260 characters.
    std::string folder = dir.path().string();
    for (int i = 0; i < 8; ++i) folder += "/" + std::string(40, static_cast<char>('a' + i));
    ASSERT_TRUE(platform::create_folders(folder));
    std::string main = folder + "/collection.nml";
    testing::write_file(main, std::string(kOneEntry));
    std::string out = folder + "/collection.fixed.nml";
#ifdef _WIN32
    // Windows takes either separator.
    for (char& c : out) c = c == '/' ? '\\' : c;
#endif
    EXPECT_EQ(process_main(main, paths({"/a.mp3"}), out).verified_entries, 1u);
    EXPECT_EQ(platform::folder_names(folder)->size(), 2u);
    EXPECT_TRUE(platform::is_regular_file(out));
    EXPECT_FALSE(platform::is_directory(out));
    EXPECT_TRUE(platform::modification_time(out));
    EXPECT_TRUE(platform::is_same_file_entry(out, folder + "/collection.fixed.nml"));
}

// Replaces the first match of `pattern` in `s`.
std::string replace_first(const std::string& s, const std::string& pattern, const std::string& with) {
    return std::regex_replace(s, std::regex(pattern), with, std::regex_constants::format_first_only);
}

TEST(WriteFixedCollection, TheReadBackCatchesEveryFaultyWriter) {
    const std::string xml =
        "<NML><COLLECTION>\n"
        "<ENTRY TITLE=\"One\"><LOCATION DIR=\"/:m/:\" FILE=\"a.mp3\"/>\n<INFO FLAGS=\"76\" KEY=\"8m\"/>\n</ENTRY>\n"
        "<ENTRY TITLE=\"Two\"><LOCATION DIR=\"/:m/:\" FILE=\"b.mp3\"/>\n<STEMS/>\n</ENTRY>\n"
        "<ENTRY TITLE=\"Three\"><LOCATION DIR=\"/:m/:\" FILE=\"c.mp3\"/>\n<INFO FLAGS=\"1\"/>\n</ENTRY>\n"
        "</COLLECTION></NML>";
    // Writers that go wrong in the ways a writer can, each as it changes the bytes it writes.
    const std::pair<std::string, std::function<void(std::string&)>> faults[] = {
        {"one byte changed in one attribute value",
         [](std::string& b) { b = replace_first(b, "KEY=\"8m\"", "KEY=\"9m\""); }},
        {"an attribute dropped", [](std::string& b) { b = replace_first(b, " KEY=\"8m\"", ""); }},
        {"two elements swapped",
         [](std::string& b) {
             b = replace_first(b, "(<LOCATION DIR=\"/:m/:\" FILE=\"c.mp3\" />)(\n)(<INFO FLAGS=\"1\" />)", "$3$2$1");
         }},
        {"a tail lost", [](std::string& b) { b = replace_first(b, "(TITLE=\"One\"[^]*?</ENTRY>)\n", "$1"); }},
        {"the file cut short", [](std::string& b) { b.resize(b.size() - 20); }},
        {"an entry added",
         [](std::string& b) { b = replace_first(b, "</COLLECTION>", "<ENTRY TITLE=\"Four\" />\n</COLLECTION>"); }},
        {"every TITLE and FILE emptied, INFO dropped",
         [](std::string& b) {
             b = std::regex_replace(b, std::regex("(TITLE|FILE)=\"[^\"]*\""), "$1=\"\"");
             b = std::regex_replace(b, std::regex("<INFO [^>]*/>"), "");
         }},
        {"not XML at all", [](std::string& b) { b = "not XML at all"; }},
    };
    for (const auto& [what, fault] : faults) {
        for (const std::vector<uint64_t>& cuts :
             {std::vector<uint64_t>{}, std::vector<uint64_t>{xml.find("<ENTRY TITLE=\"Two\"")}}) {
            // With the digests a swap takes, too.
            for (const bool digests : {false, true}) {
                FixHooks hooks;
                hooks.fault = fault;
                FixOptions options;
                options.hooks = &hooks;
                options.digests = digests;
                try {
                    fix_text(xml, paths({"/m/a.mp3", "/m/b.mp3"}), false, options, cuts);
                    ADD_FAILURE() << "not caught: " << what << (digests ? ", with digests" : "");
                } catch (const output::ReadBackMismatch&) {
                    // The read-back caught it, as its own kind of error.
                } catch (const std::exception& e) {
                    ADD_FAILURE() << what << ": another error, " << e.what();
                }
            }
        }
    }

    // The count is that of the changed document: a STEMS element that held an ENTRY takes it along.
    FixedText nested = fix_text("<NML><ENTRY><LOCATION FILE=\"a.mp3\"/><STEMS><ENTRY/></STEMS></ENTRY></NML>",
                                paths({"/a.mp3"}), false);
    EXPECT_EQ(nested.fix.stats.total_entries_scanned, 2);
    EXPECT_EQ(nested.fix.stats.stems_nodes_removed, 1);
    EXPECT_EQ(nested.fix.verified_entries, 1u);
}

// A collection in Traktor's own layout, large enough to be read in parts.
std::string traktor_like(size_t entries) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<NML VERSION=\"19\"><HEAD "
        "COMPANY=\"www.native-instruments.com\" PROGRAM=\"Traktor\"></HEAD>\n<COLLECTION ENTRIES=\"" +
        std::to_string(entries) + "\">";
    for (size_t i = 0; i < entries; ++i) {
        const std::string n = std::to_string(i);
        xml += "<ENTRY MODIFIED_DATE=\"2026/3/2\" TITLE=\"Track " + n +
               " &amp; Co\" ARTIST=\"Artist Ø\"><LOCATION "
               "DIR=\"/:Music/:Crate " +
               std::to_string(i % 50) + "/:\" FILE=\"" + n +
               ".mp3\" VOLUME=\"D:\" "
               "VOLUMEID=\"1234\"></LOCATION>\n<INFO BITRATE=\"320000\" GENRE=\"House\" FLAGS=\"" +
               (i % 7 == 0 ? "76" : "12") +
               "\"></INFO>\n<TEMPO BPM=\"124.000000\"></TEMPO>\n<CUE_V2 NAME=\"AutoGrid\" "
               "START=\"12.5\"></CUE_V2>\n" +
               (i % 20 == 0 ? "<STEMS STEMS=\"{&quot;a&quot;:1}\"></STEMS>\n" : "") + "</ENTRY>\n";
    }
    return xml + "</COLLECTION>\n<PLAYLISTS></PLAYLISTS></NML>\n";
}

// A part read beside others reads its output back in memory, a piece at a time while it is
// written: a writer of the written form that goes wrong in any piece, the first of a part as
// well as its last, is caught before anything reaches the file.
TEST(FixInParts, TheReadBackInMemoryCatchesAFaultyWriterInAnyPiece) {
    const std::string xml = traktor_like(2000);  // two parts of many pieces each
    const uint64_t cut = xml.find("<ENTRY MODIFIED_DATE=\"2026/3/2\" TITLE=\"Track 1000 ");
    const std::pair<std::string, std::function<void(std::string&)>> faults[] = {
        {"a value changed in the first piece", [](std::string& b) { b = replace_first(b, "Track 10 ", "Track 11 "); }},
        {"a value changed in the last piece", [](std::string& b) { b = replace_first(b, "Track 1999 ", "Track 1 "); }},
        {"an attribute dropped in a middle piece",
         [](std::string& b) { b = replace_first(b, " GENRE=\"House\"", ""); }},
        {"an end tag lost", [](std::string& b) { b = replace_first(b, "(Track 500 [^]*?)</ENTRY>", "$1"); }},
    };
    for (const auto& [what, fault] : faults) {
        FixHooks hooks;
        hooks.form_fault = fault;
        FixOptions options;
        options.hooks = &hooks;
        try {
            fix_text(xml, paths({"/Volumes/D:/Music/Crate 0/0.mp3"}), false, options, {cut});
            ADD_FAILURE() << "not caught: " << what;
        } catch (const output::ReadBackMismatch&) {
        } catch (const std::exception& e) {
            ADD_FAILURE() << what << ": another error, " << e.what();
        }
    }
}

// A real-looking collection is read in parts, and every part but the first (which expat reads)
// by the plain reader: the fast path runs. The real files, where they are, hand a part or two to
// expat (a character the plain reader leaves to it), the most of them to the plain reader.
TEST(FixInParts, ThePlainReaderReadsEveryLaterPart) {
    std::vector<std::pair<std::string, std::string>> files = {{"generated", traktor_like(4000)}};
    if (const std::string real = testing::real_nml_dir(); !real.empty()) {
        for (const char* name : {"win-traktor2.11-collection-d-drive-71-stem-files-1978.nml",
                                 "mac-traktor3-collection-macintosh-hd-cjk-2615.nml",
                                 "win-traktor3.11-collection-hebrew-smartlists-2-stem-entries-4699.nml"}) {
            files.emplace_back(name, testing::read_file(real + "/" + name));
        }
    }
    for (const auto& [name, xml] : files) {
        xml::TextSource source(xml);
        const std::optional<xml::SplitPlan> plan = xml::plan_split(source, kEntryElement, 200'000);
        ASSERT_TRUE(plan) << name;
        const FixedText fixed = fix_text(xml, paths({"/Volumes/D:/Music/Crate 0/0.mp3"}), false, {}, plan->cuts);
        EXPECT_GE(fixed.parts_read, 4u) << name;
        if (name == "generated") {
            EXPECT_EQ(fixed.plain_parts, fixed.parts_read - 1) << name;
        } else {
            EXPECT_GE(fixed.plain_parts * 4, (fixed.parts_read - 1) * 3) << name;
        }
    }
}

// A cancel while the parts are read stops the reading before it ends and leaves no file.
TEST(FixInParts, ACancelStopsTheReadingOfParts) {
    testing::TempDir dir;
    const std::string main = dir.file("collection.nml");
    testing::write_file(main, traktor_like(30000));  // about 9 MB: parts of 2 MB
    std::atomic<bool> cancel{false};
    uint64_t most_read = 0;
    uint64_t total = 0;
    FixOptions options;
    options.control.cancel = &cancel;
    // Cancelled once the first part is read; the reading must not go on to the end.
    options.control.progress = [&](std::string_view phase, uint64_t done, uint64_t size) {
        if (phase != "writing") return;
        most_read = std::max(most_read, done);
        total = size;
        cancel = true;
    };
    EXPECT_THROW(process_main(main, paths({"/Volumes/D:/Music/Crate 0/0.mp3"}), dir.file("out.nml"), options),
                 Cancelled);
    EXPECT_LT(most_read, total);
    EXPECT_EQ(names_in(dir.path()), std::vector<std::string>{"collection.nml"});
}

// The digests a later swap compares with the files on the disk come from the fix's own reading
// and writing: they must be those of the files' bytes, whether one parser read the collection,
// the parts were read side by side (the plain reader's and expat's), or the kept format wrote it.
TEST(FixInParts, TheDigestsAreThoseOfTheFilesBytes) {
    for (size_t entries : {size_t{20}, size_t{30000}}) {
        for (OutputForm form : {OutputForm::specified, OutputForm::keep_format}) {
            SCOPED_TRACE(std::to_string(entries) + " entries, form " + std::to_string(static_cast<int>(form)));
            testing::TempDir dir;
            const std::string main = dir.file("collection.nml");
            // An entry expat must read (a comment) in the middle, so that one later part is not plain.
            std::string xml = traktor_like(entries);
            xml.insert(xml.find("<ENTRY ", xml.size() / 2), "<!-- a comment -->");
            testing::write_file(main, xml);
            FixOptions options;
            options.form = form;
            options.digests = true;
            const FixResult fixed =
                process_main(main, paths({"/Volumes/D:/Music/Crate 0/0.mp3"}), dir.file("out.nml"), options);
            ASSERT_TRUE(fixed.written);
            EXPECT_EQ(fixed.source_digest, xml::byte_digest(xml::FileSource(main)));
            EXPECT_EQ(fixed.output_digest, xml::byte_digest(xml::FileSource(dir.file("out.nml"))));
            EXPECT_EQ(fixed.output_size, std::filesystem::file_size(dir.file("out.nml")));
        }
    }
}

// Every way a save can fail or come to nothing: the error says why, an earlier output stays as
// it was, and nothing is left beside it.
TEST(WriteFixedCollection, AFailedSaveKeepsTheEarlierOutputAndLeavesNothing) {
    const std::string small(kOneEntry);
    const std::string large = traktor_like(30000);  // read in parts
    auto change_on_disk = [](const std::function<void(std::string&)>& change) {
        auto hooks = std::make_shared<FixHooks>();
        hooks->before_read_back = [change](const std::string& path) {
            std::string bytes = testing::read_file(path);
            change(bytes);
            testing::write_file(path, bytes);
        };
        return [hooks](FixOptions& o) { o.hooks = hooks.get(); };
    };
    auto byte_changed = [](std::string& b) { b[b.size() / 2] ^= 1; };
    auto byte_more = [](std::string& b) { b += "\n"; };
    static std::atomic<bool> cancelled{true};
    struct FailedSave {
        std::string what;
        const std::string& collection;
        std::string out = "c.fixed.nml";  // in the test's folder
        bool earlier = true;              // an earlier output stands there
        std::function<void(const std::string& folder, const std::string& out)> prepare = {};
        std::function<void(FixOptions&)> options = {};
        std::string error = {};  // the start of the error's text, "{out}" the output's path; "" for none
        std::vector<std::string> names = {"c.fixed.nml", "c.nml"};
        std::string track = "/a.mp3";
        bool needs_rights = false;  // folder rights hold for the test (not as root, who writes anyway)
    };
    const std::string read_back = "the written file does not read back as meant: ";
    const FailedSave cases[] = {
        {.what = "nothing to change", .collection = small, .track = "/other.mp3"},
        {.what = "the output is a folder",
         .collection = small,
         .earlier = false,
         .prepare = [](const std::string&, const std::string& out) { std::filesystem::create_directory(out); },
         .error = "cannot write '{out}': Is a directory"},
        {.what = "the output's folder is missing",
         .collection = small,
         .out = "no/such/c.fixed.nml",
         .earlier = false,
         .error = "cannot write '{out}': ",
         .names = {"c.nml"}},
        {.what = "the collection breaks off",
         .collection = "<NML><COLLECTION><ENTRY>",
         .error = "no element found: line 1, column 24"},
        {.what = "a faulty writer",
         .collection = small,
         .options =
             [](FixOptions& o) {
                 static const FixHooks faulty{[](std::string& b) { b[b.size() / 2] ^= 1; }, {}, {}};
                 o.hooks = &faulty;
             },
         .error = read_back},
        {.what = "cancelled",
         .collection = small,
         .options = [](FixOptions& o) { o.control.cancel = &cancelled; },
         .error = "cancelled"},
        {.what = "a byte changed on the disk before the read-back",
         .collection = small,
         .options = change_on_disk(byte_changed),
         .error = read_back},
        {.what = "a byte more on the disk before the read-back",
         .collection = small,
         .options = change_on_disk(byte_more),
         .error = read_back},
        {.what = "a byte changed on the disk before the read-back, in parts",
         .collection = large,
         .options = change_on_disk(byte_changed),
         .error = read_back,
         .track = "/Volumes/D:/Music/Crate 0/0.mp3"},
        {.what = "a byte more on the disk before the read-back, in parts",
         .collection = large,
         .options = change_on_disk(byte_more),
         .error = read_back,
         .track = "/Volumes/D:/Music/Crate 0/0.mp3"},
        // Asked for the digest of the whole output (for a swap), the fix reads the file back by it.
        {.what = "a byte changed on the disk before the read-back, in parts, with digests",
         .collection = large,
         .options =
             [on_disk = change_on_disk(byte_changed)](FixOptions& o) {
                 on_disk(o);
                 o.digests = true;
             },
         .error = read_back,
         .track = "/Volumes/D:/Music/Crate 0/0.mp3"},
#ifndef _WIN32
        // Windows has no folder rights for a test to set; root writes anyway.
        {.what = "a read-only folder",
         .collection = small,
         .prepare =
             [](const std::string& folder, const std::string&) {
                 std::filesystem::permissions(folder,
                                              std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
             },
         .error = "cannot write '{out}': Permission denied",
         .needs_rights = true},
#endif
    };
    for (const FailedSave& c : cases) {
        SCOPED_TRACE(c.what);
#ifndef _WIN32
        if (c.needs_rights && ::geteuid() == 0)
            continue;  // Faults.UnwritableFolderKeepsTheEarlierOutput runs it as "nobody"
#endif
        testing::TempDir dir;
        const std::string folder = dir.file("in");
        std::filesystem::create_directory(folder);
        const std::string main = folder + "/c.nml";
        const std::string out = folder + "/" + c.out;
        testing::write_file(main, c.collection);
        if (c.earlier) testing::write_file(out, "earlier");
        if (c.prepare) c.prepare(folder, out);
        FixOptions options;
        if (c.options) c.options(options);
        std::string error;
        try {
            EXPECT_FALSE(process_main(main, paths({c.track}), out, options).written);
        } catch (const std::exception& e) {
            error = e.what();
        }
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        std::string expected = c.error;
        if (const size_t at = expected.find("{out}"); at != std::string::npos) expected.replace(at, 5, out);
        if (expected.empty()) {
            EXPECT_EQ(error, "");
        } else {
            EXPECT_TRUE(error.starts_with(expected)) << error;
        }
        if (c.earlier) {
            EXPECT_EQ(testing::read_file(out), "earlier");
        }
        EXPECT_EQ(names_in(folder), c.names);
    }
}

TEST(WriteFixedCollection, NewFileFollowsTheUmask) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no umask: a new file takes the rights of its folder";
#else
    testing::TempDir dir;
    std::string main = dir.file("c.nml");
    testing::write_file(main, std::string(kOneEntry));
    std::string out = dir.file("c.fixed.nml");
    mode_t old = ::umask(022);
    process_main(main, paths({"/a.mp3"}), out);
    ::umask(old);
    struct stat st {};
    ASSERT_EQ(::stat(out.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
#if defined(__linux__)
    // ...without the umask of the process ever being touched for it.
    const int before = umask_calls;
    process_main(main, paths({"/a.mp3"}), out);
    EXPECT_EQ(umask_calls, before);
#endif
#endif
}

}  // namespace
}  // namespace quarnelle
