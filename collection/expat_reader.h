#pragma once
// Runs expat over a file or a text, whole or from an offset, with namespace processing and the
// safe defaults that every reader of this project uses; errors become XmlError with line and column.

#include <expat.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "collection/expat_names.h"
#include "collection/xml_error.h"
#include "platform/files.h"

namespace quarnelle::detail {

// Where a reader takes its bytes from, at any offset, so that a file can be read in parts.
class Source {
public:
    virtual ~Source() = default;
    // The size when reading starts; only used to plan the parts, reading goes on to the end.
    virtual uint64_t size() const = 0;
    // Reads up to `length` bytes at `offset`; 0 at the end. Throws XmlError naming the file.
    virtual size_t read_at(uint64_t offset, char* buffer, size_t length) const = 0;
};

// A file opened for reading; throws XmlError "cannot open '<path>': <reason>".
class FileSource : public Source {
public:
    explicit FileSource(const std::string& path);
    uint64_t size() const override { return file_.size(); }
    size_t read_at(uint64_t offset, char* buffer, size_t length) const override;

private:
    std::string path_;
    platform::InputFile file_;
};

class TextSource : public Source {
public:
    explicit TextSource(std::string_view text) : text_(text) {}
    uint64_t size() const override { return text_.size(); }
    size_t read_at(uint64_t offset, char* buffer, size_t length) const override;

private:
    std::string_view text_;
};

// Owns an expat parser that reports "uri\1local\1prefix" for names in a namespace and the
// bare name otherwise. No external entity or DTD is ever loaded.
class ExpatReader {
public:
    // `utf8_only` makes the parser take its input as UTF-8 whatever it declares, for a part
    // that starts in the middle of a UTF-8 document.
    explicit ExpatReader(bool utf8_only = false);
    ~ExpatReader();
    ExpatReader(const ExpatReader&) = delete;
    ExpatReader& operator=(const ExpatReader&) = delete;

    XML_Parser parser() const { return parser_; }

    // Stops parsing from inside a handler; `message` becomes the XmlError's text.
    void abort(std::string message);
    // Stops parsing from inside a handler because the reader has read what it wanted.
    void finish_early();

    enum class Fed { done, suspended, stopped };
    // Feeds `source` from `offset` to its end: done, suspended by a handler (see resume), or
    // stopped by finish_early or by `cancel`, which is looked at between blocks.
    Fed feed(const Source& source, uint64_t offset, const std::atomic<bool>* cancel = nullptr);
    // Goes on where a handler suspended the parser.
    Fed resume(const Source& source);
    // Feeds a text that more input follows.
    void feed_start(std::string_view text);

    [[noreturn]] void throw_parse_error() const;

private:
    Fed feed_loop(const Source& source, const std::atomic<bool>* cancel);
    Fed after(XML_Status status, bool last);

    XML_Parser parser_;
    std::string abort_message_;
    bool finished_early_ = false;
    bool suspended_at_end_ = false;
    uint64_t offset_ = 0;
};

}  // namespace quarnelle::detail
