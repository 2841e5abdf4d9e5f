#include "fix/checks.h"

#include <algorithm>
#include <optional>

#include "output/read_back.h"
#include "xml/error.h"

namespace quarnelle::detail {
namespace {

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

}  // namespace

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
            return "hold " + std::to_string(tally.entries) + " collection entries instead of " +
                   std::to_string(r.entries);
        },
        control.in_phase("checking"));
    size_t entries = 0;
    for (const EntryTally& tally : tallies) entries = (tally.collection_found() ? 0 : entries) + tally.entries;
    return entries;
}

// Reads the written file back as a digest of its bytes, which must be those written; returns the
// collection entries the ranges held when they were read back in memory.
size_t check_bytes(const xml::Source& written, FixSink& sink, const WorkControl& control) {
    // Range by range on all the cores, also where the whole file's digest is made for a swap:
    // one reading against that digest would take one core.
    std::vector<output::ByteRange> ranges;
    ranges.reserve(sink.ranges.size());
    for (const FixSink::Range& r : sink.ranges) ranges.push_back({r.form.begin, r.form.end, r.bytes});
    output::check_bytes(written, ranges, control.in_phase("checking"));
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
    std::vector<RawEdit>& edits = sink.tally.raw_edits;
    std::sort(edits.begin(), edits.end(), [](const RawEdit& a, const RawEdit& b) { return a.raw.begin < b.raw.begin; });
    std::vector<output::ByteEdit> byte_edits;
    byte_edits.reserve(edits.size());
    for (const RawEdit& e : edits) byte_edits.push_back({e.raw.begin, e.raw.end, &e.replacement});
    output::check_edited_bytes(collection, written, byte_edits, sink.tally.source_end,
                               "the collection changed while it was read", control.in_phase("checking"));

    const bool entries_alone = !sink.tally.namespace_seen && !sink.tally.doctype_seen && !sink.tally.other_encoding &&
                               sink.encoding() == xml::RawEncoding::bytes;
    if (!entries_alone) {
        ContentCheck check;
        try {
            xml::read_all(written, check);
        } catch (const XmlError& e) {
            output::throw_mismatch(e.what());
        }
        if (check.digest() != sink.whole_digest.value())
            output::throw_mismatch("its content differs from what was meant");
        if (check.entries() != static_cast<size_t>(sink.tally.written_entries)) {
            output::throw_mismatch("it holds " + std::to_string(check.entries()) + " collection entries instead of " +
                                   std::to_string(sink.tally.written_entries));
        }
        return check.entries();
    }
    for (const ChangedEntry& changed : sink.tally.changed_entries) {
        const std::string wrapped = "<x>" + changed.bytes + "</x>";
        ContentCheck check(1);
        try {
            xml::read_all(xml::TextSource(wrapped), check);
        } catch (const XmlError& e) {
            output::throw_mismatch(std::string("a changed entry does not read as XML: ") + e.what());
        }
        if (check.digest() != changed.content_digest)
            output::throw_mismatch("a changed entry reads as other content than meant");
    }
    return static_cast<size_t>(sink.tally.written_entries);
}

}  // namespace quarnelle::detail
