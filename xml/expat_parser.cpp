/*
 * Wraps an expat parser, turning its failures into XmlError with a position, and rebuilds prefixed
 * names from the joined form that expat reports.
 */
#include "expat_parser.h"

#include <cstring>

namespace quarnelle::xml::detail {

ExpatParser::ExpatParser(bool utf8_only)
    : parser_(XML_ParserCreateNS(utf8_only ? "UTF-8" : nullptr, kNamespaceSeparator)) {
    if (parser_ == nullptr) throw XmlError(XmlError::Kind::out_of_memory, "out of memory");
    // Without triplets expat would leave out the prefix, and expat_name() could not restore it.
    XML_SetReturnNSTriplet(parser_, 1);
    XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
}

ExpatParser::~ExpatParser() { XML_ParserFree(parser_); }

bool ExpatParser::parse(std::string_view bytes, bool last) {
    if (XML_Parse(parser_, bytes.data(), static_cast<int>(bytes.size()), last) == XML_STATUS_OK) return true;
    // A stop asked for by a handler also comes back from expat as an error; the flag and the code
    // together tell it from a real one.
    if (stopped_ && XML_GetErrorCode(parser_) == XML_ERROR_ABORTED) return false;
    throw_error();
}

void ExpatParser::stop() {
    stopped_ = true;
    // XML_FALSE makes the stop final: the parser cannot be resumed.
    XML_StopParser(parser_, XML_FALSE);
}

void ExpatParser::throw_error() const {
    const XML_Error code = XML_GetErrorCode(parser_);
    const uint64_t line = XML_GetCurrentLineNumber(parser_);
    const uint64_t column = XML_GetCurrentColumnNumber(parser_);
    throw XmlError::parse_error(
        code,
        std::string(XML_ErrorString(code)) + ": line " + std::to_string(line) + ", column " + std::to_string(column),
        line, column);
}

Name expat_name(const char* raw, std::string& scratch) {
    const char* first = std::strchr(raw, kNamespaceSeparator);
    if (first == nullptr) return {raw, false};
    std::string_view rest(first + 1);
    size_t second = rest.find(kNamespaceSeparator);
    if (second == std::string_view::npos) {
        scratch.assign(rest);
    } else {
        // For "u\1a\1p", rest is "a\1p" and second is 1, which gives "p:a".
        scratch.assign(rest.substr(second + 1)).append(":").append(rest.substr(0, second));
    }
    return {scratch, true};
}

}  // namespace quarnelle::xml::detail
