#include <array>
#include <cstring>
#include <string_view>

#include "scan.h"
#include "xml/error.h"
#include "xml/form.h"
#include "xml/xml_testing.h"

namespace quarnelle::xml {
namespace {

// Byte tables: 1 where a byte ends a plain run.
using Table = std::array<bool, 256>;
constexpr Table table_of(std::string_view bytes) {
    Table t{};
    // The cast matters where char is signed: a byte from 0x80 up would give a negative index.
    for (char c : bytes) t[static_cast<unsigned char>(c)] = true;
    return t;
}
// Bytes that never stand raw in a name the writer writes.
constexpr Table kNameEnd = table_of("<>&\"'=/ \t\n\r");
// Bytes that end a plain run of an attribute value or of text.
constexpr Table kValueSpecial = table_of("\"&<\t\n\r>");
// Tab and line feed are absent, since they may stand raw in text, unlike in an attribute value.
constexpr Table kTextSpecial = table_of("<&>\r");

bool bad_name_byte(char c) { return kNameEnd[static_cast<unsigned char>(c)]; }

// Room kept beyond a tag's content for copies of whole blocks (see FormReader::copy_run()).
constexpr size_t kCopySlack = 16;

class FormReader {
public:
    FormReader(const FormRange& range, ContentDigest& content, ElementHandler& elements)
        : range_(range), content_(content), elements_(elements) {
        expect_declaration_ = range.first;
        if (!range.first) {
            // The start tags of these elements lie before this range. They are marked as having
            // content, so that an end tag at the very start of the range is not refused as that of
            // an empty element.
            for (const std::string& name : range.open_names) push(name, false)->has_content = true;
        }
    }

    // Reads the whole tokens at the start of `buf`, which begins at `base` in the file; returns
    // how many bytes they take. With `final`, nothing follows and everything must be read.
    size_t feed(std::string_view buf, uint64_t base, bool final) {
        base_ = base;
        begin_ = buf.data();
        const char* p = begin_;
        const char* e = p + buf.size();
        end_ = e;
        if (expect_declaration_) {
            if (buf.size() < kFormDeclaration.size()) {
                if (final) fail(p, "the file ends before its declaration");
                return 0;
            }
            if (buf.substr(0, kFormDeclaration.size()) != kFormDeclaration) fail(p, "no declaration as written");
            p += kFormDeclaration.size();
            expect_declaration_ = false;
        }
        while (p < e) {
            if (*p == '<') {
                const void* found = std::memchr(p, '>', static_cast<size_t>(e - p));
                if (found == nullptr) {
                    if (final) fail(p, "a tag without its end");
                    break;
                }
                const char* close = static_cast<const char*>(found);
                if (close - p >= 1 && p[1] == '/') {
                    end_tag(p, close);
                } else {
                    start_tag(p, close);
                }
                p = close + 1;
                continue;
            }
            if (depth_ == 0) fail(p, root_closed_ ? "bytes after the root element" : "text before the root element");
            // Most text between tags is a line feed alone.
            const void* lt = e - p >= 2 && p[1] == '<' ? p + 1 : std::memchr(p, '<', static_cast<size_t>(e - p));
            const char* stop = lt != nullptr ? static_cast<const char*>(lt) : e;
            if (lt == nullptr && !final) {
                // A reference cut by the end of the block waits for the next one.
                for (const char* q = stop; q > p && stop - q < 8; --q) {
                    if (q[-1] == ';') break;
                    if (q[-1] == '&') {
                        stop = q - 1;
                        break;
                    }
                }
                if (stop == p) break;
            }
            text(p, stop);
            p = stop;
        }
        return static_cast<size_t>(p - begin_);
    }

    // Call it once, after the last feed(). No buffer is left by then, so errors are reported at
    // `end` itself.
    void finish(uint64_t end) {
        base_ = end;
        begin_ = nullptr;
        if (expect_declaration_) fail(nullptr, "the file ends before its declaration");
        if (range_.last) {
            if (!root_closed_ || depth_ != 0) fail(nullptr, "the file ends inside an element");
            return;
        }
        // The same list describes both ends of a range: the elements open where it starts, unless
        // it is the first, must be open again where it ends, unless it is the last. Cuts therefore
        // fall between children of the same parent.
        bool same = depth_ == range_.open_names.size();
        for (size_t d = 0; same && d < depth_; ++d) same = open_[d].name == range_.open_names[d];
        if (!same) fail(nullptr, "the part ends with other elements open than where it was cut");
    }

private:
    // An element whose end tag is still to come; `default_namespace` tells whether an unprefixed
    // child name falls into a namespace.
    struct Open {
        std::string name;
        bool default_namespace = false;
        bool has_content = false;
    };

    [[noreturn]] void fail(const char* at, std::string_view what) const {
        const uint64_t offset = at == nullptr ? base_ : base_ + static_cast<uint64_t>(at - begin_);
        throw XmlError::not_as_written("not as written at byte " + std::to_string(offset) + ": " + std::string(what),
                                       offset);
    }

    // Entries above `depth_` are kept and reused, so their strings need no new memory. The
    // returned pointer holds only until the next push, which may move the vector.
    Open* push(std::string_view name, bool default_namespace) {
        if (depth_ == open_.size()) open_.emplace_back();
        Open& o = open_[depth_++];
        o.name.assign(name);
        o.default_namespace = default_namespace;
        o.has_content = false;
        return &o;
    }

    // Character data between tags: only &, <, > and CR are escaped, and only as the writer does.
    void text(const char* p, const char* stop) {
        open_[depth_ - 1].has_content = true;
        if (stop - p == 1 && !kTextSpecial[static_cast<unsigned char>(*p)]) {
            content_.text({p, 1});
            return;
        }
        const char* run = p;
        const char* q = p;
        decoded_.clear();
        bool copied = false;
        while (q < stop) {
            q = detail::find_stop<detail::Stops::controls>(q, stop, '&', '>', '<', '&');
            if (q == stop) break;
            const char c = *q;
            if (!kTextSpecial[static_cast<unsigned char>(c)]) {
                ++q;
                continue;
            }
            if (c != '&') fail(q, "a raw '>' or carriage return in text");
            decoded_.append(run, static_cast<size_t>(q - run));
            copied = true;
            char character = 0;
            q = reference(q, stop, false, character);
            decoded_ += character;
            run = q;
        }
        if (!copied) {
            content_.text({p, static_cast<size_t>(stop - p)});
            return;
        }
        decoded_.append(run, static_cast<size_t>(stop - run));
        content_.text(decoded_);
    }

    // Reads the reference at `q` into `character`; returns what follows it.
    const char* reference(const char* q, const char* stop, bool in_attribute, char& character) {
        std::string_view rest(q, static_cast<size_t>(stop - q));
        struct Ref {
            std::string_view text;
            char c;
            bool in_text;
        };
        static constexpr Ref kRefs[] = {{"&amp;", '&', true},  {"&lt;", '<', true},    {"&gt;", '>', true},
                                        {"&#13;", '\r', true}, {"&quot;", '"', false}, {"&#10;", '\n', false},
                                        {"&#09;", '\t', false}};
        for (const Ref& r : kRefs) {
            if ((r.in_text || in_attribute) && rest.starts_with(r.text)) {
                character = r.c;
                return q + r.text.size();
            }
        }
        fail(q, "a reference the writer does not write");
    }

    // Copies the `n` bytes at `from`, which lie in the bytes fed, to `to`, which has room for
    // kCopySlack bytes more: a name or a value that short is copied as one block of sixteen.
    void copy_run(char* to, const char* from, size_t n) const {
        if (n <= kCopySlack && end_ - from >= static_cast<ptrdiff_t>(kCopySlack)) {
            std::memcpy(to, from, kCopySlack);
        } else {
            copy_bytes(to, from, n);
        }
    }

    std::string_view name_at(const char*& q, const char* close) {
        const char* start = q;
        // Most names are plain ASCII, skipped sixteen bytes at a time; the rest byte by byte.
        q = detail::skip_plain_name(q, close);
        while (q < close && !bad_name_byte(*q)) ++q;
        if (q == start || *start == '!' || *start == '?') fail(start, "no name as written");
        return {start, static_cast<size_t>(q - start)};
    }

    void start_tag(const char* p, const char* close) {
        if (depth_ == 0 && (root_closed_ || root_seen_)) fail(p, "a second root element");
        if (depth_ > 0) open_[depth_ - 1].has_content = true;
        root_seen_ = true;
        const char* q = p + 1;
        std::string_view name = name_at(q, close);
        bool self_closing = false;
        bool default_namespace = depth_ > 0 && open_[depth_ - 1].default_namespace;
        content_.start(name);
        // The attributes go into the content as "\x02name\x03value", each shorter than
        // ' name="value"' as written: room for the rest of the tag holds them all.
        ByteBuffer& content = content_.pending();
        char* const begin = content.room(static_cast<size_t>(close - q) + kCopySlack);
        char* out = begin;
        while (q < close) {
            if (close - q == 2 && q[0] == ' ' && q[1] == '/') {
                self_closing = true;
                q = close;
                break;
            }
            if (*q != ' ') fail(q, "no space before an attribute");
            ++q;
            std::string_view attr_name = name_at(q, close);
            if (close - q < 2 || q[0] != '=' || q[1] != '"') fail(q, "no '=\"' after an attribute's name");
            q += 2;
            *out++ = '\x02';
            copy_run(out, attr_name.data(), attr_name.size());
            out += attr_name.size();
            *out++ = '\x03';
            char* const value = out;
            for (;;) {
                const char* run = q;
                for (;;) {
                    q = detail::find_stop<detail::Stops::controls>(q, close, '"', '&', '<', '>');
                    if (q == close || kValueSpecial[static_cast<unsigned char>(*q)]) break;
                    ++q;
                }
                copy_run(out, run, static_cast<size_t>(q - run));
                out += q - run;
                if (q == close) fail(q, "an attribute value without its closing quote");
                const char c = *q;
                if (c == '"') break;
                if (c != '&') fail(q, "a raw character the writer escapes");
                q = reference(q, close, true, *out++);
            }
            ++q;
            if (attr_name == "xmlns") default_namespace = out != value;
        }
        content.commit(static_cast<size_t>(out - begin));
        const Name element{name, name.find(':') != std::string_view::npos || default_namespace};
        elements_.start(element);
        if (self_closing) {
            content_.end();
            elements_.end();
            if (depth_ == 0) root_closed_ = true;
            return;
        }
        push(name, default_namespace);
    }

    void end_tag(const char* p, const char* close) {
        std::string_view name(p + 2, static_cast<size_t>(close - p - 2));
        // The name runs right up to the '>', so "</a >" fails against the open "a".
        if (depth_ == 0 || open_[depth_ - 1].name != name) fail(p, "an end tag that closes no open element");
        if (!open_[depth_ - 1].has_content) fail(p, "an empty element not written as \"<X />\"");
        content_.end();
        elements_.end();
        if (--depth_ == 0) root_closed_ = true;
    }

    const FormRange& range_;
    ContentDigest& content_;
    ElementHandler& elements_;
    std::vector<Open> open_;
    size_t depth_ = 0;
    bool expect_declaration_ = false;
    bool root_seen_ = false;
    bool root_closed_ = false;
    uint64_t base_ = 0;
    const char* begin_ = nullptr;
    const char* end_ = nullptr;  // of the bytes fed
    std::string decoded_;
};

// The last bytes of a range are fed: they must all be read, and the range end as it must.
void finish_reading(FormReader& reader, size_t used, size_t fed, uint64_t base, const FormRange& range) {
    if (used != fed) {
        throw XmlError::not_as_written(
            "not as written at byte " + std::to_string(base + used) + ": an unfinished token", base + used);
    }
    reader.finish(range.end);
}

// How much of a range in memory is read before its content goes into the digest.
constexpr size_t kTextSliceBytes = size_t{256} << 10;

}  // namespace

// `text` holds the bytes of the range alone, so that its first byte is the one at `range.begin` in
// the file.
void read_form_text(std::string_view text, const FormRange& range, ContentDigest& content, ElementHandler& elements) {
    FormReader reader(range, content, elements);
    size_t at = 0;
    size_t want = kTextSliceBytes;
    for (;;) {
        const size_t n = std::min(want, text.size() - at);
        const bool final = at + n == text.size();
        const size_t used = reader.feed(text.substr(at, n), range.begin + at, final);
        if (final) return finish_reading(reader, used, n, range.begin + at, range);
        // Empties the pending content after each slice, so it does not grow with the whole text.
        content.absorb();
        at += used;
        // A token longer than a slice is read with a longer one.
        want = used == 0 ? want * 2 : kTextSliceBytes;
    }
}

struct FormTextReader::Reading {
    FormRange range;
    FormReader reader;
    uint64_t at;  // where the bytes not yet read begin
    Reading(const FormRange& r, ContentDigest& content, ElementHandler& elements)
        : range(r), reader(range, content, elements), at(r.begin) {}
};

FormTextReader::FormTextReader(const FormRange& range, ContentDigest& content, ElementHandler& elements)
    : reading_(std::make_unique<Reading>(range, content, elements)) {}

FormTextReader::~FormTextReader() = default;

size_t FormTextReader::read(std::string_view bytes) {
    const size_t used = reading_->reader.feed(bytes, reading_->at, false);
    reading_->at += used;
    return used;
}

void FormTextReader::finish(std::string_view rest, bool last) {
    Reading& r = *reading_;
    r.range.end = r.at + rest.size();
    r.range.last = last;
    const size_t used = r.reader.feed(rest, r.at, true);
    finish_reading(r.reader, used, rest.size(), r.at, r.range);
}

void read_form(const Source& source, const FormRange& range, ContentDigest& content, ElementHandler& elements,
               size_t block_bytes) {
    FormReader reader(range, content, elements);
    ByteBuffer buffer;
    uint64_t pos = range.begin;   // where the next read starts
    uint64_t base = range.begin;  // where `buffer` starts
    for (;;) {
        const size_t want = static_cast<size_t>(std::min<uint64_t>(block_bytes, range.end - pos));
        const size_t n = source.read_at(pos, buffer.room(want), want);
        buffer.commit(n);
        pos += n;
        if (n < want) {
            throw XmlError::not_as_written("not as written at byte " + std::to_string(pos) +
                                               ": the file ends before byte " + std::to_string(range.end),
                                           pos);
        }
        const bool final = pos == range.end;
        const size_t used = reader.feed(buffer.view(), base, final);
        if (final) {
            finish_reading(reader, used, buffer.size(), base, range);
            break;
        }
        content.absorb();
        buffer.replace(0, used, {});
        base += used;
    }
    if (range.last) {
        char extra = 0;
        if (source.read_at(range.end, &extra, 1) != 0) {
            throw XmlError::not_as_written(
                "not as written at byte " + std::to_string(range.end) + ": bytes after the root element", range.end);
        }
    }
}

}  // namespace quarnelle::xml
