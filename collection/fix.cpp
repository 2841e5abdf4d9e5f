#include "collection/fix.h"

#include <future>
#include <optional>
#include <system_error>

#include "collection/collection_testing.h"
#include "collection/nml.h"
#include "collection/text.h"
#include "fix/checks.h"
#include "fix/sink.h"
#include "output/destination.h"
#include "platform/files.h"
#include "xml/error.h"
#include "xml/reader.h"
#include "xml/xml_testing.h"

namespace quarnelle {

std::pair<std::string, bool> clear_stem_flag(std::string_view flags_str) {
    auto number = read_lenient_decimal(flags_str);
    if (!number || !has_bit(*number, kStemFlagBit)) return {std::string(flags_str), false};
    return {to_decimal_text(minus(*number, kStemFlagBit)), true};
}

namespace {

// What one run of the fix over a source comes to.
struct FixRun {
    FixResult result;
    PreviewResult preview;
    size_t parts_read = 1;
    size_t plain_parts = 0;
};

// Reads the collection and writes it fixed to `destination`, once more when a later entry
// overturned a decision; reads it back. `need`: the need keys, or null when `wanted` are the
// targets and their preview decides. With `check_always`, the output is read back (and left
// in `destination`) even when no entry changed.
FixRun run_fix(const xml::Source& source, output::Destination& destination, const KeySet& wanted, const KeySet* need,
               const PathSet* targets, const FixOptions& options, const std::optional<xml::SplitPlan>& split,
               bool check_always = false) {
    std::string head(4, '\0');
    head.resize(source.read_at(0, head.data(), head.size()));
    detail::Plan plan{&wanted, need, nullptr, false, targets != nullptr, options.form};
    KeySet exact_need;
    KeySet exact_by_path;
    FixRun fixed;
    std::optional<xml::StreamDigest> source_digest;
    if (options.digests) source_digest.emplace();
    for (size_t pass = 1;; ++pass) {
        detail::FixSink sink(plan, xml::raw_encoding_of(head), destination, options, split);
        const xml::PartsRead read = xml::read_parts(source, split, sink, options.control.in_phase("writing"),
                                                    source_digest ? &*source_digest : nullptr);
        fixed.parts_read = read.parts;
        fixed.plain_parts = read.plain;
        sink.finish();
        if (pass == 1 && targets != nullptr) fixed.preview = sink.tally.plan.lookup.rows(*targets);

        if (plan.assumes() || sink.tally.changed_before_collection) {
            // The whole collection is known now: were the decisions right?
            exact_need.clear();
            if (need != nullptr) {
                exact_need = *need;
            } else {
                for (const std::string& key : wanted) {
                    const EntryLookup::Found* found = sink.tally.plan.lookup.find(key);
                    if (found != nullptr && found->markers.any()) exact_need.insert(key);
                }
            }
            exact_by_path.clear();
            for (const std::string& key : exact_need) {
                if (sink.tally.plan.lookup.found_by_path(key)) exact_by_path.insert(key);
            }
            detail::Plan exact{&wanted, &exact_need, &exact_by_path, sink.collection_found, plan.titles, plan.form};
            bool overturned = sink.tally.changed_before_collection;
            for (const detail::Decision& d : sink.tally.plan.decisions)
                overturned = overturned || exact.changes(d.entry) != d.changed;
            if (overturned) {
                if (pass > 1) throw SourceChanged("the collection changed while it was read");
                destination.discard();
                plan = exact;
                continue;
            }
        }
        fixed.result.stats = sink.tally.stats;
        fixed.result.passes = pass;
        if (source_digest) fixed.result.source_digest = source_digest->hex();
        if (sink.tally.stats.matched_entries == 0 && !check_always) return fixed;

        // The disk catches up with the written bytes while they are read back from its cache.
        std::future<void> completing;
        if (options.control.threads != 1) {
            try {
                completing = std::async(std::launch::async, [&destination] { destination.complete(); });
            } catch (const std::system_error&) {
                // No thread to be had: on this one.
            }
        }
        if (!completing.valid()) destination.complete();
        if (options.hooks != nullptr && options.hooks->before_read_back) {
            // Once the file is complete (and closed: Windows lets no other writer in before).
            if (completing.valid()) completing.get();
            options.hooks->before_read_back(destination.written_path());
        }
        const xml::Source& written = destination.written();
        size_t verified = 0;
        if (sink.checked_in_memory()) {
            // Each part's output was read back while it was in memory; the file must hold those
            // very bytes, range by range.
            verified = detail::check_bytes(written, sink, options.control);
        } else if (options.form == OutputForm::specified) {
            verified = detail::check_form(written, sink, options.control);
        } else {
            verified = detail::check_keep_format(source, written, sink, options.control);
        }
        if (completing.valid()) completing.get();
        fixed.result.verified_entries = verified;
        fixed.result.output_size = destination.size();
        // Read back, the file holds exactly the bytes its parts made.
        if (options.digests) fixed.result.output_digest = sink.meant.hex();
        fixed.result.written = sink.tally.stats.matched_entries > 0;
        return fixed;
    }
}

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
            throw SourceChanged(
                "the collection changed while it was read, so its fixed copy was not kept; try again "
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

// The fix of the collection file to `out_path`, committed once read back and the collection is
// as it was when it was opened: of the need keys `need`, or with `targets` of their preview.
FixRun fix_file(const std::string& main_nml, const KeySet& wanted, const KeySet* need, const PathSet* targets,
                const std::string& out_path, const FixOptions& options) {
    xml::FileSource source(main_nml);
    const SourceWatch watch(main_nml, source);
    output::FileDestination destination(out_path);
    FixRun fixed = run_fix(source, destination, wanted, need, targets, options, xml::plan_split(source, kEntryElement));
    watch.stamp(fixed.result);
    if (fixed.result.written) {
        watch.check_unchanged();
        destination.commit();
    }
    return fixed;
}

}  // namespace

FixResult process_main(const std::string& main_nml, const PathSet& need_fix_paths, const std::string& out_path,
                       const FixOptions& options) {
    const KeySet need = lookup_keys(need_fix_paths);
    return fix_file(main_nml, need, &need, nullptr, out_path, options).result;
}

PreviewAndFix preview_and_fix(const std::string& main_nml, const PathSet& targets, const std::string& out_path,
                              const FixOptions& options) {
    const KeySet wanted = lookup_keys(targets);
    FixRun fixed = fix_file(main_nml, wanted, nullptr, &targets, out_path, options);
    return {std::move(fixed.preview), fixed.result};
}

FixedText fix_text(std::string_view xml, const PathSet& paths, bool as_targets, const FixOptions& options,
                   const std::vector<uint64_t>& cuts) {
    xml::TextSource source(xml);
    const KeySet keys = lookup_keys(paths);
    output::StringDestination destination;
    const std::optional<xml::SplitPlan> split =
        cuts.empty() ? std::nullopt : xml::plan_split_at(source, kEntryElement, cuts);
    FixRun fixed = run_fix(source, destination, keys, as_targets ? nullptr : &keys, as_targets ? &paths : nullptr,
                           options, split, true);
    return {destination.release(), std::move(fixed.preview), fixed.result, fixed.parts_read, fixed.plain_parts};
}

}  // namespace quarnelle
