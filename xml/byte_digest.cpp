/*
 * Hashes bytes with 128-bit XXH3 and writes the result as 32 lowercase hex digits. byte_digest()
 * reads a source from its start in blocks of up to 4 MiB until a read gives nothing, checking for
 * cancellation before each read.
 */
#include "xml/reader.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

#include <vector>

#include "xml/error.h"

namespace quarnelle::xml {

struct StreamDigest::State {
    XXH3_state_t xxh;
};

StreamDigest::StreamDigest() : state_(std::make_unique<State>()) { reset(); }
StreamDigest::~StreamDigest() = default;

void StreamDigest::reset() { XXH3_128bits_reset(&state_->xxh); }

void StreamDigest::update(std::string_view bytes) { XXH3_128bits_update(&state_->xxh, bytes.data(), bytes.size()); }

std::string StreamDigest::hex() const {
    XXH128_canonical_t canonical;
    // The canonical form has a fixed byte order, so the text is the same on machines of either
    // endianness.
    XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(&state_->xxh));
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char byte : canonical.digest) {
        hex += kHex[byte >> 4];
        hex += kHex[byte & 15];
    }
    return hex;
}

std::string byte_digest(const Source& source, const WorkControl& control) {
    constexpr size_t kBlock = size_t{4} << 20;
    StreamDigest digest;
    std::vector<char> block(kBlock);
    uint64_t offset = 0;
    for (;;) {
        if (control.cancelled()) throw Cancelled();
        const size_t n = source.read_at(offset, block.data(), block.size());
        if (n == 0) break;
        digest.update({block.data(), n});
        offset += n;
        // min() keeps the reported progress from passing the total.
        control.tell(std::min(offset, source.size()), source.size());
    }
    return digest.hex();
}

}  // namespace quarnelle::xml
