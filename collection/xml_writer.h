#pragma once
// Writing a Document in the one form of the fixed collection file.

#include <string>
#include <string_view>

#include "collection/document.h"

namespace quarnelle {

// Where written XML goes: a string, or a file through a buffer.
class OutputSink {
public:
    virtual ~OutputSink() = default;
    virtual void write(std::string_view bytes) = 0;
};

// Writes "<?xml version='1.0' encoding='utf-8'?>\n" and the root element: attributes in
// order with double quotes, "<X />" for an element without text and children, texts and
// tails as they are with &, <, > and CR escaped (and ", LF, tab in attribute values too).
// An empty document gives the declaration line alone.
void write_xml(const Document& doc, OutputSink& sink);
std::string write_xml_string(const Document& doc);

}  // namespace quarnelle
