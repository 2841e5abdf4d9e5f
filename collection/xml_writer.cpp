#include "collection/xml_writer.h"

#include "collection/tree.h"

namespace quarnelle {
namespace {

using detail::kNone;
using detail::Node;
namespace attribute_run = detail::attribute_run;

// Collects output in large pieces before handing it to the sink.
class BufferedWriter {
public:
    explicit BufferedWriter(OutputSink& sink) : sink_(sink) { buffer_.reserve(kFlushAt + 4096); }

    void put(std::string_view s) {
        buffer_.append(s);
        if (buffer_.size() >= kFlushAt) flush();
    }
    void put(char c) { buffer_.push_back(c); }

    // Writes `s` with the characters that `table` marks replaced by their entities.
    void put_escaped(std::string_view s, const char* const* table) {
        const char* p = s.data();
        const char* end = p + s.size();
        while (p < end) {
            const char* run = p;
            while (p < end && table[static_cast<unsigned char>(*p)] == nullptr) ++p;
            buffer_.append(run, static_cast<size_t>(p - run));
            if (p < end) {
                buffer_.append(table[static_cast<unsigned char>(*p)]);
                ++p;
            }
        }
        if (buffer_.size() >= kFlushAt) flush();
    }

    void flush() {
        if (buffer_.empty()) return;
        sink_.write(buffer_);
        buffer_.clear();
    }

private:
    static constexpr size_t kFlushAt = 1 << 20;
    OutputSink& sink_;
    std::string buffer_;
};

struct EscapeTables {
    const char* text[256] = {};
    const char* attr[256] = {};
    EscapeTables() {
        for (const char** t : {text, attr}) {
            t[static_cast<unsigned char>('&')] = "&amp;";
            t[static_cast<unsigned char>('<')] = "&lt;";
            t[static_cast<unsigned char>('>')] = "&gt;";
        }
        // A carriage return in a text can only come from "&#13;"; written raw, a reader would
        // turn it into a line feed, so it is written as the reference again.
        text[static_cast<unsigned char>('\r')] = "&#13;";
        attr[static_cast<unsigned char>('"')] = "&quot;";
        attr[static_cast<unsigned char>('\r')] = "&#13;";
        attr[static_cast<unsigned char>('\n')] = "&#10;";
        attr[static_cast<unsigned char>('\t')] = "&#09;";
    }
};

const EscapeTables kEscape;

class StringSink : public OutputSink {
public:
    void write(std::string_view bytes) override { out.append(bytes); }
    std::string out;
};

}  // namespace

void write_xml(const Document& doc, OutputSink& sink) {
    BufferedWriter w(sink);
    w.put("<?xml version='1.0' encoding='utf-8'?>\n");
    if (!doc.root()) {
        w.flush();
        return;
    }
    const detail::Tree& tree = DocumentAccess::tree(doc);

    auto open = [&](const Node& n) {
        w.put('<');
        w.put(tree.names[n.tag].written);
        attribute_run::find_if(n.attrs, n.attrs_bytes, [&](const attribute_run::Entry& a) {
            w.put(' ');
            w.put(tree.names[a.name].written);
            w.put("=\"");
            w.put_escaped(a.value, kEscape.attr);
            w.put('"');
            return false;
        });
    };
    auto close = [&](const Node& n) {
        w.put("</");
        w.put(tree.names[n.tag].written);
        w.put('>');
    };

    // Walks the tree without recursion: down through first children, along siblings, and
    // back up through parents, writing end tags on the way up.
    uint32_t cur = 0;
    for (;;) {
        const Node& n = tree.nodes[cur];
        open(n);
        if (n.text_len == 0 && n.first_child == kNone) {
            w.put(" />");
        } else {
            w.put('>');
            w.put_escaped({n.text, n.text_len}, kEscape.text);
            if (n.first_child != kNone) {
                cur = n.first_child;
                continue;
            }
            close(n);
        }
        // `cur` is complete: write its tail, then move to its sibling or close its parents.
        for (;;) {
            if (cur == 0) {
                w.flush();
                return;
            }
            const Node& done = tree.nodes[cur];
            w.put_escaped({done.tail, done.tail_len}, kEscape.text);
            if (done.next_sibling != kNone) {
                cur = done.next_sibling;
                break;
            }
            cur = done.parent;
            close(tree.nodes[cur]);
        }
    }
}

std::string write_xml_string(const Document& doc) {
    StringSink sink;
    write_xml(doc, sink);
    return std::move(sink.out);
}

}  // namespace quarnelle
