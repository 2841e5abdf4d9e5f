#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <mutex>
#include <utility>

#include "collection/collection_testing.h"
#include "collection/fix.h"
#include "collection/preview.h"
#include "test_util.h"
#include "xml/error.h"
#include "xml/form.h"
#include "xml/reader.h"
#include "xml/xml_testing.h"

namespace quarnelle {
namespace {

constexpr std::string_view kDecl = "<?xml version='1.0' encoding='utf-8'?>\n";

// The text in the written form, read back and checked as the fix does, in parts where given.
std::string rewrite(std::string_view xml, const std::vector<uint64_t>& cuts = {}) {
    return fix_text(xml, PathSet{}, false, {}, cuts).output;
}

// The written form, or the error, of a text.
std::string outcome(std::string_view xml, const std::vector<uint64_t>& cuts = {}) {
    try {
        return rewrite(xml, cuts);
    } catch (const XmlError& e) {
        return std::string("error: ") + e.what();
    }
}

TEST(FormWriter, ExactForm) {
    const std::pair<std::string_view, std::string> cases[] = {
        // Declaration replaced, empty pair shortened, nothing after the root.
        {"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<A><X></X><Y/></A>\n\n", "<A><X /><Y /></A>"},
        // CRLF line ends become LF; indentation survives as texts and tails.
        {"<A>\r\n  <B b=\"1\">t</B>\r\n</A>", "<A>\n  <B b=\"1\">t</B>\n</A>"},
        // Literal tabs and line breaks in attribute values become spaces; references keep them.
        {"<A v=\"a\tb\nc\" w=\"x&#9;y&#10;z&#13;\"/>", "<A v=\"a b c\" w=\"x&#09;y&#10;z&#13;\" />"},
        // A comment between two children goes; the texts on both sides join.
        {"<A><B/> x <!-- note --> y <C/></A>", "<A><B /> x  y <C /></A>"},
        {"<A><!-- only a comment --></A>", "<A />"},
        // CDATA becomes ordinary, escaped text.
        {"<A><![CDATA[a < b & c > d]]></A>", "<A>a &lt; b &amp; c &gt; d</A>"},
        // Character references resolve; apostrophes and non-ASCII are written as themselves.
        {"<A t=\"&#233;&apos;&quot;&lt;&gt;&amp;\">&#x263A;'\"</A>", "<A t=\"é'&quot;&lt;&gt;&amp;\">☺'\"</A>"},
        // Processing instructions and the document type declaration are dropped.
        {"<!DOCTYPE A [<!ENTITY e \"ent\">]><?pi x?><A>&e;<?pi y?></A><!-- end -->", "<A>ent</A>"},
        // Attribute order is the input's; spacing between attributes is not kept.
        {"<A  z=\"1\"   a=\"2\"\n m=\"3\"/>", "<A z=\"1\" a=\"2\" m=\"3\" />"},
        {"<A>   </A>", "<A>   </A>"},
        // A carriage return from a reference stays one: written raw it would read back as LF.
        {"<A>a&#13;b<B/>&#13;\r\n</A>", "<A>a&#13;b<B />&#13;\n</A>"},
        // Escapes where a long run turns into the last few bytes, which are looked at one by one.
        {"<A v=\"abc&amp;efghijklmnopq&quot;st\" w=\"0123456789abcde&lt;\">0123456789abcdefghij&gt;k</A>",
         "<A v=\"abc&amp;efghijklmnopq&quot;st\" w=\"0123456789abcde&lt;\">0123456789abcdefghij&gt;k</A>"},
    };
    for (const auto& [in, expected] : cases) EXPECT_EQ(rewrite(in), std::string(kDecl) + expected) << in;
}

// Every byte the writer escapes is escaped at every place of a value or a text of every length
// up to a long run's, where short ones are looked at whole.
TEST(FormWriter, EscapesAtEveryPlaceOfShortValues) {
    const std::map<char, std::string> in_attribute = {{'&', "&amp;"},  {'<', "&lt;"},    {'>', "&gt;"},
                                                      {'"', "&quot;"}, {'\r', "&#13;"},  {'\n', "&#10;"},
                                                      {'\t', "&#09;"}, {'\x01', "\x01"}, {'\'', "'"}};
    for (size_t n = 1; n <= 20; ++n) {
        for (size_t at = 0; at < n; ++at) {
            for (const auto& [c, entity] : in_attribute) {
                std::string value(n, 'v');
                value[at] = c;
                xml::ByteBuffer out;
                xml::FormWriter writer(out);
                writer.start("A");
                writer.attribute("b", value);
                writer.text(value);
                writer.end("A");
                const bool text_escapes = c == '&' || c == '<' || c == '>' || c == '\r';
                const std::string head(at, 'v');
                const std::string tail(n - at - 1, 'v');
                EXPECT_EQ(out.view(), "<A b=\"" + head + entity + tail + "\">" + head +
                                          (text_escapes ? entity : std::string(1, c)) + tail + "</A>")
                    << n << " " << at << " " << static_cast<int>(c);
            }
        }
    }
}

TEST(ByteBuffer, CopiesEveryLength) {
    std::string from(40, ' ');
    for (size_t i = 0; i < from.size(); ++i) from[i] = static_cast<char>('a' + i % 26);
    for (size_t n = 0; n <= from.size(); ++n) {
        std::string to(from.size() + 2, '.');
        xml::copy_bytes(to.data() + 1, from.data(), n);
        EXPECT_EQ(to, "." + from.substr(0, n) + std::string(from.size() + 1 - n, '.')) << n;
    }
}

// A pool lends the smallest room that holds what is asked, else its largest, and never a buffer
// without room: memory once faulted in goes to the user that needs it.
TEST(ByteBufferPool, LendsTheRoomThatFits) {
    auto with_room = [](size_t n) {
        xml::ByteBuffer b;
        b.reserve(n);
        return b;
    };
    xml::ByteBufferPool pool;
    pool.give_back(with_room(size_t{1} << 20));
    pool.give_back(with_room(size_t{1} << 10));
    pool.give_back(with_room(size_t{64} << 10));
    pool.give_back(xml::ByteBuffer{});
    EXPECT_EQ(pool.borrow(500).capacity(), size_t{1} << 10);
    EXPECT_EQ(pool.borrow(size_t{2} << 20).capacity(), size_t{1} << 20);
    EXPECT_EQ(pool.borrow().capacity(), size_t{64} << 10);
    EXPECT_EQ(pool.borrow().capacity(), 0u);
}

TEST(XmlReading, Encodings) {
    // UTF-16 with byte-order mark.
    std::string utf16 = "\xff\xfe";
    for (char c : std::string("<A t=\"x\">y</A>")) {
        utf16.push_back(c);
        utf16.push_back('\0');
    }
    EXPECT_EQ(rewrite(utf16), std::string(kDecl) + "<A t=\"x\">y</A>");
    EXPECT_EQ(rewrite("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><A t=\"\xe9\"/>"),
              std::string(kDecl) + "<A t=\"é\" />");
    EXPECT_EQ(rewrite("\xef\xbb\xbf<A/>"), std::string(kDecl) + "<A />");
    EXPECT_EQ(rewrite("<?xml version=\"1.0\" encoding=\"US-ASCII\"?><A/>"), std::string(kDecl) + "<A />");
}

TEST(XmlReading, ErrorsCarryLineAndColumn) {
    const std::pair<std::string_view, std::string> cases[] = {
        {"<A>\n<B>\n<C x=\"1\" <D/></C></B></A>", "not well-formed (invalid token): line 3, column 9"},
        {"", "no element found: line 1, column 0"},
        {"<A>", "no element found: line 1, column 3"},
        {"<A>&nope;</A>", "undefined entity: line 1, column 3"},
        {"<A><p:B/></A>", "unbound prefix: line 1, column 3"},
        {"<A/><B/>", "junk after document element: line 1, column 4"},
    };
    for (const auto& [in, message] : cases) EXPECT_EQ(outcome(in), "error: " + message) << in;
}

TEST(XmlReading, FileErrorsNameTheFile) {
    testing::TempDir dir;
    try {
        count_collection(dir.file("missing.nml"));
        FAIL();
    } catch (const XmlError& e) {
        EXPECT_EQ(std::string(e.what()), "cannot open '" + dir.file("missing.nml") + "': No such file or directory");
    }
    try {
        count_collection(dir.path().string());
        FAIL();
    } catch (const XmlError& e) {
        EXPECT_EQ(std::string(e.what()), "cannot read '" + dir.path().string() + "': Is a directory");
    }
}

// One tag, value or text beyond the reader's limit (lowered here from its 16 MB) is refused with
// the line it begins on, whoever reads it: expat, the plain reader of a later part, the preview,
// the fix in either form; whatever is shorter reads as before.
TEST(XmlReading, OneTokenBeyondTheLimitIsRefusedWithItsLine) {
    constexpr uint64_t kLimit = 64 << 10;
    struct Limit {
        Limit() { xml::set_token_limit_for_tests(kLimit); }
        ~Limit() { xml::set_token_limit_for_tests(0); }
    } limit;
    const std::string entry = "<ENTRY><LOCATION DIR=\"/:m/:\" FILE=\"a.mp3\" VOLUME=\"C:\"/></ENTRY>\r\n";
    const std::string head = std::string(kDecl) + "<NML>\n<COLLECTION>\r\n" + entry + entry;  // lines 1-5
    struct Case {
        const char* what;
        std::string body;  // begins on line 6
        bool refused;
    };
    const std::string big(kLimit + 1, 'x');
    const std::string below(kLimit - 1000, 'x');
    const Case cases[] = {
        {"an attribute value", "<ENTRY TITLE=\"" + big + "\"/>", true},
        {"an attribute four times the limit", "<ENTRY TITLE=\"" + std::string(5 * kLimit, 'x') + "\"/>", true},
        // Refused before its end is read: a reader never holds more than a few times the limit.
        {"a value that does not end", "<ENTRY TITLE=\"" + std::string(5 * kLimit, 'x'), true},
        {"a tag of many values",
         "<ENTRY " +
             [&] {
                 std::string values;
                 for (int i = 0; values.size() <= kLimit; ++i)
                     values += "A" + std::to_string(i) + "=\"" + below.substr(0, 900) + "\" ";
                 return values;
             }() +
             "/>",
         true},
        {"a text", "<ENTRY>" + big + "</ENTRY>", true},
        {"a text of lines",
         "<ENTRY>" + std::string(kLimit / 2, 'x') + "\n\n" + std::string(kLimit / 2, 'x') + "</ENTRY>", true},
        {"a comment", "<ENTRY><!--" + big + "--></ENTRY>", true},
        {"a value below the limit", "<ENTRY TITLE=\"" + below + "\">" + below + "</ENTRY>", false},
    };
    PathSet targets;
    targets.insert("C:/m/a.mp3");
    FixOptions keeping;
    keeping.form = OutputForm::keep_format;
    for (const Case& c : cases) {
        const std::string doc = head + c.body + "\n" + entry + "</COLLECTION></NML>\n";
        const uint64_t at = head.size();
        for (const std::vector<uint64_t>& cuts : {std::vector<uint64_t>{}, std::vector<uint64_t>{at}}) {
            const std::function<void()> readings[] = {
                [&] { preview_in_text(doc, targets, cuts); },
                [&] { fix_text(doc, targets, true, {}, cuts); },
                [&] { fix_text(doc, targets, true, keeping, cuts); },
            };
            for (size_t i = 0; i < std::size(readings); ++i) {
                SCOPED_TRACE(std::string(c.what) + (cuts.empty() ? ", one part" : ", a later part") + ", reading " +
                             std::to_string(i));
                try {
                    readings[i]();
                    EXPECT_FALSE(c.refused);
                } catch (const XmlError& e) {
                    EXPECT_TRUE(c.refused) << e.what();
                    EXPECT_EQ(e.kind(), XmlError::Kind::too_large) << e.what();
                    EXPECT_EQ(e.line(), 6u) << e.what();
                }
            }
        }
    }
}

TEST(XmlReading, NeverLoadsExternalEntities) {
    testing::TempDir dir;
    testing::write_file(dir.file("secret.txt"), "TOP SECRET");
    std::string doc = "<!DOCTYPE A [<!ENTITY s SYSTEM \"file://" + dir.file("secret.txt") + "\">]><A>&s;</A>";
    std::string written = rewrite(doc);
    EXPECT_EQ(written.find("SECRET"), std::string::npos);
    EXPECT_EQ(written, std::string(kDecl) + "<A />");
}

TEST(XmlReading, RefusesEntityExpansionBombs) {
    std::string bomb = "<!DOCTYPE A [<!ENTITY a0 \"xxxxxxxxxx\">";
    for (int i = 1; i < 10; ++i) {
        std::string prev = "&a" + std::to_string(i - 1) + ";";
        std::string body;
        for (int k = 0; k < 10; ++k) body += prev;
        bomb += "<!ENTITY a" + std::to_string(i) + " \"" + body + "\">";
    }
    bomb += "]><A>&a9;</A>";
    EXPECT_THROW(rewrite(bomb), XmlError);
}

TEST(XmlReading, NamespacesKeepTheirFormAndNeverMatchPlainNames) {
    std::string_view xml =
        "<NML xmlns:t=\"urn:t\"><t:COLLECTION><ENTRY t:TITLE=\"x\" TITLE=\"y\"/></t:COLLECTION>"
        "<D xmlns=\"urn:d\" a=\"1\"><COLLECTION/><ENTRY/></D></NML>";
    FixedText fixed = fix_text(xml, PathSet{}, false);
    EXPECT_EQ(fixed.output,
              std::string(kDecl) +
                  "<NML xmlns:t=\"urn:t\"><t:COLLECTION><ENTRY t:TITLE=\"x\" TITLE=\"y\" /></t:COLLECTION>"
                  "<D xmlns=\"urn:d\" a=\"1\"><COLLECTION /><ENTRY /></D></NML>");
    // Neither t:COLLECTION nor anything under a default namespace counts: the one ENTRY left is
    // a collection entry of a file without COLLECTION.
    EXPECT_EQ(fixed.fix.stats.total_entries_scanned, 1);
    EXPECT_EQ(fixed.fix.verified_entries, 1u);
}

TEST(XmlReading, DeepNestingNeedsNoRecursion) {
    constexpr int kDepth = 1'000'000;
    std::string xml;
    xml.reserve(kDepth * 7 + 16);
    for (int i = 0; i < kDepth; ++i) xml += "<a>";
    xml += "x";
    for (int i = 0; i < kDepth; ++i) xml += "</a>";
    EXPECT_EQ(rewrite(xml), std::string(kDecl) + xml);
}

TEST(XmlReading, PartsReadExactlyLikeOneParser) {
    // Each document is cut at every offset, and at every pair of tag starts: wherever a cut does
    // not stand at an ENTRY start tag in the state of the first one, the reading goes on as one
    // parser, with the same output or the same error, line and column included.
    const std::string_view documents[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?><NML VERSION=\"19\"><HEAD/>"
        "<COLLECTION ENTRIES=\"3\"><ENTRY A=\"1\"><LOCATION F=\"&amp;\"/></ENTRY>\n<ENTRY A=\"2\">t<X/>u</ENTRY>"
        "<ENTRY/><!-- <ENTRY x> --><![CDATA[<ENTRY y>]]><ENTRY\tB='&#233;'></ENTRY></COLLECTION>"
        "<PLAYLISTS><NODE><ENTRY><PRIMARYKEY/></ENTRY></NODE></PLAYLISTS></NML>\n",
        "\xEF\xBB\xBF<NML>\n<COLLECTION>\n <ENTRY/>\n <ENTRY>é</ENTRY>\ntail</COLLECTION>after<C/></NML>",
        // A second COLLECTION, plain, with a default namespace, with a prefix declared.
        "<NML><COLLECTION><ENTRY/></COLLECTION><COLLECTION><ENTRY a='1'/><ENTRY/></COLLECTION></NML>",
        "<NML><COLLECTION><ENTRY/></COLLECTION><COLLECTION xmlns='u'><ENTRY/><ENTRY/></COLLECTION></NML>",
        "<NML><COLLECTION><ENTRY/></COLLECTION><COLLECTION xmlns:p='u'><ENTRY/><p:E/><ENTRY "
        "p:a='1'/></COLLECTION></NML>",
        "<NML><COLLECTION><ENTRY/><ENTRY xmlns:p='u'><p:X/></ENTRY><ENTRY/></COLLECTION></NML>",
        "<NML><COLLECTION><ENTRY><ENTRY/></ENTRY><ENTRY><ENTRY/></ENTRY></COLLECTION></NML>",
        "<ENTRY><ENTRY/><ENTRY/></ENTRY>",
        // Only UTF-8 without a document type may be cut.
        "<!DOCTYPE NML [<!ENTITY e 'x'><!ATTLIST ENTRY d CDATA 'v'>]><NML><COLLECTION><ENTRY a='&e;'/><ENTRY "
        "a='&e;'/></COLLECTION></NML>",
        "<?xml version='1.0' encoding='ISO-8859-1'?><NML><COLLECTION><ENTRY a='\xE9'/><ENTRY "
        "a='\xE9'/></COLLECTION></NML>",
        // Errors in every part.
        "<NML><COLLECTION><ENTRY/><ENTRY></COLLECTION></NML>",
        "<NML><COLLECTION><ENTRY/><ENTRY/>",
        "<NML><COLLECTION><ENTRY/><ENTRY/></COLLECTION></NML><x/>",
        "<NML><COLLECTION><ENTRY/><ENTRY>&undefined;</ENTRY></COLLECTION></NML>",
        "<NML><COLLECTION><ENTRY/><ENTRY/><p:ENTRY/></COLLECTION></NML>",
    };
    for (std::string_view doc : documents) {
        const std::string expected = outcome(doc);
        std::vector<uint64_t> tag_starts;
        for (uint64_t cut = 0; cut <= doc.size() + 1; ++cut) {
            if (cut < doc.size() && doc[cut] == '<') tag_starts.push_back(cut);
            ASSERT_EQ(outcome(doc, {cut}), expected) << doc << "\ncut at " << cut;
        }
        for (size_t i = 0; i < tag_starts.size(); ++i) {
            for (size_t j = i + 1; j < tag_starts.size(); ++j) {
                ASSERT_EQ(outcome(doc, {tag_starts[i], tag_starts[j]}), expected)
                    << doc << "\ncuts at " << tag_starts[i] << ", " << tag_starts[j];
            }
        }
        if (tag_starts.size() >= 2) {
            std::vector<uint64_t> all(tag_starts.begin() + 1, tag_starts.end());
            ASSERT_EQ(outcome(doc, all), expected) << doc;
        }
    }
}

TEST(XmlReading, PlainPartsReadLikeExpat) {
    // A later part is read by the plain reader where it can, by expat where anything is not plain;
    // either way output and errors are one parser's.
    const std::string_view bodies[] = {
        "<ENTRY a=\"&lt;&gt;&amp;&apos;&quot;&#65;&#x42;&#x1F3B5;\" b='x\"y' "
        "c=\"t\tn\nr\r\nend\rx\">t&amp;x\r\ny\rz&#13;</ENTRY>",
        "<ENTRY>\xC3\xA9 \xE5\xA4\x9C\xE6\x98\x8E\xE3\x81\x91 \xF0\x9F\x8E\xB5 ]] ] > '\"</ENTRY>",
        "<ENTRY>\xC3\x28</ENTRY>",
        "<ENTRY>\xC0\xAF</ENTRY>",
        "<ENTRY>\xED\xA0\x80</ENTRY>",
        "<ENTRY>\xEF\xBF\xBE</ENTRY>",
        "<ENTRY a=\"\xF4\x90\x80\x80\"/>",
        "<ENTRY>\x01</ENTRY>",
        "<ENTRY a=\"1\" a=\"2\"/>",
        "<ENTRY>]]></ENTRY>",
        "<ENTRY><!-- c --></ENTRY>",
        "<ENTRY><![CDATA[<x>]]></ENTRY>",
        "<ENTRY><?pi x?></ENTRY>",
        "<ENTRY x:a=\"1\"/>",
        "<ENTRY xmlns:x=\"u\" x:a=\"1\"><x:B/></ENTRY>",
        "<ENTRY xmlns=\"u\"><B/></ENTRY>",
        "<ENTRY>&#0;</ENTRY>",
        "<ENTRY>&#xD800;</ENTRY>",
        "<ENTRY>&#x110000;</ENTRY>",
        "<ENTRY>&unknown;</ENTRY>",
        "<ENTRY>&#;</ENTRY>",
        "<ENTRY>&#x;</ENTRY>",
        "<ENTRY>&amp</ENTRY>",
        "<ENTRY\n a = \"1\"\t/>",
        "<ENTRY a=\"<\"/>",
        "<ENTRY a=1/>",
        "<ENTRY a=\"1\"b=\"2\"/>",
        "<ENTRY></ENTRYX>",
        "<ENTRY></ENTRY >",
        "<ENTRY><A-B.C_1 d-e=\"1\"/></ENTRY>",
        "<ENTRY><\xC3\xA9/></ENTRY>",
        "<ENTRY><1/></ENTRY>",
        "<ENTRY/>tail &gt; ",
        "<ENTRY a=\"\xC3\xA9&#x263A;\"/>",
        "<ENTRY>\xF0\x9F\x8E</ENTRY>",
        "<ENTRY a='b'/ >",
    };
    const std::string_view tails[] = {"</COLLECTION></NML>",
                                      "</COLLECTION></NML>\n \t\r\n",
                                      "</COLLECTION></NML><x/>",
                                      "</COLLECTION></NML>text",
                                      "</COLLECTION></NML><!-- c -->",
                                      "</COLLECTION>",
                                      ""};
    for (std::string_view body : bodies) {
        for (std::string_view tail : tails) {
            const std::string doc = "<NML><COLLECTION><ENTRY/>" + std::string(body) + std::string(tail);
            EXPECT_EQ(outcome(doc, {doc.find("<ENTRY", 20)}), outcome(doc)) << doc;
        }
    }
}

// The fast reader reads a part up to its stop, the cut where the next part begins: handed more
// text than that (no caller of the XML layer does), it reads nothing that straddles the stop and
// gives up instead.
TEST(PlainReader, GivesUpOnWhatStraddlesItsStop) {
    const std::vector<std::string> open{"r"};
    struct Case {
        const char* what;
        std::string text;
        uint64_t stop;
    };
    const Case cases[] = {
        {"a stop beyond the text", "<a/>", 9},
        {"a tag that runs past the stop", "<a/><bb/>", 6},
        {"text that runs past the stop", "<a/>text<b/>", 6},
    };
    for (const Case& c : cases) EXPECT_FALSE(xml::testing::plain_reads_to(c.text, open, c.stop)) << c.what;
    // Up to a stop at a tag it reads.
    EXPECT_TRUE(xml::testing::plain_reads_to("<a/>text<b/>", open, 8));
}

// Start tags the fast reader must leave to expat, each read up to the "<z/>" after it; beside
// them tags it reads, among them one with more attributes than it first keeps room for.
TEST(PlainReader, GivesUpOnStartTagsExpatJudges) {
    const std::vector<std::string> open{"r"};
    const auto reads = [&](const std::string& tag) {
        const uint64_t stop = tag.size();
        return xml::testing::plain_reads_to(tag + "<z/>", open, stop);
    };
    const char* const refused[] = {
        "<a x=\"1\" x=\"2\"/>",
        "<a x=\"1\" y=\"2\" z=\"3\" y=\"4\"/>",
        "<a b=\"1\" c=\"2\" d=\"3\" e=\"4\" f=\"5\" g=\"6\" h=\"7\" i=\"8\" j=\"9\" b=\"0\"/>",
        "<a xmlns=\"u\"/>",
        "<a p:x=\"1\"/>",
        "<a x=1/>",
        "<a x=\"1\"y=\"2\"/>",
        "<a x=\"<\"/>",
        "<a x=\"\x01\"/>",
        "<a x=\"1\" / >",
        "<a x\v=\"1\"/>",
        "<a x=\"1\"\f/>",
        "<a \xC3\xA9=\"1\"/>",
        "<a x=\"1/>",
    };
    for (const char* tag : refused) EXPECT_FALSE(reads(tag)) << tag;
    const char* const read[] = {
        "<a/>",
        "<a x=\"1\" y='2'/>",
        "<a\r\n x \t= \"1\"\n/>",
        "<a b=\"1\" c=\"2\" d=\"3\" e=\"4\" f=\"5\" g=\"6\" h=\"7\" i=\"8\" j=\"9\" k=\"0\"/>",
        "<a ab=\"1\" ba=\"2\" b=\"&amp;&#65;\xC3\xA9\"/>",
    };
    for (const char* tag : read) EXPECT_TRUE(reads(tag)) << tag;
}

// The parts reading of the XML layer on a document of no Traktor kind, cut at the element the
// caller names: every part's events, with where each stands in the source, are one parser's,
// whether expat or the plain reader read the part. Runs of text may come in other pieces.
TEST(XmlReading, PartsOfAnyDocumentHandOnOneParsersEventsAndPositions) {
    class Recorder : public xml::Part, public xml::PartSink, public xml::Handler {
    public:
        explicit Recorder(std::string& log, const xml::EventPosition* position = nullptr, bool own = true)
            : log_(log), position_(position), own_(own) {}
        std::unique_ptr<xml::Part> make_part(const xml::PartInfo& info) override {
            // Called from the reading's threads; a later part's own events start after its
            // stand-ins (region_starts()).
            const std::lock_guard lock(parts_mutex_);
            return std::make_unique<Recorder>(parts_[info.index], info.position, info.index == 0);
        }
        void receive(std::unique_ptr<xml::Part> part) override { log_ += static_cast<Recorder&>(*part).log_own_; }
        void restart() override { log_.clear(); }
        xml::Handler& handler() override { return *this; }
        void region_starts() override { own_ = true; }
        void finish(uint64_t, bool) override { flush_text(); }
        xml::BoundaryState boundary_state() const override { return xml::BoundaryState({depth_, 0, 0, 0, 0, 0}); }

        void start(const xml::Name& name, const xml::Attributes& attributes) override {
            ++depth_;
            std::string scratch;
            std::string line = "<" + std::string(name.written);
            for (size_t i = 0; i < attributes.size(); ++i) {
                line += " " + std::string(attributes.written_name(i, scratch)) + "=" + std::string(attributes.value(i));
            }
            record(line + ">");
        }
        void text(std::string_view data) override {
            if (own_) text_ += data;
        }
        void end(const xml::Name& name) override {
            --depth_;
            record("</" + std::string(name.written) + ">");
        }

    private:
        // A run of text is one line, however many pieces it came in.
        void flush_text() {
            if (!text_.empty()) log_own_ += "text " + std::exchange(text_, {}) + "\n";
        }
        void record(const std::string& event) {
            if (!own_) return;
            flush_text();
            log_own_ += event + " at " + std::to_string(position_->event_offset()) + "+" +
                        std::to_string(position_->event_length()) + "\n";
        }

        std::string& log_;
        std::mutex parts_mutex_;
        std::map<size_t, std::string> parts_;
        const xml::EventPosition* position_;
        std::string log_own_;
        std::string text_;
        bool own_;
        uint64_t depth_ = 0;
    };
    auto events = [](std::string_view doc, const std::optional<xml::SplitPlan>& plan, xml::PartsRead* read,
                     size_t threads = 0) {
        xml::TextSource source(doc);
        std::string log;
        Recorder sink(log);
        WorkControl control;
        control.threads = threads;
        const xml::PartsRead parts = xml::read_parts(source, plan, sink, control);
        if (read != nullptr) *read = parts;
        return log;
    };
    std::string doc = "<feed lang=\"en\">\n<head><title>t</title></head><items>\n";
    for (int i = 0; i < 200; ++i) {
        const std::string n = std::to_string(i);
        doc += "<item id=\"" + n + "\" note=\"a &amp; b\"><name>Item " + n + " &lt;x&gt;</name><empty/><flag on='1' />";
        // Now and then something the plain reader leaves to expat.
        doc += i % 50 == 7 ? "<!-- c --></item>\n" : "</item>\n";
    }
    doc += "</items><tail/></feed>\n";
    const std::string whole = events(doc, std::nullopt, nullptr);
    xml::TextSource source(doc);
    const std::optional<xml::SplitPlan> plan = xml::plan_split(source, "item", 2000);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->open_names, (std::vector<std::string>{"feed", "items"}));
    xml::PartsRead read;
    EXPECT_EQ(events(doc, plan, &read), whole);
    EXPECT_GT(read.parts, 5u);
    EXPECT_GT(read.plain, 0u);
    EXPECT_LT(read.plain, read.parts - 1);
    // The same parts read one after another on the calling thread.
    xml::PartsRead alone;
    EXPECT_EQ(events(doc, plan, &alone, 1), whole);
    EXPECT_EQ(alone.parts, read.parts);
    EXPECT_EQ(alone.plain, read.plain);
    // An empty element ends where its tag ends, with no bytes of its own.
    EXPECT_NE(whole.find("<empty> at 113+8\n</empty> at 121+0\n"), std::string::npos) << whole.substr(0, 400);
}

TEST(XmlReading, LargeTextIsReadInPartsWithTheSameOutput) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NML><HEAD/><COLLECTION>";
    for (int i = 0; i < 60'000; ++i) {
        xml += "<ENTRY TITLE=\"t" + std::to_string(i) + "\" AUDIO_ID=\"" + std::string(200, 'A') +
               "\"><LOCATION DIR=\"/:m/:\" FILE=\"" + std::to_string(i) + ".mp3\"/>\n</ENTRY>\n";
    }
    // Entries inside PLAYLISTS cannot be cut at: the part before reads past those cuts.
    xml += "</COLLECTION><PLAYLISTS>";
    for (int i = 0; i < 20'000; ++i)
        xml += "<ENTRY><PRIMARYKEY TYPE=\"TRACK\" KEY=\"" + std::string(100, 'k') + "\"/></ENTRY>";
    xml += "</PLAYLISTS></NML>";
    const FixedText whole = fix_text(xml, PathSet{}, false);
    ASSERT_EQ(whole.parts_read, 1u);

    xml::TextSource source(xml);
    std::optional<xml::SplitPlan> plan = xml::plan_split(source, kEntryElement, 1 << 20);
    ASSERT_TRUE(plan);
    const FixedText in_parts = fix_text(xml, PathSet{}, false, {}, plan->cuts);
    EXPECT_GT(in_parts.parts_read, 4u);
    EXPECT_LT(in_parts.parts_read, plan->cuts.size() + 1);
    EXPECT_EQ(in_parts.output, whole.output);
    EXPECT_EQ(in_parts.fix.verified_entries, 60'000u);
}

TEST(FormReader, TakesOnlyTheWrittenForm) {
    auto read = [](std::string_view text) {
        xml::TextSource source(text);
        struct Ignore : xml::ElementHandler {
            void start(const xml::Name&) override {}
            void end() override {}
        } ignore;
        xml::ContentDigest content;
        xml::read_form(source, {0, text.size(), {}, true, true}, content, ignore);
    };
    const std::string decl(kDecl);
    EXPECT_NO_THROW(read(decl + "<A b=\"&amp;&lt;&gt;&quot;&#13;&#10;&#09;\">&amp;&lt;&gt;&#13;<C /></A>"));
    const std::pair<std::string, std::string_view> cases[] = {
        {"<A />", "byte 0: the file ends before its declaration"},
        {decl + "<A/>", "byte 41: no space before an attribute"},
        {decl + "<A></A>", "byte 42: an empty element not written as \"<X />\""},
        {decl + "<A x='1' />", "byte 43: no '=\"' after an attribute's name"},
        {decl + "<A  x=\"1\" />", "byte 42: no name as written"},
        {decl + "<A>a > b</A>", "byte 44: a raw '>' or carriage return in text"},
        {decl + "<A>><B /></A>", "byte 42: a raw '>' or carriage return in text"},
        {decl + "<A>&apos;</A>", "byte 42: a reference the writer does not write"},
        {decl + "<A x=\"&#09;\">&#09;</A>", "byte 52: a reference the writer does not write"},
        {decl + "<A x=\"a\tb\" />", "byte 46: a raw character the writer escapes"},
        {decl + "<A><!-- c --></A>", "byte 43: no name as written"},
        {decl + "<A><B></C></A>", "byte 45: an end tag that closes no open element"},
        {decl + "<A />\n", "byte 44: bytes after the root element"},
        {decl + "<A><B />", "byte 47: the file ends inside an element"},
        {decl + "<A /><B />", "byte 44: a second root element"},
    };
    for (const auto& [text, message] : cases) {
        try {
            read(text);
            ADD_FAILURE() << "no error for " << text;
        } catch (const XmlError& e) {
            EXPECT_EQ(e.what(), "not as written at " + std::string(message)) << text;
        }
    }
}

// The reader takes a file in blocks: a reference, a multibyte character, a tag or a name cut by
// the end of a block reads as when the whole file is one block, at every size of block.
TEST(FormReader, BlocksCutAnywhereReadAsOne) {
    const std::string text = std::string(kDecl) +
                             "<NML VERSION=\"19\"><ENTRY TITLE=\"Stå &amp; Ł&lt;&gt;&quot;&#13;&#10;&#09; 日本語 🎧\">"
                             "tail &amp;&lt;&gt;&#13; ü\n<ÉLAN x=\"&#13;ß\" />\n</ENTRY></NML>";
    struct Names : xml::ElementHandler {
        std::string seen;
        void start(const xml::Name& name) override { seen += "<" + std::string(name.written); }
        void end() override { seen += ">"; }
    };
    auto read = [&](size_t block) {
        xml::TextSource source(text);
        xml::ContentDigest content;
        Names names;
        xml::read_form(source, {0, text.size(), {}, true, true}, content, names, block);
        return std::make_pair(content.value(), names.seen);
    };
    const auto whole = read(xml::kFormBlockBytes);
    EXPECT_EQ(whole.second, "<NML<ENTRY<ÉLAN>>>");
    for (size_t block = 1; block <= 48; ++block) EXPECT_EQ(read(block), whole) << "blocks of " << block << " bytes";
}

// A range in memory is read where it stands, a slice at a time: a token longer than a slice, and
// tokens cut by the slices' ends, read as from a file; an error names the same byte.
TEST(FormReader, TextInMemoryReadsAsAFile) {
    std::string text = std::string(kDecl) + "<NML>";
    for (int i = 0; i < 3000; ++i)
        text += "<ENTRY T=\"a &amp; b " + std::to_string(i) + "\">t&lt;" + std::to_string(i) + "</ENTRY>";
    text += "<LONG V=\"" + std::string(600'000, 'v') + "\">" + std::string(300'000, 'w') + "&amp;</LONG></NML>";
    struct Names : xml::ElementHandler {
        size_t starts = 0;
        void start(const xml::Name&) override { ++starts; }
        void end() override {}
    };
    auto read = [](const std::string& t, bool in_memory) -> std::string {
        xml::ContentDigest content;
        Names names;
        const xml::FormRange range{0, t.size(), {}, true, true};
        try {
            if (in_memory) {
                xml::read_form_text(t, range, content, names);
            } else {
                xml::read_form(xml::TextSource(t), range, content, names);
            }
        } catch (const XmlError& e) {
            return e.what();
        }
        return std::to_string(content.value()) + " " + std::to_string(names.starts);
    };
    EXPECT_EQ(read(text, true), read(text, false));
    EXPECT_EQ(read(text, true).substr(read(text, true).find(' ')), " 3002");
    std::string broken = text;
    broken[broken.size() - 200'000] = '<';
    EXPECT_EQ(read(broken, true), read(broken, false));
    EXPECT_NE(read(broken, true).find("not as written at byte"), std::string::npos);
}

TEST(XmlReading, RoundTripIsStable) {
    std::string_view xml = "<?xml version=\"1.0\"?>\n<NML>\r\n <E a=\"&lt;&#10;\">t&amp;<X></X>\n</E>\t\n<F/></NML>\n";
    std::string once = rewrite(xml);
    EXPECT_EQ(rewrite(once), once);
}

}  // namespace
}  // namespace quarnelle
