#pragma once
// One part of the collection as the fix reads it: its events decided entry by entry, written in
// the part's form into its output, its content for the read-back, its tally.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "collection/text.h"
#include "collection/walk.h"
#include "fix/edits.h"
#include "fix/plan.h"
#include "fix/tally.h"
#include "xml/form.h"
#include "xml/reader.h"

namespace quarnelle::detail {

// A part read alone hands its bytes on in pieces of about this size.
inline constexpr size_t kSpillBytes = size_t{8} << 20;

// The output of a part read beside others is read back whenever this much more of it is
// written: it is still in the cache, and the content meant for it can go. Its content, meant
// and read back, then needs about this room.
inline constexpr size_t kReadBackBytes = size_t{64} << 10;
inline constexpr size_t kReadBackRoom = 2 * kReadBackBytes;

class FixSink;
class EntryTally;

// One part of the collection, read and decided as it comes: an entry is held back only until its
// own end tag says whether it changes; then its markers go. How the output shows that is the
// part's form (below): the one written form, or the collection's own bytes.
class FixPart : public xml::Part, public xml::Handler {
public:
    // `open_names`: the elements a later part begins inside (the split's), for the check of its
    // output in memory.
    // `buffers`: where the part's buffers come from, and go back to once the sink took the part.
    FixPart(const Plan& plan, const xml::PartInfo& info, xml::RawEncoding encoding, FixSink* spill_to,
            const std::vector<std::string>& open_names, xml::ByteBufferPool& buffers);
    ~FixPart() override;

    // What the part comes to, taken over by the sink.
    xml::ByteBuffer output;      // its bytes of the fixed file
    xml::ContentDigest content;  // its content, in pending()
    FixTally tally;              // source_end: where the part's own bytes end in the source
    // The output of a part read beside others, in the written form, read back while it is still
    // in memory: what was wrong with it ("" for nothing), and the entries it holds.
    struct MemoryCheck {
        bool done = false;
        std::string problem;
        size_t entries = 0;
        bool collection_found = false;
        std::string bytes;  // the digest of the part's output
    } checked;
    const std::function<void(std::string&)>* form_fault = nullptr;  // for tests (FixHooks)

    bool whole() const { return info_.whole; }
    // Once the part is taken: its buffers, for the parts after it.
    void give_buffers_to(xml::ByteBufferPool& buffers) {
        buffers.give_back(std::move(output));
        buffers.give_back(std::move(content.pending()));
        buffers.give_back(std::move(read_back_.content.pending()));
        form_->give_buffers_to(buffers);
    }
    bool collection_found() const { return walk_.collection_found(); }

    xml::Handler& handler() override { return *this; }
    void region_starts() override {
        own_ = true;
        walk_.forget_collection();
    }
    xml::BoundaryState boundary_state() const override { return walk_.boundary_state(form_->boundary_extra()); }
    bool wants_raw() const override { return form_->wants_raw(); }
    void raw(uint64_t, std::string_view bytes) override { form_->raw(bytes); }
    void finish(uint64_t part_end, bool at_source_end) override {
        tally.source_end = part_end;
        form_->finish(part_end, at_source_end);
    }

    void declaration(std::string_view encoding) override {
        tally.other_encoding = !encoding.empty() && !upper_equals(encoding, "UTF-8");
    }
    void doctype() override { tally.doctype_seen = true; }
    void namespace_decl(std::optional<std::string_view> prefix, std::string_view uri) override {
        tally.namespace_seen = true;
        pending_namespaces_.emplace_back(prefix ? "xmlns:" + std::string(*prefix) : std::string("xmlns"), uri);
    }
    void start(const xml::Name& name, const xml::Attributes& attributes) override;
    void text(std::string_view data) override;
    void end(const xml::Name& name) override;

private:
    // A collection entry that is open.
    struct Record {
        size_t depth = 0;
        size_t tag_end = 0;  // where its start tag ends in the written form, before ">"
        size_t content_begin = 0;
        uint64_t raw_begin = 0;
        bool has_text = false;  // character data before its first child
        bool seen_child = false;
        size_t children = 0;
        size_t stems = 0;
        bool stems_open = false;  // the last child is a STEMS element whose tail still runs
        MarkerEdit open_stems;
        std::vector<MarkerEdit> edits;
    };

    // How the output shows what the part decides. The part hands on every event it owns and
    // asks where each marker stands; the form writes, or keeps the bytes, and applies the edits
    // of an entry that changes. What a form does not look at, it leaves to these defaults: the
    // written form takes no bytes of the source, the kept form writes no event.
    class Form {
    public:
        virtual ~Form() = default;
        // The events of the part's own region; namespace declarations come as attributes. A
        // start returns where the element begins in the output.
        virtual size_t start(std::string_view name) = 0;
        virtual void attribute(std::string_view /*name*/, std::string_view /*value*/) {}
        virtual void text(std::string_view /*data*/) {}
        virtual void end(std::string_view /*name*/) {}
        // Where the event being handled begins in the source, for a form that keeps its bytes.
        virtual uint64_t event_offset() const { return 0; }
        // A FLAGS or RATING marker of the attribute just handed on, which began at `attr_out` in
        // the output.
        virtual void place_attribute_marker(MarkerEdit& e, size_t attr_out, size_t name_size) = 0;
        // The start tag at `tag_offset` in the source gave `record` the markers from `first` on.
        virtual void place_tag_markers(Record& /*record*/, size_t /*first*/, uint64_t /*tag_offset*/) {}
        // The entry changes: its markers go.
        virtual void apply(const Record& record) = 0;
        // The changed entry's end tag is handed on, and its content is complete.
        virtual void entry_done(const Record& /*record*/) {}
        // Between entries of a part read alone: a large output goes to the file.
        virtual void spill_if_large() = 0;
        // Between entries of a part read beside others.
        virtual void between_entries() {}
        virtual void finish(uint64_t part_end, bool at_source_end) = 0;
        // The source's bytes as they are read, for a form that keeps them.
        virtual bool wants_raw() const { return false; }
        virtual void raw(std::string_view /*bytes*/) {}
        // What of the output's state a later part must meet (see boundary_state()).
        virtual size_t boundary_extra() const { return 0; }
        virtual void give_buffers_to(xml::ByteBufferPool& /*buffers*/) {}
    };
    class WrittenForm;
    class KeptForm;

    // The tail of a STEMS child ends here: at the next sibling or the entry's end tag.
    void close_stems(Record& r) {
        if (!r.stems_open) return;
        r.open_stems.out.end = output.size();
        r.open_stems.content.end = content.pending().size();
        r.open_stems.raw.end = form_->event_offset();
        r.open_stems.entries_inside = tally.written_entries - r.open_stems.entries_inside;
        r.edits.push_back(r.open_stems);
        r.stems_open = false;
    }

    // The written form's output read back in memory as it grows (see check_written()).
    struct ReadBack {
        std::unique_ptr<xml::FormTextReader> reader;
        xml::ContentDigest content;  // what is read back, compared with the content meant
        std::unique_ptr<EntryTally> entries;
        size_t read = 0;  // the output's bytes read back so far
    };
    void fault_unread();
    void check_written();
    void check_in_memory(bool last);
    void read_back_starts();
    bool finish_entry(Record& r, const CollectionWalk::End& ended);

    xml::PartInfo info_;
    FixSink* spill_to_;
    CollectionWalk walk_;
    bool own_;
    const std::vector<std::string>& open_names_;
    xml::ByteBufferPool& buffers_;
    std::unique_ptr<Form> form_;
    size_t depth_ = 0;
    std::vector<Record> records_;  // the collection entries open now, outermost first
    std::vector<std::pair<std::string, std::string>> pending_namespaces_;
    std::string scratch_;
    ReadBack read_back_;
};

}  // namespace quarnelle::detail
