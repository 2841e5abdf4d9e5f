#pragma once
// Reads back XML written by FormWriter, and nothing else: UTF-8, the declaration line, start
// tags with double-quoted attributes, " />" exactly for empty elements, the few references the
// writer writes and no comment, CDATA section, processing instruction or declaration anywhere.
// Anything outside that form is an error, so a file it reads is one the writer could have
// written, and its content is what it hands on. Much faster than a general XML reader.

#include <cstdint>
#include <string>
#include <vector>

#include "xml/content_digest.h"
#include "xml/events.h"
#include "xml/source.h"

namespace quarnelle::xml {

// A range of a written file that can be read on its own.
struct FormRange {
    uint64_t begin = 0;
    uint64_t end = 0;  // one past its last byte
    // The elements open where the range begins and ends, outermost first; for the first range
    // none at the beginning, for the last none at the end.
    std::vector<std::string> open_names;
    bool first = false;  // begins with the declaration and the root's start tag
    bool last = false;   // ends with the root's end tag, at the end of the file
};

// Told of the elements of a range as they start and end, for a walk of the caller's own.
class ElementHandler {
public:
    virtual ~ElementHandler() = default;
    // An element's name as written; in a namespace under a prefix or a default namespace.
    virtual void start(const Name& name) = 0;
    virtual void end() = 0;
};

// How much of a source the reader takes at a time.
inline constexpr size_t kFormBlockBytes = size_t{4} << 20;

// Reads the range and takes its content into `content` as a reader handing every event to the
// digest would: names as written, namespace declarations as attributes ("xmlns", "xmlns:p"),
// references resolved. Tells `elements` of each element. Throws XmlError naming the byte where
// the range leaves the form. `block_bytes`: the blocks it reads in (tests cut a file anywhere).
void read_form(const Source& source, const FormRange& range, ContentDigest& content, ElementHandler& elements,
               size_t block_bytes = kFormBlockBytes);
// The same of a range in memory: `text` holds its bytes, from range.begin to range.end, and is
// read where it stands, its content taken into the digest a slice at a time.
void read_form_text(std::string_view text, const FormRange& range, ContentDigest& content, ElementHandler& elements);

}  // namespace quarnelle::xml
