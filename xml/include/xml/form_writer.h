#pragma once
// Writing XML events in one fixed form: "<?xml version='1.0'
// encoding='utf-8'?>" and a line feed, then the root element; attributes in order with double
// quotes, "<X />" for an element without text and children, "</X>" otherwise; texts and tails
// as they are with &, <, > and CR escaped (and ", LF and tab in attribute values too). Nothing
// else: no comment, no CDATA section, no other reference, no line break of its own.

#include <string_view>

#include "xml/byte_buffer.h"

namespace quarnelle::xml {

inline constexpr std::string_view kFormDeclaration = "<?xml version='1.0' encoding='utf-8'?>\n";

// Appends the form to a buffer, which the caller may edit between events (see start_open()).
class FormWriter {
public:
    explicit FormWriter(ByteBuffer& out) : out_(out) {}

    void declaration() { out_.append(kFormDeclaration); }
    // "<name"; the attributes follow.
    void start(std::string_view name) {
        close_start();
        char* o = out_.room(name.size() + 1);
        o[0] = '<';
        copy_bytes(o + 1, name.data(), name.size());
        out_.commit(name.size() + 1);
        start_open_ = true;
    }
    // ' name="value"', the value escaped.
    void attribute(std::string_view name, std::string_view value);
    void text(std::string_view data);
    // " />" when the element got nothing since its start tag, else "</name>".
    void end(std::string_view name) {
        if (start_open_) {
            out_.append(" />");
            start_open_ = false;
            return;
        }
        char* o = out_.room(name.size() + 3);
        o[0] = '<';
        o[1] = '/';
        copy_bytes(o + 2, name.data(), name.size());
        o[name.size() + 2] = '>';
        out_.commit(name.size() + 3);
    }

    // True while the last start tag still waits for its ">" or " />".
    bool start_open() const { return start_open_; }
    // Writes the ">" of a start tag that waits for it.
    void close_start() {
        if (start_open_) {
            out_.push_back('>');
            start_open_ = false;
        }
    }
    // Sets whether a start tag waits: after an edit that took away all an element held.
    void set_start_open(bool open) { start_open_ = open; }

private:
    ByteBuffer& out_;
    bool start_open_ = false;
};

}  // namespace quarnelle::xml
