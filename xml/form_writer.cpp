#include "xml/form_writer.h"

namespace quarnelle::xml {
namespace {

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

// Appends `s` with the characters that `table` marks replaced by their entities.
void append_escaped(std::string& out, std::string_view s, const char* const* table) {
    const char* p = s.data();
    const char* end = p + s.size();
    while (p < end) {
        const char* run = p;
        while (p < end && table[static_cast<unsigned char>(*p)] == nullptr) ++p;
        out.append(run, static_cast<size_t>(p - run));
        if (p < end) {
            out.append(table[static_cast<unsigned char>(*p)]);
            ++p;
        }
    }
}

}  // namespace

void FormWriter::attribute(std::string_view name, std::string_view value) {
    out_ += ' ';
    out_.append(name).append("=\"");
    append_escaped(out_, value, kEscape.attr);
    out_ += '"';
}

void FormWriter::text(std::string_view data) {
    if (data.empty()) return;
    close_start();
    append_escaped(out_, data, kEscape.text);
}

}  // namespace quarnelle::xml
