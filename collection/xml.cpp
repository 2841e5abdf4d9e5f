#include "collection/xml.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <limits>
#include <unordered_map>

#include "collection/expat_reader.h"
#include "collection/split_read.h"

namespace quarnelle {
namespace {

constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();
constexpr size_t kMaxCount = kNone - 1;

// Asks the kernel to back a large block with huge pages: big documents touch hundreds of
// megabytes, and one fault per 2 MB instead of per 4 KB makes reading them markedly faster.
void advise_huge_pages([[maybe_unused]] void* p, [[maybe_unused]] size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr uintptr_t kHuge = uintptr_t{2} << 20;
    uintptr_t begin = (reinterpret_cast<uintptr_t>(p) + kHuge - 1) & ~(kHuge - 1);
    uintptr_t end = (reinterpret_cast<uintptr_t>(p) + bytes) & ~(kHuge - 1);
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

// Holds every string of a document; strings never move once stored.
class Arena {
public:
    std::string_view store(std::string_view s) {
        if (s.empty()) return {};
        if (s.size() > kChunk / 4 || s.size() > chunk_size_) {
            // Large values get a block of their own, so chunks are not wasted.
            blocks_.push_back(std::make_unique_for_overwrite<char[]>(s.size()));
            std::memcpy(blocks_.back().get(), s.data(), s.size());
            return {blocks_.back().get(), s.size()};
        }
        if (current_ == nullptr || used_ + s.size() > chunk_size_) {
            // Blocks grow from small to large, so small documents stay small.
            if (current_ != nullptr) chunk_size_ = std::clamp(chunk_size_ * 2, s.size(), kChunk);
            blocks_.push_back(std::make_unique_for_overwrite<char[]>(chunk_size_));
            current_ = blocks_.back().get();
            advise_huge_pages(current_, chunk_size_);
            used_ = 0;
        }
        char* dst = current_ + used_;
        std::memcpy(dst, s.data(), s.size());
        used_ += s.size();
        return {dst, s.size()};
    }

    // Takes over the blocks of another arena; the strings in them stay where they are.
    void adopt(Arena&& other) {
        for (auto& block : other.blocks_) blocks_.push_back(std::move(block));
        other.blocks_.clear();
        other.current_ = nullptr;
    }

    // Starts with one block of `bytes`, for a document whose size is known.
    void reserve_block(size_t bytes) {
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(bytes));
        current_ = blocks_.back().get();
        advise_huge_pages(current_, bytes);
        chunk_size_ = bytes;
        used_ = 0;
    }

private:
    static constexpr size_t kChunk = size_t{8} << 20;
    std::vector<std::unique_ptr<char[]>> blocks_;
    size_t chunk_size_ = size_t{16} << 10;
    char* current_ = nullptr;
    size_t used_ = 0;
};

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

}  // namespace

struct Node {
    const char* text = nullptr;
    const char* tail = nullptr;
    uint32_t text_len = 0;
    uint32_t tail_len = 0;
    uint32_t tag = 0;
    uint32_t parent = kNone;
    uint32_t first_child = kNone;
    uint32_t last_child = kNone;
    uint32_t next_sibling = kNone;
    uint32_t subtree_end = 0;  // one past the index of the last descendant
    uint32_t attr_begin = 0;
    uint32_t attr_count = 0;
    bool removed = false;
};

struct Attr {
    const char* value;
    uint32_t value_len;
    uint32_t name;
};

struct Name {
    std::string written;  // "prefix:local" or "local"
    bool in_namespace;
};

struct Document::Impl {
    Arena arena;
    std::vector<Node> nodes;
    std::vector<Attr> attrs;
    std::vector<Name> names;
    // Keyed by expat's form of the name: "uri\1local\1prefix", "uri\1local" or "local".
    std::unordered_map<std::string, uint32_t, StringHash, std::equal_to<>> name_ids;

    uint32_t intern(std::string_view expat_name) {
        auto it = name_ids.find(expat_name);
        if (it != name_ids.end()) return it->second;
        Name name{std::string(expat_name), false};
        size_t first = expat_name.find(detail::kNamespaceSeparator);
        if (first != std::string_view::npos) {
            name.in_namespace = true;
            std::string_view rest = expat_name.substr(first + 1);
            size_t second = rest.find(detail::kNamespaceSeparator);
            name.written = second == std::string_view::npos
                               ? std::string(rest)
                               : std::string(rest.substr(second + 1)) + ":" +
                                     std::string(rest.substr(0, second));
        }
        uint32_t id = static_cast<uint32_t>(names.size());
        names.push_back(std::move(name));
        name_ids.emplace(std::string(expat_name), id);
        return id;
    }


    std::string_view store(std::string_view s, uint32_t& len) {
        if (s.size() > std::numeric_limits<uint32_t>::max()) throw XmlError("text too long");
        std::string_view stored = arena.store(s);
        len = static_cast<uint32_t>(stored.size());
        return stored;
    }

    Attr* find_attr(uint32_t node, std::string_view name) {
        Node& n = nodes[node];
        for (uint32_t i = 0; i < n.attr_count; ++i) {
            Attr& a = attrs[n.attr_begin + i];
            const Name& nm = names[a.name];
            if (!nm.in_namespace && nm.written == name) return &a;
        }
        return nullptr;
    }
};

// ---- Element -------------------------------------------------------------------------

std::string_view Element::tag() const {
    const auto& impl = *doc_->impl_;
    return impl.names[impl.nodes[id_].tag].written;
}

bool Element::in_namespace() const {
    const auto& impl = *doc_->impl_;
    return impl.names[impl.nodes[id_].tag].in_namespace;
}

bool Element::is(std::string_view name) const {
    const auto& impl = *doc_->impl_;
    const Name& nm = impl.names[impl.nodes[id_].tag];
    return !nm.in_namespace && nm.written == name;
}

std::optional<std::string_view> Element::attr(std::string_view name) const {
    const Attr* a = doc_->impl_->find_attr(id_, name);
    if (a == nullptr) return std::nullopt;
    return std::string_view(a->value, a->value_len);
}

std::optional<std::string_view> Element::attr_else(std::string_view a, std::string_view b) const {
    auto first = attr(a);
    if (first && !first->empty()) return first;
    auto second = attr(b);
    if (second && !second->empty()) return second;
    return std::nullopt;
}

std::string_view Element::text() const {
    const Node& n = doc_->impl_->nodes[id_];
    return {n.text, n.text_len};
}

std::string_view Element::tail() const {
    const Node& n = doc_->impl_->nodes[id_];
    return {n.tail, n.tail_len};
}

Element Element::parent() const {
    uint32_t p = doc_->impl_->nodes[id_].parent;
    return p == kNone ? Element() : Element(doc_, p);
}

Element Element::first_child() const {
    uint32_t c = doc_->impl_->nodes[id_].first_child;
    return c == kNone ? Element() : Element(doc_, c);
}

Element Element::next_sibling() const {
    uint32_t s = doc_->impl_->nodes[id_].next_sibling;
    return s == kNone ? Element() : Element(doc_, s);
}

Element Element::next_in(Element scope) const {
    // Elements are stored in document order, so the next one is the next index,
    // unless it starts a removed subtree.
    const auto& nodes = doc_->impl_->nodes;
    uint32_t end = nodes[scope.id_].subtree_end;
    uint32_t i = id_ + 1;
    while (i < end && nodes[i].removed) i = nodes[i].subtree_end;
    return i < end ? Element(doc_, i) : Element();
}

// ---- Document ------------------------------------------------------------------------

Document::Document() : impl_(std::make_unique<Impl>()) {}
Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

size_t Document::element_count() const { return impl_->nodes.size(); }

void Document::set_attr(Element e, std::string_view name, std::string_view value) {
    Impl& impl = *impl_;
    uint32_t len = 0;
    const char* stored = impl.store(value, len).data();
    if (Attr* a = impl.find_attr(e.id(), name)) {
        a->value = stored;
        a->value_len = len;
        return;
    }
    // A new attribute goes last; the element's attributes move to the end of the array.
    Node& n = impl.nodes[e.id()];
    std::vector<Attr> moved(impl.attrs.begin() + n.attr_begin,
                            impl.attrs.begin() + n.attr_begin + n.attr_count);
    n.attr_begin = static_cast<uint32_t>(impl.attrs.size());
    impl.attrs.insert(impl.attrs.end(), moved.begin(), moved.end());
    // A name without a namespace separator is interned as a plain name.
    impl.attrs.push_back(Attr{stored, len, impl.intern(name)});
    ++n.attr_count;
}

void Document::remove_attr(Element e, std::string_view name) {
    Impl& impl = *impl_;
    Attr* a = impl.find_attr(e.id(), name);
    if (a == nullptr) return;
    Node& n = impl.nodes[e.id()];
    Attr* end = impl.attrs.data() + n.attr_begin + n.attr_count;
    std::move(a + 1, end, a);
    --n.attr_count;
}

void Document::remove_child(Element parent, Element child) {
    Impl& impl = *impl_;
    Node& p = impl.nodes[parent.id()];
    uint32_t prev = kNone;
    for (uint32_t c = p.first_child; c != kNone; prev = c, c = impl.nodes[c].next_sibling) {
        if (c != child.id()) continue;
        uint32_t next = impl.nodes[c].next_sibling;
        if (prev == kNone) {
            p.first_child = next;
        } else {
            impl.nodes[prev].next_sibling = next;
        }
        if (p.last_child == c) p.last_child = prev;
        impl.nodes[c].removed = true;
        impl.nodes[c].next_sibling = kNone;
        return;
    }
}

// ---- Reading -------------------------------------------------------------------------

// Builds the tree from a parser's events (see detail::PartEvents). A builder may also read a
// later part of a file, whose first `k` elements stand for the elements open where it starts;
// append() then takes such a part into the tree read before it.
class TreeBuilder {
public:
    TreeBuilder(Document& doc, detail::ExpatReader& reader) : impl_(*doc.impl_), reader_(reader) {}

    // Makes room for a Traktor-like file of `file_bytes`: an element per ~100 bytes, an attribute
    // per ~25, half the bytes as text. Reserved memory that is never touched costs nothing;
    // growing costs a copy.
    void reserve(size_t file_bytes) {
        constexpr size_t kLimit = size_t{1} << 31;
        impl_.nodes.reserve(std::min(file_bytes / 100, kLimit / sizeof(Node)));
        impl_.attrs.reserve(std::min(file_bytes / 25, kLimit / sizeof(Attr)));
        advise_huge_pages(impl_.nodes.data(), impl_.nodes.capacity() * sizeof(Node));
        advise_huge_pages(impl_.attrs.data(), impl_.attrs.capacity() * sizeof(Attr));
        if (file_bytes / 2 > (size_t{16} << 20)) impl_.arena.reserve_block(file_bytes / 2);
    }

    // expat hands over the same name strings again and again, mostly at the same addresses; a
    // small table by address saves hashing them. A hit is confirmed on the text, so an address
    // that now holds another name only costs the full lookup.
    uint32_t intern(const XML_Char* name) {
        Hint& hint = hints_[(reinterpret_cast<uintptr_t>(name) >> 3) % kHints];
        if (hint.address == name && std::strncmp(name, hint.key->c_str(), hint.key->size() + 1) == 0) {
            return hint.id;
        }
        uint32_t id = impl_.intern(name);
        hint = {name, &impl_.name_ids.find(std::string_view(name))->first, id};
        return id;
    }

    void start(const XML_Char* name, const XML_Char** atts) {
        flush_text();
        if (impl_.nodes.size() >= kMaxCount) return reader_.abort("document has too many elements");
        uint32_t id = static_cast<uint32_t>(impl_.nodes.size());
        Node node;
        node.tag = intern(name);
        node.parent = current_;
        node.attr_begin = static_cast<uint32_t>(impl_.attrs.size());
        size_t count = pending_namespaces_.size();
        for (const XML_Char** a = atts; *a != nullptr; a += 2) ++count;
        if (impl_.attrs.size() + count >= kMaxCount) {
            return reader_.abort("document has too many attributes");
        }
        for (const auto& [ns_name, uri] : pending_namespaces_) {
            add_attr(impl_.intern(ns_name), uri);
        }
        pending_namespaces_.clear();
        for (const XML_Char** a = atts; *a != nullptr; a += 2) add_attr(intern(a[0]), a[1]);
        node.attr_count = static_cast<uint32_t>(count);
        impl_.nodes.push_back(node);
        if (current_ != kNone) {
            Node& parent = impl_.nodes[current_];
            if (parent.last_child == kNone) {
                parent.first_child = id;
            } else {
                impl_.nodes[parent.last_child].next_sibling = id;
            }
            parent.last_child = id;
        }
        current_ = id;
    }

    void end() {
        flush_text();
        Node& cur = impl_.nodes[current_];
        cur.subtree_end = static_cast<uint32_t>(impl_.nodes.size());
        current_ = cur.parent;
    }

    void text(const XML_Char* s, int len) { pending_.append(s, static_cast<size_t>(len)); }

    void namespace_decl(const XML_Char* prefix, const XML_Char* uri) {
        // Declarations are kept as attributes in the xmlns namespace, so they are written
        // back on the element that carries them and never match a plain name.
        std::string name = std::string("http://www.w3.org/2000/xmlns/") + detail::kNamespaceSeparator;
        name += prefix ? std::string(prefix) + detail::kNamespaceSeparator + "xmlns" : "xmlns";
        pending_namespaces_.emplace_back(std::move(name), uri ? uri : "");
    }

    // Where a part stops, nothing of the tree's own state is left to compare: the open elements
    // are compared by the reader, and text waiting for its element is taken along by append().
    struct State {
        bool operator==(const State&) const = default;
    };
    State boundary_state() const { return {}; }

    // The character data gathered since the last tag is the text of the open element if it
    // has no child yet, else the tail of its last child. Comments in between are not reported,
    // so the data on both sides of one ends up in one run.
    void flush_text() {
        if (pending_.empty() || current_ == kNone) {
            pending_.clear();
            return;
        }
        Node& cur = impl_.nodes[current_];
        if (cur.last_child == kNone) {
            cur.text = impl_.store(pending_, cur.text_len).data();
        } else {
            Node& last = impl_.nodes[cur.last_child];
            last.tail = impl_.store(pending_, last.tail_len).data();
        }
        pending_.clear();
    }

    size_t element_count() const { return impl_.nodes.size(); }
    size_t attribute_count() const { return impl_.attrs.size(); }

    // Appends a later part whose first `k` elements stand for the `k` elements open here: their
    // children, tails and ends become those of the open elements, everything else is appended
    // in document order behind this tree.
    void append(TreeBuilder& part, size_t k) {
        flush_text();
        part.flush_text();
        Document::Impl& from = part.impl_;
        std::vector<uint32_t> open = open_elements();

        std::vector<uint32_t> name_map(from.names.size());
        for (const auto& [key, id] : from.name_ids) name_map[id] = impl_.intern(key);

        const uint32_t base = static_cast<uint32_t>(impl_.nodes.size());
        const uint32_t attr_base = static_cast<uint32_t>(impl_.attrs.size());
        auto map = [&](uint32_t id) { return id == kNone ? kNone : id < k ? open[id] : base + id - static_cast<uint32_t>(k); };

        impl_.attrs.reserve(impl_.attrs.size() + from.attrs.size());
        for (const Attr& a : from.attrs) impl_.attrs.push_back(Attr{a.value, a.value_len, name_map[a.name]});
        impl_.nodes.reserve(impl_.nodes.size() + from.nodes.size() - k);
        for (size_t i = k; i < from.nodes.size(); ++i) {
            Node n = from.nodes[i];
            n.tag = name_map[n.tag];
            n.parent = map(n.parent);
            n.first_child = map(n.first_child);
            n.last_child = map(n.last_child);
            n.next_sibling = map(n.next_sibling);
            if (n.subtree_end != 0) n.subtree_end = map(n.subtree_end - 1) + 1;
            n.attr_begin += attr_base;
            impl_.nodes.push_back(n);
        }
        for (size_t j = 0; j < k; ++j) {
            const Node& stand_in = from.nodes[j];
            Node& real = impl_.nodes[open[j]];
            // The stand-in's first child is the next stand-in, which is the real element's open
            // child already; what follows it is new.
            uint32_t first_new = j + 1 < k ? from.nodes[j + 1].next_sibling : stand_in.first_child;
            if (first_new != kNone) {
                if (real.last_child == kNone) {
                    real.first_child = map(first_new);
                } else {
                    impl_.nodes[real.last_child].next_sibling = map(first_new);
                }
                real.last_child = map(stand_in.last_child);
            }
            real.tail = stand_in.tail;
            real.tail_len = stand_in.tail_len;
            if (stand_in.subtree_end != 0) real.subtree_end = map(stand_in.subtree_end - 1) + 1;
        }
        current_ = map(part.current_);
        impl_.arena.adopt(std::move(from.arena));
    }

private:
    // The open elements, outermost first.
    std::vector<uint32_t> open_elements() const {
        std::vector<uint32_t> open;
        for (uint32_t e = current_; e != kNone; e = impl_.nodes[e].parent) open.push_back(e);
        std::reverse(open.begin(), open.end());
        return open;
    }

    void add_attr(uint32_t name, std::string_view value) {
        uint32_t len = 0;
        const char* stored = impl_.store(value, len).data();
        impl_.attrs.push_back(Attr{stored, len, name});
    }

    Document::Impl& impl_;
    detail::ExpatReader& reader_;
    uint32_t current_ = kNone;
    std::string pending_;
    std::vector<std::pair<std::string, std::string>> pending_namespaces_;

    struct Hint {
        const XML_Char* address = nullptr;
        const std::string* key = nullptr;  // the interned name's key, which never moves
        uint32_t id = 0;
    };
    static constexpr size_t kHints = 251;
    Hint hints_[kHints];
};

namespace {

// One part of a document being read: its parser, its tree and the builder between them.
struct TreePart {
    detail::ExpatReader reader;
    Document doc;
    TreeBuilder builder;
    TreePart(bool utf8_only, uint64_t bytes) : reader(utf8_only), builder(doc, reader) {
        builder.reserve(static_cast<size_t>(bytes));
    }
    TreeBuilder& consumer() { return builder; }
};

Document read_document(const detail::Source& source, const std::optional<detail::SplitPlan>& plan) {
    const size_t k = plan ? plan->open_names.size() : 0;
    auto first = detail::read_in_parts(
        source, plan, [](bool utf8_only, uint64_t bytes) { return std::make_unique<TreePart>(utf8_only, bytes); },
        [k](TreePart& into, const std::vector<TreePart*>& parts) {
            size_t elements = into.builder.element_count();
            size_t attributes = into.builder.attribute_count();
            for (const TreePart* p : parts) {
                elements += p->builder.element_count() - k;
                attributes += p->builder.attribute_count();
            }
            // Too large for one tree: the first part reads on and reports it as usual.
            if (elements >= kMaxCount || attributes >= kMaxCount) return false;
            for (TreePart* p : parts) into.builder.append(p->builder, k);
            return true;
        });
    return std::move(first->doc);
}

}  // namespace

Document parse_file(const std::string& path) {
    detail::FileSource source(path);
    return read_document(source, detail::plan_split(source));
}

Document parse_string(std::string_view xml) {
    detail::TextSource source(xml);
    return read_document(source, std::nullopt);
}

namespace detail {
Document parse_text_in_parts(std::string_view xml, const std::vector<uint64_t>& cuts) {
    TextSource source(xml);
    return read_document(source, plan_split_at(source, cuts));
}
}  // namespace detail

// ---- Writing -------------------------------------------------------------------------

namespace {

// Collects output in large pieces before handing it to the sink.
class BufferedWriter {
public:
    explicit BufferedWriter(OutputSink& sink) : sink_(sink) { buffer_.reserve(kFlushAt + 4096); }
    ~BufferedWriter() = default;

    void put(std::string_view s) {
        buffer_.append(s);
        if (buffer_.size() >= kFlushAt) flush();
    }
    void put(char c) { buffer_.push_back(c); }

    // Writes `s` with the characters that `table` marks replaced by their entities.
    void put_escaped(std::string_view s, const char* const* table) {
        const char* p = s.data();
        const char* end = p + s.size();
        while (p < end) {
            const char* run = p;
            while (p < end && table[static_cast<unsigned char>(*p)] == nullptr) ++p;
            buffer_.append(run, static_cast<size_t>(p - run));
            if (p < end) {
                buffer_.append(table[static_cast<unsigned char>(*p)]);
                ++p;
            }
        }
        if (buffer_.size() >= kFlushAt) flush();
    }

    void flush() {
        if (buffer_.empty()) return;
        sink_.write(buffer_);
        buffer_.clear();
    }

private:
    static constexpr size_t kFlushAt = 1 << 20;
    OutputSink& sink_;
    std::string buffer_;
};

struct EscapeTables {
    const char* text[256] = {};
    const char* attr[256] = {};
    EscapeTables() {
        for (const char** t : {text, attr}) {
            t[static_cast<unsigned char>('&')] = "&amp;";
            t[static_cast<unsigned char>('<')] = "&lt;";
            t[static_cast<unsigned char>('>')] = "&gt;";
        }
        // A carriage return in a text can only come from "&#13;"; written raw, a reader would
        // turn it into a line feed, so it is written as the reference again.
        text[static_cast<unsigned char>('\r')] = "&#13;";
        attr[static_cast<unsigned char>('"')] = "&quot;";
        attr[static_cast<unsigned char>('\r')] = "&#13;";
        attr[static_cast<unsigned char>('\n')] = "&#10;";
        attr[static_cast<unsigned char>('\t')] = "&#09;";
    }
};

const EscapeTables kEscape;

class StringSink : public OutputSink {
public:
    void write(std::string_view bytes) override { out.append(bytes); }
    std::string out;
};

}  // namespace

void write_xml(const Document& doc, OutputSink& sink) {
    const auto& impl = *doc.impl_;
    BufferedWriter w(sink);
    w.put("<?xml version='1.0' encoding='utf-8'?>\n");
    if (impl.nodes.empty()) {
        w.flush();
        return;
    }

    auto open = [&](const Node& n) {
        w.put('<');
        w.put(impl.names[n.tag].written);
        for (uint32_t i = 0; i < n.attr_count; ++i) {
            const Attr& a = impl.attrs[n.attr_begin + i];
            w.put(' ');
            w.put(impl.names[a.name].written);
            w.put("=\"");
            w.put_escaped({a.value, a.value_len}, kEscape.attr);
            w.put('"');
        }
    };
    auto close = [&](const Node& n) {
        w.put("</");
        w.put(impl.names[n.tag].written);
        w.put('>');
    };

    // Walks the tree without recursion: down through first children, along siblings, and
    // back up through parents, writing end tags on the way up.
    uint32_t cur = 0;
    for (;;) {
        const Node& n = impl.nodes[cur];
        open(n);
        if (n.text_len == 0 && n.first_child == kNone) {
            w.put(" />");
        } else {
            w.put('>');
            w.put_escaped({n.text, n.text_len}, kEscape.text);
            if (n.first_child != kNone) {
                cur = n.first_child;
                continue;
            }
            close(n);
        }
        // `cur` is complete: write its tail, then move to its sibling or close its parents.
        for (;;) {
            if (cur == 0) {
                w.flush();
                return;
            }
            const Node& done = impl.nodes[cur];
            w.put_escaped({done.tail, done.tail_len}, kEscape.text);
            if (done.next_sibling != kNone) {
                cur = done.next_sibling;
                break;
            }
            cur = done.parent;
            close(impl.nodes[cur]);
        }
    }
}

std::string write_xml_string(const Document& doc) {
    StringSink sink;
    write_xml(doc, sink);
    return std::move(sink.out);
}

}  // namespace quarnelle
