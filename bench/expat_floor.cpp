// The floor of an expat design: one pass of expat with empty handlers over each file given.
#include <expat.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace {

// Empty but registered, so that expat still does the work of preparing names, attributes and text
// for a callback.
void on_start(void*, const XML_Char*, const XML_Char**) {}
void on_end(void*, const XML_Char*) {}
void on_text(void*, const XML_Char*, int) {}

bool parse(const char* path) {
    int fd = ::open(path, O_RDONLY);
    if (fd < 0) return false;
    XML_Parser p = XML_ParserCreate(nullptr);
    XML_SetElementHandler(p, on_start, on_end);
    XML_SetCharacterDataHandler(p, on_text);
    bool ok = true;
    for (;;) {
        constexpr int kChunk = 1 << 20;
        // Reading straight into expat's own buffer saves the copy that XML_Parse would make.
        void* buf = XML_GetBuffer(p, kChunk);
        ssize_t n = ::read(fd, buf, kChunk);
        // A read of 0 bytes is passed on as the final chunk, which makes expat check that the
        // document is complete; a file cut short fails here. The test for n < 0 comes first, so a
        // read error never reaches the parser.
        if (n < 0 || XML_ParseBuffer(p, static_cast<int>(n), n == 0) != XML_STATUS_OK) {
            ok = false;
            break;
        }
        if (n == 0) break;
    }
    XML_ParserFree(p);
    ::close(fd);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (!parse(argv[i])) {
            std::fprintf(stderr, "cannot parse %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
