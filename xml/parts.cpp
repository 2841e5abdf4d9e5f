#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>

#include "expat_parser.h"
#include "plain_reader.h"
#include "platform/processes.h"
#include "xml/error.h"
#include "xml/form.h"
#include "xml/reader.h"
#include "xml/xml_testing.h"

namespace quarnelle::xml {
namespace {

constexpr size_t kHeadBytes = size_t{64} << 10;
constexpr size_t kSearchBytes = size_t{64} << 10;
constexpr size_t kBlockBytes = size_t{256} << 10;
constexpr size_t kMaxBlockBytes = size_t{64} << 20;
constexpr size_t kMinBlockBytes = size_t{4} << 10;
constexpr size_t kMaxWorkers = 8;
constexpr size_t kNoCut = static_cast<size_t>(-1);

// The limit of one token set by a test; 0 for none.
std::atomic<uint64_t> token_limit_for_tests{0};

// A tag, text or other markup beginning at `offset` of the source runs beyond token_limit().
struct TooLarge {
    uint64_t offset = 0;
};

// The line, from 1, that the byte at `offset` of the source stands on, counted as expat counts
// lines: a line ends at LF, at CR LF and at a CR alone.
uint64_t line_at(const Source& source, uint64_t offset) {
    uint64_t line = 1;
    bool after_cr = false;
    std::vector<char> block(size_t{1} << 20);
    for (uint64_t at = 0; at < offset;) {
        const size_t n =
            source.read_at(at, block.data(), static_cast<size_t>(std::min<uint64_t>(block.size(), offset - at)));
        if (n == 0) break;
        for (size_t i = 0; i < n; ++i) {
            const char c = block[i];
            if (c == '\n') {
                if (!after_cr) ++line;
            } else if (c == '\r') {
                ++line;
            }
            after_cr = c == '\r';
        }
        at += n;
    }
    return line;
}

[[noreturn]] void throw_too_large(const Source& source, uint64_t offset) {
    const uint64_t limit = token_limit();
    const std::string size =
        limit % (uint64_t{1} << 20) == 0 ? std::to_string(limit >> 20) + " MB" : std::to_string(limit) + " bytes";
    const uint64_t line = line_at(source, offset);
    throw XmlError::too_large("a tag, value or text of more than " + size + " at line " + std::to_string(line) +
                                  ", far beyond anything a Traktor collection holds: not read",
                              line);
}

// Room for a read of up to `wanted` bytes at `offset`: no more than the source held when reading
// began (one byte more, to see its end), so that a small document costs no large buffer, and at
// least a few kilobytes, so that a source that grew meanwhile is still read in blocks.
size_t read_room(const Source& source, uint64_t offset, size_t wanted) {
    const uint64_t left = source.size() > offset ? source.size() - offset : 0;
    return static_cast<size_t>(std::min<uint64_t>(wanted, std::max<uint64_t>(left + 1, kMinBlockBytes)));
}

// What the head of a document says about cutting it at `cut_element`: the elements open around
// its first start tag, found with a parser of its own.
struct DocumentHead {
    std::string_view cut_element;
    std::vector<std::string> open;
    std::vector<std::string> open_at_cut;
    uint64_t cut_offset = 0;
    bool found = false;
    bool usable = true;  // UTF-8, no document type declaration, no namespace so far
    XML_Parser parser = nullptr;

    static void on_decl(void* self, const XML_Char*, const XML_Char* encoding, int) {
        auto* h = static_cast<DocumentHead*>(self);
        if (encoding != nullptr && !equals_utf8(encoding)) h->usable = false;
    }
    static void on_doctype(void* self, const XML_Char*, const XML_Char*, const XML_Char*, int) {
        static_cast<DocumentHead*>(self)->usable = false;
    }
    static void on_namespace(void* self, const XML_Char*, const XML_Char*) {
        static_cast<DocumentHead*>(self)->usable = false;
    }
    static void on_start(void* self, const XML_Char* name, const XML_Char**) {
        auto* h = static_cast<DocumentHead*>(self);
        if (h->found) return;
        if (h->cut_element == name) {
            h->found = true;
            h->open_at_cut = h->open;
            h->cut_offset = static_cast<uint64_t>(XML_GetCurrentByteIndex(h->parser));
            XML_StopParser(h->parser, XML_FALSE);
            return;
        }
        h->open.emplace_back(name);
    }
    static void on_end(void* self, const XML_Char*) {
        auto* h = static_cast<DocumentHead*>(self);
        if (!h->open.empty()) h->open.pop_back();
    }
    static bool equals_utf8(std::string_view encoding) {
        constexpr std::string_view kUtf8 = "utf-8";
        return encoding.size() == kUtf8.size() &&
               std::equal(encoding.begin(), encoding.end(), kUtf8.begin(),
                          [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
    }
};

std::optional<DocumentHead> read_head(const Source& source, std::string_view cut_element) {
    std::string bytes(read_room(source, 0, kHeadBytes), '\0');
    bytes.resize(source.read_at(0, bytes.data(), bytes.size()));
    // Only UTF-8 (with or without its byte-order mark) is cut; anything else starts otherwise.
    std::string_view text = bytes;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (!text.starts_with("<")) return std::nullopt;

    DocumentHead head;
    head.cut_element = cut_element;
    detail::ExpatParser parser;
    head.parser = parser.get();
    XML_SetUserData(head.parser, &head);
    XML_SetXmlDeclHandler(head.parser, &DocumentHead::on_decl);
    XML_SetStartDoctypeDeclHandler(head.parser, &DocumentHead::on_doctype);
    XML_SetStartNamespaceDeclHandler(head.parser, &DocumentHead::on_namespace);
    XML_SetElementHandler(head.parser, &DocumentHead::on_start, &DocumentHead::on_end);
    XML_Parse(head.parser, bytes.data(), static_cast<int>(bytes.size()), XML_FALSE);
    // The first cut element must stand inside the root: a later one at the top would be a second root.
    if (!head.found || !head.usable || head.open_at_cut.empty()) return std::nullopt;
    for (const std::string& name : head.open_at_cut) {
        if (name.find(detail::kNamespaceSeparator) != std::string::npos) return std::nullopt;
    }
    return head;
}

// The first start tag of `cut_element` at or after `from`, within a window of the source.
std::optional<uint64_t> find_split_tag(const Source& source, std::string_view cut_element, uint64_t from) {
    const std::string tag_start = "<" + std::string(cut_element);
    std::string window(read_room(source, from, kSearchBytes), '\0');
    window.resize(source.read_at(from, window.data(), window.size()));
    for (size_t at = window.find(tag_start); at != std::string::npos; at = window.find(tag_start, at + 1)) {
        size_t after = at + tag_start.size();
        if (after >= window.size()) break;
        if (std::strchr(" \t\r\n/>", window[after]) != nullptr && window[after] != '\0') return from + at;
    }
    return std::nullopt;
}

// Where reading one part ended: at a cut it stopped at, or at the end of the source.
struct PartEnd {
    size_t cut = kNoCut;  // the index of the cut, kNoCut at the end of the source
    uint64_t end = 0;
    BoundaryState state;  // the part's boundary state at the cut
};

// The cuts a part watches, and what a part must find at one to stop there.
struct CutRule {
    const std::string& cut_element;
    const std::vector<uint64_t>& cuts;
    const std::vector<std::string>& open_names;
    const BoundaryState& fresh_state;
};

// Reads one part with its own parser and hands its events on to the part's handler.
class PartReading : public EventPosition {
public:
    PartReading(const Source& source, uint64_t begin, bool utf8_only)
        : source_(source), begin_(begin), parser_(utf8_only) {
        XML_Parser p = parser_.get();
        XML_SetUserData(p, this);
        XML_SetElementHandler(p, &PartReading::on_start, &PartReading::on_end);
        XML_SetCharacterDataHandler(p, &PartReading::on_text);
        XML_SetStartNamespaceDeclHandler(p, &PartReading::on_namespace);
        XML_SetXmlDeclHandler(p, &PartReading::on_declaration);
        XML_SetStartDoctypeDeclHandler(p, &PartReading::on_doctype);
        XML_SetCommentHandler(p, &PartReading::on_comment);
        XML_SetProcessingInstructionHandler(p, &PartReading::on_instruction);
    }

    void attach(Part& part) {
        part_ = &part;
        handler_ = &part.handler();
    }

    uint64_t event_offset() const override {
        return begin_ + static_cast<uint64_t>(XML_GetCurrentByteIndex(parser_.get())) - prefix_bytes_;
    }
    uint64_t event_length() const override { return static_cast<uint64_t>(XML_GetCurrentByteCount(parser_.get())); }

    // Reads the stand-ins, then the source from `begin` on, until a cut of `cut_rule` fits or the
    // source ends. `given_up` (the whole reading is cancelled or abandoned) and `dropped` (this
    // part is of no more use) are looked at between blocks, either set ends the reading with
    // Cancelled; `on_bytes` is told of each block read.
    template <typename OnBytes>
    PartEnd run(const std::vector<std::string>* stand_ins, const CutRule* cut_rule, size_t first_cut,
                const std::atomic<bool>* given_up, const std::atomic<bool>* dropped, OnBytes on_bytes) {
        cut_rule_ = cut_rule;
        next_cut_ = first_cut;
        if (cut_rule_ != nullptr) matches_.assign(cut_rule_->open_names.size() + 1, false);
        if (stand_ins != nullptr) {
            std::string prefix;
            for (const std::string& name : *stand_ins) prefix += "<" + name + ">";
            parser_.parse(prefix, false);
            prefix_bytes_ = prefix.size();
            part_->region_starts();
            start_state_ = part_->boundary_state();
        }
        own_region_ = true;
        const bool raw = part_->wants_raw();
        std::string block;
        uint64_t pos = begin_;
        for (;;) {
            if ((given_up != nullptr && given_up->load(std::memory_order_relaxed)) ||
                (dropped != nullptr && dropped->load(std::memory_order_relaxed))) {
                throw Cancelled();
            }
            // expat reads a token that a block leaves unfinished from its start again with the
            // next block, so a block that ends no token is followed by a larger one: a huge value
            // costs its length a few times over, not its length times the number of blocks.
            block.resize(read_room(source_, pos,
                                   events_ > events_before_block_ || block.empty()
                                       ? kBlockBytes
                                       : std::min(block.size() * 2, kMaxBlockBytes)));
            events_before_block_ = events_;
            size_t n = source_.read_at(pos, block.data(), block.size());
            std::string_view bytes(block.data(), n);
            if (raw && n > 0) part_->raw(pos, bytes);
            on_bytes(bytes);
            pos += n;
            const bool last = n == 0;
            if (!parser_.parse(bytes, last)) break;
            if (last) {
                part_end_.end = pos;
                break;
            }
            // expat holds an unfinished token whole, from where it stopped on.
            if (pos - event_offset() > limit_) throw TooLarge{event_offset()};
        }
        if (too_large_at_) throw TooLarge{*too_large_at_};
        part_->finish(part_end_.end, part_end_.cut == kNoCut);
        return part_end_;
    }

    const BoundaryState& start_state() const { return start_state_; }

private:
    // Once the part stops at a cut, the parser may still report the end of that very tag ("<item/>"),
    // which belongs to the next part like its start.
    static void on_start(void* self, const XML_Char* name, const XML_Char** atts) {
        auto* r = static_cast<PartReading*>(self);
        if (r->stopped_ || r->too_large_at_) return;
        ++r->events_;
        r->text_run_ = 0;
        // A tag at a cut this part stops at is the next part's, to measure as well.
        if (r->cut_rule_ != nullptr && r->own_region_ && r->at_fitting_cut(name)) return;
        if (r->beyond_limit(XML_GetCurrentByteCount(r->parser_.get()))) return;
        ++r->depth_;
        if (r->cut_rule_ != nullptr && r->depth_ < r->matches_.size()) {
            r->matches_[r->depth_] = r->cut_rule_->open_names[r->depth_ - 1] == name;
        }
        r->handler_->start(detail::expat_name(name, r->scratch_), Attributes(atts, Attributes::Form::expat));
    }
    static void on_end(void* self, const XML_Char* name) {
        auto* r = static_cast<PartReading*>(self);
        if (r->stopped_ || r->too_large_at_) return;
        ++r->events_;
        r->text_run_ = 0;
        if (r->cut_rule_ != nullptr && r->own_region_) r->pass_cuts_before(r->event_offset() + 1);
        --r->depth_;
        r->handler_->end(detail::expat_name(name, r->scratch_));
    }
    static void on_text(void* self, const XML_Char* s, int len) {
        auto* r = static_cast<PartReading*>(self);
        if (r->stopped_ || r->too_large_at_) return;
        ++r->events_;
        // expat hands a long text on in pieces; the handler would gather it whole.
        if (r->text_run_ == 0) r->text_begin_ = r->event_offset();
        r->text_run_ += static_cast<uint64_t>(len);
        if (r->text_run_ > r->limit_) {
            r->too_large_at_ = r->text_begin_;
            r->parser_.stop();
            return;
        }
        r->handler_->text({s, static_cast<size_t>(len)});
    }
    // Comments and processing instructions are not handed on, only measured.
    static void on_comment(void* self, const XML_Char*) {
        auto* r = static_cast<PartReading*>(self);
        r->beyond_limit(XML_GetCurrentByteCount(r->parser_.get()));
    }
    static void on_instruction(void* self, const XML_Char*, const XML_Char*) { on_comment(self, nullptr); }

    // True, and the parser stopped, when the event being handled takes more than the limit.
    bool beyond_limit(int bytes) {
        if (static_cast<uint64_t>(bytes) <= limit_ || too_large_at_) return too_large_at_.has_value();
        too_large_at_ = event_offset();
        parser_.stop();
        return true;
    }
    static void on_namespace(void* self, const XML_Char* prefix, const XML_Char* uri) {
        auto* r = static_cast<PartReading*>(self);
        r->namespace_seen_ = true;
        r->handler_->namespace_decl(prefix != nullptr ? std::optional<std::string_view>(prefix) : std::nullopt,
                                    uri != nullptr ? uri : "");
    }

    static void on_declaration(void* self, const XML_Char*, const XML_Char* encoding, int) {
        static_cast<PartReading*>(self)->handler_->declaration(encoding != nullptr ? encoding : "");
    }
    static void on_doctype(void* self, const XML_Char*, const XML_Char*, const XML_Char*, int) {
        static_cast<PartReading*>(self)->handler_->doctype();
    }

    // Passes every cut before `offset`: no start tag of this part stood there.
    void pass_cuts_before(uint64_t offset) {
        while (next_cut_ < cut_rule_->cuts.size() && cut_rule_->cuts[next_cut_] < offset) ++next_cut_;
    }

    // At a start tag: true when it stands at a cut where this part stops, in the state in which
    // the part that starts there begins. The tag is then left to that part.
    bool at_fitting_cut(const XML_Char* name) {
        const uint64_t offset = event_offset();
        pass_cuts_before(offset);
        if (next_cut_ >= cut_rule_->cuts.size() || cut_rule_->cuts[next_cut_] != offset) return false;
        bool fits = !namespace_seen_ && depth_ + 1 == matches_.size() && cut_rule_->cut_element == name;
        for (size_t d = 1; fits && d < matches_.size(); ++d) fits = matches_[d];
        if (fits) {
            BoundaryState state = part_->boundary_state();
            if (state == cut_rule_->fresh_state) {
                part_end_ = {next_cut_, offset, state};
                stopped_ = true;
                parser_.stop();
                return true;
            }
        }
        ++next_cut_;
        return false;
    }

    const Source& source_;
    uint64_t begin_;
    detail::ExpatParser parser_;
    Part* part_ = nullptr;
    Handler* handler_ = nullptr;
    const CutRule* cut_rule_ = nullptr;
    std::vector<bool> matches_;  // [d]: the element open at depth d has the stand-in's name
    size_t depth_ = 0;
    size_t next_cut_ = 0;
    size_t prefix_bytes_ = 0;
    bool own_region_ = false;
    bool namespace_seen_ = false;
    bool stopped_ = false;
    uint64_t events_ = 0;
    uint64_t events_before_block_ = 0;
    const uint64_t limit_ = token_limit();
    uint64_t text_run_ = 0;  // the bytes of the text run being read
    uint64_t text_begin_ = 0;
    std::optional<uint64_t> too_large_at_;
    std::string scratch_;
    BoundaryState start_state_;
    PartEnd part_end_;
};

// Reads the whole source with one parser on the calling thread.
void read_whole(const Source& source, PartSink& sink, const WorkControl& control, StreamDigest* digest) {
    if (digest != nullptr) digest->reset();
    PartReading reading(source, 0, false);
    std::unique_ptr<Part> part = sink.make_part({0, 0, true, &reading, source.size()});
    reading.attach(*part);
    uint64_t read = 0;
    const uint64_t size = source.size();
    try {
        reading.run(nullptr, nullptr, 0, control.cancel, nullptr, [&](std::string_view bytes) {
            if (digest != nullptr) digest->update(bytes);
            read += bytes.size();
            control.tell(std::min(read, size), size);
        });
    } catch (const TooLarge& e) {
        throw_too_large(source, e.offset);
    }
    sink.receive(std::move(part));
}

// A part that failed, or whose start did not fit the part before it: the whole source is read
// again by one parser.
struct ReadInOnePart {};

class ParallelReading {
public:
    ParallelReading(const Source& source, const SplitPlan& plan, PartSink& sink, const WorkControl& control,
                    StreamDigest* digest)
        : source_(source), plan_(plan), sink_(sink), control_(control), digest_(digest), slots_(plan.cuts.size() + 1) {
        for (Slot& s : slots_) s.dropped = std::make_unique<std::atomic<bool>>(false);
    }

    ~ParallelReading() { stop_workers(); }

    // The parts taken; throws ReadInOnePart when one parser must read it all.
    PartsRead run() {
        fresh_state_ = probe_fresh_state();
        if (control_.threads == 1) {
            limit_ = slots_.size();
            work();
            return receive_in_order();
        }
        const size_t cores = platform::usable_cores();
        const size_t workers =
            std::min({cores, kMaxWorkers, slots_.size(), control_.threads > 0 ? control_.threads : kMaxWorkers});
        limit_ = workers + 1;
        for (size_t i = 0; i < workers; ++i) {
            try {
                threads_.emplace_back([this] { work(); });
            } catch (const std::system_error&) {
                break;
            }
        }
        if (threads_.empty()) throw ReadInOnePart{};
        return receive_in_order();
    }

private:
    struct Slot {
        std::unique_ptr<Part> part;
        bool plain = false;  // read by the plain reader
        // The source's bytes the part read, from its first byte on, which its events point into:
        // they stay there until the part is taken.
        ByteBuffer bytes;
        // For the digest, the bytes as the source holds them, when the reader changed them where
        // they stand (the plain reader ends names and decodes values in place).
        ByteBuffer unchanged;
        BoundaryState start_state;
        PartEnd ending;
        bool done = false;
        bool failed = false;
        std::unique_ptr<std::atomic<bool>> dropped;
    };

    uint64_t begin_of(size_t index) const { return index == 0 ? 0 : plan_.cuts[index - 1]; }
    uint64_t size_of(size_t index) const {
        const uint64_t end = index < plan_.cuts.size() ? plan_.cuts[index] : source_.size();
        return end > begin_of(index) ? end - begin_of(index) : 0;
    }

    // The state a later part is in once it has read its stand-ins.
    BoundaryState probe_fresh_state() {
        PartReading reading(source_, begin_of(1), true);
        std::unique_ptr<Part> probe = sink_.make_part({1, begin_of(1), false, &reading});
        reading.attach(*probe);
        std::string prefix;
        for (const std::string& name : plan_.open_names) prefix += "<" + name + ">";
        detail::ExpatParser parser(true);
        struct Forward {
            Part& part;
            std::string scratch;
            static void on_start(void* self, const XML_Char* name, const XML_Char** atts) {
                auto* f = static_cast<Forward*>(self);
                f->part.handler().start(detail::expat_name(name, f->scratch),
                                        Attributes(atts, Attributes::Form::expat));
            }
        } forward{*probe, {}};
        XML_SetUserData(parser.get(), &forward);
        XML_SetStartElementHandler(parser.get(), &Forward::on_start);
        parser.parse(prefix, false);
        probe->region_starts();
        return probe->boundary_state();
    }

    void work() {
        const CutRule cut_rule{plan_.cut_element, plan_.cuts, plan_.open_names, fresh_state_};
        for (;;) {
            size_t index;
            {
                std::unique_lock lock(mutex_);
                ready_.wait(lock,
                            [&] { return stopping_ || next_claim_ >= slots_.size() || next_claim_ < head_ + limit_; });
                if (stopping_ || next_claim_ >= slots_.size()) return;
                index = next_claim_++;
                if (index < head_) continue;  // the parts before it already read past its start
            }
            Slot& slot = slots_[index];
            std::unique_ptr<Part> part;
            PartEnd ending;
            BoundaryState start_state;
            ByteBuffer bytes = buffers_.borrow(static_cast<size_t>(size_of(index)) + 1);
            ByteBuffer unchanged;
            if (digest_ != nullptr && index > 0) unchanged = buffers_.borrow(static_cast<size_t>(size_of(index)));
            bool failed = false;
            try {
                if (index > 0 &&
                    read_plain(index, bytes, digest_ != nullptr ? &unchanged : nullptr, part, start_state, ending)) {
                    slot.plain = true;
                    finish(slot, std::move(part), std::move(bytes), std::move(unchanged), ending, start_state, false);
                    continue;
                }
                // expat leaves the bytes as they are: the digest takes them from `bytes`.
                if (digest_ != nullptr && index > 0) buffers_.give_back(std::move(unchanged));
                bytes.clear();
                PartReading reading(source_, begin_of(index), index > 0);
                part = sink_.make_part({index, begin_of(index), false, &reading, size_of(index)});
                reading.attach(*part);
                // Part `index` starts at cut index - 1 and stops at a later one.
                ending = reading.run(index > 0 ? &plan_.open_names : nullptr, &cut_rule, index, &abandon_,
                                     slot.dropped.get(), [&](std::string_view read) {
                                         if (digest_ != nullptr) bytes.append(read);
                                         bytes_read_.fetch_add(read.size(), std::memory_order_relaxed);
                                     });
                // The reader looked beyond the part's end for its cut; those bytes are the next part's.
                bytes.truncate(static_cast<size_t>(ending.end - begin_of(index)));
                start_state = reading.start_state();
            } catch (...) {
                failed = true;
            }
            finish(slot, std::move(part), std::move(bytes), {}, ending, start_state, failed);
        }
    }

    void finish(Slot& slot, std::unique_ptr<Part> part, ByteBuffer bytes, ByteBuffer unchanged, PartEnd ending,
                BoundaryState start_state, bool failed) {
        {
            std::lock_guard lock(mutex_);
            slot.part = std::move(part);
            slot.bytes = std::move(bytes);
            slot.unchanged = std::move(unchanged);
            slot.ending = ending;
            slot.start_state = start_state;
            slot.failed = failed;
            slot.done = true;
        }
        ready_.notify_all();
    }

    // Reads a later part with the plain reader when it can: the part's own bytes up to the next
    // cut, which must then fit. False when expat is to read it instead.
    // `buffer` is read into as it stands, never cleared byte by byte first, and keeps the part's
    // bytes, which its events point into, until the part is taken; the reader changes them where
    // they stand, so a copy goes to `unchanged` first when it is given.
    bool read_plain(size_t index, ByteBuffer& buffer, ByteBuffer* unchanged, std::unique_ptr<Part>& part,
                    BoundaryState& start_state, PartEnd& ending) {
        const uint64_t begin = begin_of(index);
        const bool last = index + 1 == slots_.size();
        // A part that large holds a token beyond the limit, most likely: expat reads it in blocks.
        if (size_of(index) > 4 * token_limit()) return false;
        if (last) {
            // To the real end, which may lie beyond the size the plan saw.
            for (uint64_t at = begin, want = size_of(index) + 1;; want = kBlockBytes) {
                const size_t n = source_.read_at(at, buffer.room(static_cast<size_t>(want)), static_cast<size_t>(want));
                buffer.commit(n);
                at += n;
                if (n == 0) break;
            }
        } else {
            const auto want = static_cast<size_t>(plan_.cuts[index] - begin);
            const size_t n = source_.read_at(begin, buffer.room(want), want);
            buffer.commit(n);
            if (n != want) return false;
        }
        const std::string_view bytes = buffer.view();
        if (unchanged != nullptr) unchanged->append(bytes);
        detail::PlainReader reader(bytes, begin, plan_.open_names);
        std::unique_ptr<Part> p = sink_.make_part({index, begin, false, &reader, bytes.size()});
        if (p->wants_raw()) p->raw(begin, bytes);
        for (const std::string& name : plan_.open_names) p->handler().start({name, false}, Attributes::none());
        p->region_starts();
        start_state = p->boundary_state();
        try {
            reader.read(p->handler(), last ? 0 : plan_.cuts[index], last);
        } catch (const detail::NotPlain&) {
            return false;
        }
        if (last) {
            ending = {kNoCut, begin + bytes.size(), {}};
        } else {
            BoundaryState state = p->boundary_state();
            if (!reader.open_names_are(plan_.open_names) || state != fresh_state_) return false;
            ending = {index, plan_.cuts[index], state};
        }
        p->finish(ending.end, last);
        bytes_read_.fetch_add(bytes.size(), std::memory_order_relaxed);
        part = std::move(p);
        return true;
    }

    PartsRead receive_in_order() {
        PartsRead taken{0, 0};
        BoundaryState previous_end;
        for (;;) {
            Slot* slot = nullptr;
            {
                std::unique_lock lock(mutex_);
                while (!slots_[head_].done) {
                    ready_.wait_for(lock, std::chrono::milliseconds(100));
                    if (control_.cancelled()) throw Cancelled();
                    report_progress();
                }
                slot = &slots_[head_];
            }
            if (control_.cancelled()) throw Cancelled();
            if (slot->failed || (head_ > 0 && slot->start_state != previous_end)) throw ReadInOnePart{};
            const PartEnd ending = slot->ending;
            sink_.receive(std::move(slot->part));
            if (digest_ != nullptr) digest_->update(slot->plain ? slot->unchanged : slot->bytes);
            buffers_.give_back(std::move(slot->bytes));
            if (slot->plain && digest_ != nullptr) buffers_.give_back(std::move(slot->unchanged));
            ++taken.parts;
            if (slot->plain) ++taken.plain;
            report_progress();
            if (ending.cut == kNoCut) return taken;
            previous_end = ending.state;
            {
                std::lock_guard lock(mutex_);
                const size_t next = ending.cut + 1;
                for (size_t i = head_ + 1; i < next; ++i) {
                    // A part that starts at a cut the part before read past is of no use.
                    slots_[i].dropped->store(true);
                    slots_[i].part.reset();
                    slots_[i].bytes = {};
                    slots_[i].unchanged = {};
                }
                head_ = next;
            }
            ready_.notify_all();
        }
    }

    void report_progress() {
        const uint64_t size = source_.size();
        control_.tell(std::min(bytes_read_.load(std::memory_order_relaxed), size), size);
    }

    void stop_workers() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        abandon_ = true;
        ready_.notify_all();
        for (std::thread& t : threads_) t.join();
        threads_.clear();
    }

    const Source& source_;
    const SplitPlan& plan_;
    PartSink& sink_;
    const WorkControl& control_;
    StreamDigest* digest_;
    BoundaryState fresh_state_;
    ByteBufferPool buffers_;  // for the bytes of parts
    std::vector<Slot> slots_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable ready_;
    size_t next_claim_ = 0;
    size_t head_ = 0;
    size_t limit_ = 1;
    bool stopping_ = false;
    std::atomic<bool> abandon_{false};
    std::atomic<uint64_t> bytes_read_{0};
};

}  // namespace

uint64_t token_limit() {
    const uint64_t set = token_limit_for_tests.load(std::memory_order_relaxed);
    return set > 0 ? set : kMaxTokenBytes;
}

void set_token_limit_for_tests(uint64_t bytes) { token_limit_for_tests.store(bytes, std::memory_order_relaxed); }

std::optional<SplitPlan> plan_split_at(const Source& source, std::string_view cut_element,
                                       const std::vector<uint64_t>& cuts) {
    std::optional<DocumentHead> head = read_head(source, cut_element);
    if (!head) return std::nullopt;
    SplitPlan plan{std::string(cut_element), head->open_at_cut, {}};
    for (uint64_t cut : cuts) {
        if (cut > head->cut_offset && cut < source.size() && (plan.cuts.empty() || cut > plan.cuts.back())) {
            plan.cuts.push_back(cut);
        }
    }
    if (plan.cuts.empty()) return std::nullopt;
    return plan;
}

std::optional<SplitPlan> plan_split(const Source& source, std::string_view cut_element, uint64_t part_bytes) {
    const uint64_t size = source.size();
    if (part_bytes == 0 || size / part_bytes < 2) return std::nullopt;
    std::vector<uint64_t> cuts;
    // The first part is read by expat, which takes about three times as long per byte as the
    // plain reader of the later parts: it ends early.
    constexpr uint64_t kFirstPartBytes = uint64_t{256} << 10;
    for (uint64_t at = std::min(part_bytes, kFirstPartBytes); at + part_bytes / 2 < size; at += part_bytes) {
        if (auto cut = find_split_tag(source, cut_element, at)) cuts.push_back(*cut);
    }
    return plan_split_at(source, cut_element, cuts);
}

namespace {

// The reading of read_parts(), without the file named in its errors.
PartsRead read_in_parts(const Source& source, const std::optional<SplitPlan>& plan, PartSink& sink,
                        const WorkControl& control, StreamDigest* digest) {
    if (plan && !plan->cuts.empty()) {
        if (digest != nullptr) digest->reset();
        try {
            ParallelReading reading(source, *plan, sink, control, digest);
            return reading.run();
        } catch (const ReadInOnePart&) {
            sink.restart();
        }
    }
    read_whole(source, sink, control, digest);
    return {1, 0};
}

}  // namespace

PartsRead read_parts(const Source& source, const std::optional<SplitPlan>& plan, PartSink& sink,
                     const WorkControl& control, StreamDigest* digest) {
    try {
        return read_in_parts(source, plan, sink, control, digest);
    } catch (XmlError& e) {
        // The parser does not know the file it reads.
        if (e.file().empty()) e.set_file(source.file());
        throw;
    }
}

void read_all(const Source& source, Handler& handler, const WorkControl& control) {
    class Whole : public Part, public PartSink {
    public:
        explicit Whole(Handler& h) : handler_(h) {}
        Handler& handler() override { return handler_; }
        BoundaryState boundary_state() const override { return {}; }
        std::unique_ptr<Part> make_part(const PartInfo&) override { return std::make_unique<Borrowed>(*this); }
        void receive(std::unique_ptr<Part>) override {}

    private:
        struct Borrowed : Part {
            explicit Borrowed(Whole& w) : whole(w) {}
            Handler& handler() override { return whole.handler_; }
            BoundaryState boundary_state() const override { return {}; }
            Whole& whole;
        };
        Handler& handler_;
    } whole(handler);
    read_parts(source, std::nullopt, whole, control);
}

}  // namespace quarnelle::xml
