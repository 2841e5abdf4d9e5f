#include "fix/part.h"

#include <algorithm>

#include "collection/fix.h"
#include "collection/nml.h"
#include "fix/checks.h"
#include "fix/forms.h"
#include "xml/error.h"

namespace quarnelle::detail {

FixPart::FixPart(const Plan& plan, const xml::PartInfo& info, xml::RawEncoding encoding, FixSink* spill_to,
                 const std::vector<std::string>& open_names, xml::ByteBufferPool& buffers)
    : tally(plan),
      info_(info),
      spill_to_(spill_to),
      walk_({.titles = plan.titles, .paths = true, .collection_ahead = plan.collection_ahead}),
      own_(info.index == 0),
      open_names_(open_names),
      buffers_(buffers) {
    // A little more than the part's bytes: the written form is about as long, and growing by
    // doubling would hold twice that. The content meant of a part read back as it is written
    // (see check_written()) is a piece of it at a time.
    const size_t expected = static_cast<size_t>(std::min<uint64_t>(info.size_hint, kSpillBytes)) / 16 * 17 + 4096;
    const size_t content_room = plan.form == OutputForm::specified && !info.whole ? kReadBackRoom : expected;
    output = buffers.borrow(expected);
    content.pending() = buffers.borrow(content_room);
    output.reserve(expected);
    content.pending().reserve(content_room);
    if (plan.form == OutputForm::keep_format) {
        form_ = std::make_unique<KeptForm>(*this, encoding, buffers);
    } else {
        form_ = std::make_unique<WrittenForm>(*this, encoding);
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
        tally.collection_starts();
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
        const xml::Name attr =
            info ? attributes.name(i, scratch_) : xml::Name{attributes.written_name(i, scratch_), false};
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
        parent->open_stems.entries_inside = tally.written_entries;  // until the tail ends: the count before
    }
    if (step.kind == CollectionWalk::Step::Kind::entry) {
        Record& r = records_.emplace_back();
        r.depth = depth_;
        r.tag_end = output.size();
        r.content_begin = content_at;
        r.raw_begin = raw_begin;
    }
}

FixPart::~FixPart() = default;

void FixPart::read_back_starts() {
    const bool first = info_.index == 0;
    // The room of what is read back comes from the pool, as the part's own buffers do.
    read_back_.content.pending() = buffers_.borrow(kReadBackRoom);
    read_back_.entries = std::make_unique<EntryTally>(first ? nullptr : &open_names_);
    read_back_.reader = std::make_unique<xml::FormTextReader>(xml::FormRange{0, 0, open_names_, first, false},
                                                              read_back_.content, *read_back_.entries);
}

// Reads the output written since the last call back in the writer's form, while it is still in
// the cache, as check_form() reads its range of the file, and compares its content with the
// content meant for it, which then goes: between entries, every token is whole.
void FixPart::fault_unread() {
    if (form_fault == nullptr) return;
    std::string piece(output.view().substr(read_back_.read));
    (*form_fault)(piece);
    output.replace(read_back_.read, output.size() - read_back_.read, piece);
}

void FixPart::check_written() {
    if (!checked.problem.empty()) return;
    fault_unread();
    try {
        if (!read_back_.reader) read_back_starts();
        read_back_.content.compare_with(content.pending().view());
        const std::string_view unread = output.view().substr(read_back_.read);
        const size_t used = read_back_.reader->read(unread);
        read_back_.read += used;
        if (used != unread.size()) {
            checked.problem =
                "are not in the written form: an unfinished token at byte " + std::to_string(read_back_.read);
        } else if (!read_back_.content.same_as_meant()) {
            checked.problem = "hold other content than was meant";
        }
        content.pending().clear();
    } catch (const XmlError& e) {
        checked.problem = std::string("are not in the written form: ") + e.what();
    }
}

// Reads the rest of the part's output back in memory: the whole output must be in the writer's
// form exactly, with the content and the collection entries meant.
void FixPart::check_in_memory(bool last) {
    checked.done = true;
    fault_unread();
    xml::StreamDigest written;
    written.update(output.view());
    checked.bytes = written.hex();
    if (!checked.problem.empty()) return;
    try {
        if (!read_back_.reader) read_back_starts();
        read_back_.content.compare_with(content.pending().view());
        read_back_.reader->finish(output.view().substr(read_back_.read), last);
        read_back_.read = output.size();
        const EntryTally& read = *read_back_.entries;
        checked.entries = read.entries;
        checked.collection_found = read.collection_found();
        if (!read_back_.content.same_as_meant()) {
            checked.problem = "hold other content than was meant";
        } else if (read.entries != static_cast<size_t>(tally.written_entries) ||
                   read.collection_found() != collection_found()) {
            checked.problem = "hold " + std::to_string(read.entries) + " collection entries instead of " +
                              std::to_string(tally.written_entries);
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
    if (!records_.empty()) return;
    if (spill_to_ != nullptr) {
        form_->spill_if_large();
    } else {
        form_->between_entries();
    }
}

// Decides an entry at its end tag; when it changes, its markers go. True when it changed.
bool FixPart::finish_entry(Record& r, const CollectionWalk::End& ended) {
    if (ended.entry == nullptr || !ended.live) return false;
    const EntrySummary& e = *ended.entry;
    ++tally.stats.total_entries_scanned;
    ++tally.written_entries;
    if (!tally.plan.add(e)) return false;
    ++tally.stats.matched_entries;
    for (const MarkerEdit& m : r.edits) {
        switch (m.kind) {
            case MarkerEdit::Kind::stems:
                ++tally.stats.stems_nodes_removed;
                tally.written_entries -= m.entries_inside;
                break;
            case MarkerEdit::Kind::flags:
                ++tally.stats.entries_flags_cleared;
                break;
            case MarkerEdit::Kind::rating:
                ++tally.stats.ratings_cleared;
                break;
        }
    }
    form_->apply(r);
    apply_edits(
        content.pending(), 0, r.edits, [](const MarkerEdit& m) { return m.content; },
        [](const MarkerEdit& m) -> const std::string& { return m.replacement; });
    return true;
}

}  // namespace quarnelle::detail
