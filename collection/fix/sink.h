#pragma once
// The caller's side of the fix's reading: takes the parts in order, merges their tallies and
// writes their output to the destination, range by range with what each range must read back as.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "collection/collection_testing.h"
#include "collection/fix.h"
#include "collection/reading.h"
#include "fix/part.h"
#include "fix/tally.h"
#include "output/destination.h"
#include "xml/form.h"
#include "xml/reader.h"

namespace quarnelle::detail {

// Takes the parts of the collection in order and writes them out.
class FixSink : public xml::PartSink {
public:
    FixSink(const Plan& plan, xml::RawEncoding encoding, output::Destination& destination, const FixOptions& options,
            const std::optional<xml::SplitPlan>& split)
        : tallies(FixTally(plan)),
          plan_(plan),
          encoding_(encoding),
          destination_(destination),
          options_(options),
          split_(split) {}

    std::unique_ptr<xml::Part> make_part(const xml::PartInfo& info) override;

    void receive(std::unique_ptr<xml::Part> taken) override;
    void restart() override;

    // Writes a piece of a part that reads the whole source alone.
    void spill(xml::ByteBuffer& output, xml::ByteBuffer& content) {
        if (ranges.empty()) start_range();
        write_piece(output, content, false);
    }

    // Marks the last range as the end of the file, once every part is taken.
    void finish() {
        if (!ranges.empty()) ranges.back().form.last = true;
    }

    // A range of the written file as one part wrote it, and what it must read back as.
    struct Range {
        xml::FormRange form;
        xml::ContentDigest digest;  // of its content, unless it was checked in memory
        size_t entries = 0;
        bool collection_found = false;
        // Read back in memory as its part wrote it (see FixPart::checked), with what it held.
        bool checked = false;
        size_t read_entries = 0;
        bool read_collection_found = false;
        std::string bytes;  // then the digest of its bytes
    };

    // True when every range was read back in memory: the file itself then needs only to hold the
    // bytes written.
    bool checked_in_memory() const {
        return !ranges.empty() && std::all_of(ranges.begin(), ranges.end(), [](const Range& r) { return r.checked; });
    }

    std::vector<Range> ranges;
    xml::ContentDigest whole_digest;  // the content of the whole output, for the kept form
    // The bytes of the output as its parts made them, when the fix is asked for digests (for a
    // swap); the file is read back range by range against its parts' digests all the same.
    xml::StreamDigest meant;
    bool digests_whole() const { return options_.digests; }
    PartsInOrder<FixTally> tallies;     // of the parts taken so far
    FixTally& tally = tallies.reading;  // what they come to
    bool collection_found = false;
    xml::RawEncoding encoding() const { return encoding_; }

private:
    void start_range() {
        Range& range = ranges.emplace_back();
        range.form.first = ranges.size() == 1;
        range.form.begin = destination_.size();
        range.form.end = range.form.begin;
        if (split_) range.form.open_names = split_->open_names;
    }

    // `checked`: its part compared the piece's content in memory already, on its own core; the
    // file then needs to hold only the bytes written.
    void write_piece(xml::ByteBuffer& output, xml::ByteBuffer& content, bool checked) {
        Range& range = ranges.back();
        // The read-back of the kept form looks at the whole content, that of the written form
        // at each range's.
        if (plan_.form == OutputForm::keep_format) {
            whole_digest.absorb(content);
        } else if (!checked) {
            range.digest.absorb(content);
        }
        content.clear();
        if (digests_whole()) meant.update(output.view());
        if (hooks_ != nullptr && hooks_->fault) {
            std::string faulty(output.view());
            hooks_->fault(faulty);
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
    const FixHooks* hooks_ = options_.hooks;
    const std::optional<xml::SplitPlan>& split_;
    xml::ByteBufferPool buffers_;  // of the parts
};

}  // namespace quarnelle::detail
