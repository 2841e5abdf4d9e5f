/*
 * Follows element starts and ends to find collection entries, and digests what each one contains.
 * The first walk counts depth and keeps a stack of open entries whose summaries it hands out at
 * their end tags. The content walk wraps it, writes the same events as marked text into the open
 * entry or the rest, and stores the digest in the wrapped walk's frame. Starts and ends must pair
 * up, with finish() after the last event.
 */
#include "collection/walk.h"

#include <algorithm>

#include "collection/fix.h"
#include "collection/paths.h"
#include "xml/form.h"

namespace quarnelle {

CollectionWalk::Step CollectionWalk::start(const xml::Name& name, const xml::Attributes& attributes) {
    Step step;
    ++depth_;
    // Only a direct child counts: with the entry at depth 3, an element at depth 4 is read here
    // and one at depth 5 is not.
    if (options_.children && open_ > 0 && frames_[open_ - 1].depth + 1 == depth_) {
        Frame& entry = frames_[open_ - 1];
        step.entry_child = true;
        step.role = entry.children.read(name, attributes);
        if (step.role == ChildRole::main_location && options_.paths) {
            LocationTexts t = location_texts(attributes);
            entry.summary.path = build_path(t.dir, t.file, t.volume);
            entry.summary.key_path = lexical_normalize(location_key_path(t));
        }
    }
    switch (scope_.start(static_cast<int>(depth_) - 1, name)) {
        case CollectionScope::Verdict::other:
            return step;
        case CollectionScope::Verdict::collection:
            // An entry open around the first COLLECTION is no collection entry after all.
            for (size_t i = 0; i < open_; ++i) frames_[i].live = false;
            collection_found_ = true;
            step.kind = Step::Kind::collection;
            return step;
        case CollectionScope::Verdict::entry:
            break;
    }
    // Slots past open_ are reused rather than destroyed, so whatever an earlier entry left in one
    // has to be reset below.
    if (open_ == frames_.size()) frames_.emplace_back();
    Frame& f = frames_[open_++];
    f.depth = depth_;
    f.live = true;
    f.children = EntryChildren();
    f.summary.path.reset();
    f.summary.key_path.reset();
    f.summary.markers = {};
    if (options_.titles) {
        f.summary.title.assign(attributes.attr("TITLE").value_or(""));
        f.summary.artist.assign(attributes.attr("ARTIST").value_or(""));
    }
    step.kind = Step::Kind::entry;
    return step;
}

CollectionWalk::End CollectionWalk::end() {
    End ended;
    if (open_ > 0 && frames_[open_ - 1].depth == depth_) {
        Frame& f = frames_[--open_];
        f.summary.markers = f.children.markers();
        // The summary is handed out by pointer into the popped slot, so it must be used before the
        // next entry starts and overwrites it.
        ended = {&f.summary, f.live};
    }
    scope_.end(static_cast<int>(depth_) - 1);
    --depth_;
    return ended;
}

xml::BoundaryState CollectionWalk::boundary_state(uint64_t extra) const {
    const CollectionScope::State s = scope_.state();
    return xml::BoundaryState(
        {depth_, static_cast<uint64_t>(s.collection_depth + 1), s.settled ? 1u : 0u, open_, extra, 0});
}

namespace {

bool is_blank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// The rest goes into the stream a slice at a time.
constexpr size_t kRestSlice = size_t{1} << 16;

}  // namespace

CollectionWalk::Step ContentWalk::start(const xml::Name& name, const xml::Attributes& attributes) {
    // Waiting text belongs before this tag, so it is written before a new entry can be opened.
    take_text();
    ++depth_;
    // Skipped elements never reach walk_; end() leaves them out too, which keeps its depth
    // balanced.
    if (skipping_ != 0) return {};
    const CollectionWalk::Step step = walk_.start(name, attributes);
    if (step.kind == CollectionWalk::Step::Kind::entry) {
        if (open_ == entries_.size()) entries_.emplace_back();
        OpenEntry& entry = entries_[open_++];
        entry.depth = depth_;
        entry.text.clear();
    }
    if (step.entry_child && step.role == ChildRole::stems) {
        // The STEMS child and all it holds are markers.
        skipping_ = depth_;
        return step;
    }
    std::string& out = current();
    // Control characters that XML 1.0 forbids in documents separate the pieces, so no value can
    // imitate a boundary: <A B="c">x</A> becomes \x01A\x02B\x03c\x04x\x05.
    out += '\x01';
    out += name.written;
    const bool info = step.entry_child && step.role == ChildRole::info;
    for (size_t i = 0; i < attributes.size(); ++i) {
        const xml::Name attr = attributes.name(i, scratch_);
        std::string_view value = attributes.value(i);
        // Declared outside the branch because value may point into it until it is appended.
        std::string cleared;
        if (info && !attr.in_namespace) {
            if (attr.written == "RATING" && is_stem_rating(value)) continue;
            if (attr.written == "FLAGS") {
                cleared = clear_stem_flag(value).first;
                value = cleared;
            }
        }
        out += '\x02';
        out += attr.written;
        out += '\x03';
        out += value;
    }
    flush_rest();
    return step;
}

void ContentWalk::text(std::string_view data) {
    if (skipping_ == 0) text_run_ += data;
}

CollectionWalk::End ContentWalk::end() {
    take_text();
    const size_t depth = depth_--;
    if (skipping_ != 0) {
        // Only the end of the STEMS child itself, whose start walk_ did see, is passed on.
        if (skipping_ != depth) return {};
        skipping_ = 0;
        return walk_.end();
    }
    current() += '\x05';
    if (open_ == 0 || entries_[open_ - 1].depth != depth) {
        flush_rest();
        return walk_.end();
    }
    // The walk's innermost open entry is this one: its summary takes the digest.
    const OpenEntry& entry = entries_[--open_];
    const uint64_t digest = xml::ContentDigest::of(entry.text);
    // Must precede walk_.end(), which pops this frame and returns a pointer to its summary.
    walk_.frames_[walk_.open_ - 1].summary.contents = digest;
    const CollectionWalk::End ended = walk_.end();
    if (!ended.live) {
        // No collection entry after all: its events are the rest's, or the entry's around it.
        current() += entry.text;
        flush_rest();
    }
    return ended;
}

// Hands over the last piece, shorter than a slice; without a stream the rest simply stays in
// rest_.
void ContentWalk::finish() {
    take_text();
    if (stream_ != nullptr) {
        stream_->update(rest_);
        rest_.clear();
    }
}

void ContentWalk::forget_rest() {
    rest_.clear();
    if (stream_ != nullptr) stream_->reset();
}

// A run of character data counts whole: the reader hands it on in pieces that fall where its
// blocks do, which differ between two files as soon as anything before the run differs.
void ContentWalk::take_text() {
    if (text_run_.empty()) return;
    if (!is_blank(text_run_)) {
        std::string& out = current();
        out += '\x04';
        out += text_run_;
        flush_rest();
    }
    text_run_.clear();
}

void ContentWalk::flush_rest() {
    // Without a stream nothing is cleared, so rest_ keeps the whole rest.
    if (stream_ == nullptr || rest_.size() < kRestSlice) return;
    stream_->update(rest_);
    rest_.clear();
}

}  // namespace quarnelle
