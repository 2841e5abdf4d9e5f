/*
 * Answers lookups on element handles by index into the arrays of one Tree, and changes that tree
 * in place. A handle is a tree pointer and a node index: names come from `names`, links and texts
 * from `nodes`, and attribute values from byte runs in the arena. Changes go through Document,
 * which first compares tree pointers in `check`. Removal unlinks and marks a node but does not
 * erase it, so the indices in other handles stay right.
 */
#include "collection/document.h"

#include <stdexcept>

#include "collection/tree.h"

namespace quarnelle {

using detail::kNone;
namespace attribute_run = detail::attribute_run;

// ---- Tree ----------------------------------------------------------------------------

namespace detail {

// Gives each distinct reported name one id. The key is the whole string with its URI, so the same
// written name from two namespaces gets two ids. For example, "urn:x\1ENTRY\1ns" is written
// "ns:ENTRY", while "urn:x\1ENTRY" is written "ENTRY" but still marked as lying in a namespace.
uint32_t Tree::intern(std::string_view expat_name) {
    auto it = name_ids.find(expat_name);
    if (it != name_ids.end()) return it->second;
    Name name{std::string(expat_name), false};
    size_t first = expat_name.find(kNamespaceSeparator);
    if (first != std::string_view::npos) {
        name.in_namespace = true;
        std::string_view rest = expat_name.substr(first + 1);
        size_t second = rest.find(kNamespaceSeparator);
        name.written = second == std::string_view::npos
                           ? std::string(rest)
                           : std::string(rest.substr(second + 1)) + ":" + std::string(rest.substr(0, second));
    }
    uint32_t id = static_cast<uint32_t>(names.size());
    names.push_back(std::move(name));
    name_ids.emplace(std::string(expat_name), id);
    return id;
}

std::string_view Tree::store(std::string_view s, uint32_t& len) {
    // Lengths are kept in 32 bits; without this check the cast below would silently shorten a
    // longer one.
    if (s.size() > std::numeric_limits<uint32_t>::max()) throw XmlError("text too long");
    std::string_view stored = arena.store(s);
    len = static_cast<uint32_t>(stored.size());
    return stored;
}

}  // namespace detail

// ---- Element -------------------------------------------------------------------------

std::string_view Element::tag() const {
    if (!tree_) return {};
    return tree_->names[tree_->nodes[id_].tag].written;
}

bool Element::in_namespace() const {
    if (!tree_) return false;
    return tree_->names[tree_->nodes[id_].tag].in_namespace;
}

// A name under a default namespace has the same `tag()` as a plain one, so only this test, not a
// comparison of tags, tells them apart.
bool Element::is(std::string_view name) const { return tree_ && tree_->is_plain(tree_->nodes[id_].tag, name); }

std::optional<std::string_view> Element::attr(std::string_view name) const {
    if (!tree_) return std::nullopt;
    const char* at = tree_->find_attr(id_, name);
    if (at == nullptr) return std::nullopt;
    // The view points into the attribute run. A later `set_attr` writes a new run, so a view taken
    // before it goes on showing the old value.
    return attribute_run::read(at).value;
}

std::optional<std::string_view> Element::attr_else(std::string_view a, std::string_view b) const {
    auto first = attr(a);
    if (first && !first->empty()) return first;
    auto second = attr(b);
    if (second && !second->empty()) return second;
    return std::nullopt;
}

std::string_view Element::text() const {
    if (!tree_) return {};
    const detail::Node& n = tree_->nodes[id_];
    return {n.text, n.text_len};
}

std::string_view Element::tail() const {
    if (!tree_) return {};
    const detail::Node& n = tree_->nodes[id_];
    return {n.tail, n.tail_len};
}

Element Element::parent() const {
    if (!tree_) return {};
    uint32_t p = tree_->nodes[id_].parent;
    return p == kNone ? Element() : Element(tree_, p);
}

Element Element::first_child() const {
    if (!tree_) return {};
    uint32_t c = tree_->nodes[id_].first_child;
    return c == kNone ? Element() : Element(tree_, c);
}

Element Element::next_sibling() const {
    if (!tree_) return {};
    uint32_t s = tree_->nodes[id_].next_sibling;
    return s == kNone ? Element() : Element(tree_, s);
}

Element Element::next_in(Element scope) const {
    if (!tree_ || scope.tree_ != tree_) return {};
    // Elements are stored in document order, so the next one is the next index,
    // unless it starts a removed subtree.
    const auto& nodes = tree_->nodes;
    // One past the last index inside `scope`. With a scope ending at 6, this element at 1 and a
    // removed subtree from 2 with its end at 5, `i` goes from 2 to 5 and element 5 is the answer.
    // The loop also passes several removed subtrees in a row.
    uint32_t end = nodes[scope.id_].subtree_end;
    uint32_t i = id_ + 1;
    while (i < end && nodes[i].removed) i = nodes[i].subtree_end;
    return i < end ? Element(tree_, i) : Element();
}

Element first_below(Element scope, std::string_view name) {
    for (Element e : descendants(scope)) {
        if (e.is(name)) return e;
    }
    return {};
}

// ---- Document ------------------------------------------------------------------------

Document::Document() : tree_(std::make_unique<detail::Tree>()) {}
// Defaulted here because destroying or replacing the unique_ptr needs the complete Tree type. A
// move hands over the pointer, so handles still point at the same Tree; the source is left with
// null, which `root` and `element_count` allow for.
Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

Element Document::root() const {
    if (!tree_ || tree_->nodes.empty()) return {};
    return Element(tree_.get(), 0);
}

// Removed elements still count, as they keep their places in `nodes`.
size_t Document::element_count() const { return tree_ ? tree_->nodes.size() : 0; }

void Document::check(Element e) const {
    if (!e || e.tree_ != tree_.get()) throw std::invalid_argument("the element does not belong to this document");
}

void Document::set_attr(Element e, std::string_view name, std::string_view value) {
    check(e);
    // A changed attribute keeps its place; a new one goes last. Either way the element gets a
    // new run of attributes; the old one stays unused in the arena.
    detail::Tree& tree = *tree_;
    const char* existing = tree.find_attr(e.id_, name);
    // The size must equal what is written below. In a run of 20 bytes, replacing "abc" (4 + 1 + 3
    // = 8) by "hello" (4 + 1 + 5 = 10) gives 20 + 10 - 8 = 22.
    size_t bytes = tree.nodes[e.id_].attrs_bytes + attribute_run::entry_bytes(value.size());
    if (existing != nullptr) bytes -= attribute_run::entry_bytes(attribute_run::read(existing).value.size());
    char* end = tree.rewrite_attrs(e.id_, bytes, [&](char* out, const attribute_run::Entry& a) {
        // Entries are told apart by address. For a new attribute `existing` is null and matches
        // none, so the old ones are copied as they are and the new one follows at `end`.
        return attribute_run::put(out, a.name, a.name_at == existing ? value : a.value);
    });
    // A name without a namespace separator is interned as a plain name.
    if (existing == nullptr) attribute_run::put(end, tree.intern(name), value);
}

void Document::remove_attr(Element e, std::string_view name) {
    check(e);
    detail::Tree& tree = *tree_;
    const char* existing = tree.find_attr(e.id_, name);
    if (existing == nullptr) return;
    size_t bytes = tree.nodes[e.id_].attrs_bytes - attribute_run::entry_bytes(attribute_run::read(existing).value.size());
    tree.rewrite_attrs(e.id_, bytes, [&](char* out, const attribute_run::Entry& a) {
        // Returning `out` unmoved writes nothing, so the next attribute takes the place of the
        // dropped one.
        return a.name_at == existing ? out : attribute_run::put(out, a.name, a.value);
    });
}

void Document::remove_child(Element parent, Element child) {
    check(parent);
    check(child);
    detail::Tree& tree = *tree_;
    detail::Node& p = tree.nodes[parent.id_];
    // Trails one sibling behind `c`, so the link that leads to the child can be redirected. If
    // `child` is not a direct child of `parent`, the loop runs out and nothing changes.
    uint32_t prev = kNone;
    for (uint32_t c = p.first_child; c != kNone; prev = c, c = tree.nodes[c].next_sibling) {
        if (c != child.id_) continue;
        uint32_t next = tree.nodes[c].next_sibling;
        if (prev == kNone) {
            p.first_child = next;
        } else {
            tree.nodes[prev].next_sibling = next;
        }
        if (p.last_child == c) p.last_child = prev;
        // Marks only the top of the subtree; `next_in` jumps over the rest through its
        // `subtree_end`.
        tree.nodes[c].removed = true;
        // Code that removes while walking siblings must fetch the next one first, since the
        // removed child no longer leads to it.
        tree.nodes[c].next_sibling = kNone;
        return;
    }
}

}  // namespace quarnelle
