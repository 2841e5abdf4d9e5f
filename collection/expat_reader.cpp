#include "collection/expat_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quarnelle::detail {
namespace {

constexpr int kChunkSize = 1 << 20;

struct FileDescriptor {
    int fd;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

std::string system_reason(int err) { return std::strerror(err); }

}  // namespace

ExpatReader::ExpatReader() : parser_(XML_ParserCreateNS(nullptr, kNamespaceSeparator)) {
    if (parser_ == nullptr) throw XmlError("out of memory");
    XML_SetReturnNSTriplet(parser_, 1);
    XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
}

ExpatReader::~ExpatReader() { XML_ParserFree(parser_); }

void ExpatReader::abort(std::string message) {
    if (abort_message_.empty()) abort_message_ = std::move(message);
    XML_StopParser(parser_, XML_FALSE);
}

void ExpatReader::throw_parse_error() const {
    if (!abort_message_.empty()) throw XmlError(abort_message_);
    XML_Error code = XML_GetErrorCode(parser_);
    throw XmlError(std::string(XML_ErrorString(code)) + ": line " +
                   std::to_string(XML_GetCurrentLineNumber(parser_)) + ", column " +
                   std::to_string(XML_GetCurrentColumnNumber(parser_)));
}

void ExpatReader::parse_file(const std::string& path) {
    FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) throw XmlError("cannot open '" + path + "': " + system_reason(errno));
    for (;;) {
        void* buffer = XML_GetBuffer(parser_, kChunkSize);
        if (buffer == nullptr) throw_parse_error();
        ssize_t n = ::read(file.fd, buffer, kChunkSize);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw XmlError("cannot read '" + path + "': " + system_reason(errno));
        }
        if (XML_ParseBuffer(parser_, static_cast<int>(n), n == 0) != XML_STATUS_OK) {
            throw_parse_error();
        }
        if (n == 0) return;
    }
}

void ExpatReader::parse_text(std::string_view xml) {
    while (xml.size() > static_cast<size_t>(kChunkSize)) {
        if (XML_Parse(parser_, xml.data(), kChunkSize, XML_FALSE) != XML_STATUS_OK) {
            throw_parse_error();
        }
        xml.remove_prefix(kChunkSize);
    }
    if (XML_Parse(parser_, xml.data(), static_cast<int>(xml.size()), XML_TRUE) != XML_STATUS_OK) {
        throw_parse_error();
    }
}

}  // namespace quarnelle::detail
