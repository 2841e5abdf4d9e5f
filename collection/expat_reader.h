#pragma once
// Runs expat over a file or a text with namespace processing and the safe defaults that
// every reader of this project uses; errors become XmlError with line and column.

#include <expat.h>

#include <string>
#include <string_view>

#include "collection/xml.h"

namespace quarnelle::detail {

// Separates namespace URI, local name and prefix in the names that expat reports.
// U+0001 cannot occur in an XML 1.0 document, so it never collides with a real name or URI.
inline constexpr char kNamespaceSeparator = '\x01';

// Owns an expat parser that reports "uri\1local\1prefix" for names in a namespace and the
// bare name otherwise. No external entity or DTD is ever loaded.
class ExpatReader {
public:
    ExpatReader();
    ~ExpatReader();
    ExpatReader(const ExpatReader&) = delete;
    ExpatReader& operator=(const ExpatReader&) = delete;

    XML_Parser parser() const { return parser_; }

    // Stops parsing from inside a handler; `message` becomes the XmlError's text.
    void abort(std::string message);

    // Feeds the whole file or text; throws XmlError on any failure.
    void parse_file(const std::string& path);
    void parse_text(std::string_view xml);

private:
    [[noreturn]] void throw_parse_error() const;
    XML_Parser parser_;
    std::string abort_message_;
};

}  // namespace quarnelle::detail
