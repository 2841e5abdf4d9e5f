#pragma once
// A fast reader for the plain middle of a UTF-8 document, private to the XML layer: start and
// end tags with attributes, character data, the five predefined entities and character
// references. It hands on exactly the events expat would, and anything it is not sure of (a
// comment, CDATA, a processing instruction, a namespace, a name that is not plain ASCII, an
// unknown entity, a character XML does not allow, invalid UTF-8, a malformed tag) it does not
// read at all: it gives up, and expat reads the part instead. So every result, error, line and
// column stays expat's.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "xml/reader.h"

namespace quarnelle::xml::detail {

// Thrown when the plain reader gives the part up to expat.
struct NotPlain {};

class PlainReader : public EventPosition {
public:
    // `open`: the elements open where `text` begins, outermost first; `base`: the offset of
    // `text` in the source. The reader writes into `text` where it reads attribute values.
    PlainReader(std::string_view text, uint64_t base, const std::vector<std::string>& open);

    // Reads into `handler` up to `stop` (an offset of the source, at a tag's "<"), or to the end
    // of the text when `to_end`: then the root must end and only white space may follow.
    // Throws NotPlain.
    void read(Handler& handler, uint64_t stop, bool to_end);

    // The elements open now.
    size_t depth() const { return open_.size(); }
    bool open_names_are(const std::vector<std::string>& names) const;

    uint64_t event_offset() const override { return base_ + event_begin_; }
    uint64_t event_length() const override { return event_length_; }

private:
    void start_tag(size_t& p);
    void end_tag(size_t& p);
    void text(size_t& p, size_t stop);
    // Appends the character of the reference at text_[p] ("&…;") to `out`; p goes past it.
    void reference(size_t& p, std::string& out) const;
    // Checks one UTF-8 character of text_ at p and appends it to `out`; p goes past it.
    void character(size_t& p, std::string& out) const;

    std::string_view text_;
    uint64_t base_;
    Handler* handler_ = nullptr;
    std::vector<std::string_view> open_;
    size_t event_begin_ = 0;
    size_t event_length_ = 0;
    uint64_t limit_ = token_limit();
    std::string decoded_;
    std::vector<const char*> pairs_;
    std::vector<size_t> lengths_;
};

}  // namespace quarnelle::xml::detail
