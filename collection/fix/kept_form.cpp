#include <algorithm>
#include <vector>

#include "collection/fix.h"
#include "fix/forms.h"
#include "xml/error.h"

namespace quarnelle::detail {

// Finds the bytes of the FLAGS and RATING edits of an INFO start tag in the source.
void FixPart::KeptForm::place_tag_markers(Record& parent, size_t first_edit, uint64_t tag_offset) {
    const std::string_view tag = raw_at(tag_offset, part_.info_.position->event_length());
    const std::vector<xml::RawAttribute> raw_attributes = xml::raw_attributes(tag, encoding_);
    for (size_t i = first_edit; i < parent.edits.size(); ++i) {
        MarkerEdit& e = parent.edits[i];
        const std::string_view wanted = e.kind == MarkerEdit::Kind::flags ? "FLAGS" : "RATING";
        auto found = std::find_if(raw_attributes.begin(), raw_attributes.end(),
                                  [&](const xml::RawAttribute& a) { return a.name == wanted; });
        if (found == raw_attributes.end() && e.kind == MarkerEdit::Kind::flags) {
            // The value comes from a default of the document type declaration (<!ATTLIST INFO
            // FLAGS CDATA "76">): the cleared value is written into the tag after its attributes,
            // where expat reports the attribute too, as the last one the tag gives.
            const uint64_t at = tag_offset + xml::raw_attributes_end(tag, encoding_);
            e.raw = {at, at};
            e.raw_replacement = xml::encode_ascii(" FLAGS=\"" + e.replacement + "\"", encoding_);
            continue;
        }
        if (found == raw_attributes.end()) {
            throw KeptFormImpossible(
                "the RATING \"STEM\" of the INFO at byte " + std::to_string(tag_offset) +
                " comes from a default of the document type declaration, which no edit of the file's own bytes "
                "can remove: save it without \"keep format\" (--keep-format)");
        }
        e.raw = e.kind == MarkerEdit::Kind::flags ? Span{tag_offset + found->value_begin, tag_offset + found->value_end}
                                                  : Span{tag_offset + found->space_begin, tag_offset + found->end};
    }
}

// Keeps the changed entry's new bytes and the content they must read as, for the read-back.
void FixPart::KeptForm::entry_done(const Record& r) {
    const uint64_t raw_end = part_.info_.position->event_offset() + part_.info_.position->event_length();
    ChangedEntry changed;
    changed.bytes.assign(raw_at(r.raw_begin, raw_end - r.raw_begin));
    std::vector<RawEdit> inside;
    for (const RawEdit& e : part_.tally.raw_edits) {
        if (e.raw.begin >= r.raw_begin && e.raw.end <= raw_end) inside.push_back(e);
    }
    apply_edits(
        changed.bytes, r.raw_begin, std::move(inside), [](const RawEdit& e) { return e.raw; },
        [](const RawEdit& e) -> const std::string& { return e.replacement; });
    changed.content_digest = xml::ContentDigest::of(part_.content.pending().view().substr(r.content_begin));
    part_.tally.changed_entries.push_back(std::move(changed));
}

// Puts the source's bytes up to `to` into the output, with the changes of the entries in them.
void FixPart::KeptForm::emit_raw_to(uint64_t to) {
    std::vector<RawEdit>& edits = part_.tally.raw_edits;
    std::sort(edits.begin(), edits.end(), [](const RawEdit& a, const RawEdit& b) { return a.raw.begin < b.raw.begin; });
    uint64_t at = emitted_;
    for (const RawEdit& e : edits) {
        if (e.raw.begin < emitted_ || e.raw.begin >= to) continue;
        part_.output.append(raw_at(at, e.raw.begin - at));
        part_.output.append(e.replacement);
        at = e.raw.end;
    }
    part_.output.append(raw_at(at, to - at));
    emitted_ = to;
}

}  // namespace quarnelle::detail
