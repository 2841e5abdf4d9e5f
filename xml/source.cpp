/*
 * Serves bytes at a given offset from a file or from text in memory, turning platform error codes
 * into XmlError exceptions that carry the path.
 */
#include <algorithm>
#include <cstring>

#include "xml/error.h"
#include "xml/reader.h"

namespace quarnelle::xml {

FileSource::FileSource(const std::string& path) : path_(path) {
    std::error_code error;
    file_ = platform::InputFile::open(path, error);
    if (error) {
        throw XmlError::file_error(XmlError::Kind::cannot_open, "cannot open '" + path + "': " + error.message(), path,
                                   error);
    }
}

size_t FileSource::read_at(uint64_t offset, char* buffer, size_t length) const {
    std::error_code error;
    size_t n = file_.read_at(offset, buffer, length, error);
    if (error) {
        throw XmlError::file_error(XmlError::Kind::cannot_read, "cannot read '" + path_ + "': " + error.message(),
                                   path_, error);
    }
    return n;
}

const std::string& Source::file() const {
    // Static, so the returned reference outlives the call.
    static const std::string kNone;
    return kNone;
}

size_t TextSource::read_at(uint64_t offset, char* buffer, size_t length) const {
    // Returning here also keeps the unsigned subtraction below from wrapping around.
    if (offset >= text_.size()) return 0;
    // Short reads happen at the end: 10 bytes of text, offset 8 and length 4 give 2.
    size_t n = std::min<size_t>(length, text_.size() - offset);
    std::memcpy(buffer, text_.data() + offset, n);
    return n;
}

}  // namespace quarnelle::xml
