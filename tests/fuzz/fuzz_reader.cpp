// The fast reader against expat, on arbitrary bytes: where the fast reader reads a part to its end
// (it gives up on anything it is not sure of), expat must read the same document to the same
// events, start and end tags at the same offsets with the same lengths, and no error. One
// property, no threads, no files.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "plain_reader.h"
#include "xml/error.h"
#include "xml/parts.h"
#include "xml/source.h"

namespace {

using namespace quarnelle::xml;

// The events of one reading in a form of their own: a start with its attributes and where it
// stands, a run of text (pieces joined), an end and where it stands.
class Recorder : public Handler {
public:
    explicit Recorder(const EventPosition* position) : position_(position) {}
    void set_position(const EventPosition* position) { position_ = position; }
    void start(const Name& name, const Attributes& attributes) override {
        flush_text();
        std::string scratch;
        std::string event = "S" + std::string(name.written) + (name.in_namespace ? "#ns" : "");
        for (size_t i = 0; i < attributes.size(); ++i) {
            const Name attr = attributes.name(i, scratch);
            event += " " + std::string(attr.written) + (attr.in_namespace ? "#ns" : "") + "=" +
                     std::string(attributes.value(i));
        }
        events.push_back(event + where());
    }
    void text(std::string_view data) override { text_ += data; }
    void end(const Name& name) override {
        flush_text();
        events.push_back("E" + std::string(name.written) + where());
    }
    std::vector<std::string> finish() {
        flush_text();
        return events;
    }
    std::vector<std::string> events;

private:
    std::string where() const {
        if (position_ == nullptr) return {};
        return "@" + std::to_string(position_->event_offset()) + "+" + std::to_string(position_->event_length());
    }
    void flush_text() {
        if (!text_.empty()) events.push_back("T" + text_);
        text_.clear();
    }
    const EventPosition* position_;
    std::string text_;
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
    void take(std::unique_ptr<Part>) override {}
    Recorder recorder{nullptr};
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The bytes are the rest of a document whose root "r" is open, as a later part sees it.
    const std::string prefix = "<r>";
    std::string rest(reinterpret_cast<const char*>(data), size);
    const std::string document = prefix + rest;

    std::vector<std::string> plain;
    {
        std::string bytes = rest;  // the reader writes where it reads attribute values
        static const std::vector<std::string> kOpen{"r"};  // the reader keeps views of the names
        detail::PlainReader reader(bytes, prefix.size(), kOpen);
        Recorder recorder(&reader);
        try {
            reader.read(recorder, 0, true);
        } catch (const detail::NotPlain&) {
            return 0;  // expat reads such a part: nothing to compare
        }
        plain = recorder.finish();
    }
    ExpatSink sink;
    try {
        read_parts(TextSource(document), std::nullopt, sink);
    } catch (const quarnelle::XmlError& e) {
        fail((std::string("expat refuses what the fast reader read: ") + e.what()).c_str(), document, plain,
             sink.recorder.events);
    }
    std::vector<std::string> expat = sink.recorder.finish();
    // Expat also reports the root's start, which the fast reader was handed as open.
    if (expat.empty() || expat.front().rfind("Sr@", 0) != 0) fail("expat's first event is not the root", document, plain, expat);
    expat.erase(expat.begin());
    if (plain != expat) fail("the fast reader and expat disagree", document, plain, expat);
    return 0;
}
