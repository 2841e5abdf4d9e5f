#pragma once
// Reading XML: a source of bytes at any offset, the events a reader hands on, the reading of a
// source in parts side by side, the digest of the very bytes read, and where the attributes of
// a start tag stand in the source's own bytes. With xml/form.h (the one written form) and
// xml/error.h, all the XML layer offers; expat and the fast reader stay inside it.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/work.h"

namespace quarnelle::xml {

// ==== The bytes ===================================================================================
// Where a reader takes its bytes from, at any offset, so that a file can be read in parts.

class Source {
public:
    virtual ~Source() = default;
    // The size when reading starts; it plans the parts, while reading goes on to the real end.
    virtual uint64_t size() const = 0;
    // Reads up to `length` bytes at `offset`; 0 at the end. Safe to call from several threads.
    // Throws XmlError naming the file.
    virtual size_t read_at(uint64_t offset, char* buffer, size_t length) const = 0;
    // The file it reads, "" for bytes in memory: an error of reading it names the file.
    virtual const std::string& file() const;
};

// A file opened for reading; throws XmlError "cannot open '<path>': <reason>".
class FileSource : public Source {
public:
    explicit FileSource(const std::string& path);
    uint64_t size() const override { return file_.size(); }
    size_t read_at(uint64_t offset, char* buffer, size_t length) const override;
    const std::string& path() const { return path_; }
    const std::string& file() const override { return path_; }

private:
    std::string path_;
    platform::InputFile file_;
};

// Text in memory, which must outlive the source.
class TextSource : public Source {
public:
    explicit TextSource(std::string_view text) : text_(text) {}
    uint64_t size() const override { return text_.size(); }
    size_t read_at(uint64_t offset, char* buffer, size_t length) const override;

private:
    std::string_view text_;
};

// ==== Events ======================================================================================
// What a reader of XML hands on, one event at a time and in document order: namespace
// declarations, start tags with their attributes, character data and end tags. Comments,
// processing instructions and the document type declaration are never handed on.

// An element or attribute name. A name in an XML namespace (prefixed, or an element under a
// default namespace) never equals a plain name, whatever it is written as.
struct Name {
    std::string_view written;  // as written: "item", "ns:item"
    bool in_namespace = false;
    // True for the plain, namespace-less name `plain`.
    bool is(std::string_view plain) const { return !in_namespace && written == plain; }
};

// The attributes of one start tag, in the order of the tag, values with references resolved.
// Lookups by a plain name never find an attribute in a namespace.
class Attributes {
public:
    // How a reader gives the names of `pairs`: in its parser's own form, as written ("p:local",
    // where a prefix means a namespace), or plain (none is in a namespace).
    enum class Form { expat, written, plain };
    // For readers: `pairs` is name, value, name, value, …, then a null pointer, NUL-terminated
    // texts; `lengths`, where the reader knows them, the length of each text of `pairs`.
    Attributes(const char* const* pairs, Form form, const size_t* lengths = nullptr)
        : pairs_(pairs), form_(form), lengths_(lengths) {}
    // The attributes of a tag that has none.
    static const Attributes& none() {
        static const char* const kNone[] = {nullptr};
        static const Attributes kEmpty(kNone, Form::plain);
        return kEmpty;
    }

    // The value of the plain attribute `name`, or nothing when it is absent.
    std::optional<std::string_view> attr(std::string_view name) const;
    // `a` else `b`: the first of the two that is present and not empty, or nothing.
    std::optional<std::string_view> attr_else(std::string_view a, std::string_view b) const;

    size_t size() const;
    // The i-th name; a name in a namespace is put together in `scratch` where it needs to be.
    Name name(size_t i, std::string& scratch) const;
    // The i-th name as written alone, where whether it is in a namespace does not matter.
    std::string_view written_name(size_t i, std::string& scratch) const {
        return form_ == Form::expat ? name(i, scratch).written : text(2 * i);
    }
    std::string_view value(size_t i) const { return text(2 * i + 1); }

private:
    std::string_view text(size_t i) const {
        return lengths_ != nullptr ? std::string_view(pairs_[i], lengths_[i]) : std::string_view(pairs_[i]);
    }

    const char* const* pairs_;
    Form form_;
    const size_t* lengths_;
};

// Takes a reader's events.
class Handler {
public:
    virtual ~Handler() = default;
    // The XML declaration, with its encoding ("" when it names none).
    virtual void declaration(std::string_view /*encoding*/) {}
    // A document type declaration.
    virtual void doctype() {}
    // A namespace declaration of the start tag that follows; no prefix for a default namespace.
    virtual void namespace_decl(std::optional<std::string_view> /*prefix*/, std::string_view /*uri*/) {}
    virtual void start(const Name& name, const Attributes& attributes) = 0;
    // Character data; a run of it may come in several pieces.
    virtual void text(std::string_view /*data*/) {}
    virtual void end(const Name& name) = 0;
};

// Where the event being handed on stands in the source, for a handler that works on the bytes.
class EventPosition {
public:
    virtual ~EventPosition() = default;
    // The offset of the event's first byte, and its length in bytes.
    virtual uint64_t event_offset() const = 0;
    virtual uint64_t event_length() const = 0;
};

// ==== Reading in parts ============================================================================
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
    virtual void receive(std::unique_ptr<Part> part) = 0;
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
// or Cancelled. The control tells the bytes read. With a `digest`, every byte the parsers read of the source, to its
// real end, goes into it once and in order: the digest of the very bytes the document was made of.
PartsRead read_parts(const Source& source, const std::optional<SplitPlan>& plan, PartSink& sink,
                     const WorkControl& control = {}, StreamDigest* digest = nullptr);

// Reads the whole source with one parser into one handler.
void read_all(const Source& source, Handler& handler, const WorkControl& control = {});

// A single tag (with its attribute values), text or other piece of markup longer than this is
// refused with XmlError kind too_large naming the line it begins on, instead of being held in
// memory whole: far beyond anything Traktor writes (its longest values are a few kilobytes), and
// beyond a tag of a million attributes, so that a reading's memory stays bounded by its parts
// and a few times this, never by one value.
inline constexpr uint64_t kMaxTokenBytes = uint64_t{32} << 20;
// The limit in force: kMaxTokenBytes unless a test set another (see xml/xml_testing.h).
uint64_t token_limit();

// ==== The digest of the bytes read ================================================================
// A digest of a source's bytes, to tell later whether a file is still the one that was read.

// The XXH3 128-bit hash of bytes handed over in order, as 32 hexadecimal digits: the same that
// `xxhsum -H2` prints of a file with those bytes.
class StreamDigest {
public:
    StreamDigest();
    ~StreamDigest();
    StreamDigest(const StreamDigest&) = delete;
    StreamDigest& operator=(const StreamDigest&) = delete;

    // Starts again as if no byte had been handed over.
    void reset();
    void update(std::string_view bytes);
    // The digest of the bytes so far; the empty run of bytes has one too.
    std::string hex() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The digest of every byte of `source`. Reads to the real end of the source, whatever size()
// said; honours the control's cancel and progress.
std::string byte_digest(const Source& source, const WorkControl& control = {});

// ==== A start tag in the source's own bytes =======================================================
// Where the attributes of a start tag stand in the bytes of the source, in the source's own
// encoding, for edits that change a file's bytes only where they must.

// How characters are laid out in a source's bytes: one byte for the ASCII characters (UTF-8,
// ISO-8859-1, US-ASCII), or two (UTF-16 in either byte order).
enum class RawEncoding { bytes, utf16le, utf16be };

// The layout of a document that begins with `head` (its first bytes).
RawEncoding raw_encoding_of(std::string_view head);

struct RawAttribute {
    std::string name;          // the attribute's name, for ASCII names; other characters as '?'
    uint64_t space_begin = 0;  // the whitespace before the name, which goes with the attribute
    uint64_t value_begin = 0;  // the value between its quotes
    uint64_t value_end = 0;
    uint64_t end = 0;  // one past the closing quote
};

// The attributes of the start tag `tag` (from its "<" to its ">"), byte offsets counted from
// the tag's start, in the order of the tag.
std::vector<RawAttribute> raw_attributes(std::string_view tag, RawEncoding encoding);

// Where an attribute can be added to the start tag `tag`: right after its last attribute, or
// after its name when it has none (before the whitespace, "/" or ">" that end it).
uint64_t raw_attributes_end(std::string_view tag, RawEncoding encoding);

// ASCII text in the layout of `encoding`.
std::string encode_ascii(std::string_view ascii, RawEncoding encoding);

}  // namespace quarnelle::xml
