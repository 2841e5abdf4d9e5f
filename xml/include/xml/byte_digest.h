#pragma once
// A digest of a source's bytes, to tell later whether a file is still the one that was read.

#include <string>

#include "xml/parts.h"
#include "xml/source.h"

namespace quarnelle::xml {

// The XXH3 128-bit hash of every byte of `source`, as 32 hexadecimal digits, the same that
// `xxhsum -H2` prints. Reads to the real end of the source, whatever size() said; honours the
// control's cancel and progress.
std::string byte_digest(const Source& source, const ReadControl& control = {});

}  // namespace quarnelle::xml
