#include "collection/xml.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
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
        char* dst = allocate(s.size());
        std::memcpy(dst, s.data(), s.size());
        return {dst, s.size()};
    }

    // Room for `size` bytes (more than 0) that stays where it is.
    char* allocate(size_t size) {
        if (size > kChunk / 4 || size > chunk_size_) {
            // Large values get a block of their own, so chunks are not wasted.
            blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
            return blocks_.back().get();
        }
        if (current_ == nullptr || used_ + size > chunk_size_) {
            // Blocks grow from small to large, so small documents stay small.
            if (current_ != nullptr) chunk_size_ = std::clamp(chunk_size_ * 2, size, kChunk);
            blocks_.push_back(std::make_unique_for_overwrite<char[]>(chunk_size_));
            current_ = blocks_.back().get();
            advise_huge_pages(current_, chunk_size_);
            used_ = 0;
        }
        char* dst = current_ + used_;
        used_ += size;
        return dst;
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

// The attributes of an element lie together in the arena, one after the other, each as the
// interned name (4 bytes), the value's length (LEB128) and the value's bytes: no record and no
// allocation per attribute, and a part read elsewhere is taken over without copying.
namespace attributes {

constexpr size_t kNameBytes = sizeof(uint32_t);

size_t length_bytes(size_t length) {
    size_t n = 1;
    while (length >= 0x80) {
        length >>= 7;
        ++n;
    }
    return n;
}

size_t entry_bytes(size_t value_length) { return kNameBytes + length_bytes(value_length) + value_length; }

char* put(char* out, uint32_t name, std::string_view value) {
    std::memcpy(out, &name, kNameBytes);
    out += kNameBytes;
    size_t length = value.size();
    while (length >= 0x80) {
        *out++ = static_cast<char>((length & 0x7F) | 0x80);
        length >>= 7;
    }
    *out++ = static_cast<char>(length);
    if (!value.empty()) std::memcpy(out, value.data(), value.size());
    return out + value.size();
}

struct Entry {
    char* name_at;  // where the name is stored, for renumbering names in place
    uint32_t name;
    std::string_view value;
    const char* end;
};

Entry read(const char* at) {
    Entry e;
    e.name_at = const_cast<char*>(at);
    std::memcpy(&e.name, at, kNameBytes);
    at += kNameBytes;
    size_t length = 0;
    for (int shift = 0;; shift += 7) {
        unsigned char byte = static_cast<unsigned char>(*at++);
        length |= static_cast<size_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) break;
    }
    e.value = {at, length};
    e.end = at + length;
    return e;
}

// Calls f(entry) for each attribute in `bytes` at `begin`; stops early when f returns true.
template <typename F>
const char* find_if(const char* begin, uint32_t bytes, F f) {
    for (const char* at = begin, *end = begin + bytes; at < end;) {
        Entry e = read(at);
        if (f(e)) return at;
        at = e.end;
    }
    return nullptr;
}

}  // namespace attributes

struct Node {
    const char* text = nullptr;
    const char* tail = nullptr;
    const char* attrs = nullptr;  // see namespace attributes
    uint32_t text_len = 0;
    uint32_t tail_len = 0;
    uint32_t attrs_bytes = 0;
    uint32_t tag = 0;
    uint32_t parent = kNone;
    uint32_t first_child = kNone;
    uint32_t last_child = kNone;
    uint32_t next_sibling = kNone;
    uint32_t subtree_end = 0;  // one past the index of the last descendant
    bool removed = false;
};

struct Name {
    std::string written;  // "prefix:local" or "local"
    bool in_namespace;
};

struct Document::Impl {
    Arena arena;
    std::vector<Node> nodes;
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

    bool is_plain(uint32_t name_id, std::string_view name) const {
        const Name& nm = names[name_id];
        return !nm.in_namespace && nm.written == name;
    }

    // Where the plain attribute `name` of `node` is stored, or null.
    const char* find_attr(uint32_t node, std::string_view name) const {
        const Node& n = nodes[node];
        return attributes::find_if(n.attrs, n.attrs_bytes,
                                   [&](const attributes::Entry& e) { return is_plain(e.name, name); });
    }

    // Gives `node` a new run of `bytes` of attributes: `copy(out, entry)` writes (or skips) each
    // present one in order. Returns where the copied ones end, for anything to append.
    template <typename Copy>
    char* rewrite_attrs(uint32_t node, size_t bytes, Copy copy) {
        Node& n = nodes[node];
        if (bytes > std::numeric_limits<uint32_t>::max()) throw XmlError("element has too many attributes");
        char* blob = bytes == 0 ? nullptr : arena.allocate(bytes);
        char* out = blob;
        attributes::find_if(n.attrs, n.attrs_bytes, [&](const attributes::Entry& e) {
            out = copy(out, e);
            return false;
        });
        n.attrs = blob;
        n.attrs_bytes = static_cast<uint32_t>(bytes);
        return out;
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
    return impl.is_plain(impl.nodes[id_].tag, name);
}

std::optional<std::string_view> Element::attr(std::string_view name) const {
    const char* at = doc_->impl_->find_attr(id_, name);
    if (at == nullptr) return std::nullopt;
    return attributes::read(at).value;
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
    // A changed attribute keeps its place; a new one goes last. Either way the element gets a
    // new run of attributes; the old one stays unused in the arena.
    Impl& impl = *impl_;
    const char* existing = impl.find_attr(e.id(), name);
    size_t bytes = impl.nodes[e.id()].attrs_bytes + attributes::entry_bytes(value.size());
    if (existing != nullptr) bytes -= attributes::entry_bytes(attributes::read(existing).value.size());
    char* end = impl.rewrite_attrs(e.id(), bytes, [&](char* out, const attributes::Entry& a) {
        return attributes::put(out, a.name, a.name_at == existing ? value : a.value);
    });
    // A name without a namespace separator is interned as a plain name.
    if (existing == nullptr) attributes::put(end, impl.intern(name), value);
}

void Document::remove_attr(Element e, std::string_view name) {
    Impl& impl = *impl_;
    const char* existing = impl.find_attr(e.id(), name);
    if (existing == nullptr) return;
    size_t bytes = impl.nodes[e.id()].attrs_bytes - attributes::entry_bytes(attributes::read(existing).value.size());
    impl.rewrite_attrs(e.id(), bytes, [&](char* out, const attributes::Entry& a) {
        return a.name_at == existing ? out : attributes::put(out, a.name, a.value);
    });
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

    // Makes room for a Traktor-like file of `file_bytes`: an element per ~100 bytes, and three
    // quarters of the bytes as attributes and text. Reserved memory that is never touched costs
    // nothing; growing costs a copy.
    void reserve(size_t file_bytes) {
        constexpr size_t kLimit = size_t{1} << 31;
        impl_.nodes.reserve(std::min(file_bytes / 100, kLimit / sizeof(Node)));
        advise_huge_pages(impl_.nodes.data(), impl_.nodes.capacity() * sizeof(Node));
        if (file_bytes / 2 > (size_t{16} << 20)) impl_.arena.reserve_block(file_bytes / 4 * 3);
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
        store_attributes(node, atts);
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

        bool same_names = true;
        for (uint32_t id = 0; id < name_map.size(); ++id) same_names = same_names && name_map[id] == id;

        const uint32_t base = static_cast<uint32_t>(impl_.nodes.size());
        auto map = [&](uint32_t id) { return id == kNone ? kNone : id < k ? open[id] : base + id - static_cast<uint32_t>(k); };

        impl_.nodes.reserve(impl_.nodes.size() + from.nodes.size() - k);
        for (size_t i = k; i < from.nodes.size(); ++i) {
            Node n = from.nodes[i];
            n.tag = name_map[n.tag];
            n.parent = map(n.parent);
            n.first_child = map(n.first_child);
            n.last_child = map(n.last_child);
            n.next_sibling = map(n.next_sibling);
            if (n.subtree_end != 0) n.subtree_end = map(n.subtree_end - 1) + 1;
            if (!same_names) {
                // The part's attributes stay where they are, renumbered to this tree's names.
                attributes::find_if(n.attrs, n.attrs_bytes, [&](const attributes::Entry& e) {
                    std::memcpy(e.name_at, &name_map[e.name], attributes::kNameBytes);
                    return false;
                });
            }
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

    // Namespace declarations first, then the attributes in the order of the start tag.
    void store_attributes(Node& node, const XML_Char** atts) {
        size_t bytes = 0;
        value_lengths_.clear();
        for (const auto& [ns_name, uri] : pending_namespaces_) bytes += attributes::entry_bytes(uri.size());
        for (const XML_Char** a = atts; *a != nullptr; a += 2) {
            value_lengths_.push_back(std::strlen(a[1]));
            bytes += attributes::entry_bytes(value_lengths_.back());
        }
        if (bytes == 0) return;
        if (bytes > std::numeric_limits<uint32_t>::max()) return reader_.abort("element has too many attributes");
        char* out = impl_.arena.allocate(bytes);
        node.attrs = out;
        node.attrs_bytes = static_cast<uint32_t>(bytes);
        for (const auto& [ns_name, uri] : pending_namespaces_) out = attributes::put(out, impl_.intern(ns_name), uri);
        pending_namespaces_.clear();
        const size_t* length = value_lengths_.data();
        for (const XML_Char** a = atts; *a != nullptr; a += 2) {
            out = attributes::put(out, intern(a[0]), {a[1], *length++});
        }
    }

    Document::Impl& impl_;
    detail::ExpatReader& reader_;
    uint32_t current_ = kNone;
    std::string pending_;
    std::vector<std::pair<std::string, std::string>> pending_namespaces_;
    std::vector<size_t> value_lengths_;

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
            for (const TreePart* p : parts) elements += p->builder.element_count() - k;
            // Too large for one tree: the first part reads on and reports it as usual.
            if (elements >= kMaxCount) return false;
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
        attributes::find_if(n.attrs, n.attrs_bytes, [&](const attributes::Entry& a) {
            w.put(' ');
            w.put(impl.names[a.name].written);
            w.put("=\"");
            w.put_escaped(a.value, kEscape.attr);
            w.put('"');
            return false;
        });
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
