#pragma once
// Where a reader takes its bytes from, at any offset, so that a file can be read in parts.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace quarnelle::xml {

class Source {
public:
    virtual ~Source() = default;
    // The size when reading starts; it plans the parts, while reading goes on to the real end.
    virtual uint64_t size() const = 0;
    // Reads up to `length` bytes at `offset`; 0 at the end. Safe to call from several threads.
    // Throws XmlError naming the file.
    virtual size_t read_at(uint64_t offset, char* buffer, size_t length) const = 0;
    // The file it reads, "" for bytes in memory: an error of reading it names the file.
    virtual const std::string& file() const;
};

// A file opened for reading; throws XmlError "cannot open '<path>': <reason>".
class FileSource : public Source {
public:
    explicit FileSource(const std::string& path);
    uint64_t size() const override { return file_.size(); }
    size_t read_at(uint64_t offset, char* buffer, size_t length) const override;
    const std::string& path() const { return path_; }
    const std::string& file() const override { return path_; }

private:
    std::string path_;
    platform::InputFile file_;
};

// Text in memory, which must outlive the source.
class TextSource : public Source {
public:
    explicit TextSource(std::string_view text) : text_(text) {}
    uint64_t size() const override { return text_.size(); }
    size_t read_at(uint64_t offset, char* buffer, size_t length) const override;

private:
    std::string_view text_;
};

}  // namespace quarnelle::xml
