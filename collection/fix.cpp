#include "collection/fix.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "collection/nml.h"
#include "collection/text.h"
#include "collection/walk.h"
#include "output/destination.h"
#include "output/read_back.h"
#include "platform/files.h"
#include "xml/form.h"
#include "xml/reader.h"
#include "xml/error.h"

namespace quarnelle {

std::pair<std::string, bool> clear_stem_flag(std::string_view flags_str) {
    auto number = read_lenient_decimal(flags_str);
    if (!number || !has_bit64(*number)) return {std::string(flags_str), false};
    return {to_decimal_text(minus_64(*number)), true};
}

namespace {


// A part read alone hands its bytes on in pieces of about this size.
constexpr size_t kSpillBytes = size_t{8} << 20;

// What decides which entries change. A first reading may not know yet which wanted keys are
// needed (the preview of the same reading decides that) or which of them some entry has as its
// track path; it then decides as if every one were needed and none were so named, and keeps its
// decisions, to be checked once the whole collection is known.
struct Plan {
    const KeySet* wanted = nullptr;   // the lookup keys of the paths given
    const KeySet* need = nullptr;     // the needed keys; null: every wanted key
    const KeySet* by_path = nullptr;  // needed keys that some entry has as track path; null: none
    bool collection_ahead = false;    // see CollectionScope
    bool titles = false;              // keep titles and artists, for a preview
    OutputForm form = OutputForm::specified;

    bool assumes() const { return need == nullptr || by_path == nullptr; }
    bool needed(const std::string& key) const { return need != nullptr ? need->contains(key) : wanted->contains(key); }
    // An entry changes when it carries markers and a needed key names its track path, or its
    // key form where no entry has that key as its track path.
    bool changes(const EntrySummary& e) const {
        if (!e.markers.any()) return false;
        if (e.path && needed(*e.path)) return true;
        return e.key_path && needed(*e.key_path) && !(by_path != nullptr && by_path->contains(*e.key_path));
    }
};

// An entry decided on the assumptions of a first reading.
struct Decision {
    EntrySummary entry;
    bool changed = false;
};

struct Span {
    uint64_t begin = 0;
    uint64_t end = 0;
};

// One marker of an entry as it goes if the entry changes: its place in the written form, in the
// content and in the source's own bytes, and what takes its place (a FLAGS value) or nothing.
struct MarkerEdit {
    enum class Kind { stems, flags, rating };
    Kind kind = Kind::stems;
    Span out;
    Span content;
    Span raw;
    std::string replacement;      // in UTF-8
    std::string raw_replacement;  // in the source's encoding
    long long entries_inside = 0;  // collection entries inside a STEMS element, which go with it
};

// A change of the source's own bytes.
struct RawEdit {
    Span raw;
    std::string replacement;
};

// An entry changed in the output that keeps the source's bytes: its new bytes, and the digest
// of the content they must read as.
struct ChangedEntry {
    std::string bytes;
    uint64_t content_digest = 0;
};

// Replaces the spans of `edits` in `buffer`, whose first byte stands at `base`.
template <typename Buffer, typename Edit, typename SpanOf, typename ReplacementOf>
void apply_edits(Buffer& buffer, uint64_t base, std::vector<Edit> edits, SpanOf span_of,
                 ReplacementOf replacement_of) {
    std::sort(edits.begin(), edits.end(),
              [&](const Edit& a, const Edit& b) { return span_of(a).begin > span_of(b).begin; });
    for (const Edit& e : edits) {
        const Span s = span_of(e);
        buffer.replace(static_cast<size_t>(s.begin - base), static_cast<size_t>(s.end - s.begin), replacement_of(e));
    }
}

// Forgets the entries that a part or the sink has counted, looked up and decided so far: those
// met before the first COLLECTION are none.
template <typename Taker>
void forget_entries(Taker& taker) {
    taker.stats = {};
    taker.written_entries = 0;
    taker.lookup.clear();
    taker.decisions.clear();
    taker.changed_entries.clear();
}

// The collection entries among the elements read back.
class EntryTally : public xml::ElementHandler {
public:
    // `stand_ins`: the elements a range of a file begins inside.
    explicit EntryTally(const std::vector<std::string>* stand_ins = nullptr)
        : walk_({.titles = false, .paths = false, .children = false}) {
        if (stand_ins == nullptr) return;
        for (const std::string& name : *stand_ins) walk_.start({name, false}, xml::Attributes::none());
        walk_.forget_collection();
    }

    void start(const xml::Name& name) override { start(name, xml::Attributes::none()); }
    void start(const xml::Name& name, const xml::Attributes& attributes) {
        if (walk_.start(name, attributes).kind == CollectionWalk::Step::Kind::collection) entries = 0;
    }
    void end() override {
        CollectionWalk::End ended = walk_.end();
        if (ended.entry != nullptr && ended.live) ++entries;
    }

    bool collection_found() const { return walk_.collection_found(); }
    size_t entries = 0;

private:
    CollectionWalk walk_;
};

class FixSink;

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

    // What the part comes to, taken over by the sink.
    xml::ByteBuffer output;      // its bytes of the fixed file
    xml::ContentDigest content;  // its content, in pending()
    RemovalStats stats;
    EntryLookup lookup;
    std::vector<Decision> decisions;
    std::vector<RawEdit> raw_edits;              // in the collection's own bytes
    std::vector<ChangedEntry> changed_entries;  // of the output that keeps those bytes
    long long written_entries = 0;           // the collection entries its output holds
    bool changed_before_collection = false;  // an entry changed before this part found the COLLECTION
    bool namespace_seen = false;
    bool doctype_seen = false;
    bool other_encoding = false;  // the declaration names another encoding than UTF-8
    uint64_t source_end = 0;      // where the part's own bytes end in the source
    // The output of a part read beside others, in the written form, read back while it is still
    // in memory: what was wrong with it ("" for nothing), and the entries it holds.
    struct MemoryCheck {
        bool done = false;
        std::string problem;
        size_t entries = 0;
        bool collection_found = false;
    } checked;

    bool whole() const { return info_.whole; }
    // Once the part is taken: its buffers, for the parts after it.
    void give_buffers_to(xml::ByteBufferPool& buffers) {
        buffers.give_back(std::move(output));
        buffers.give_back(std::move(content.pending()));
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
        source_end = part_end;
        form_->finish(part_end, at_source_end);
    }

    void declaration(std::string_view encoding) override {
        other_encoding = !encoding.empty() && !upper_equals(encoding, "UTF-8");
    }
    void doctype() override { doctype_seen = true; }
    void namespace_decl(std::optional<std::string_view> prefix, std::string_view uri) override {
        namespace_seen = true;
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
    // of an entry that changes.
    class Form {
    public:
        virtual ~Form() = default;
        // The events of the part's own region; namespace declarations come as attributes. A
        // start returns where the element begins in the output.
        virtual size_t start(std::string_view name) = 0;
        virtual void attribute(std::string_view name, std::string_view value) = 0;
        virtual void text(std::string_view data) = 0;
        virtual void end(std::string_view name) = 0;
        // Where the event being handled begins in the source (0 where the form does not look).
        virtual uint64_t event_offset() const = 0;
        // A FLAGS or RATING marker of the attribute just handed on, which began at `attr_out` in
        // the output.
        virtual void place_attribute_marker(MarkerEdit& e, size_t attr_out, size_t name_size) = 0;
        // The start tag at `tag_offset` in the source gave `record` the markers from `first` on.
        virtual void place_tag_markers(Record& record, size_t first, uint64_t tag_offset) = 0;
        // The entry changes: its markers go.
        virtual void apply(const Record& record) = 0;
        // The changed entry's end tag is handed on, and its content is complete.
        virtual void entry_done(const Record& record) = 0;
        virtual void spill_if_large() = 0;
        virtual void finish(uint64_t part_end, bool at_source_end) = 0;
        virtual bool wants_raw() const = 0;
        virtual void raw(std::string_view bytes) = 0;
        virtual size_t boundary_extra() const = 0;
        virtual void give_buffers_to(xml::ByteBufferPool& buffers) = 0;
    };
    class WrittenForm;
    class KeptForm;

    // The tail of a STEMS child ends here: at the next sibling or the entry's end tag.
    void close_stems(Record& r) {
        if (!r.stems_open) return;
        r.open_stems.out.end = output.size();
        r.open_stems.content.end = content.pending().size();
        r.open_stems.raw.end = form_->event_offset();
        r.open_stems.entries_inside = written_entries - r.open_stems.entries_inside;
        r.edits.push_back(r.open_stems);
        r.stems_open = false;
    }

    void check_in_memory(bool last);
    bool finish_entry(Record& r, const CollectionWalk::End& ended);

    const Plan& plan_;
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
    long long changes_ = 0;
    std::string scratch_;
};

const std::vector<std::string> kNoNames;

using output::throw_mismatch;

// Takes the parts of the collection in order and writes them out.
class FixSink : public xml::PartSink {
public:
    FixSink(const Plan& plan, xml::RawEncoding encoding, output::Destination& destination, const FixOptions& options,
            const std::optional<xml::SplitPlan>& split)
        : lookup(*plan.wanted), plan_(plan), encoding_(encoding), destination_(destination), options_(options), split_(split) {}

    std::unique_ptr<xml::Part> make_part(const xml::PartInfo& info) override {
        return std::make_unique<FixPart>(plan_, info, encoding_, info.whole ? this : nullptr,
                                         split_ ? split_->open_names : kNoNames, buffers_);
    }

    void take(std::unique_ptr<xml::Part> taken) override {
        auto& part = static_cast<FixPart&>(*taken);
        if (!part.whole() || ranges.empty()) start_range();
        Range& range = ranges.back();
        range.checked = part.checked.done;
        if (part.checked.done) {
            if (!part.checked.problem.empty()) {
                throw_mismatch("bytes " + std::to_string(range.form.begin) + "–" +
                               std::to_string(range.form.begin + part.output.size()) + " " + part.checked.problem);
            }
            range.read_entries = part.checked.entries;
            range.read_collection_found = part.checked.collection_found;
        }
        write_piece(part.output, part.content.pending());
        part.give_buffers_to(buffers_);
        range.entries = static_cast<size_t>(part.written_entries);
        range.collection_found = part.collection_found();

        // A later part that found the first COLLECTION makes the entries before it none.
        if (part.collection_found()) {
            if (stats.matched_entries > 0) changed_before_collection = true;
            forget_entries(*this);
        }
        changed_before_collection = changed_before_collection || part.changed_before_collection;
        collection_found = collection_found || part.collection_found();
        stats.total_entries_scanned += part.stats.total_entries_scanned;
        stats.matched_entries += part.stats.matched_entries;
        stats.stems_nodes_removed += part.stats.stems_nodes_removed;
        stats.entries_flags_cleared += part.stats.entries_flags_cleared;
        stats.ratings_cleared += part.stats.ratings_cleared;
        written_entries += part.written_entries;
        lookup.append(std::move(part.lookup));
        std::move(part.decisions.begin(), part.decisions.end(), std::back_inserter(decisions));
        std::move(part.raw_edits.begin(), part.raw_edits.end(), std::back_inserter(raw_edits));
        std::move(part.changed_entries.begin(), part.changed_entries.end(), std::back_inserter(changed_entries));
        namespace_seen = namespace_seen || part.namespace_seen;
        doctype_seen = doctype_seen || part.doctype_seen;
        other_encoding = other_encoding || part.other_encoding;
        source_end = part.source_end;
    }

    void restart() override {
        destination_.discard();
        meant.reset();
        ranges.clear();
        whole_digest = {};
        forget_entries(*this);
        raw_edits.clear();
        changed_before_collection = collection_found = namespace_seen = doctype_seen = other_encoding = false;
        source_end = 0;
    }

    // Writes a piece of a part that reads the whole source alone.
    void spill(xml::ByteBuffer& output, xml::ByteBuffer& content) {
        if (ranges.empty()) start_range();
        write_piece(output, content);
    }

    // Marks the last range as the end of the file, once every part is taken.
    void finish() {
        if (!ranges.empty()) ranges.back().form.last = true;
    }

    // A range of the written file as one part wrote it, and what it must read back as.
    struct Range {
        xml::FormRange form;
        xml::ContentDigest digest;
        size_t entries = 0;
        bool collection_found = false;
        // Read back in memory as its part wrote it (see FixPart::checked), with what it held.
        bool checked = false;
        size_t read_entries = 0;
        bool read_collection_found = false;
    };

    // True when every range was read back in memory: the file itself then needs only to hold the
    // bytes written.
    bool checked_in_memory() const {
        return !ranges.empty() && std::all_of(ranges.begin(), ranges.end(), [](const Range& r) { return r.checked; });
    }

    std::vector<Range> ranges;
    xml::ContentDigest whole_digest;  // the content of the whole output
    xml::StreamDigest meant;          // the bytes of the output as its parts made them
    RemovalStats stats;
    long long written_entries = 0;
    EntryLookup lookup;
    std::vector<Decision> decisions;
    std::vector<RawEdit> raw_edits;
    std::vector<ChangedEntry> changed_entries;
    bool changed_before_collection = false;
    bool collection_found = false;
    bool namespace_seen = false;
    bool doctype_seen = false;
    bool other_encoding = false;
    uint64_t source_end = 0;
    xml::RawEncoding encoding() const { return encoding_; }

private:
    void start_range() {
        Range& range = ranges.emplace_back();
        range.form.first = ranges.size() == 1;
        range.form.begin = destination_.size();
        range.form.end = range.form.begin;
        if (split_) range.form.open_names = split_->open_names;
    }

    void write_piece(xml::ByteBuffer& output, xml::ByteBuffer& content) {
        Range& range = ranges.back();
        range.digest.absorb(content);
        whole_digest.absorb(content);
        content.clear();
        meant.update(output.view());
        if (options_.fault) {
            std::string faulty(output.view());
            options_.fault(faulty);
            destination_.write(faulty);
        } else {
            destination_.write(output);
        }
        output.clear();
        range.form.end = destination_.size();
    }

    const Plan& plan_;
    xml::RawEncoding encoding_;
    output::Destination& destination_;
    const FixOptions& options_;
    const std::optional<xml::SplitPlan>& split_;
    xml::ByteBufferPool buffers_;  // of the parts
};

// The fixed file's one form: every event written anew.
class FixPart::WrittenForm : public FixPart::Form {
public:
    explicit WrittenForm(FixPart& part) : part_(part), writer_(part.output) {
        if (part.own_) writer_.declaration();
    }

    size_t start(std::string_view name) override {
        writer_.close_start();
        const size_t at = part_.output.size();
        writer_.start(name);
        return at;
    }
    void attribute(std::string_view name, std::string_view value) override { writer_.attribute(name, value); }
    void text(std::string_view data) override { writer_.text(data); }
    void end(std::string_view name) override { writer_.end(name); }
    uint64_t event_offset() const override { return 0; }
    void place_attribute_marker(MarkerEdit& e, size_t attr_out, size_t name_size) override {
        const size_t attr_end = part_.output.size();
        // ' FLAGS="…"': the value alone goes; ' RATING="…"' all of it.
        e.out = e.kind == MarkerEdit::Kind::flags ? Span{attr_out + name_size + 3, attr_end - 1} : Span{attr_out, attr_end};
    }
    void place_tag_markers(Record&, size_t, uint64_t) override {}
    void apply(const Record& r) override {
        apply_edits(part_.output, 0, r.edits, [](const MarkerEdit& m) { return m.out; },
                    [](const MarkerEdit& m) -> const std::string& { return m.replacement; });
        // An entry left with nothing in it is written as "<ENTRY … />".
        if (!r.has_text && r.children == r.stems) {
            part_.output.truncate(r.tag_end);
            writer_.set_start_open(true);
        }
    }
    void entry_done(const Record&) override {}
    void spill_if_large() override {
        if (part_.output.size() >= kSpillBytes) part_.spill_to_->spill(part_.output, part_.content.pending());
    }
    void finish(uint64_t, bool at_source_end) override {
        if (!part_.info_.whole) part_.check_in_memory(at_source_end);
    }
    bool wants_raw() const override { return false; }
    void raw(std::string_view) override {}
    size_t boundary_extra() const override { return writer_.start_open() ? 1 : 0; }
    void give_buffers_to(xml::ByteBufferPool&) override {}

private:
    FixPart& part_;
    xml::FormWriter writer_;
};

// The collection's own bytes, changed only where a marker goes. The part is handed the source's
// bytes as they are read; they go into the output with the edits of the entries that changed.
class FixPart::KeptForm : public FixPart::Form {
public:
    KeptForm(FixPart& part, xml::RawEncoding encoding, xml::ByteBufferPool& buffers)
        : part_(part), encoding_(encoding), raw_(buffers.take()), raw_base_(part.info_.begin), emitted_(part.info_.begin) {}

    size_t start(std::string_view) override { return part_.output.size(); }
    void attribute(std::string_view, std::string_view) override {}
    void text(std::string_view) override {}
    void end(std::string_view) override {}
    uint64_t event_offset() const override { return part_.info_.position->event_offset(); }
    void place_attribute_marker(MarkerEdit& e, size_t, size_t) override {
        if (e.kind == MarkerEdit::Kind::flags) e.raw_replacement = xml::encode_ascii(e.replacement, encoding_);
    }
    void place_tag_markers(Record& record, size_t first, uint64_t tag_offset) override;
    void apply(const Record& r) override {
        for (const MarkerEdit& m : r.edits) part_.raw_edits.push_back({m.raw, m.raw_replacement});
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
        if (part_.raw_edits.empty() && part_.output.empty() && !part_.info_.whole) {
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
    size_t boundary_extra() const override { return 0; }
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

FixPart::FixPart(const Plan& plan, const xml::PartInfo& info, xml::RawEncoding encoding, FixSink* spill_to,
                 const std::vector<std::string>& open_names, xml::ByteBufferPool& buffers)
    : lookup(*plan.wanted),
      plan_(plan),
      info_(info),
      spill_to_(spill_to),
      walk_({.titles = plan.titles, .paths = true, .collection_ahead = plan.collection_ahead}),
      own_(info.index == 0),
      open_names_(open_names),
      buffers_(buffers) {
    output = buffers.take();
    content.pending() = buffers.take();
    // A little more than the part's bytes: the written form is about as long, and growing by
    // doubling would hold twice that.
    const size_t expected = static_cast<size_t>(std::min<uint64_t>(info.size_hint, kSpillBytes)) / 16 * 17;
    output.reserve(expected + 4096);
    content.pending().reserve(expected + 4096);
    if (plan.form == OutputForm::keep_format) {
        form_ = std::make_unique<KeptForm>(*this, encoding, buffers);
    } else {
        form_ = std::make_unique<WrittenForm>(*this);
    }
}

void FixPart::start(const xml::Name& name, const xml::Attributes& attributes) {
    const CollectionWalk::Step step = walk_.start(name, attributes);
    ++depth_;
    if (!own_) {
        pending_namespaces_.clear();
        return;
    }
    if (step.kind == CollectionWalk::Step::Kind::collection) {
        // The entries met before the first COLLECTION are none; a change made to one is void.
        if (changes_ > 0) changed_before_collection = true;
        changes_ = 0;
        forget_entries(*this);
    }
    Record* parent = step.entry_child && !records_.empty() ? &records_.back() : nullptr;
    if (parent != nullptr) {
        close_stems(*parent);
        parent->seen_child = true;
        ++parent->children;
    }
    const uint64_t raw_begin = form_->event_offset();
    const size_t out_at = form_->start(name.written);
    const size_t content_at = content.pending().size();

    content.start(name.written);
    for (const auto& [ns_name, uri] : pending_namespaces_) {
        form_->attribute(ns_name, uri);
        content.attribute(ns_name, uri);
    }
    pending_namespaces_.clear();
    const bool info = parent != nullptr && step.role == ChildRole::info;
    const size_t first_edit = info ? parent->edits.size() : 0;
    const size_t count = attributes.size();
    for (size_t i = 0; i < count; ++i) {
        // Whether a name is in a namespace matters on INFO alone.
        const xml::Name attr = info ? attributes.name(i, scratch_) : xml::Name{attributes.written_name(i, scratch_), false};
        const std::string_view value = attributes.value(i);
        const size_t attr_out = output.size();
        const size_t attr_content = content.pending().size();
        form_->attribute(attr.written, value);
        content.attribute(attr.written, value);
        if (!info || attr.in_namespace) continue;
        if (attr.written == "FLAGS") {
            auto [digits, changed] = clear_stem_flag(value);
            if (!changed) continue;
            MarkerEdit e;
            e.kind = MarkerEdit::Kind::flags;
            // "\x02FLAGS\x03…": the value alone goes.
            e.content = {attr_content + attr.written.size() + 2, content.pending().size()};
            e.replacement = std::move(digits);
            form_->place_attribute_marker(e, attr_out, attr.written.size());
            parent->edits.push_back(std::move(e));
        } else if (attr.written == "RATING" && is_stem_rating(value)) {
            MarkerEdit e;
            e.kind = MarkerEdit::Kind::rating;
            e.content = {attr_content, content.pending().size()};
            form_->place_attribute_marker(e, attr_out, attr.written.size());
            parent->edits.push_back(std::move(e));
        }
    }
    if (info && parent->edits.size() > first_edit) form_->place_tag_markers(*parent, first_edit, raw_begin);

    if (parent != nullptr && step.role == ChildRole::stems) {
        ++parent->stems;
        parent->stems_open = true;
        parent->open_stems = {};
        parent->open_stems.out.begin = out_at;
        parent->open_stems.content.begin = content_at;
        parent->open_stems.raw.begin = raw_begin;
        parent->open_stems.entries_inside = written_entries;  // until the tail ends: the count before
    }
    if (step.kind == CollectionWalk::Step::Kind::entry) {
        Record& r = records_.emplace_back();
        r.depth = depth_;
        r.tag_end = output.size();
        r.content_begin = content_at;
        r.raw_begin = raw_begin;
    }
}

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
    for (const RawEdit& e : part_.raw_edits) {
        if (e.raw.begin >= r.raw_begin && e.raw.end <= raw_end) inside.push_back(e);
    }
    apply_edits(changed.bytes, r.raw_begin, std::move(inside), [](const RawEdit& e) { return e.raw; },
                [](const RawEdit& e) -> const std::string& { return e.replacement; });
    changed.content_digest = xml::ContentDigest::of(part_.content.pending().view().substr(r.content_begin));
    part_.changed_entries.push_back(std::move(changed));
}

// Puts the source's bytes up to `to` into the output, with the changes of the entries in them.
void FixPart::KeptForm::emit_raw_to(uint64_t to) {
    std::vector<RawEdit>& edits = part_.raw_edits;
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

// Reads the part's output back while it is still in memory, as check_form() reads its range of
// the file: in the writer's form exactly, with the content and the collection entries meant.
void FixPart::check_in_memory(bool last) {
    checked.done = true;
    const bool first = info_.index == 0;
    try {
        // The digest's room comes from the pool, as the part's own buffers do.
        xml::ContentDigest back;
        back.pending() = buffers_.take();
        struct GiveBack {
            xml::ContentDigest& digest;
            xml::ByteBufferPool& pool;
            ~GiveBack() { pool.give_back(std::move(digest.pending())); }
        } give_back{back, buffers_};
        EntryTally tally(first ? nullptr : &open_names_);
        xml::read_form_text(output.view(), {0, output.size(), open_names_, first, last}, back, tally);
        checked.entries = tally.entries;
        checked.collection_found = tally.collection_found();
        if (back.value() != xml::ContentDigest::of(content.pending().view())) {
            checked.problem = "hold other content than was meant";
        } else if (tally.entries != static_cast<size_t>(written_entries) || tally.collection_found() != collection_found()) {
            checked.problem = "hold " + std::to_string(tally.entries) + " collection entries instead of " +
                              std::to_string(written_entries);
        }
    } catch (const XmlError& e) {
        checked.problem = std::string("are not in the written form: ") + e.what();
    }
}

void FixPart::text(std::string_view data) {
    if (!own_) return;
    form_->text(data);
    content.text(data);
    if (!records_.empty()) {
        Record& r = records_.back();
        if (r.depth == depth_ && !r.seen_child) r.has_text = true;
    }
}

void FixPart::end(const xml::Name& name) {
    const bool closes_entry = !records_.empty() && records_.back().depth == depth_;
    const CollectionWalk::End ended = walk_.end();
    bool changed = false;
    if (closes_entry) {
        Record& r = records_.back();
        close_stems(r);
        changed = finish_entry(r, ended);
    }
    form_->end(name.written);
    content.end();
    if (closes_entry) {
        if (changed) form_->entry_done(records_.back());
        records_.pop_back();
    }
    --depth_;
    if (records_.empty() && spill_to_ != nullptr) form_->spill_if_large();
}

// Decides an entry at its end tag; when it changes, its markers go. True when it changed.
bool FixPart::finish_entry(Record& r, const CollectionWalk::End& ended) {
    if (ended.entry == nullptr || !ended.live) return false;
    const EntrySummary& e = *ended.entry;
    ++stats.total_entries_scanned;
    ++written_entries;
    const bool named = lookup.take(e);
    const bool changed = plan_.changes(e);
    if (plan_.assumes() && named && e.markers.any()) decisions.push_back({e, changed});
    if (!changed) return false;
    ++changes_;
    ++stats.matched_entries;
    for (const MarkerEdit& m : r.edits) {
        switch (m.kind) {
            case MarkerEdit::Kind::stems:
                ++stats.stems_nodes_removed;
                written_entries -= m.entries_inside;
                break;
            case MarkerEdit::Kind::flags: ++stats.entries_flags_cleared; break;
            case MarkerEdit::Kind::rating: ++stats.ratings_cleared; break;
        }
    }
    form_->apply(r);
    apply_edits(content.pending(), 0, r.edits, [](const MarkerEdit& m) { return m.content; },
                [](const MarkerEdit& m) -> const std::string& { return m.replacement; });
    return true;
}

// ---- Reading back --------------------------------------------------------------------------

// The content and the collection entries of what a reader hands on.
class ContentCheck : public xml::Handler {
public:
    // `skip`: the outermost elements that wrap the content to check.
    explicit ContentCheck(size_t skip = 0) : skip_(skip) {}

    void namespace_decl(std::optional<std::string_view> prefix, std::string_view uri) override {
        pending_namespaces_.emplace_back(prefix ? "xmlns:" + std::string(*prefix) : std::string("xmlns"), uri);
    }
    void start(const xml::Name& name, const xml::Attributes& attributes) override {
        tally_.start(name, attributes);
        if (++depth_ <= skip_) return;
        digest_.start(name.written);
        for (const auto& [ns_name, uri] : pending_namespaces_) digest_.attribute(ns_name, uri);
        pending_namespaces_.clear();
        for (size_t i = 0, n = attributes.size(); i < n; ++i) {
            digest_.attribute(attributes.written_name(i, scratch_), attributes.value(i));
        }
    }
    void text(std::string_view data) override {
        if (depth_ > skip_) digest_.text(data);
    }
    void end(const xml::Name&) override {
        if (depth_-- > skip_) digest_.end();
        tally_.end();
        if (digest_.pending().size() > (size_t{1} << 20)) digest_.absorb();
    }

    uint64_t digest() { return digest_.value(); }
    size_t entries() const { return tally_.entries; }

private:
    EntryTally tally_;
    xml::ContentDigest digest_;
    size_t skip_;
    size_t depth_ = 0;
    std::string scratch_;
    std::vector<std::pair<std::string, std::string>> pending_namespaces_;
};

// Reads the written form back, range by range on all cores: each must be in the writer's form
// exactly and hold the content and the collection entries its part meant to write. Returns the
// collection entries read back.
size_t check_form(const xml::Source& written, FixSink& sink, const WorkControl& control) {
    std::vector<EntryTally> tallies;
    tallies.reserve(sink.ranges.size());
    std::vector<output::FormRangeCheck> ranges;
    for (FixSink::Range& r : sink.ranges) {
        tallies.emplace_back(r.form.first ? nullptr : &r.form.open_names);
        ranges.push_back({r.form, r.digest.value(), &tallies.back()});
    }
    output::check_form(
        written, ranges,
        [&](size_t i) -> std::string {
            const EntryTally& tally = tallies[i];
            const FixSink::Range& r = sink.ranges[i];
            if (tally.entries == r.entries && tally.collection_found() == r.collection_found) return {};
            return "hold " + std::to_string(tally.entries) + " collection entries instead of " + std::to_string(r.entries);
        },
        control.in_phase("checking"));
    size_t entries = 0;
    for (const EntryTally& tally : tallies) entries = (tally.collection_found() ? 0 : entries) + tally.entries;
    return entries;
}

// Reads the written file back as a digest of its bytes, which must be those written; returns the
// collection entries the ranges held when they were read back in memory.
size_t check_bytes(const xml::Source& written, const std::string& digest, FixSink& sink, const WorkControl& control) {
    output::check_bytes(written, digest, control.in_phase("checking"));
    size_t entries = 0;
    for (const FixSink::Range& r : sink.ranges) entries = (r.read_collection_found ? 0 : entries) + r.read_entries;
    return entries;
}

// Checks the output that keeps the collection's bytes: it must be the collection's bytes as read,
// with the changes and nothing else, and each changed entry must read, as XML, as the content
// meant. Outside the changed entries the bytes are the collection's, which read as the content
// meant already; a file in another encoding than UTF-8, or with a document type declaration or
// namespaces, whose entries cannot be read on their own, is read back whole instead.
size_t check_keep_format(const xml::Source& collection, const xml::Source& written, FixSink& sink,
                         const WorkControl& control) {
    std::vector<RawEdit>& edits = sink.raw_edits;
    std::sort(edits.begin(), edits.end(), [](const RawEdit& a, const RawEdit& b) { return a.raw.begin < b.raw.begin; });
    std::vector<output::ByteEdit> byte_edits;
    byte_edits.reserve(edits.size());
    for (const RawEdit& e : edits) byte_edits.push_back({e.raw.begin, e.raw.end, &e.replacement});
    output::check_edited_bytes(collection, written, byte_edits, sink.source_end, "the collection changed while it was read",
                               control.in_phase("checking"));

    const bool entries_alone = !sink.namespace_seen && !sink.doctype_seen && !sink.other_encoding &&
                               sink.encoding() == xml::RawEncoding::bytes;
    if (!entries_alone) {
        ContentCheck check;
        try {
            xml::read_all(written, check);
        } catch (const XmlError& e) {
            throw_mismatch(e.what());
        }
        if (check.digest() != sink.whole_digest.value()) throw_mismatch("its content differs from what was meant");
        if (check.entries() != static_cast<size_t>(sink.written_entries)) {
            throw_mismatch("it holds " + std::to_string(check.entries()) + " collection entries instead of " +
                           std::to_string(sink.written_entries));
        }
        return check.entries();
    }
    for (const ChangedEntry& changed : sink.changed_entries) {
        const std::string wrapped = "<x>" + changed.bytes + "</x>";
        ContentCheck check(1);
        try {
            xml::read_all(xml::TextSource(wrapped), check);
        } catch (const XmlError& e) {
            throw_mismatch(std::string("a changed entry does not read as XML: ") + e.what());
        }
        if (check.digest() != changed.content_digest) throw_mismatch("a changed entry reads as other content than meant");
    }
    return static_cast<size_t>(sink.written_entries);
}

struct Fixed {
    FixResult result;
    PreviewResult preview;
    size_t parts_read = 1;
    size_t plain_parts = 0;
};

// Reads the collection and writes it fixed to `destination`, once more when a later entry
// overturned a decision; reads it back. `need`: the need keys, or null when `wanted` are the
// targets and their preview decides. With `check_always`, the output is read back (and left
// in `destination`) even when no entry changed.
Fixed run_fix(const xml::Source& source, output::Destination& destination, const KeySet& wanted, const KeySet* need,
              const PathSet* targets, const FixOptions& options, const std::optional<xml::SplitPlan>& split,
              bool check_always = false) {
    std::string head(4, '\0');
    head.resize(source.read_at(0, head.data(), head.size()));
    Plan plan{&wanted, need, nullptr, false, targets != nullptr, options.form};
    KeySet exact_need;
    KeySet exact_by_path;
    Fixed fixed;
    std::optional<xml::StreamDigest> source_digest;
    if (options.digests) source_digest.emplace();
    for (size_t pass = 1;; ++pass) {
        FixSink sink(plan, xml::raw_encoding_of(head), destination, options, split);
        const xml::PartsRead read =
            xml::read_parts(source, split, sink, options.control.in_phase("writing"), source_digest ? &*source_digest : nullptr);
        fixed.parts_read = read.parts;
        fixed.plain_parts = read.plain;
        sink.finish();
        if (pass == 1 && targets != nullptr) fixed.preview = sink.lookup.rows(*targets);

        if (plan.assumes() || sink.changed_before_collection) {
            // The whole collection is known now: were the decisions right?
            exact_need.clear();
            if (need != nullptr) {
                exact_need = *need;
            } else {
                for (const std::string& key : wanted) {
                    const EntryLookup::Found* found = sink.lookup.find(key);
                    if (found != nullptr && found->markers.any()) exact_need.insert(key);
                }
            }
            exact_by_path.clear();
            for (const std::string& key : exact_need) {
                if (sink.lookup.found_by_path(key)) exact_by_path.insert(key);
            }
            Plan exact{&wanted, &exact_need, &exact_by_path, sink.collection_found, plan.titles, plan.form};
            bool overturned = sink.changed_before_collection;
            for (const Decision& d : sink.decisions) overturned = overturned || exact.changes(d.entry) != d.changed;
            if (overturned) {
                if (pass > 1) throw SourceChanged("the collection changed while it was read");
                destination.discard();
                plan = exact;
                continue;
            }
        }
        fixed.result.stats = sink.stats;
        fixed.result.passes = pass;
        if (source_digest) fixed.result.source_digest = source_digest->hex();
        if (sink.stats.matched_entries == 0 && !check_always) return fixed;

        // The disk catches up with the written bytes while they are read back from its cache.
        std::future<void> completing;
        try {
            completing = std::async(std::launch::async, [&destination] { destination.complete(); });
        } catch (const std::system_error&) {
            destination.complete();
        }
        if (options.before_read_back) {
            // Once the file is complete (and closed: Windows lets no other writer in before).
            if (completing.valid()) completing.get();
            options.before_read_back(destination.written_path());
        }
        const xml::Source& written = destination.written();
        size_t verified = 0;
        if (sink.checked_in_memory()) {
            // Each part's output was read back while it was in memory; the file must hold those
            // very bytes.
            verified = check_bytes(written, sink.meant.hex(), sink, options.control);
        } else if (options.form == OutputForm::specified) {
            verified = check_form(written, sink, options.control);
        } else {
            verified = check_keep_format(source, written, sink, options.control);
        }
        if (completing.valid()) completing.get();
        fixed.result.verified_entries = verified;
        fixed.result.output_size = destination.size();
        // Read back, the file holds exactly the bytes its parts made.
        if (options.digests) fixed.result.output_digest = sink.meant.hex();
        fixed.result.written = sink.stats.matched_entries > 0;
        return fixed;
    }
}

}  // namespace

// The size and time of the collection file, taken once it is open and again before the output
// takes its place: a fix of a file that changed while it was read (Traktor writing it, a sync
// client) is of no use.
class SourceWatch {
public:
    SourceWatch(const std::string& path, const xml::FileSource& source)
        : path_(path), size_(source.size()), modified_(platform::modification_time(path).value_or(0)) {}

    void check_unchanged() const {
        std::error_code error;
        const platform::InputFile file = platform::InputFile::open(path_, error);
        if (error || file.size() != size_ || platform::modification_time(path_).value_or(0) != modified_) {
            throw SourceChanged("the collection changed while it was read, so its fixed copy was not kept; try again "
                           "with Traktor closed");
        }
    }
    void stamp(FixResult& result) const {
        result.source_size = size_;
        result.source_modified = modified_;
    }

private:
    std::string path_;
    uint64_t size_;
    int64_t modified_;
};

FixResult process_main(const std::string& main_nml, const PathSet& need_fix_paths, const std::string& out_path,
                       const FixOptions& options) {
    xml::FileSource source(main_nml);
    const SourceWatch watch(main_nml, source);
    const KeySet need = lookup_keys(need_fix_paths);
    output::FileDestination destination(out_path);
    Fixed fixed = run_fix(source, destination, need, &need, nullptr, options, xml::plan_split(source, kEntryElement));
    watch.stamp(fixed.result);
    if (fixed.result.written) {
        watch.check_unchanged();
        destination.commit();
    }
    return fixed.result;
}

PreviewFix preview_and_fix(const std::string& main_nml, const PathSet& targets, const std::string& out_path,
                           const FixOptions& options) {
    xml::FileSource source(main_nml);
    const SourceWatch watch(main_nml, source);
    const KeySet wanted = lookup_keys(targets);
    output::FileDestination destination(out_path);
    Fixed fixed = run_fix(source, destination, wanted, nullptr, &targets, options, xml::plan_split(source, kEntryElement));
    watch.stamp(fixed.result);
    if (fixed.result.written) {
        watch.check_unchanged();
        destination.commit();
    }
    return {std::move(fixed.preview), fixed.result};
}

TextFix fix_text(std::string_view xml, const PathSet& paths, bool as_targets, const FixOptions& options,
                 const std::vector<uint64_t>& cuts) {
    xml::TextSource source(xml);
    const KeySet keys = lookup_keys(paths);
    output::StringDestination destination;
    const std::optional<xml::SplitPlan> split = cuts.empty() ? std::nullopt : xml::plan_split_at(source, kEntryElement, cuts);
    Fixed fixed = run_fix(source, destination, keys, as_targets ? nullptr : &keys, as_targets ? &paths : nullptr,
                          options, split, true);
    return {std::move(destination.out), std::move(fixed.preview), fixed.result, fixed.parts_read, fixed.plain_parts};
}

}  // namespace quarnelle
