/*
 * Pulls blocks from a Source at a running offset and pushes them through one expat parser until
 * the input ends, a handler suspends or stops it, or an error is thrown. Handlers stop the parser
 * through `abort` or `finish_early`, which only set a flag or message; `after` later turns expat's
 * status into a result or an XmlError. `resume` relies on the offset and end mark left by the
 * previous feed.
 */
#include "collection/expat_reader.h"

#include <algorithm>
#include <cstring>

namespace quarnelle::detail {
namespace {

constexpr int kChunkSize = 1 << 20;


}  // namespace

FileSource::FileSource(const std::string& path) : path_(path) {
    std::error_code error;
    file_ = platform::InputFile::open(path, error);
    if (error) throw XmlError("cannot open '" + path + "': " + error.message());
}

size_t FileSource::read_at(uint64_t offset, char* buffer, size_t length) const {
    std::error_code error;
    size_t n = file_.read_at(offset, buffer, length, error);
    if (error) throw XmlError("cannot read '" + path_ + "': " + error.message());
    return n;
}

size_t TextSource::read_at(uint64_t offset, char* buffer, size_t length) const {
    // Must come before the subtraction below, which would wrap around for an offset past the end.
    // For 10 bytes of text, offset 8 and length 4 give 2 bytes.
    if (offset >= text_.size()) return 0;
    size_t n = std::min<size_t>(length, text_.size() - offset);
    std::memcpy(buffer, text_.data() + offset, n);
    return n;
}

ExpatReader::ExpatReader(bool utf8_only)
    : parser_(XML_ParserCreateNS(utf8_only ? "UTF-8" : nullptr, kNamespaceSeparator)) {
    if (parser_ == nullptr) throw XmlError("out of memory");
    // Adds the prefix as the third part of a reported name, which is needed to write the name back
    // as it was.
    XML_SetReturnNSTriplet(parser_, 1);
    XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
}

ExpatReader::~ExpatReader() { XML_ParserFree(parser_); }

void ExpatReader::abort(std::string message) {
    // The first message wins. XML_FALSE makes the stop final, so the parser cannot be resumed.
    if (abort_message_.empty()) abort_message_ = std::move(message);
    XML_StopParser(parser_, XML_FALSE);
}

void ExpatReader::finish_early() {
    finished_early_ = true;
    XML_StopParser(parser_, XML_FALSE);
}

void ExpatReader::throw_parse_error() const {
    if (!abort_message_.empty()) throw XmlError(abort_message_);
    XML_Error code = XML_GetErrorCode(parser_);
    // Expat counts only what this parser was fed, so for a part the position is relative to the
    // part's input, not to the whole file.
    throw XmlError(std::string(XML_ErrorString(code)) + ": line " +
                   std::to_string(XML_GetCurrentLineNumber(parser_)) + ", column " +
                   std::to_string(XML_GetCurrentColumnNumber(parser_)));
}

ExpatReader::Fed ExpatReader::after(XML_Status status, bool last) {
    if (status == XML_STATUS_SUSPENDED) {
        suspended_at_end_ = last;
        return Fed::suspended;
    }
    if (status != XML_STATUS_OK) {
        // Expat reports a deliberate stop as an error too, so the flag tells them apart; an abort
        // message takes precedence over finishing early.
        if (finished_early_ && abort_message_.empty()) return Fed::stopped;
        throw_parse_error();
    }
    return Fed::done;  // callers pass a plain success only for the last block
}

ExpatReader::Fed ExpatReader::feed_loop(const Source& source, const std::atomic<bool>* cancel) {
    for (;;) {
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) return Fed::stopped;
        void* buffer = XML_GetBuffer(parser_, kChunkSize);
        if (buffer == nullptr) throw_parse_error();
        size_t n = source.read_at(offset_, static_cast<char*>(buffer), kChunkSize);
        // Moved on before parsing, so after a suspension `resume` continues with the block that
        // follows.
        offset_ += n;
        // An empty read is still passed on as the final block, since only then does expat report a
        // document that ends too soon.
        bool last = n == 0;
        XML_Status status = XML_ParseBuffer(parser_, static_cast<int>(n), last);
        if (status == XML_STATUS_OK && !last) continue;
        return after(status, last);
    }
}

ExpatReader::Fed ExpatReader::feed(const Source& source, uint64_t offset, const std::atomic<bool>* cancel) {
    offset_ = offset;
    return feed_loop(source, cancel);
}

ExpatReader::Fed ExpatReader::resume(const Source& source) {
    XML_Status status = XML_ResumeParser(parser_);
    // If the final block was already handed over, there is nothing left to read and the status
    // alone decides.
    if (status == XML_STATUS_OK && !suspended_at_end_) return feed_loop(source, nullptr);
    return after(status, suspended_at_end_);
}

void ExpatReader::feed_start(std::string_view text) {
    // Only plain success is accepted, so a handler that suspends or finishes early within this
    // text also leads to an XmlError. The size must fit in an int.
    if (XML_Parse(parser_, text.data(), static_cast<int>(text.size()), XML_FALSE) != XML_STATUS_OK) {
        throw_parse_error();
    }
}

}  // namespace quarnelle::detail
