#pragma once
// Reading a written file back before it takes its place: in the writer's form range by range,
// as the bytes written, or as the original's bytes with the edits and nothing else. Whatever
// differs throws ReadBackMismatch "the written file does not read back as meant: <what>".

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "xml/form.h"
#include "xml/reader.h"

namespace quarnelle::output {

// The written file does not hold what was meant to be written.
class ReadBackMismatch : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws ReadBackMismatch for `what`.
[[noreturn]] void throw_mismatch(const std::string& what);

// A range of the written file in the writer's form, and the digest of the content it must hold.
struct FormRangeCheck {
    xml::FormRange form;
    uint64_t content = 0;
    // Told the range's elements as they are read, for the caller's own count; read on any core,
    // one range's elements by one thread.
    xml::ElementHandler* elements = nullptr;
};

// Reads the ranges back on all cores. Once a range read with the content meant,
// `elements_problem(i)` says what else is wrong with range i ("" for nothing); the first problem
// by range, "bytes <begin>–<end> <problem>", is thrown. Progress as "bytes checked of the file".
void check_form(const xml::Source& written, const std::vector<FormRangeCheck>& ranges,
                const std::function<std::string(size_t range)>& elements_problem, const WorkControl& control);

// A run of the written file's bytes and the digest they must have (xml::StreamDigest's).
struct ByteRange {
    uint64_t begin = 0;
    uint64_t end = 0;
    std::string digest;
};

// Reads the written file back range by range on all cores, each as a digest of its bytes: the
// ranges, one after another from the file's first byte, must be the whole file and have their
// digests.
void check_bytes(const xml::Source& written, const std::vector<ByteRange>& ranges, const WorkControl& control);

// A span of the original's bytes, and what the written file holds in its place.
struct ByteEdit {
    uint64_t begin = 0;
    uint64_t end = 0;
    const std::string* replacement = nullptr;
};

// The written file must be the original's bytes up to `original_end` with `edits` (in the order
// of their spans, none overlapping) and nothing else; compared in pieces on all cores. An original
// that ends early throws SourceChanged `original_changed`.
void check_edited_bytes(const xml::Source& original, const xml::Source& written, const std::vector<ByteEdit>& edits,
                        uint64_t original_end, const std::string& original_changed, const WorkControl& control);

}  // namespace quarnelle::output
