#pragma once
// Reading an XML source in parts side by side, one parser per part, and handing the parts on in
// document order as they are read.
//
// A document that is mostly a long run of one element (the cut element) inside a few others is
// cut at start tags of that element every few megabytes; every later part is read by a parser
// that first reads the start tags of the elements open around the first cut element (the
// stand-ins) and then the source from its cut on. That is the same reading as one parser's only
// where the part before a cut really stands there in that state, so each part watches the cuts
// it passes: it stops at the first one that is a real start tag with exactly those elements
// open, no namespace declared and its handler in the state of a fresh part; a cut that is none
// of that (inside a comment, inside another element) it simply reads past, and the part that
// started there is dropped. An error in any part, and the whole source is read once more by one
// parser, so every result and every error is exactly that of one parser.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "xml/events.h"
#include "xml/source.h"
#include "platform/work.h"

namespace quarnelle::xml {

class StreamDigest;

struct SplitPlan {
    std::string cut_element;              // the plain name of the element the parts start at
    std::vector<std::string> open_names;  // the elements open around the first of them, outermost first
    std::vector<uint64_t> cuts;           // offsets of its start tags where later parts start, ascending
};

// About this much of the source makes a part: small enough that the parts in flight stay small
// beside the file, large enough that a part's set-up costs nothing beside its reading.
inline constexpr uint64_t kPartBytes = uint64_t{2} << 20;

// Cuts a source of at least two parts whose head allows it (UTF-8, no document type declaration,
// no namespace before the first `cut_element`) at start tags of `cut_element` into parts of
// about `part_bytes`; nothing otherwise.
std::optional<SplitPlan> plan_split(const Source& source, std::string_view cut_element,
                                    uint64_t part_bytes = kPartBytes);
// The same with the given cuts, for tests; a cut that is no fitting start tag is read past.
std::optional<SplitPlan> plan_split_at(const Source& source, std::string_view cut_element, std::vector<uint64_t> cuts);

// What a part's handler is in at a place where parts may meet, as a few numbers of the handler's
// own choosing: a part stops at a cut only where its state equals that of a fresh later part,
// and a part is taken after the one before only where that one ended in the state it began in.
class BoundaryState {
public:
    static constexpr size_t kValues = 6;
    BoundaryState() = default;
    explicit BoundaryState(const std::array<uint64_t, kValues>& values) : values_(values) {}
    // A state no part ever meets another in, not even one of the same: no cut fits it.
    static BoundaryState unmatched() {
        BoundaryState state;
        state.unmatched_ = true;
        return state;
    }
    friend bool operator==(const BoundaryState& a, const BoundaryState& b) {
        return !a.unmatched_ && !b.unmatched_ && a.values_ == b.values_;
    }

private:
    std::array<uint64_t, kValues> values_{};
    bool unmatched_ = false;
};

struct PartInfo {
    size_t index = 0;    // 0 for the part that starts at the beginning of the source
    uint64_t begin = 0;  // the offset of the part's own first byte
    bool whole = false;  // the part reads the whole source alone, on the calling thread
    // Where the reader stands in the source while it hands on an event of the part's own; good
    // while the part is read (until its finish()).
    const EventPosition* position = nullptr;
    // About how many bytes of the source the part reads, to size its buffers.
    uint64_t size_hint = 0;
};

// One part of a source being read: the handler of its events and what decides where parts meet.
// The names, attributes and text its handler is handed, and the bytes of raw(), are good only
// during the call that hands them over: a part keeps a copy of what it needs.
class Part {
public:
    virtual ~Part() = default;
    virtual Handler& handler() = 0;
    // The stand-in start tags of a later part have been read; what follows is the part's own.
    virtual void region_starts() {}
    // The handler's state, compared where parts meet with that of a fresh later part.
    virtual BoundaryState boundary_state() const = 0;
    // True when the part wants the bytes it reads (see raw()).
    virtual bool wants_raw() const { return false; }
    // Bytes of the source at `offset`, handed over before their events; in order, and beyond
    // the part's end where the reader looks for the next cut.
    virtual void raw(uint64_t /*offset*/, std::string_view /*bytes*/) {}
    // The part's reading ended: its own bytes end at `end`, where the next part it hands over to
    // begins, or, with `at_source_end`, at the end of the source. Runs on the part's thread.
    virtual void finish(uint64_t /*end*/, bool /*at_source_end*/) {}
};

// The caller's side of a reading.
class PartSink {
public:
    virtual ~PartSink() = default;
    // A new part; called from any thread, at any time during the reading.
    virtual std::unique_ptr<Part> make_part(const PartInfo& info) = 0;
    // The parts that make the document, in order, each once it is read and checked; on the
    // calling thread. What it throws ends the reading.
    virtual void take(std::unique_ptr<Part> part) = 0;
    // Everything taken so far is void: the whole source follows once more in one part.
    virtual void restart() {}
};


// How a source was read: the parts taken (1 when one parser read it all), and how many of them
// the plain reader read, expat none of their bytes.
struct PartsRead {
    size_t parts = 1;
    size_t plain = 0;
};

// Reads `source` in the parts of `plan`, or in one part without a plan, handing each part to
// `sink` in order. Throws XmlError with the reader's text, line and column as one parser would,
// or Cancelled. The control tells the bytes read. With a `digest`, every byte the parsers read of the source, to its real end,
// goes into it once and in order: the digest of the very bytes the document was made of.
PartsRead read_parts(const Source& source, const std::optional<SplitPlan>& plan, PartSink& sink,
                     const WorkControl& control = {}, StreamDigest* digest = nullptr);

// Reads the whole source with one parser into one handler.
void read_all(const Source& source, Handler& handler, const WorkControl& control = {});

}  // namespace quarnelle::xml
