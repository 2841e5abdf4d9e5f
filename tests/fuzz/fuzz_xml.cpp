// Any input either fails with an XmlError or gives a fixed collection that reads back as meant,
// whose written form is written again to the same bytes. Read in parts, cut at its "<ENTRY"
// tags, the fix gives the same bytes or the same error, and the output that keeps the input's
// own bytes holds the same content. Every entry of the input is a target, so that markers go
// and decisions can be overturned by later entries.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "../entry_cuts.h"
#include "collection/collection_testing.h"
#include "collection/fix.h"
#include "collection/walk.h"
#include "xml/error.h"
#include "xml/reader.h"

namespace {

using quarnelle::FixOptions;
using quarnelle::OutputForm;
using quarnelle::PathSet;

[[noreturn]] void fail(const char* what, std::string_view input, const std::string& a, const std::string& b) {
    std::fprintf(stderr, "%s\ninput:\n%.*s\n---\n%s\n---\n%s\n", what, static_cast<int>(input.size()), input.data(),
                 a.c_str(), b.c_str());
    std::abort();
}

// The track paths and key forms of the input's entries, as far as it reads.
PathSet targets_of(std::string_view input) {
    struct Collect : quarnelle::xml::Handler {
        quarnelle::CollectionWalk walk;
        PathSet paths;
        void start(const quarnelle::xml::Name& name, const quarnelle::xml::Attributes& attributes) override {
            walk.start(name, attributes);
        }
        void end(const quarnelle::xml::Name&) override {
            quarnelle::CollectionWalk::End ended = walk.end();
            if (ended.entry == nullptr) return;
            if (ended.entry->path) paths.insert(*ended.entry->path);
            if (ended.entry->key_path) paths.insert(*ended.entry->key_path);
        }
    } collect;
    try {
        quarnelle::xml::read_all(quarnelle::xml::TextSource(input), collect);
    } catch (const quarnelle::XmlError&) {
    }
    return std::move(collect.paths);
}

// The output of the fix, or its error.
std::string outcome(std::string_view input, const PathSet& targets, OutputForm form,
                    const std::vector<uint64_t>& cuts = {}) {
    FixOptions options;
    options.form = form;
    // The parts one after another on this thread: the same readings, without a thread's start
    // for each (ThreadSanitizer checks the parts side by side, in the tests).
    options.control.threads = 1;
    try {
        return quarnelle::fix_text(input, targets, true, options, cuts).output;
    } catch (const quarnelle::XmlError& e) {
        return std::string("error: ") + e.what();
    } catch (const quarnelle::KeptFormImpossible& e) {
        return std::string("refused: ") + e.what();
    }
}

}  // namespace

// Inputs up to this size: the fuzzer's time goes into many small documents, not a few large ones.
constexpr size_t kMaxInput = 16 * 1024;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > kMaxInput) return 0;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const PathSet targets = targets_of(input);
    const std::string fixed = outcome(input, targets, OutputForm::specified);

    const std::vector<uint64_t> cuts = quarnelle::testing::entry_cuts(input);
    if (!cuts.empty()) {
        // Cut at every "<ENTRY" tag, and at one the input chooses (its last byte): each input
        // reads in parts twice, and the fuzzer's variations try the other cuts.
        std::vector<std::vector<uint64_t>> plans = {cuts};
        if (cuts.size() > 1) plans.push_back({cuts[static_cast<uint8_t>(input.back()) % cuts.size()]});
        for (const auto& plan : plans) {
            std::string in_parts = outcome(input, targets, OutputForm::specified, plan);
            if (in_parts != fixed) fail("read in parts", input, in_parts, fixed);
        }
    }
    if (fixed.starts_with("error: ")) return 0;

    const std::string again = outcome(fixed, {}, OutputForm::specified);
    if (again != fixed) fail("written form changes on the second round", input, again, fixed);

    const std::string kept = outcome(input, targets, OutputForm::keep_format);
    if (kept.starts_with("refused: ")) return 0;  // a marker from a DOCTYPE default: no edit of the bytes removes it
    if (kept.starts_with("error: ")) fail("the format-keeping fix fails where the other does not", input, kept, fixed);
    const std::string kept_as_form = outcome(kept, {}, OutputForm::specified);
    if (kept_as_form != fixed) fail("the format-keeping fix holds other content", input, kept_as_form, fixed);
    return 0;
}
