#pragma once
// The one written form of XML: a writer of events in that form, a strict reader of it, and the
// digest of XML content that tells whether what was read back is what was meant to be written.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "xml/reader.h"

namespace quarnelle::xml {

// ==== Runs of bytes ===============================================================================
// A growing run of bytes for writers that append many small pieces: room is made once for an
// event, and the pieces are copied in without a call each.

namespace detail {

// Copies `n` bytes, sizeof(Word) <= n <= 2 * sizeof(Word), as two words that may overlap.
template <typename Word>
void copy_two_words(char* to, const char* from, size_t n) {
    Word head = 0;
    Word tail = 0;
    std::memcpy(&head, from, sizeof(Word));
    std::memcpy(&tail, from + n - sizeof(Word), sizeof(Word));
    std::memcpy(to, &head, sizeof(Word));
    std::memcpy(to + n - sizeof(Word), &tail, sizeof(Word));
}

}  // namespace detail

// Copies `n` bytes as memcpy does, without a call for the few bytes of a name or a value: most
// pieces an XML writer copies are shorter than 16 bytes.
inline void copy_bytes(char* to, const char* from, size_t n) {
    if (n >= 8 && n <= 16) {
        detail::copy_two_words<uint64_t>(to, from, n);
    } else if (n >= 4 && n < 8) {
        detail::copy_two_words<uint32_t>(to, from, n);
    } else if (n > 0 && n < 4) {
        // One, two or three bytes: the first, the middle and the last cover them.
        const char first = from[0];
        const char middle = from[n / 2];
        const char last = from[n - 1];
        to[0] = first;
        to[n / 2] = middle;
        to[n - 1] = last;
    } else if (n > 16) {
        std::memcpy(to, from, n);
    }
}

class ByteBuffer {
public:
    ByteBuffer() = default;
    ByteBuffer(ByteBuffer&&) noexcept = default;
    ByteBuffer& operator=(ByteBuffer&&) noexcept = default;

    const char* data() const { return data_.get(); }
    char* data() { return data_.get(); }
    size_t size() const { return size_; }
    size_t capacity() const { return capacity_; }
    bool empty() const { return size_ == 0; }
    std::string_view view() const { return {data_.get(), size_}; }
    operator std::string_view() const { return view(); }

    void reserve(size_t capacity) {
        if (capacity <= capacity_) return;
        std::unique_ptr<char[]> more(new char[capacity]);
        if (size_ > 0) std::memcpy(more.get(), data_.get(), size_);
        data_ = std::move(more);
        capacity_ = capacity;
    }
    // Makes room for `n` more bytes; the pointer stays good until the buffer grows again.
    char* room(size_t n) {
        if (size_ + n > capacity_) reserve(std::max(capacity_ * 2, size_ + n + 256));
        return data_.get() + size_;
    }
    // Takes `n` bytes written into room() as the buffer's.
    void commit(size_t n) { size_ += n; }

    void push_back(char c) {
        *room(1) = c;
        ++size_;
    }
    void append(std::string_view s) {
        copy_bytes(room(s.size()), s.data(), s.size());
        size_ += s.size();
    }
    ByteBuffer& operator+=(char c) {
        push_back(c);
        return *this;
    }
    ByteBuffer& operator+=(std::string_view s) {
        append(s);
        return *this;
    }

    void clear() { size_ = 0; }
    // Shortens the buffer to `n` bytes.
    void truncate(size_t n) { size_ = std::min(size_, n); }
    // Replaces `length` bytes at `at` with `with`.
    void replace(size_t at, size_t length, std::string_view with) {
        const size_t tail = size_ - at - length;
        if (with.size() > length) room(with.size() - length);
        char* p = data_.get() + at;
        // An empty buffer or `with` may have no bytes to point at, which memmove and memcpy
        // must never be given.
        if (tail > 0) std::memmove(p + with.size(), p + length, tail);
        if (!with.empty()) std::memcpy(p, with.data(), with.size());
        size_ = size_ - length + with.size();
    }

private:
    std::unique_ptr<char[]> data_;
    size_t size_ = 0;
    size_t capacity_ = 0;
};

// Buffers handed from one user to the next, from any thread: memory once faulted in is used
// again instead of new memory for each (a part of a large file, say), which the system would
// have to map and zero page by page.
class ByteBufferPool {
public:
    ByteBufferPool();
    ~ByteBufferPool();
    ByteBufferPool(const ByteBufferPool&) = delete;
    ByteBufferPool& operator=(const ByteBufferPool&) = delete;

    // An empty buffer, with the room of one given back earlier where there is one: of those,
    // with `room`, the smallest that holds it (else the largest), so that a small user leaves
    // the large rooms to the large ones.
    ByteBuffer borrow(size_t room = 0);
    void give_back(ByteBuffer buffer);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// ==== Digests of content ==========================================================================
// A digest of XML content: element names, attributes in order, character data and the nesting,
// in a form of its own that does not depend on how the XML is written. What a writer meant to
// write and what a reader reads back have the same digest exactly when they have the same content.

class ContentDigest {
public:
    ContentDigest();
    ~ContentDigest();
    ContentDigest(ContentDigest&&) noexcept;
    ContentDigest& operator=(ContentDigest&&) noexcept;

    // The content, one event at a time; names as written ("item", "ns:item", "xmlns:ns").
    void start(std::string_view name) {
        char* o = pending_.room(name.size() + 1);
        o[0] = '\x01';
        copy_bytes(o + 1, name.data(), name.size());
        pending_.commit(name.size() + 1);
        in_text_ = false;
    }
    void attribute(std::string_view name, std::string_view value) {
        char* o = pending_.room(name.size() + value.size() + 2);
        o[0] = '\x02';
        copy_bytes(o + 1, name.data(), name.size());
        o[name.size() + 1] = '\x03';
        copy_bytes(o + name.size() + 2, value.data(), value.size());
        pending_.commit(name.size() + value.size() + 2);
    }
    // Character data; pieces of one run make one run.
    void text(std::string_view data) {
        if (data.empty()) return;
        if (!in_text_) pending_ += '\x04';
        in_text_ = true;
        pending_.append(data);
    }
    void end() {
        pending_ += '\x05';
        in_text_ = false;
    }

    // The content not yet taken into the digest, which the caller may still edit: a position in
    // it marks a point between events.
    ByteBuffer& pending() { return pending_; }
    // Takes the pending content into the digest.
    void absorb();
    // Takes content in the form of pending(), gathered elsewhere, into the digest.
    void absorb(std::string_view content);
    // The digest of everything so far.
    uint64_t value();

    // The digest of a piece of content in the form of pending().
    static uint64_t of(std::string_view content);

    // From now on the content is compared with `meant`, content in the form of pending() that
    // must outlive the comparison, instead of going into a digest: cheaper where both sides are
    // in memory. same_as_meant() tells the outcome.
    void compare_with(std::string_view meant) {
        meant_ = meant;
        comparing_ = true;
        compared_ = 0;
        differs_ = false;
    }
    // Once all content is handed over: true when it was `meant` byte for byte.
    bool same_as_meant() {
        absorb();
        return !differs_ && compared_ == meant_.size();
    }

private:
    struct State;
    std::unique_ptr<State> state_;
    ByteBuffer pending_;
    bool in_text_ = false;
    bool comparing_ = false;
    std::string_view meant_;
    size_t compared_ = 0;
    bool differs_ = false;
};

// ==== The writer ==================================================================================
// Writing XML events in one fixed form: "<?xml version='1.0'
// encoding='utf-8'?>" and a line feed, then the root element; attributes in order with double
// quotes, "<X />" for an element without text and children, "</X>" otherwise; texts and tails
// as they are with &, <, > and CR escaped (and ", LF and tab in attribute values too). Nothing
// else: no comment, no CDATA section, no other reference, no line break of its own.

inline constexpr std::string_view kFormDeclaration = "<?xml version='1.0' encoding='utf-8'?>\n";

// Appends the form to a buffer, which the caller may edit between events (see start_open()).
class FormWriter {
public:
    explicit FormWriter(ByteBuffer& out) : out_(out) {}

    void declaration() { out_.append(kFormDeclaration); }
    // Names written from now on come from a document in another encoding than UTF-8, which may
    // hold a name that UTF-8 XML does not allow: each is looked at (see check_name()).
    void names_from_other_encoding(bool other) { check_names_ = other; }

    // "<name"; the attributes follow. Throws XmlError (unwritable_name) for a name that UTF-8 XML
    // does not allow (see names_from_other_encoding()).
    void start(std::string_view name) {
        if (check_names_) check_name(name, false);
        close_start();
        char* o = out_.room(name.size() + 1);
        o[0] = '<';
        copy_bytes(o + 1, name.data(), name.size());
        out_.commit(name.size() + 1);
        start_open_ = true;
    }
    // ' name="value"', the value escaped.
    void attribute(std::string_view name, std::string_view value);
    void text(std::string_view data);
    // " />" when the element got nothing since its start tag, else "</name>".
    void end(std::string_view name) {
        if (start_open_) {
            out_.append(" />");
            start_open_ = false;
            return;
        }
        char* o = out_.room(name.size() + 3);
        o[0] = '<';
        o[1] = '/';
        copy_bytes(o + 2, name.data(), name.size());
        o[name.size() + 2] = '>';
        out_.commit(name.size() + 3);
    }

    // True while the last start tag still waits for its ">" or " />".
    bool start_open() const { return start_open_; }
    // Writes the ">" of a start tag that waits for it.
    void close_start() {
        if (start_open_) {
            out_.push_back('>');
            start_open_ = false;
        }
    }
    // Sets whether a start tag waits: after an edit that took away all an element held.
    void set_start_open(bool open) { start_open_ = open; }

private:
    // Names are ASCII but for a rare few, each looked at once: expat takes some characters in a
    // name of a UTF-16 or ISO-8859-1 document (U+00AA, U+00B5, U+00BA) that it refuses in UTF-8.
    void check_name(std::string_view name, bool attribute) {
        for (const char c : name) {
            if (static_cast<unsigned char>(c) >= 0x80) return check_unusual_name(name, attribute);
        }
    }
    void check_unusual_name(std::string_view name, bool attribute);

    ByteBuffer& out_;
    bool start_open_ = false;
    bool check_names_ = false;
    std::vector<std::string> checked_names_;  // non-ASCII names that UTF-8 XML allows
};

// ==== The reader of the written form ==============================================================
// Reads back XML written by FormWriter, and nothing else: UTF-8, the declaration line, start
// tags with double-quoted attributes, " />" exactly for empty elements, the few references the
// writer writes and no comment, CDATA section, processing instruction or declaration anywhere.
// Anything outside that form is an error, so a file it reads is one the writer could have
// written, and its content is what it hands on. Much faster than a general XML reader.

// A range of a written file that can be read on its own.
struct FormRange {
    uint64_t begin = 0;
    uint64_t end = 0;  // one past its last byte
    // The elements open where the range begins and ends, outermost first; for the first range
    // none at the beginning, for the last none at the end.
    std::vector<std::string> open_names;
    bool first = false;  // begins with the declaration and the root's start tag
    bool last = false;   // ends with the root's end tag, at the end of the file
};

// Told of the elements of a range as they start and end, for a walk of the caller's own.
class ElementHandler {
public:
    virtual ~ElementHandler() = default;
    // An element's name as written; in a namespace under a prefix or a default namespace.
    virtual void start(const Name& name) = 0;
    virtual void end() = 0;
};

// How much of a source the reader takes at a time.
inline constexpr size_t kFormBlockBytes = size_t{4} << 20;

// Reads the range and takes its content into `content` as a reader handing every event to the
// digest would: names as written, namespace declarations as attributes ("xmlns", "xmlns:p"),
// references resolved. Tells `elements` of each element. Throws XmlError naming the byte where
// the range leaves the form. `block_bytes`: the blocks it reads in (tests cut a file anywhere).
void read_form(const Source& source, const FormRange& range, ContentDigest& content, ElementHandler& elements,
               size_t block_bytes = kFormBlockBytes);
// The same of a range in memory that is read as it is written, a piece at a time: each call
// reads the whole tokens of the range's bytes from where the last one stopped, so that its
// content can be compared while the bytes are still in the cache. `range.end` and `range.last`
// come with finish().
class FormTextReader {
public:
    FormTextReader(const FormRange& range, ContentDigest& content, ElementHandler& elements);
    ~FormTextReader();
    FormTextReader(const FormTextReader&) = delete;
    FormTextReader& operator=(const FormTextReader&) = delete;

    // Reads the whole tokens at the start of `bytes`; returns how many bytes they take.
    size_t read(std::string_view bytes);
    // Reads `rest`, the range's last bytes, which must all be read; `last`: the range ends the
    // file.
    void finish(std::string_view rest, bool last);

private:
    struct Reading;
    std::unique_ptr<Reading> reading_;
};

}  // namespace quarnelle::xml
