#include <gtest/gtest.h>

#include <functional>

#include "collection/nml.h"
#include "collection/split_read.h"
#include "collection/xml_reader.h"
#include "collection/xml_writer.h"
#include "test_util.h"

namespace quarnelle {
namespace {

constexpr std::string_view kDecl = "<?xml version='1.0' encoding='utf-8'?>\n";

std::string rewrite(std::string_view xml) { return write_xml_string(parse_string(xml)); }

TEST(XmlWriter, ExactForm) {
    const std::pair<std::string_view, std::string> cases[] = {
        // Declaration replaced, empty pair shortened, nothing after the root.
        {"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<A><X></X><Y/></A>\n\n",
         "<A><X /><Y /></A>"},
        // CRLF line ends become LF; indentation survives as texts and tails.
        {"<A>\r\n  <B b=\"1\">t</B>\r\n</A>", "<A>\n  <B b=\"1\">t</B>\n</A>"},
        // Literal tabs and line breaks in attribute values become spaces; references keep them.
        {"<A v=\"a\tb\nc\" w=\"x&#9;y&#10;z&#13;\"/>", "<A v=\"a b c\" w=\"x&#09;y&#10;z&#13;\" />"},
        // A comment between two children goes; the texts on both sides join.
        {"<A><B/> x <!-- note --> y <C/></A>", "<A><B /> x  y <C /></A>"},
        // CDATA becomes ordinary, escaped text.
        {"<A><![CDATA[a < b & c > d]]></A>", "<A>a &lt; b &amp; c &gt; d</A>"},
        // Character references resolve; apostrophes and non-ASCII are written as themselves.
        {"<A t=\"&#233;&apos;&quot;&lt;&gt;&amp;\">&#x263A;'\"</A>",
         "<A t=\"é'&quot;&lt;&gt;&amp;\">☺'\"</A>"},
        // Processing instructions and the document type declaration are dropped.
        {"<!DOCTYPE A [<!ENTITY e \"ent\">]><?pi x?><A>&e;<?pi y?></A><!-- end -->", "<A>ent</A>"},
        // Attribute order is the input's; spacing between attributes is not kept.
        {"<A  z=\"1\"   a=\"2\"\n m=\"3\"/>", "<A z=\"1\" a=\"2\" m=\"3\" />"},
        {"<A>   </A>", "<A>   </A>"},
        // A carriage return from a reference stays one: written raw it would read back as LF.
        {"<A>a&#13;b<B/>&#13;\r\n</A>", "<A>a&#13;b<B />&#13;\n</A>"},
    };
    for (const auto& [in, expected] : cases) EXPECT_EQ(rewrite(in), std::string(kDecl) + expected) << in;
}

TEST(XmlWriter, RemovedChildTakesItsTail) {
    Document doc = parse_string("<E>\n  <A/>\n  <STEMS x=\"1\"><I/></STEMS>\n</E>");
    Element stems = first_below(doc.root(), "STEMS");
    doc.remove_child(doc.root(), stems);
    // The end tag follows the tail of the child before, with that child's indentation.
    EXPECT_EQ(write_xml_string(doc), std::string(kDecl) + "<E>\n  <A />\n  </E>");
    EXPECT_FALSE(first_below(doc.root(), "I"));
}

TEST(XmlWriter, AttributeChangesKeepTheirPlace) {
    Document doc = parse_string("<I A=\"1\" FLAGS=\"76\" RATING=\"Stem\" Z=\"2\"/>");
    doc.set_attr(doc.root(), "FLAGS", "12");
    doc.remove_attr(doc.root(), "RATING");
    EXPECT_EQ(write_xml_string(doc), std::string(kDecl) + "<I A=\"1\" FLAGS=\"12\" Z=\"2\" />");
    // A new attribute goes last; a value longer than a length byte holds reads back whole.
    const std::string long_value(300, 'v');
    doc.set_attr(doc.root(), "NEW", long_value);
    doc.remove_attr(doc.root(), "A");
    EXPECT_EQ(doc.root().attr("NEW"), long_value);
    EXPECT_EQ(write_xml_string(doc), std::string(kDecl) + "<I FLAGS=\"12\" Z=\"2\" NEW=\"" + long_value + "\" />");
}

TEST(XmlReader, Encodings) {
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

TEST(XmlReader, ErrorsCarryLineAndColumn) {
    const std::pair<std::string_view, std::string> cases[] = {
        {"<A>\n<B>\n<C x=\"1\" <D/></C></B></A>", "not well-formed (invalid token): line 3, column 9"},
        {"", "no element found: line 1, column 0"},
        {"<A>", "no element found: line 1, column 3"},
        {"<A>&nope;</A>", "undefined entity: line 1, column 3"},
        {"<A><p:B/></A>", "unbound prefix: line 1, column 3"},
        {"<A/><B/>", "junk after document element: line 1, column 4"},
    };
    for (const auto& [in, message] : cases) {
        try {
            parse_string(in);
            ADD_FAILURE() << "no error for " << in;
        } catch (const XmlError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

TEST(XmlReader, FileErrorsNameTheFile) {
    testing::TempDir dir;
    try {
        parse_file(dir.file("missing.nml"));
        FAIL();
    } catch (const XmlError& e) {
        EXPECT_EQ(std::string(e.what()), "cannot open '" + dir.file("missing.nml") + "': No such file or directory");
    }
    try {
        parse_file(dir.path().string());
        FAIL();
    } catch (const XmlError& e) {
        EXPECT_EQ(std::string(e.what()), "cannot read '" + dir.path().string() + "': Is a directory");
    }
}

TEST(XmlReader, NeverLoadsExternalEntities) {
    testing::TempDir dir;
    testing::write_file(dir.file("secret.txt"), "TOP SECRET");
    std::string doc = "<!DOCTYPE A [<!ENTITY s SYSTEM \"file://" + dir.file("secret.txt") +
                      "\">]><A>&s;</A>";
    std::string written = rewrite(doc);
    EXPECT_EQ(written.find("SECRET"), std::string::npos);
    EXPECT_EQ(written, std::string(kDecl) + "<A />");
}

TEST(XmlReader, RefusesEntityExpansionBombs) {
    std::string bomb = "<!DOCTYPE A [<!ENTITY a0 \"xxxxxxxxxx\">";
    for (int i = 1; i < 10; ++i) {
        std::string prev = "&a" + std::to_string(i - 1) + ";";
        std::string body;
        for (int k = 0; k < 10; ++k) body += prev;
        bomb += "<!ENTITY a" + std::to_string(i) + " \"" + body + "\">";
    }
    bomb += "]><A>&a9;</A>";
    EXPECT_THROW(parse_string(bomb), XmlError);
}

TEST(XmlReader, NamespacesKeepTheirFormAndNeverMatchPlainNames) {
    std::string_view xml =
        "<NML xmlns:t=\"urn:t\"><t:COLLECTION><ENTRY t:TITLE=\"x\" TITLE=\"y\"/></t:COLLECTION>"
        "<D xmlns=\"urn:d\" a=\"1\"><COLLECTION/></D></NML>";
    Document doc = parse_string(xml);
    EXPECT_EQ(write_xml_string(doc),
              std::string(kDecl) +
                  "<NML xmlns:t=\"urn:t\"><t:COLLECTION><ENTRY t:TITLE=\"x\" TITLE=\"y\" /></t:COLLECTION>"
                  "<D xmlns=\"urn:d\" a=\"1\"><COLLECTION /></D></NML>");
    // Neither t:COLLECTION nor the COLLECTION under a default namespace counts.
    EXPECT_FALSE(first_below(doc.root(), "COLLECTION"));
    Element entry = first_below(doc.root(), "ENTRY");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry.attr("TITLE"), "y");
    EXPECT_EQ(collection_entries(doc.root()).size(), 1u);
}

TEST(XmlReader, DeepNestingNeedsNoRecursion) {
    constexpr int kDepth = 1'000'000;
    std::string xml;
    xml.reserve(kDepth * 7 + 16);
    for (int i = 0; i < kDepth; ++i) xml += "<a>";
    xml += "x";
    for (int i = 0; i < kDepth; ++i) xml += "</a>";
    Document doc = parse_string(xml);
    EXPECT_EQ(doc.element_count(), static_cast<size_t>(kDepth));
    std::string written = write_xml_string(doc);
    EXPECT_EQ(written.size(), kDecl.size() + xml.size());
    EXPECT_FALSE(first_below(doc.root(), "b"));
}

// The written form, or the error, of a text read by one parser or in parts.
std::string outcome(const std::function<Document()>& read) {
    try {
        return write_xml_string(read());
    } catch (const XmlError& e) {
        return std::string("error: ") + e.what();
    }
}

TEST(XmlReader, PartsReadExactlyLikeOneParser) {
    // Each document is cut at every offset, and at every pair of tag starts: wherever a cut does
    // not stand at an ENTRY start tag in the state of the first one, the reading must go on as
    // one parser, with the same tree or the same error, line and column included.
    const std::string_view documents[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?><NML VERSION=\"19\"><HEAD/>"
        "<COLLECTION ENTRIES=\"3\"><ENTRY A=\"1\"><LOCATION F=\"&amp;\"/></ENTRY>\n<ENTRY A=\"2\">t<X/>u</ENTRY>"
        "<ENTRY/><!-- <ENTRY x> --><![CDATA[<ENTRY y>]]><ENTRY\tB='&#233;'></ENTRY></COLLECTION>"
        "<PLAYLISTS><NODE><ENTRY><PRIMARYKEY/></ENTRY></NODE></PLAYLISTS></NML>\n",
        "\xEF\xBB\xBF<NML>\n<COLLECTION>\n <ENTRY/>\n <ENTRY>é</ENTRY>\ntail</COLLECTION>after<C/></NML>",
        // A second COLLECTION, plain, with a default namespace, with a prefix declared.
        "<NML><COLLECTION><ENTRY/></COLLECTION><COLLECTION><ENTRY a='1'/><ENTRY/></COLLECTION></NML>",
        "<NML><COLLECTION><ENTRY/></COLLECTION><COLLECTION xmlns='u'><ENTRY/><ENTRY/></COLLECTION></NML>",
        "<NML><COLLECTION><ENTRY/></COLLECTION><COLLECTION xmlns:p='u'><ENTRY/><p:E/><ENTRY p:a='1'/></COLLECTION></NML>",
        "<NML><COLLECTION><ENTRY/><ENTRY xmlns:p='u'><p:X/></ENTRY><ENTRY/></COLLECTION></NML>",
        "<NML><COLLECTION><ENTRY><ENTRY/></ENTRY><ENTRY><ENTRY/></ENTRY></COLLECTION></NML>",
        "<ENTRY><ENTRY/><ENTRY/></ENTRY>",
        // Only UTF-8 without a document type may be cut.
        "<!DOCTYPE NML [<!ENTITY e 'x'><!ATTLIST ENTRY d CDATA 'v'>]><NML><COLLECTION><ENTRY a='&e;'/><ENTRY a='&e;'/></COLLECTION></NML>",
        "<?xml version='1.0' encoding='ISO-8859-1'?><NML><COLLECTION><ENTRY a='\xE9'/><ENTRY a='\xE9'/></COLLECTION></NML>",
        // Errors in every part.
        "<NML><COLLECTION><ENTRY/><ENTRY></COLLECTION></NML>",
        "<NML><COLLECTION><ENTRY/><ENTRY/>",
        "<NML><COLLECTION><ENTRY/><ENTRY/></COLLECTION></NML><x/>",
        "<NML><COLLECTION><ENTRY/><ENTRY>&undefined;</ENTRY></COLLECTION></NML>",
        "<NML><COLLECTION><ENTRY/><ENTRY/><p:ENTRY/></COLLECTION></NML>",
    };
    for (std::string_view doc : documents) {
        const std::string expected = outcome([&] { return parse_string(doc); });
        std::vector<uint64_t> tag_starts;
        for (uint64_t cut = 0; cut <= doc.size() + 1; ++cut) {
            if (cut < doc.size() && doc[cut] == '<') tag_starts.push_back(cut);
            ASSERT_EQ(outcome([&] { return detail::parse_text_in_parts(doc, {cut}); }), expected)
                << doc << "\ncut at " << cut;
        }
        for (size_t i = 0; i < tag_starts.size(); ++i) {
            for (size_t j = i + 1; j < tag_starts.size(); ++j) {
                std::vector<uint64_t> cuts{tag_starts[i], tag_starts[j]};
                ASSERT_EQ(outcome([&] { return detail::parse_text_in_parts(doc, cuts); }), expected)
                    << doc << "\ncuts at " << cuts[0] << ", " << cuts[1];
            }
        }
        if (tag_starts.size() >= 2) {
            std::vector<uint64_t> all(tag_starts.begin() + 1, tag_starts.end());
            ASSERT_EQ(outcome([&] { return detail::parse_text_in_parts(doc, all); }), expected) << doc;
        }
    }
}

TEST(XmlReader, LargeFileReadInPartsGivesTheSameTree) {
    // Large enough for four parts of at least 16 MB, whatever the machine's cores.
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><NML><HEAD/><COLLECTION>";
    for (int i = 0; i < 240'000; ++i) {
        xml += "<ENTRY TITLE=\"t" + std::to_string(i) + "\" AUDIO_ID=\"" + std::string(200, 'A') +
               "\"><LOCATION DIR=\"/:m/:\" FILE=\"" + std::to_string(i) + ".mp3\"/>\n</ENTRY>\n";
    }
    xml += "</COLLECTION><PLAYLISTS/></NML>";
    const std::string whole = write_xml_string(parse_string(xml));

    detail::TextSource source(xml);
    std::optional<detail::SplitPlan> plan = detail::plan_split(source, 4);
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->cuts.size(), 3u);
    size_t parts_read = 0;
    Document doc = detail::parse_text_in_parts(xml, plan->cuts, &parts_read);
    EXPECT_EQ(parts_read, 4u);
    EXPECT_EQ(doc.element_count(), 2u * 240'000 + 4);
    EXPECT_EQ(write_xml_string(doc), whole);
    EXPECT_EQ(collection_entries(doc.root()).size(), 240'000u);

    // The file as the program reads it, in as many parts as the machine has cores.
    testing::TempDir dir;
    testing::write_file(dir.file("big.nml"), xml);
    EXPECT_EQ(write_xml_string(parse_file(dir.file("big.nml"))), whole);
}

TEST(Element, NullHandlesAnswerEmptyAndHandlesSurviveAMove) {
    Element none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.tag(), "");
    EXPECT_FALSE(none.in_namespace());
    EXPECT_FALSE(none.is(""));
    EXPECT_EQ(none.attr("A"), std::nullopt);
    EXPECT_EQ(none.text(), "");
    EXPECT_FALSE(none.parent() || none.first_child() || none.next_sibling() || none.next_in(none));
    EXPECT_FALSE(Document().root());
    EXPECT_EQ(write_xml_string(Document()), std::string(kDecl));

    Document doc = parse_string("<A><B x=\"1\">t</B></A>");
    Element b = doc.root().first_child();
    Document moved = std::move(doc);
    EXPECT_EQ(b.tag(), "B");
    EXPECT_EQ(b.attr("x"), "1");
    moved.set_attr(b, "x", "2");
    EXPECT_EQ(write_xml_string(moved), std::string(kDecl) + "<A><B x=\"2\">t</B></A>");

    // An element of another document, or none, is refused by every change.
    Document other = parse_string("<A><B/></A>");
    Element foreign = other.root().first_child();
    EXPECT_THROW(moved.set_attr(foreign, "x", "3"), std::invalid_argument);
    EXPECT_THROW(moved.remove_attr(Element(), "x"), std::invalid_argument);
    EXPECT_THROW(moved.remove_child(moved.root(), foreign), std::invalid_argument);
    EXPECT_EQ(write_xml_string(other), std::string(kDecl) + "<A><B /></A>");
}

TEST(XmlReader, RoundTripIsStable) {
    std::string_view xml =
        "<?xml version=\"1.0\"?>\n<NML>\r\n <E a=\"&lt;&#10;\">t&amp;<X></X>\n</E>\t\n<F/></NML>\n";
    std::string once = rewrite(xml);
    EXPECT_EQ(rewrite(once), once);
}

}  // namespace
}  // namespace quarnelle
