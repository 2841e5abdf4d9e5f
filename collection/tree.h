#pragma once
// The inside of a Document, for the code that builds, changes and writes it: the elements in
// document order, their interned names and the arena that holds every string.

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "collection/arena.h"
#include "collection/attribute_run.h"
#include "collection/document.h"
#include "collection/expat_names.h"
#include "collection/xml_error.h"

namespace quarnelle::detail {

inline constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();
inline constexpr size_t kMaxElements = kNone - 1;

struct Node {
    const char* text = nullptr;
    const char* tail = nullptr;
    const char* attrs = nullptr;  // see attribute_run.h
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

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Tree {
    Arena arena;
    std::vector<Node> nodes;
    std::vector<Name> names;
    // Keyed by expat's form of the name: "uri\1local\1prefix", "uri\1local" or "local".
    std::unordered_map<std::string, uint32_t, StringHash, std::equal_to<>> name_ids;

    // The id of a name in expat's form; a name without separator is a plain name.
    uint32_t intern(std::string_view expat_name);

    // A copy of `s` in the arena and its length; XmlError beyond 4 GB.
    std::string_view store(std::string_view s, uint32_t& len);

    bool is_plain(uint32_t name_id, std::string_view name) const {
        const Name& nm = names[name_id];
        return !nm.in_namespace && nm.written == name;
    }

    // Where the plain attribute `name` of `node` is stored, or null.
    const char* find_attr(uint32_t node, std::string_view name) const {
        const Node& n = nodes[node];
        return attribute_run::find_if(n.attrs, n.attrs_bytes,
                                      [&](const attribute_run::Entry& e) { return is_plain(e.name, name); });
    }

    // Gives `node` a new run of `bytes` of attributes: `copy(out, entry)` writes (or skips) each
    // present one in order. Returns where the copied ones end, for anything to append.
    template <typename Copy>
    char* rewrite_attrs(uint32_t node, size_t bytes, Copy copy);
};

template <typename Copy>
char* Tree::rewrite_attrs(uint32_t node, size_t bytes, Copy copy) {
    Node& n = nodes[node];
    if (bytes > std::numeric_limits<uint32_t>::max()) throw XmlError("element has too many attributes");
    char* run = bytes == 0 ? nullptr : arena.allocate(bytes);
    char* out = run;
    attribute_run::find_if(n.attrs, n.attrs_bytes, [&](const attribute_run::Entry& e) {
        out = copy(out, e);
        return false;
    });
    n.attrs = run;
    n.attrs_bytes = static_cast<uint32_t>(bytes);
    return out;
}

}  // namespace quarnelle::detail

namespace quarnelle {

// Gives the reader and the writer the tree inside a Document.
class DocumentAccess {
public:
    static detail::Tree& tree(Document& doc) { return *doc.tree_; }
    static const detail::Tree& tree(const Document& doc) { return *doc.tree_; }
};

}  // namespace quarnelle
