#pragma once
// Reading an XML file or text into a Document, with expat: references resolved; comments,
// processing instructions and the document type declaration dropped; external entities never
// loaded. Errors are XmlError with the reader's text, line and column.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "collection/document.h"
#include "collection/xml_error.h"

namespace quarnelle {

// A large file is read in parts on the machine's cores; the result and any error are the same.
Document parse_file(const std::string& path);
Document parse_string(std::string_view xml);

namespace detail {
// Reads a text as parse_string does, in parts cut at the given offsets wherever a cut allows it;
// the entry point of the tests of the reading in parts. `parts_read`, when given, tells in how
// many parts the text was read in the end (1 when the first part read on alone).
Document parse_text_in_parts(std::string_view xml, const std::vector<uint64_t>& cuts,
                             size_t* parts_read = nullptr);
}  // namespace detail

}  // namespace quarnelle
