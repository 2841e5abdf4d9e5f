#pragma once
// The two forms a part's output takes: the one written form, every event written anew, and the
// collection's own bytes changed only where a marker goes.

#include <string>
#include <string_view>

#include "fix/part.h"
#include "fix/sink.h"

namespace quarnelle::detail {

// The fixed file's one form: every event written anew.
class FixPart::WrittenForm : public FixPart::Form {
public:
    WrittenForm(FixPart& part, xml::RawEncoding encoding)
        : part_(part), writer_(part.output), utf16_(encoding != xml::RawEncoding::bytes) {
        if (part.own_) writer_.declaration();
    }

    size_t start(std::string_view name) override {
        // A UTF-16 document, or one whose declaration names another encoding than UTF-8 (read
        // before its first start tag), may have names that UTF-8 does not allow.
        writer_.names_from_other_encoding(utf16_ || part_.tally.other_encoding);
        writer_.close_start();
        const size_t at = part_.output.size();
        writer_.start(name);
        return at;
    }
    void attribute(std::string_view name, std::string_view value) override { writer_.attribute(name, value); }
    void text(std::string_view data) override { writer_.text(data); }
    void end(std::string_view name) override { writer_.end(name); }
    void place_attribute_marker(MarkerEdit& e, size_t attr_out, size_t name_size) override {
        const size_t attr_end = part_.output.size();
        // ' FLAGS="…"': the value alone goes; ' RATING="…"' all of it.
        e.out =
            e.kind == MarkerEdit::Kind::flags ? Span{attr_out + name_size + 3, attr_end - 1} : Span{attr_out, attr_end};
    }
    void apply(const Record& r) override {
        apply_edits(
            part_.output, 0, r.edits, [](const MarkerEdit& m) { return m.out; },
            [](const MarkerEdit& m) -> const std::string& { return m.replacement; });
        // An entry left with nothing in it is written as "<ENTRY … />".
        if (!r.has_text && r.children == r.stems) {
            part_.output.truncate(r.tag_end);
            writer_.set_start_open(true);
        }
    }
    void spill_if_large() override {
        if (part_.output.size() >= kSpillBytes) part_.spill_to_->spill(part_.output, part_.content.pending());
    }
    void between_entries() override {
        if (!part_.info_.whole && part_.output.size() - part_.read_back_.read >= kReadBackBytes) part_.check_written();
    }
    void finish(uint64_t, bool at_source_end) override {
        if (!part_.info_.whole) part_.check_in_memory(at_source_end);
    }
    size_t boundary_extra() const override { return writer_.start_open() ? 1 : 0; }

private:
    FixPart& part_;
    xml::FormWriter writer_;
    bool utf16_;
};

// The collection's own bytes, changed only where a marker goes. The part is handed the source's
// bytes as they are read; they go into the output with the edits of the entries that changed.
class FixPart::KeptForm : public FixPart::Form {
public:
    KeptForm(FixPart& part, xml::RawEncoding encoding, xml::ByteBufferPool& buffers)
        : part_(part),
          encoding_(encoding),
          raw_(buffers.borrow()),
          raw_base_(part.info_.begin),
          emitted_(part.info_.begin) {}

    size_t start(std::string_view) override { return part_.output.size(); }
    uint64_t event_offset() const override { return part_.info_.position->event_offset(); }
    void place_attribute_marker(MarkerEdit& e, size_t, size_t) override {
        if (e.kind == MarkerEdit::Kind::flags) e.raw_replacement = xml::encode_ascii(e.replacement, encoding_);
    }
    void place_tag_markers(Record& record, size_t first, uint64_t tag_offset) override;
    void apply(const Record& r) override {
        for (const MarkerEdit& m : r.edits) part_.tally.raw_edits.push_back({m.raw, m.raw_replacement});
    }
    void entry_done(const Record& r) override;
    void spill_if_large() override {
        if (raw_.size() < kSpillBytes) return;
        const uint64_t safe = part_.info_.position->event_offset() + part_.info_.position->event_length();
        emit_raw_to(safe);
        raw_.replace(0, static_cast<size_t>(safe - raw_base_), {});
        raw_base_ = safe;
        part_.spill_to_->spill(part_.output, part_.content.pending());
    }
    void finish(uint64_t part_end, bool) override {
        if (part_.tally.raw_edits.empty() && part_.output.empty() && !part_.info_.whole) {
            // Nothing changed in the part: its bytes are the output as they are.
            std::swap(part_.output, raw_);
            part_.output.truncate(static_cast<size_t>(part_end - raw_base_));
            emitted_ = part_end;
            return;
        }
        emit_raw_to(part_end);
    }
    bool wants_raw() const override { return true; }
    void raw(std::string_view bytes) override { raw_.append(bytes); }
    void give_buffers_to(xml::ByteBufferPool& buffers) override { buffers.give_back(std::move(raw_)); }

private:
    std::string_view raw_at(uint64_t offset, uint64_t length) const {
        return raw_.view().substr(static_cast<size_t>(offset - raw_base_), static_cast<size_t>(length));
    }
    void emit_raw_to(uint64_t to);

    FixPart& part_;
    xml::RawEncoding encoding_;
    xml::ByteBuffer raw_;  // the source's bytes from raw_base_ on
    uint64_t raw_base_;
    uint64_t emitted_;  // the source's bytes before this are in the part's output
};

}  // namespace quarnelle::detail
