#include "collection/compare.h"

#include <algorithm>
#include <map>
#include <vector>

#include "collection/fix.h"
#include "collection/nml.h"
#include "collection/walk.h"
#include "xml/form.h"
#include "xml/reader.h"

namespace quarnelle {
namespace {

bool is_blank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// The content of one collection as a digest per track and one of everything else. Each event
// goes, in a form of its own, into the innermost open entry's text, or else into the digest of
// the rest; an entry's stem markers never go anywhere.
class Fingerprints : public xml::Handler {
public:
    void start(const xml::Name& name, const xml::Attributes& attributes) override {
        take_text();
        ++depth_;
        if (skipping_ != 0) return;
        const CollectionWalk::Step step = walk_.start(name, attributes);
        if (step.kind == CollectionWalk::Step::Kind::entry) entries_.push_back({depth_, {}});
        if (step.entry_child && step.role == ChildRole::stems) {
            // The STEMS child and all it holds are markers.
            skipping_ = depth_;
            return;
        }
        std::string& out = current();
        out += '\x01';
        out += name.written;
        std::string scratch;
        const bool info = step.entry_child && step.role == ChildRole::info;
        for (size_t i = 0; i < attributes.size(); ++i) {
            const xml::Name attr = attributes.name(i, scratch);
            std::string_view value = attributes.value(i);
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
    }

    void text(std::string_view data) override {
        if (skipping_ == 0) text_run_ += data;
    }

    void end(const xml::Name&) override {
        take_text();
        const size_t depth = depth_--;
        if (skipping_ != 0) {
            if (skipping_ == depth) {
                skipping_ = 0;
                walk_.end();
            }
            return;
        }
        current() += '\x05';
        const CollectionWalk::End ended = walk_.end();
        if (entries_.empty() || entries_.back().depth != depth) return flush_rest();
        OpenEntry entry = std::move(entries_.back());
        entries_.pop_back();
        const uint64_t digest = xml::ContentDigest::of(entry.text);
        if (ended.entry != nullptr && ended.live) {
            // Tracks by their path; one without a path by its content alone.
            const std::string key = ended.entry->path ? "p" + *ended.entry->path : "c" + std::to_string(digest);
            tracks_[key].push_back(digest);
        } else {
            current() += entry.text;
            flush_rest();
        }
    }

    // Each track's entries, in document order.
    const std::map<std::string, std::vector<uint64_t>>& tracks() const { return tracks_; }
    std::string rest() {
        take_text();
        flush_rest(true);
        return rest_digest_.hex();
    }

private:
    struct OpenEntry {
        size_t depth;
        std::string text;
    };

    std::string& current() { return entries_.empty() ? rest_ : entries_.back().text; }
    // A run of character data counts whole: the reader hands it on in pieces that fall where its
    // blocks do, which differ between two files as soon as anything before the run differs.
    void take_text() {
        if (text_run_.empty()) return;
        if (!is_blank(text_run_)) {
            std::string& out = current();
            out += '\x04';
            out += text_run_;
            flush_rest();
        }
        text_run_.clear();
    }
    // The rest goes into its digest a slice at a time.
    void flush_rest(bool all = false) {
        if (!all && rest_.size() < (size_t{1} << 16)) return;
        rest_digest_.update(rest_);
        rest_.clear();
    }

    CollectionWalk walk_{CollectionWalk::Options{.titles = false}};
    size_t depth_ = 0;
    size_t skipping_ = 0;  // the depth of the STEMS child being left out; 0 for none
    std::vector<OpenEntry> entries_;
    std::string text_run_;  // the character data since the last tag
    std::string rest_;
    xml::StreamDigest rest_digest_;
    std::map<std::string, std::vector<uint64_t>> tracks_;
};

}  // namespace

CollectionDifference compare_collections(const xml::Source& newer, const xml::Source& older,
                                         const WorkControl& control) {
    Fingerprints now;
    Fingerprints before;
    xml::read_all(newer, now, control);
    xml::read_all(older, before, control);
    CollectionDifference difference;
    auto a = now.tracks().begin();
    auto b = before.tracks().begin();
    while (a != now.tracks().end() || b != before.tracks().end()) {
        if (b == before.tracks().end() || (a != now.tracks().end() && a->first < b->first)) {
            difference.added += a++->second.size();
        } else if (a == now.tracks().end() || b->first < a->first) {
            difference.removed += b++->second.size();
        } else {
            // Entries of one track path pair up in order; the ones left over were added or removed.
            const std::vector<uint64_t>& x = a++->second;
            const std::vector<uint64_t>& y = b++->second;
            const size_t common = std::min(x.size(), y.size());
            for (size_t i = 0; i < common; ++i) difference.changed += x[i] != y[i] ? 1 : 0;
            difference.added += x.size() - common;
            difference.removed += y.size() - common;
        }
    }
    difference.elsewhere = now.rest() != before.rest();
    return difference;
}

}  // namespace quarnelle
