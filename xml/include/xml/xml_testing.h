#pragma once
// What the XML layer's tests, and the layers' own seams for tests, reach beside its face: a
// source cut where a test says, another limit on a single token, the strict reader of the written
// form on bytes in memory, and the fast reader on its own.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "xml/form.h"
#include "xml/reader.h"

namespace quarnelle::xml {

// plan_split() with the given cuts; a cut that is no fitting start tag is read past.
std::optional<SplitPlan> plan_split_at(const Source& source, std::string_view cut_element,
                                       const std::vector<uint64_t>& cuts);

// Sets the limit on a single tag, value or text (token_limit()); 0 sets kMaxTokenBytes back.
void set_token_limit_for_tests(uint64_t bytes);

// read_form() of a range in memory: `text` holds its bytes, from range.begin to range.end, and is
// read where it stands, its content taken into the digest a slice at a time.
void read_form_text(std::string_view text, const FormRange& range, ContentDigest& content, ElementHandler& elements);

namespace testing {

// True when the fast reader reads `text`, the bytes of a part from the start of the source with
// the elements `open` open around it (outermost first), up to the offset `stop` (a tag's "<"),
// and false when it gives the part up to expat.
bool plain_reads_to(std::string_view text, const std::vector<std::string>& open, uint64_t stop);

// The fast reader alone on `text`, the bytes of a later part from the offset `base` of the
// source on, with the elements `open` open around it, read to the end of the document (the root
// ends there, only white space follows): true when it read it all, false when it gives the text
// up to expat (the events handed on until then are void). `handler_at` is called once before
// reading, with where the reader stands while it hands on an event, and gives the handler.
bool plain_reads_to_end(std::string_view text, uint64_t base, const std::vector<std::string>& open,
                        const std::function<Handler&(const EventPosition& position)>& handler_at);

}  // namespace testing
}  // namespace quarnelle::xml
