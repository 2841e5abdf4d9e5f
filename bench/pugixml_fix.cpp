// The plain design, as a yardstick: pugixml reads the collection into its DOM, the markers of
// the entries that the playlist export's keys name are removed, and the fixed collection is
// written in the specified form. Nothing is checked.
//   quarnelle-pugixml-fix MAIN.nml PLAYLIST.nml OUT.nml
#include <cstdio>
#include <pugixml.hpp>
#include <string>
#include <unordered_set>
#include <vector>

#include "collection/fix.h"
#include "collection/nml.h"
#include "collection/paths.h"

namespace {

// The default flags drop text nodes made only of whitespace; the extra flag keeps them, so line
// breaks between elements reach the output.
constexpr unsigned kParse = pugi::parse_default | pugi::parse_ws_pcdata;

// pugixml answers a missing node or attribute with an empty handle, whose value is "", so callers
// need no null test.
std::string attr(const pugi::xml_node& n, const char* name) { return n.attribute(name).value(); }

// An attribute that is present but empty counts as missing: FILE="" falls through to FILENAME.
std::string else_attr(const pugi::xml_node& n, const char* a, const char* b) {
    std::string v = attr(n, a);
    return v.empty() ? attr(n, b) : v;
}

// Collects the output in memory and writes it in large pieces. The FILE is borrowed and must stay
// open until the destructor has flushed the last piece.
class Writer {
public:
    explicit Writer(std::FILE* f) : f_(f) {}
    ~Writer() { flush(); }

    void element(const pugi::xml_node& n) {
        out_ += '<';
        out_ += n.name();
        for (const pugi::xml_attribute& a : n.attributes()) {
            out_ += ' ';
            out_ += a.name();
            out_ += "=\"";
            escape(a.value(), true);
            out_ += '"';
        }
        // Elements without child nodes take the short form, so <X></X> in the input comes out as
        // <X />.
        if (!n.first_child()) {
            out_ += " />";
        } else {
            out_ += '>';
            for (const pugi::xml_node& c : n.children()) {
                if (c.type() == pugi::node_element) {
                    element(c);
                } else if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
                    escape(c.value(), false);
                }
            }
            out_ += "</";
            out_ += n.name();
            out_ += '>';
        }
        // Runs after nested elements too, so the buffer is emptied on the way through the tree
        // once it passes 1 MiB (1,048,576 bytes), not only after the root.
        if (out_.size() > (1 << 20)) flush();
    }
    void raw(const char* s) { out_ += s; }

private:
    // An XML parser reads a raw line break or tab in an attribute as a space, and a raw carriage
    // return anywhere as a line feed; character references preserve them. Quotes need escaping
    // only inside attributes.
    void escape(const char* s, bool attribute) {
        for (; *s != '\0'; ++s) {
            switch (*s) {
                case '&':
                    out_ += "&amp;";
                    break;
                case '<':
                    out_ += "&lt;";
                    break;
                case '>':
                    out_ += "&gt;";
                    break;
                case '\r':
                    out_ += "&#13;";
                    break;
                case '"':
                    out_ += attribute ? "&quot;" : "\"";
                    break;
                case '\n':
                    out_ += attribute ? "&#10;" : "\n";
                    break;
                case '\t':
                    out_ += attribute ? "&#09;" : "\t";
                    break;
                default:
                    out_ += *s;
            }
        }
    }
    void flush() {
        std::fwrite(out_.data(), 1, out_.size(), f_);
        out_.clear();
    }
    std::FILE* f_;
    std::string out_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: quarnelle-pugixml-fix MAIN.nml PLAYLIST.nml OUT.nml\n");
        return 2;
    }
    pugi::xml_document playlist;
    if (!playlist.load_file(argv[2], kParse)) return 1;
    std::unordered_set<std::string> keys;
    for (const pugi::xpath_node& k : playlist.select_nodes("//PLAYLISTS//PRIMARYKEY[@TYPE='TRACK']")) {
        // The entries' joined keys below pass through the same two calls, so plain string equality
        // decides a match.
        keys.insert(quarnelle::lexical_normalize(quarnelle::normalize_primarykey(attr(k.node(), "KEY"))));
    }

    pugi::xml_document doc;
    if (!doc.load_file(argv[1], kParse)) return 1;
    // If NML or COLLECTION is absent, the empty handles give no entries and the loop does nothing.
    for (pugi::xml_node entry : doc.child("NML").child("COLLECTION").children("ENTRY")) {
        pugi::xml_node location = entry.child("LOCATION");
        const std::string dir = else_attr(location, "DIR", "DIRPATH");
        const std::string file = else_attr(location, "FILE", "FILENAME");
        const std::string volume = else_attr(location, "VOLUME", "VOLUMEID");
        const std::string path =
            quarnelle::build_path(dir, file, volume.empty() ? std::nullopt : std::optional(volume));
        // Joins the parts as a playlist key does: "C:", "/:Music/:" and "a.mp3" give
        // "C:/:Music/:a.mp3" before normalizing. An entry is a target if either this form or the
        // built path is among the keys.
        const std::string key =
            quarnelle::lexical_normalize(quarnelle::normalize_primarykey(std::string(volume).append(dir).append(file)));
        if (!keys.contains(path) && !keys.contains(key)) continue;
        // Gathered first, removed afterwards: removing a child during the walk over the children
        // would pull the node from under the iterator.
        std::vector<pugi::xml_node> stems;
        for (pugi::xml_node c : entry.children()) {
            if (c.type() == pugi::node_element && quarnelle::is_stems_element({c.name(), false})) stems.push_back(c);
        }
        for (pugi::xml_node s : stems) {
            // The tail goes with the element.
            pugi::xml_node tail = s.next_sibling();
            // The tail is looked up and removed while s is still in the tree, since its handle is
            // no use after removal. Without this, the line break after the element would stay
            // behind as an empty line.
            if (tail && tail.type() == pugi::node_pcdata) entry.remove_child(tail);
            entry.remove_child(s);
        }
        for (pugi::xml_node info : entry.children("INFO")) {
            // An INFO without FLAGS gives an empty attribute handle, which tests false.
            if (pugi::xml_attribute flags = info.attribute("FLAGS")) {
                auto [value, changed] = quarnelle::clear_stem_flag(flags.value());
                if (changed) flags.set_value(value.c_str());
            }
            if (quarnelle::is_stem_rating(attr(info, "RATING"))) info.remove_attribute("RATING");
        }
    }

    // Opened only after both inputs have parsed, so a failed load does not truncate an existing
    // output. Binary mode keeps "\n" from becoming "\r\n" on Windows.
    std::FILE* out = std::fopen(argv[3], "wb");
    if (out == nullptr) return 1;
    {
        // The inner scope destroys the writer, and so flushes its buffer, before fclose.
        Writer w(out);
        // Written by hand because the parse flags make no node for the declaration, and the writer
        // starts at the root element.
        w.raw("<?xml version='1.0' encoding='utf-8'?>\n");
        w.element(doc.document_element());
    }
    std::fclose(out);
    return 0;
}
