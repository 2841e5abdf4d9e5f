#pragma once
// The errors of reading XML. Each carries its kind, and where it is known the parser's own code,
// the line and column, the byte and the file: callers decide by those, never by the words of the
// message, which are for people.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <system_error>

namespace quarnelle {

class XmlError : public std::runtime_error {
public:
    enum class Kind {
        parse,            // the parser refuses the document (parser_code(), line(), column())
        cannot_open,      // the file cannot be opened (system_error())
        cannot_read,      // a read of the file failed (system_error())
        not_as_written,   // the strict reader of the written form met other bytes (byte())
        source_changed,   // the source changed while it was read (see SourceChanged)
        unwritable_name,  // a name that the written form, UTF-8 XML, does not allow
        too_large,        // one tag, value, text or other markup beyond xml::token_limit() (line())
        out_of_memory,
    };

    // A message of the reader's own ("not well-formed (invalid token): line 3, column 14").
    XmlError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

    // The parser's error `code` (expat's XML_Error) at `line` and `column`, in its own words.
    static XmlError parse_error(int code, const std::string& message, uint64_t line, uint64_t column) {
        XmlError e(Kind::parse, message);
        e.parser_code_ = code;
        e.line_ = line;
        e.column_ = column;
        return e;
    }
    // A file that cannot be opened or read: "cannot open '<path>': <reason>".
    static XmlError file_error(Kind kind, const std::string& message, const std::string& file, std::error_code error) {
        XmlError e(kind, message);
        e.file_ = file;
        e.system_error_ = error;
        return e;
    }
    // One tag, attribute value, text or other piece of markup that begins at `line` and runs
    // beyond the reader's limit.
    static XmlError too_large(const std::string& message, uint64_t line) {
        XmlError e(Kind::too_large, message);
        e.line_ = line;
        return e;
    }
    // Bytes of the written form that are not as the writer writes them, at `byte`.
    static XmlError not_as_written(const std::string& message, uint64_t byte) {
        XmlError e(Kind::not_as_written, message);
        e.byte_ = byte;
        return e;
    }

    Kind kind() const { return kind_; }
    // The parser's code for a parse error, 0 otherwise.
    int parser_code() const { return parser_code_; }
    // Where a parse error stands: line from 1, column from 0 (0 and 0 when not known).
    uint64_t line() const { return line_; }
    uint64_t column() const { return column_; }
    uint64_t byte() const { return byte_; }
    // The file the error concerns, where the reader knew it ("" otherwise).
    const std::string& file() const { return file_; }
    void set_file(const std::string& file) { file_ = file; }
    std::error_code system_error() const { return system_error_; }
    // The document ends before it is complete: no root element, or a token, a character or a
    // CDATA section left open at its end. Such a file was most often copied or saved in part.
    bool ends_early() const;

private:
    Kind kind_;
    int parser_code_ = 0;
    uint64_t line_ = 0;
    uint64_t column_ = 0;
    uint64_t byte_ = 0;
    std::string file_;
    std::error_code system_error_;
};

// The source's size or time changed while it was read, or it read differently a second time:
// what was read is of no use.
class SourceChanged : public XmlError {
public:
    explicit SourceChanged(const std::string& message) : XmlError(Kind::source_changed, message) {}
};

// A reading stopped because its caller asked it to (see WorkControl).
class Cancelled : public std::runtime_error {
public:
    Cancelled() : std::runtime_error("cancelled") {}
};

}  // namespace quarnelle
