/*
 * Runs the fixer over small collections held in memory, mostly in the keep_format form, which
 * edits the input's own bytes, and compares the result with the exact text expected. The table
 * test calls fix_text with an empty plan and with the cuts from entry_cuts, then checks that the
 * default form gives the same collection and the same statistics. The remaining tests cover a
 * default that no edit can remove, a read-back that must notice damage done through a hook, and
 * names that cannot be written in UTF-8.
 */
#include <gtest/gtest.h>

#include "collection/collection_testing.h"
#include "collection/fix.h"
#include "entry_cuts.h"
#include "output/read_back.h"
#include "test_util.h"
#include "xml/error.h"

namespace quarnelle {
namespace {

// The paths are in plain form: DIR "/:m/:" with FILE "a.mp3" is matched by "/m/a.mp3", and a
// LOCATION without DIR by "/a.mp3".
PathSet paths(const std::vector<std::string>& list) {
    PathSet s;
    for (const auto& p : list) s.insert(p);
    return s;
}

// The other options stay at their defaults, so a run with these and a run with {} differ in the
// output form alone.
FixOptions keeping() {
    FixOptions options;
    options.form = OutputForm::keep_format;
    return options;
}

// The text in UTF-16 (little-endian, with its byte-order mark), for ASCII text.
std::string utf16(std::string_view ascii) {
    std::string out = "\xff\xfe";
    for (char c : ascii) {
        out += c;
        // The high byte of an ASCII character is zero, so "A" becomes 41 00. It has to be appended
        // as a char: a literal "\0" would be read as an empty C string and add nothing.
        out += '\0';
    }
    return out;
}

// Gives an INFO without FLAGS of its own the value 76. That is 64 + 12, so clearing the marker's
// bit 64 leaves the 12 seen in the expected texts.
const std::string kDoctype = "<!DOCTYPE NML [<!ATTLIST INFO FLAGS CDATA \"76\">]>\n";

TEST(KeepFormat, ChangesTheMarkersAndNothingElse) {
    struct Case {
        std::string name;
        std::string in;
        // Compared byte for byte, so spacing, quote style and line ends count. A removed attribute
        // takes the white space before it along: " FLAGS = '76'\n RATING=\"Stem\" Z" becomes "
        // FLAGS = '12' Z". FLAGS "-1" has every bit set, and without bit 64 it is -65.
        std::string out;
    };
    const std::string head =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<NML VERSION=\"19\"><COLLECTION>";
    const std::string tail = "</COLLECTION></NML>\n";
    const std::string loc = "<LOCATION DIR=\"/:m/:\" FILE=\"a.mp3\"></LOCATION>";
    // A removed STEMS takes its tail with it, which is what stands between its end and the next
    // tag of an element, while the white space before it stays. So "\n<STEMS/>\n<INFO" becomes
    // "\n<INFO", and for a last child the "\n  " before it ends up in front of </ENTRY>. STEMS is
    // found in any case, but INFO only in capitals, which is why <info FLAGS="76"/> is expected
    // unchanged. The entry of b.mp3 is not among the selected paths and keeps its markers.
    const Case cases[] = {
        {"STEMS with its tail",
         head + "<ENTRY>" + loc + "\n<STEMS STEMS=\"{}\"></STEMS>\n<INFO FLAGS=\"12\"></INFO>\n</ENTRY>" + tail,
         head + "<ENTRY>" + loc + "\n<INFO FLAGS=\"12\"></INFO>\n</ENTRY>" + tail},
        {"STEMS without a tail", head + "<ENTRY>" + loc + "<Stems/><INFO/></ENTRY>" + tail,
         head + "<ENTRY>" + loc + "<INFO/></ENTRY>" + tail},
        {"STEMS as the last child, the comment in its tail too",
         head + "<ENTRY>" + loc + "\n  <STEMS>\n  <X/></STEMS> <!-- c -->\n</ENTRY>" + tail,
         head + "<ENTRY>" + loc + "\n  </ENTRY>" + tail},
        {"several INFO, spacing and quotes kept",
         head + "<ENTRY>" + loc +
             "<INFO  A='1' FLAGS = '76'\n RATING=\"Stem\" Z=\"2\"></INFO><INFO FLAGS=\"-1\"/><info "
             "FLAGS=\"76\"/></ENTRY>" +
             tail,
         head + "<ENTRY>" + loc +
             "<INFO  A='1' FLAGS = '12' Z=\"2\"></INFO><INFO FLAGS=\"-65\"/><info FLAGS=\"76\"/></ENTRY>" + tail},
        {"values written with references",
         head + "<ENTRY>" + loc + "<INFO FLAGS=\"&#55;6\" RATING=\"&#83;TEM\"/></ENTRY>" + tail,
         head + "<ENTRY>" + loc + "<INFO FLAGS=\"12\"/></ENTRY>" + tail},
        {"comments and other entries kept",
         head + "<!-- mine --><ENTRY><LOCATION FILE=\"b.mp3\"/><STEMS/></ENTRY><ENTRY>" + loc + "<STEMS/></ENTRY>" +
             tail,
         head + "<!-- mine --><ENTRY><LOCATION FILE=\"b.mp3\"/><STEMS/></ENTRY><ENTRY>" + loc + "</ENTRY>" + tail},
        {"CRLF line ends",
         "<NML>\r\n<COLLECTION>\r\n<ENTRY>" + loc +
             "\r\n<STEMS/>\r\n<INFO FLAGS=\"76\"/>\r\n</ENTRY>\r\n</COLLECTION>\r\n</NML>\r\n",
         "<NML>\r\n<COLLECTION>\r\n<ENTRY>" + loc +
             "\r\n<INFO FLAGS=\"12\"/>\r\n</ENTRY>\r\n</COLLECTION>\r\n</NML>\r\n"},
        {"ISO-8859-1",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><NML><COLLECTION><ENTRY TITLE=\"\xe9t\xe9\">" + loc +
             "<INFO FLAGS=\"76\" RATING=\"STEM\"/></ENTRY></COLLECTION></NML>",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><NML><COLLECTION><ENTRY TITLE=\"\xe9t\xe9\">" + loc +
             "<INFO FLAGS=\"12\"/></ENTRY></COLLECTION></NML>"},
        {"UTF-16",
         utf16("<NML><COLLECTION><ENTRY>" + loc +
               "\n<STEMS/>\n<INFO FLAGS=\"76\" RATING=\"Stem\"/></ENTRY></COLLECTION></NML>"),
         utf16("<NML><COLLECTION><ENTRY>" + loc + "\n<INFO FLAGS=\"12\"/></ENTRY></COLLECTION></NML>")},
        // FLAGS from a default of the document type: the cleared value goes into the tag, after
        // its attributes; an entry left alone keeps the default.
        {"FLAGS from a default of the document type",
         kDoctype + "<NML><COLLECTION><ENTRY>" + loc +
             "<INFO BITRATE=\"1\" /><INFO/></ENTRY><ENTRY><LOCATION "
             "FILE=\"b.mp3\"/><INFO/></ENTRY>" +
             tail,
         kDoctype + "<NML><COLLECTION><ENTRY>" + loc +
             "<INFO BITRATE=\"1\" FLAGS=\"12\" /><INFO FLAGS=\"12\"/></ENTRY>"
             "<ENTRY><LOCATION FILE=\"b.mp3\"/><INFO/></ENTRY>" +
             tail},
        {"FLAGS from a default, in UTF-16",
         utf16(kDoctype + "<NML><COLLECTION><ENTRY>" + loc + "<INFO\n/></ENTRY>" + tail),
         utf16(kDoctype + "<NML><COLLECTION><ENTRY>" + loc + "<INFO FLAGS=\"12\"\n/></ENTRY>" + tail)},
    };
    for (const Case& c : cases) {
        // Taken from the encoded input, since the UTF-16 cases have two bytes for each character.
        const std::vector<uint64_t> cuts = testing::entry_cuts(c.in);
        // The expectations are the same for both plans: where the text is cut must not show in the
        // output or in the statistics.
        for (const std::vector<uint64_t>& plan : {std::vector<uint64_t>{}, cuts}) {
            FixedText kept = fix_text(c.in, paths({"/m/a.mp3"}), false, keeping(), plan);
            EXPECT_EQ(kept.output, c.out) << c.name;
            EXPECT_TRUE(kept.fix.written) << c.name;
            // Read as XML, it holds what the specified form holds.
            FixedText specified = fix_text(c.in, paths({"/m/a.mp3"}), false, {}, plan);
            // With no path selected this pass fixes nothing and only writes the kept text in the
            // default form. Differences of layout disappear that way, and what still differs from
            // the specified output is a difference in content.
            EXPECT_EQ(fix_text(kept.output, {}, false).output, specified.output) << c.name;
            EXPECT_EQ(kept.fix.stats, specified.fix.stats) << c.name;
        }
    }
}

// A RATING of "STEM" that a default of the document type gives cannot be taken out of the file's
// own bytes: the save says so and names the other form, and writes nothing.
TEST(KeepFormat, WhatCannotBeEditedInPlaceSaysSo) {
    const std::string in =
        "<!DOCTYPE NML [<!ATTLIST INFO RATING CDATA \"STEM\">]><NML><COLLECTION><ENTRY>"
        "<LOCATION FILE=\"a.mp3\"/><INFO/></ENTRY></COLLECTION></NML>";
    try {
        fix_text(in, paths({"/a.mp3"}), false, keeping());
        // Reached only when nothing was thrown; without it the test would pass in silence.
        ADD_FAILURE() << "edited in place";
    } catch (const std::runtime_error& e) {
        // The offset counts from 0: 52 bytes of document type, 24 for the three start tags and 24
        // for the LOCATION put the INFO at byte 100.
        EXPECT_EQ(std::string(e.what()),
                  "the RATING \"STEM\" of the INFO at byte 100 comes from a default of the document type declaration, "
                  "which no edit of the file's own bytes can remove: save it without \"keep format\" (--keep-format)");
    }
    EXPECT_TRUE(fix_text(in, paths({"/a.mp3"}), false).fix.written);  // the other form can
}

TEST(KeepFormat, TheReadBackComparesWithTheCollection) {
    const std::string in =
        "<NML><COLLECTION><ENTRY><LOCATION FILE=\"a.mp3\"/>\n<STEMS/>\n</ENTRY>\n"
        "<ENTRY><LOCATION FILE=\"b.mp3\"/></ENTRY></COLLECTION></NML>";
    // Each fault damages the text in a different way. The first keeps the length and changes one
    // letter, the second drops the last byte, and the third puts the marker back before the first
    // </ENTRY>, which gives well-formed XML again, equal to the input.
    const std::pair<std::string, std::function<void(std::string&)>> faults[] = {
        {"a byte outside the changes", [](std::string& b) { b[b.find("b.mp3")] = 'c'; }},
        {"the file cut short", [](std::string& b) { b.resize(b.size() - 1); }},
        {"a change undone", [](std::string& b) { b.insert(b.find("</ENTRY>"), "<STEMS/>\n"); }},
    };
    for (const auto& [what, fault] : faults) {
        FixHooks hooks;
        hooks.fault = fault;
        FixOptions options = keeping();
        // The options hold only a pointer, so the hooks must live until fix_text returns.
        options.hooks = &hooks;
        // The exact type matters: even the text cut short must be reported as a mismatch and not
        // as an XML error.
        EXPECT_THROW(fix_text(in, paths({"/a.mp3"}), false, options), output::ReadBackMismatch) << what;
    }
}

// A UTF-16 or ISO-8859-1 collection may hold a name that expat allows there but not in UTF-8 (µ,
// ª, º): the written form, always UTF-8, refuses it with a clear error and points to "keep
// format", which keeps the collection's encoding and its names.
TEST(KeepFormat, NamesThatUtf8DoesNotAllowKeepTheirEncoding) {
    // Unlike utf16 above, this takes 16-bit units and writes both of their bytes, low byte first,
    // so U+00B5 becomes B5 00.
    auto utf16_of = [](std::u16string_view text) {
        std::string out = "\xff\xfe";
        for (char16_t c : text) {
            out += static_cast<char>(c & 0xff);
            out += static_cast<char>(c >> 8);
        }
        return out;
    };
    const std::u16string entry = u"<ENTRY><LOCATION DIR=\"/:m/:\" FILE=\"a.mp3\"/><STEMS/></ENTRY>";
    const std::string latin1_head = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n";
    const std::pair<const char*, std::string> cases[] = {
        // The fuzzer's find: an attribute of COLLECTION named "ENTRµES".
        {"an attribute in UTF-16", utf16_of(u"<NML><COLLECTION ENTR\u00b5ES=\"1\">" + entry + u"</COLLECTION></NML>")},
        {"an element in UTF-16", utf16_of(u"<NML><COLLECTION>" + entry + u"<X\u00aa/></COLLECTION></NML>")},
        {"an element in ISO-8859-1",
         latin1_head + "<NML><COLLECTION><ENTRY><LOCATION DIR=\"/:m/:\" FILE=\"a.mp3\"/><STEMS/></ENTRY><N\xba/>"
                       "</COLLECTION></NML>"},
    };
    for (const auto& [what, in] : cases) {
        try {
            // The default form has to fail here. Another kind of XmlError fails the check below,
            // and an exception of another type leaves the test as a failure.
            fix_text(in, paths({"/m/a.mp3"}), false);
            ADD_FAILURE() << what << ": written";
        } catch (const XmlError& e) {
            EXPECT_EQ(e.kind(), XmlError::Kind::unwritable_name) << what << ": " << e.what();
        }
        // The same input with the same path, so the output form alone decides between the refusal
        // and a written collection.
        const FixedText kept = fix_text(in, paths({"/m/a.mp3"}), false, keeping());
        EXPECT_EQ(kept.fix.stats.stems_nodes_removed, 1) << what;
        // What the kept form wrote reads again, as the same collection without the marker.
        EXPECT_EQ(fix_text(kept.output, paths({"/m/a.mp3"}), false, keeping()).fix.stats.matched_entries, 0) << what;
    }
}

}  // namespace
}  // namespace quarnelle
