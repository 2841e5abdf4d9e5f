#pragma once
// The one place that creates expat parsers: namespace processing with names reported as
// "uri\1local\1prefix", no external entity or DTD ever loaded, errors as XmlError with line and
// column. Private to the XML layer.

#include <expat.h>

#include <string>
#include <string_view>

#include "xml/error.h"
#include "xml/reader.h"

namespace quarnelle::xml::detail {

// U+0001 cannot occur in an XML 1.0 document, so it never collides with a real name or URI.
inline constexpr char kNamespaceSeparator = '\x01';

class ExpatParser {
public:
    // `utf8_only` makes the parser take its input as UTF-8 whatever it declares, for a part
    // that starts in the middle of a UTF-8 document.
    explicit ExpatParser(bool utf8_only = false);
    ~ExpatParser();
    ExpatParser(const ExpatParser&) = delete;
    ExpatParser& operator=(const ExpatParser&) = delete;

    XML_Parser get() const { return parser_; }

    // Parses `bytes`; false when a handler stopped the parser (see stop()). Throws XmlError.
    bool parse(std::string_view bytes, bool last);
    // Stops parsing from inside a handler.
    void stop();

    [[noreturn]] void throw_error() const;

private:
    XML_Parser parser_;
    bool stopped_ = false;
};

// A name as expat reports it, as a Name: "uri\1local\1prefix" becomes "prefix:local" (put
// together in `scratch`), "uri\1local" becomes "local", both in a namespace.
Name expat_name(const char* raw, std::string& scratch);

}  // namespace quarnelle::xml::detail
