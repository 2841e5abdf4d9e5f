#include "xml/byte_digest.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

#include <memory>
#include <vector>

#include "xml/error.h"

namespace quarnelle::xml {

std::string byte_digest(const Source& source, const ReadControl& control) {
    constexpr size_t kBlock = size_t{4} << 20;
    auto state = std::make_unique<XXH3_state_t>();
    XXH3_128bits_reset(state.get());
    std::vector<char> block(kBlock);
    uint64_t offset = 0;
    for (;;) {
        if (control.cancelled()) throw Cancelled();
        const size_t n = source.read_at(offset, block.data(), block.size());
        if (n == 0) break;
        XXH3_128bits_update(state.get(), block.data(), n);
        offset += n;
        if (control.progress) control.progress(std::min(offset, source.size()), source.size());
    }
    XXH128_canonical_t canonical;
    XXH128_canonicalFromHash(&canonical, XXH3_128bits_digest(state.get()));
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char byte : canonical.digest) {
        hex += kHex[byte >> 4];
        hex += kHex[byte & 15];
    }
    return hex;
}

}  // namespace quarnelle::xml
