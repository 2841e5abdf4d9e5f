/*
 * Creates the parts of a reading and takes each back once read: its output and meant content are
 * passed on first, then its buffers return to the pool, and its tally goes last. restart() empties
 * what was gathered, for another reading.
 */
#include "fix/sink.h"

#include "output/read_back.h"

namespace quarnelle::detail {

std::unique_ptr<xml::Part> FixSink::make_part(const xml::PartInfo& info) {
    // Static because FixPart keeps only a reference to the names.
    static const std::vector<std::string> kNoNames;
    auto part = std::make_unique<FixPart>(plan_, info, encoding_, info.whole ? this : nullptr,
                                          split_ ? split_->open_names : kNoNames, buffers_);
    if (hooks_ != nullptr && hooks_->form_fault) part->form_fault = &hooks_->form_fault;
    return part;
}

void FixSink::receive(std::unique_ptr<xml::Part> taken) {
    auto& part = static_cast<FixPart&>(*taken);
    // A whole part continues the last range if there is one; any other part opens its own.
    if (!part.whole() || ranges.empty()) start_range();
    Range& range = ranges.back();
    range.checked = part.checked.done;
    if (part.checked.done) {
        // Thrown before write_piece(), so output that failed its check in memory is not passed on.
        if (!part.checked.problem.empty()) {
            output::throw_mismatch("bytes " + std::to_string(range.form.begin) + "–" +
                                   std::to_string(range.form.begin + part.output.size()) + " " + part.checked.problem);
        }
        range.read_entries = part.checked.entries;
        range.read_collection_found = part.checked.collection_found;
        range.bytes = std::move(part.checked.bytes);
    }
    write_piece(part.output, part.content.pending(), part.checked.done);
    // Moves the buffers out of the part, so it must follow write_piece(); the tally stays intact.
    part.give_buffers_to(buffers_);
    range.entries = static_cast<size_t>(part.tally.written_entries);
    range.collection_found = part.collection_found();

    collection_found = collection_found || part.collection_found();
    tallies.receive(std::move(part.tally), part.collection_found());
}

void FixSink::restart() {
    destination_.discard();
    meant.reset();
    ranges.clear();
    whole_digest = {};
    tallies.restart();
    collection_found = false;
}

}  // namespace quarnelle::detail
