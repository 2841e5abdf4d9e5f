/*
 * Turns a parser's events into nodes in document order and joins the tree of a later part to the
 * one read before it. `current_` is the innermost open element: start() links a new node below it
 * and end() steps back to its parent. Character data and namespace declarations wait in `pending_`
 * and `pending_namespaces_` until a tag settles where they belong, so declarations have to arrive
 * before the start event of their element. append() uses the same links to graft a part onto the
 * elements still open.
 */
#include "collection/tree_builder.h"

#include <algorithm>
#include <cstring>

#include "platform/files.h"

namespace quarnelle::detail {

void TreeBuilder::reserve(size_t file_bytes) {
    constexpr size_t kLimit = size_t{1} << 31;
    tree_.nodes.reserve(std::min(file_bytes / 100, kLimit / sizeof(Node)));
    platform::advise_huge_pages(tree_.nodes.data(), tree_.nodes.capacity() * sizeof(Node));
    // The block is reserved only for files above 32 MB; one of 40 MB gets a block of 30 MB.
    if (file_bytes / 2 > (size_t{16} << 20)) tree_.arena.reserve_block(file_bytes / 4 * 3);
}

uint32_t TreeBuilder::intern(const XML_Char* name) {
    Hint& hint = hints_[(reinterpret_cast<uintptr_t>(name) >> 3) % kHints];
    // Comparing one character beyond the key takes in its terminator, so a longer name that merely
    // begins with the key is no hit.
    if (hint.address == name && std::strncmp(name, hint.key->c_str(), hint.key->size() + 1) == 0) {
        return hint.id;
    }
    uint32_t id = tree_.intern(name);
    hint = {name, &tree_.name_ids.find(std::string_view(name))->first, id};
    return id;
}

void TreeBuilder::start(const XML_Char* name, const XML_Char** atts) {
    // Has to come before the new node is linked: once that is the last child, the waiting text
    // would become its tail.
    flush_text();
    if (tree_.nodes.size() >= kMaxElements) return reader_.abort("document has too many elements");
    uint32_t id = static_cast<uint32_t>(tree_.nodes.size());
    Node node;
    node.tag = intern(name);
    node.parent = current_;
    store_attributes(node, atts);
    tree_.nodes.push_back(node);
    if (current_ != kNone) {
        // Taken only after the push_back, which may move the nodes and would leave an earlier
        // reference dangling.
        Node& parent = tree_.nodes[current_];
        if (parent.last_child == kNone) {
            parent.first_child = id;
        } else {
            tree_.nodes[parent.last_child].next_sibling = id;
        }
        parent.last_child = id;
    }
    current_ = id;
}

void TreeBuilder::end() {
    flush_text();
    Node& cur = tree_.nodes[current_];
    // For a root with two leaves, stored as 0, 1 and 2, the leaves get 2 and 3 and the root 3.
    // Until then the field is 0, which append() takes as still open.
    cur.subtree_end = static_cast<uint32_t>(tree_.nodes.size());
    current_ = cur.parent;
}

void TreeBuilder::namespace_decl(const XML_Char* prefix, const XML_Char* uri) {
    // Declarations are kept as attributes in the xmlns namespace, so they are written
    // back on the element that carries them and never match a plain name.
    std::string name = std::string("http://www.w3.org/2000/xmlns/") + kNamespaceSeparator;
    // The prefix stands where a local name would and "xmlns" where a prefix would, so "a" is
    // written back as "xmlns:a".
    name += prefix ? std::string(prefix) + kNamespaceSeparator + "xmlns" : "xmlns";
    pending_namespaces_.emplace_back(std::move(name), uri ? uri : "");
}

void TreeBuilder::flush_text() {
    if (pending_.empty() || current_ == kNone) {
        pending_.clear();
        return;
    }
    Node& cur = tree_.nodes[current_];
    if (cur.last_child == kNone) {
        cur.text = tree_.store(pending_, cur.text_len).data();
    } else {
        Node& last = tree_.nodes[cur.last_child];
        last.tail = tree_.store(pending_, last.tail_len).data();
    }
    pending_.clear();
}

void TreeBuilder::append(TreeBuilder& part, size_t k) {
    flush_text();
    part.flush_text();
    Tree& from = part.tree_;
    std::vector<uint32_t> open = open_elements();

    std::vector<uint32_t> name_map(from.names.size());
    for (const auto& [key, id] : from.name_ids) name_map[id] = tree_.intern(key);

    bool same_names = true;
    for (uint32_t id = 0; id < name_map.size(); ++id) same_names = same_names && name_map[id] == id;

    const uint32_t base = static_cast<uint32_t>(tree_.nodes.size());
    // With k = 2 and base = 10, the part's ids 0 and 1 become the open elements and its id 5
    // becomes 13.
    auto map = [&](uint32_t id) {
        return id == kNone ? kNone : id < k ? open[id] : base + id - static_cast<uint32_t>(k);
    };

    tree_.nodes.reserve(tree_.nodes.size() + from.nodes.size() - k);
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
            attribute_run::find_if(n.attrs, n.attrs_bytes, [&](const attribute_run::Entry& e) {
                std::memcpy(e.name_at, &name_map[e.name], attribute_run::kNameBytes);
                return false;
            });
        }
        tree_.nodes.push_back(n);
    }
    for (size_t j = 0; j < k; ++j) {
        const Node& stand_in = from.nodes[j];
        Node& real = tree_.nodes[open[j]];
        // The stand-in's first child is the next stand-in, which is the real element's open
        // child already; what follows it is new.
        uint32_t first_new = j + 1 < k ? from.nodes[j + 1].next_sibling : stand_in.first_child;
        if (first_new != kNone) {
            if (real.last_child == kNone) {
                real.first_child = map(first_new);
            } else {
                // The chain goes on from the last child already here, which for all but the
                // innermost open element is the next open one.
                tree_.nodes[real.last_child].next_sibling = map(first_new);
            }
            real.last_child = map(stand_in.last_child);
        }
        real.tail = stand_in.tail;
        real.tail_len = stand_in.tail_len;
        if (stand_in.subtree_end != 0) real.subtree_end = map(stand_in.subtree_end - 1) + 1;
    }
    current_ = map(part.current_);
    // The nodes copied above still point into the part's arena, so its blocks have to live as long
    // as this tree.
    tree_.arena.adopt(std::move(from.arena));
}

std::vector<uint32_t> TreeBuilder::open_elements() const {
    std::vector<uint32_t> open;
    for (uint32_t e = current_; e != kNone; e = tree_.nodes[e].parent) open.push_back(e);
    std::reverse(open.begin(), open.end());
    return open;
}

void TreeBuilder::store_attributes(Node& node, const XML_Char** atts) {
    size_t bytes = 0;
    value_lengths_.clear();
    for (const auto& [ns_name, uri] : pending_namespaces_) bytes += attribute_run::entry_bytes(uri.size());
    for (const XML_Char** a = atts; *a != nullptr; a += 2) {
        value_lengths_.push_back(std::strlen(a[1]));
        bytes += attribute_run::entry_bytes(value_lengths_.back());
    }
    if (bytes == 0) return;
    if (bytes > std::numeric_limits<uint32_t>::max()) return reader_.abort("element has too many attributes");
    // One allocation holds the whole run, so `bytes` has to match exactly what the put() calls
    // below write.
    char* out = tree_.arena.allocate(bytes);
    node.attrs = out;
    node.attrs_bytes = static_cast<uint32_t>(bytes);
    for (const auto& [ns_name, uri] : pending_namespaces_) out = attribute_run::put(out, tree_.intern(ns_name), uri);
    // Without this the next element would carry the same declarations again.
    pending_namespaces_.clear();
    const size_t* length = value_lengths_.data();
    for (const XML_Char** a = atts; *a != nullptr; a += 2) {
        out = attribute_run::put(out, intern(a[0]), {a[1], *length++});
    }
}

}  // namespace quarnelle::detail
