#pragma once
// A digest of a source's bytes, to tell later whether a file is still the one that was read.

#include <memory>
#include <string>
#include <string_view>

#include "xml/parts.h"
#include "xml/source.h"

namespace quarnelle::xml {

// The XXH3 128-bit hash of bytes handed over in order, as 32 hexadecimal digits: the same that
// `xxhsum -H2` prints of a file with those bytes.
class StreamDigest {
public:
    StreamDigest();
    ~StreamDigest();
    StreamDigest(const StreamDigest&) = delete;
    StreamDigest& operator=(const StreamDigest&) = delete;

    // Starts again as if no byte had been handed over.
    void reset();
    void update(std::string_view bytes);
    // The digest of the bytes so far; the empty run of bytes has one too.
    std::string hex() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The digest of every byte of `source`. Reads to the real end of the source, whatever size()
// said; honours the control's cancel and progress.
std::string byte_digest(const Source& source, const WorkControl& control = {});

}  // namespace quarnelle::xml
