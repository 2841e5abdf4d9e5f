// Every reading gives one expat parser's reading, on arbitrary bytes: the same events, start and
// end tags at the same offsets with the same lengths, or the same error at the same line and
// column. Read by the fast reader as a later part (where it reads to the end; it gives up on
// anything it is not sure of), and read in parts cut at "<ENTRY" tags the input chooses, the
// parts on the calling thread. No threads, no files.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "../entry_cuts.h"
#include "xml/error.h"
#include "xml/reader.h"
#include "xml/xml_testing.h"

namespace {

using namespace quarnelle::xml;

// The events of one reading in a form of their own: a start with its attributes and where it
// stands, a run of text (pieces joined), an end and where it stands.
class Recorder : public Handler {
public:
    explicit Recorder(const EventPosition* position, bool recording = true)
        : position_(position), recording_(recording) {}
    void set_position(const EventPosition* position) { position_ = position; }
    // A later part's stand-ins are read before its own events: those are not recorded.
    void set_recording(bool recording) { recording_ = recording; }
    void start(const Name& name, const Attributes& attributes) override {
        if (!recording_) return;
        flush_text();
        std::string& event = events.emplace_back("S");
        append_name(event, name);
        for (size_t i = 0; i < attributes.size(); ++i) {
            event += ' ';
            append_name(event, attributes.name(i, scratch_));
            event += '=';
            event += attributes.value(i);
        }
        append_where(event);
    }
    void text(std::string_view data) override {
        if (recording_) text_ += data;
    }
    void end(const Name& name) override {
        if (!recording_) return;
        flush_text();
        std::string& event = events.emplace_back("E");
        append_name(event, name);
        append_where(event);
    }
    std::vector<std::string> finish() {
        flush_text();
        return events;
    }
    std::vector<std::string> events;

private:
    static void append_name(std::string& to, const Name& name) {
        to += name.written;
        if (name.in_namespace) to += "#ns";
    }
    void append_where(std::string& to) const {
        if (position_ == nullptr) return;
        char number[24];
        to += '@';
        to.append(number, static_cast<size_t>(
                              std::to_chars(number, number + sizeof number, position_->event_offset()).ptr - number));
        to += '+';
        to.append(number, static_cast<size_t>(
                              std::to_chars(number, number + sizeof number, position_->event_length()).ptr - number));
    }
    void flush_text() {
        if (text_.empty()) return;
        events.emplace_back("T").append(text_);
        text_.clear();
    }
    const EventPosition* position_;
    bool recording_;
    std::string text_;
    std::string scratch_;
};

// Expat's reading of a whole document, with the positions its parser reports.
class ExpatSink : public PartSink {
public:
    std::unique_ptr<Part> make_part(const PartInfo& info) override {
        struct Recording : Part {
            explicit Recording(Recorder& r) : recorder(r) {}
            Handler& handler() override { return recorder; }
            BoundaryState boundary_state() const override { return {}; }
            Recorder& recorder;
        };
        recorder.set_position(info.position);
        return std::make_unique<Recording>(recorder);
    }
    void receive(std::unique_ptr<Part>) override {}
    std::vector<std::string> events() { return recorder.finish(); }
    Recorder recorder{nullptr};
};

// The parts of a reading in parts, each recorded, joined in the order they are taken.
class PartsSink : public PartSink {
public:
    std::unique_ptr<Part> make_part(const PartInfo& info) override {
        struct Recording : Part {
            Recording(const EventPosition* position, bool first) : recorder(position, first) {}
            Handler& handler() override { return recorder; }
            void region_starts() override { recorder.set_recording(true); }
            BoundaryState boundary_state() const override { return {}; }
            Recorder recorder;
        };
        return std::make_unique<Recording>(info.position, info.index == 0);
    }
    void receive(std::unique_ptr<Part> part) override {
        for (std::string& event : static_cast<Recorder&>(part->handler()).finish()) {
            // Text before a cut and text after it are one run of text in one parser's reading.
            if (event.starts_with("T") && !joined_.empty() && joined_.back().starts_with("T")) {
                joined_.back() += event.substr(1);
            } else {
                joined_.push_back(std::move(event));
            }
        }
    }
    void restart() override { joined_.clear(); }
    std::vector<std::string> events() const { return joined_; }

private:
    std::vector<std::string> joined_;
};

[[noreturn]] void fail(const char* what, const std::string& document, const std::vector<std::string>& plain,
                       const std::vector<std::string>& expat) {
    std::fprintf(stderr, "%s\ndocument: %s\n", what, document.c_str());
    for (size_t i = 0; i < std::max(plain.size(), expat.size()); ++i) {
        std::fprintf(stderr, "  plain %-40s expat %s\n", i < plain.size() ? plain[i].c_str() : "-",
                     i < expat.size() ? expat[i].c_str() : "-");
    }
    std::abort();
}

// The fast reader alone, on the bytes as the rest of a document whose root "r" is open, as a
// later part sees it: where it reads them to their end, expat reads the same events, no error.
void plain_against_expat(std::string_view rest) {
    const std::string prefix = "<r>";
    const std::string document = prefix + std::string(rest);

    Recorder recorder(nullptr);
    const bool read = testing::plain_reads_to_end(rest, prefix.size(), {"r"}, [&](const EventPosition& at) -> Handler& {
        recorder.set_position(&at);
        return recorder;
    });
    if (!read) return;  // expat reads such a part: nothing to compare
    const std::vector<std::string> plain = recorder.finish();
    ExpatSink sink;
    try {
        read_parts(TextSource(document), std::nullopt, sink);
    } catch (const quarnelle::XmlError& e) {
        fail((std::string("expat refuses what the fast reader read: ") + e.what()).c_str(), document, plain,
             sink.recorder.events);
    }
    std::vector<std::string> expat = sink.recorder.finish();
    // Expat also reports the root's start, which the fast reader was handed as open.
    if (expat.empty() || expat.front().rfind("Sr@", 0) != 0)
        fail("expat's first event is not the root", document, plain, expat);
    expat.erase(expat.begin());
    if (plain != expat) fail("the fast reader and expat disagree", document, plain, expat);
}

// The events of a reading, or its error with line and column.
template <class Sink>
std::vector<std::string> reading(const std::string& document, const std::optional<SplitPlan>& plan, Sink& sink) {
    quarnelle::WorkControl control;
    control.threads = 1;
    try {
        read_parts(TextSource(document), plan, sink, control);
    } catch (const quarnelle::XmlError& e) {
        return {std::string("error: ") + e.what()};
    }
    return sink.events();
}

// The document read in parts at the "<ENTRY" tags the input's last byte chooses, and at one
// offset anywhere after the first, against one parser's reading of it.
void parts_against_one_parser(const std::string& document) {
    const std::vector<uint64_t> tags = quarnelle::testing::entry_cuts(document);
    if (tags.empty()) return;
    const auto choice = static_cast<uint8_t>(document.back());
    std::vector<uint64_t> cuts;
    for (size_t i = 0; i < tags.size(); ++i) {
        if ((choice >> (i % 7) & 1) != 0) cuts.push_back(tags[i]);
    }
    cuts.push_back(tags.front() + 1 + (choice * 31u) % (document.size() - tags.front()));
    std::sort(cuts.begin(), cuts.end());
    const std::optional<SplitPlan> plan = plan_split_at(TextSource(document), "ENTRY", cuts);
    if (!plan) return;
    ExpatSink whole_sink;
    const std::vector<std::string> whole = reading(document, std::nullopt, whole_sink);
    PartsSink sink;
    const std::vector<std::string> in_parts = reading(document, plan, sink);
    if (in_parts != whole) fail("the reading in parts and one parser's disagree", document, in_parts, whole);
}

}  // namespace

// Inputs up to this size (a few dozen entries): the fuzzer's time goes into many small documents.
constexpr size_t kMaxInput = 4 * 1024;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > kMaxInput) return 0;
    const std::string input(reinterpret_cast<const char*>(data), size);
    plain_against_expat(input);
    parts_against_one_parser(input);
    return 0;
}
