#pragma once
// Reading one large collection file in parts side by side, one expat parser per part.
//
// A Traktor collection is mostly a long run of ENTRY elements inside COLLECTION. The file is cut
// at "<ENTRY" start tags; every later part is read by a parser that first reads the start tags
// of the elements open around the first ENTRY ("<NML><COLLECTION>") and then the file from its
// cut on. That is only the same reading as one parser's if the part before a cut really ends
// there in that state, so each part checks where it stops: the start tag at the cut must be a
// real start tag, with exactly those elements open, no namespace declared and the consumer in
// the state a fresh part starts in. Anything else, an error in any part included, and the first
// part simply reads on alone, so the result and every error are exactly those of one parser.

#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "collection/expat_reader.h"

namespace quarnelle::detail {

struct SplitPlan {
    std::vector<std::string> open_names;  // the elements open around the first ENTRY, outermost first
    std::vector<uint64_t> cuts;           // file offsets where later parts start, ascending
};

// Plans parts for the machine's cores when the source is large enough and its head allows it
// (UTF-8, no document type declaration, no namespace before the first ENTRY).
std::optional<SplitPlan> plan_split(const Source& source);
// The same for `parts` parts (at most 8), whatever the machine.
std::optional<SplitPlan> plan_split(const Source& source, size_t parts);
// The same with the given cuts, for tests; a cut that is no start tag just fails its check.
std::optional<SplitPlan> plan_split_at(const Source& source, std::vector<uint64_t> cuts);

// Passes a parser's events to a consumer, keeping count of what a part's check needs.
// A consumer offers start(name, atts), end() and boundary_state(); text(s, len) and
// namespace_decl(prefix, uri) when it wants them.
template <typename Consumer>
class PartEvents {
public:
    using State = decltype(std::declval<const Consumer&>().boundary_state());
    enum class Outcome { reading, reached, missed };

    PartEvents(ExpatReader& reader, Consumer& consumer, const std::vector<std::string>& open_names)
        : reader_(reader), consumer_(consumer), open_names_(open_names), matches_(open_names.size() + 1) {
        XML_Parser p = reader.parser();
        XML_SetUserData(p, this);
        XML_SetElementHandler(p, &PartEvents::on_start, &PartEvents::on_end);
        if constexpr (requires(Consumer& c) { c.text(nullptr, 0); }) {
            XML_SetCharacterDataHandler(p, &PartEvents::on_text);
        }
        XML_SetStartNamespaceDeclHandler(p, &PartEvents::on_namespace);
    }
    PartEvents(const PartEvents&) = delete;
    PartEvents& operator=(const PartEvents&) = delete;

    // Watches for the start tag at `boundary`, a byte index of the parser's input. A part that
    // reaches it in the expected state stops there without passing that tag on; with `suspend`
    // the parser is suspended so that replay() and the reader's resume() can go on reading.
    // A part that misses it stops unless `suspend`: the first part then reads on as usual.
    void watch(XML_Index boundary, bool suspend) {
        boundary_ = boundary;
        suspend_ = suspend;
        watching_ = true;
    }
    Outcome outcome() const { return outcome_; }
    const State& state() const { return state_; }

    // Passes on the start tag (and the end of an empty element) held back at the boundary.
    void replay() {
        std::vector<const XML_Char*> atts;
        for (const std::string& a : held_atts_) atts.push_back(a.c_str());
        atts.push_back(nullptr);
        stopped_ = false;
        start(held_name_.c_str(), atts.data());
        if (held_end_) end();
    }

private:
    static void on_start(void* self, const XML_Char* name, const XML_Char** atts) {
        static_cast<PartEvents*>(self)->start(name, atts);
    }
    static void on_end(void* self, const XML_Char*) { static_cast<PartEvents*>(self)->end(); }
    static void on_text(void* self, const XML_Char* s, int len) {
        auto* events = static_cast<PartEvents*>(self);
        if constexpr (requires(Consumer& c) { c.text(nullptr, 0); }) {
            if (!events->stopped_) events->consumer_.text(s, len);
        }
    }
    static void on_namespace(void* self, const XML_Char* prefix, const XML_Char* uri) {
        auto* events = static_cast<PartEvents*>(self);
        if (events->stopped_) return;
        events->namespace_seen_ = true;
        if constexpr (requires(Consumer& c) { c.namespace_decl(prefix, uri); }) {
            events->consumer_.namespace_decl(prefix, uri);
        }
    }

    void start(const XML_Char* name, const XML_Char** atts) {
        if (stopped_) return;
        if (watching_ && at_or_past_boundary()) {
            if (check(name, atts)) return;
        }
        ++depth_;
        if (depth_ < matches_.size()) matches_[depth_] = open_names_[depth_ - 1] == name;
        consumer_.start(name, atts);
    }

    void end() {
        if (stopped_) {
            held_end_ = true;
            return;
        }
        if (watching_ && at_or_past_boundary()) {
            // An end tag at or after the boundary: the boundary was no start tag of this part.
            missed();
            if (stopped_) return;
        }
        --depth_;
        consumer_.end();
    }

    bool at_or_past_boundary() const { return XML_GetCurrentByteIndex(reader_.parser()) >= boundary_; }

    // At the first start tag at or past the boundary: true when the part stops here.
    bool check(const XML_Char* name, const XML_Char** atts) {
        bool in_state = XML_GetCurrentByteIndex(reader_.parser()) == boundary_ && !namespace_seen_ &&
                        depth_ + 1 == matches_.size();
        for (size_t d = 1; in_state && d < matches_.size(); ++d) in_state = matches_[d];
        if (!in_state) {
            missed();
            return stopped_;
        }
        watching_ = false;
        outcome_ = Outcome::reached;
        state_ = consumer_.boundary_state();
        stopped_ = true;
        if (suspend_) {
            held_name_ = name;
            for (const XML_Char** a = atts; *a != nullptr; ++a) held_atts_.emplace_back(*a);
            XML_StopParser(reader_.parser(), XML_TRUE);
        } else {
            reader_.finish_early();
        }
        return true;
    }

    void missed() {
        watching_ = false;
        outcome_ = Outcome::missed;
        if (!suspend_) {
            stopped_ = true;
            reader_.finish_early();
        }
    }

    ExpatReader& reader_;
    Consumer& consumer_;
    const std::vector<std::string>& open_names_;
    std::vector<bool> matches_;  // [d]: the element open at depth d has the expected name
    size_t depth_ = 0;
    bool namespace_seen_ = false;
    bool watching_ = false;
    bool suspend_ = false;
    bool stopped_ = false;
    XML_Index boundary_ = 0;
    Outcome outcome_ = Outcome::reading;
    State state_{};
    std::string held_name_;
    std::vector<std::string> held_atts_;
    bool held_end_ = false;
};

// Reads `source` in the parts of `plan` (or in one part without a plan) and returns the first
// part with the later ones merged into it. `make_part(utf8_only, bytes)` gives a part with a
// `reader` and a `consumer()`, and may offer region_starts(), called when the stand-in start
// tags are read; `merge_all(first, later)` merges the later parts in order, or
// returns false, before changing anything, when it cannot (then the first part reads on alone).
// `parts_read`, when given, tells in how many parts the source was read in the end.
template <typename MakePart, typename MergeAll>
auto read_in_parts(const Source& source, const std::optional<SplitPlan>& plan, MakePart make_part,
                   MergeAll merge_all, size_t* parts_read = nullptr) {
    using PartPtr = decltype(make_part(false, uint64_t{0}));
    using Part = typename PartPtr::element_type;
    using Consumer = std::remove_reference_t<decltype(std::declval<Part&>().consumer())>;
    using Events = PartEvents<Consumer>;
    using Fed = ExpatReader::Fed;
    if (parts_read != nullptr) *parts_read = 1;

    static const std::vector<std::string> kNoNames;
    PartPtr first = make_part(false, source.size());
    Events events(first->reader, first->consumer(), plan ? plan->open_names : kNoNames);
    if (!plan || plan->cuts.empty()) {
        if (first->reader.feed(source, 0) != Fed::done) first->reader.throw_parse_error();
        return first;
    }

    std::string prefix;
    for (const std::string& name : plan->open_names) prefix += "<" + name + ">";

    struct Later {
        PartPtr part;
        bool read = false;
        typename Events::State start{};
        typename Events::State end{};
    };
    const size_t count = plan->cuts.size();
    std::vector<Later> later(count);
    std::atomic<bool> cancel{false};

    auto read_later = [&](size_t i) {
        Later& l = later[i];
        const uint64_t begin = plan->cuts[i];
        const bool last = i + 1 == count;
        const uint64_t end = last ? source.size() : plan->cuts[i + 1];
        try {
            PartPtr part = make_part(true, end > begin ? end - begin : 0);
            Events ev(part->reader, part->consumer(), plan->open_names);
            part->reader.feed_start(prefix);
            if constexpr (requires { part->region_starts(); }) part->region_starts();
            l.start = part->consumer().boundary_state();
            if (!last) ev.watch(static_cast<XML_Index>(prefix.size() + (end - begin)), false);
            Fed fed = part->reader.feed(source, begin, &cancel);
            l.read = last ? fed == Fed::done : fed == Fed::stopped && ev.outcome() == Events::Outcome::reached;
            l.end = ev.state();
            l.part = std::move(part);
        } catch (...) {
            l.read = false;  // any failure leaves the reading to the first part
        }
        if (!l.read) cancel = true;
    };

    // Joins the threads however this function is left; a failure of the first part cancels.
    struct Threads {
        std::atomic<bool>& cancel;
        std::vector<std::thread> list;
        bool finished = false;
        void join() {
            for (std::thread& t : list) t.join();
            list.clear();
        }
        ~Threads() {
            if (!finished) cancel = true;
            join();
        }
    } threads{cancel, {}};
    for (size_t i = 0; i < count; ++i) {
        try {
            threads.list.emplace_back(read_later, i);
        } catch (const std::system_error&) {
            cancel = true;
            break;
        }
    }

    events.watch(static_cast<XML_Index>(plan->cuts[0]), true);
    Fed fed = first->reader.feed(source, 0);
    if (fed == Fed::done) {
        return first;  // the first cut was not where it looked to be; the threads are cancelled
    }
    threads.finished = true;
    threads.join();

    bool whole = !cancel && events.outcome() == Events::Outcome::reached;
    typename Events::State state = events.state();
    std::vector<Part*> parts;
    for (Later& l : later) {
        whole = whole && l.read && l.start == state;
        state = l.end;
        parts.push_back(l.part.get());
    }
    if (whole && merge_all(*first, parts)) {
        if (parts_read != nullptr) *parts_read = parts.size() + 1;
        return first;
    }

    later.clear();
    events.replay();
    if (first->reader.resume(source) != Fed::done) first->reader.throw_parse_error();
    return first;
}

}  // namespace quarnelle::detail
