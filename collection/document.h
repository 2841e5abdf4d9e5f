#pragma once
// A compact XML element tree: every string lives once in an arena, elements in one array in
// document order, and nothing recurses over the nesting depth. Read by xml_reader.h, written by
// xml_writer.h.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace quarnelle {

namespace detail {
struct Tree;
}  // namespace detail

// A light handle on one element of a Document. A null handle stands for "no element": every
// lookup on it gives the empty answer ("" for texts, nothing for attributes, null elements).
// A handle stays valid while its Document lives, also when the Document is moved.
class Element {
public:
    Element() = default;

    explicit operator bool() const { return tree_ != nullptr; }

    // The name as written, with its prefix if it has one ("ENTRY", "ns:ENTRY").
    std::string_view tag() const;
    // True for a name in an XML namespace (prefixed, or under a default namespace).
    bool in_namespace() const;
    // True when the element's name is exactly the plain, namespace-less `name`.
    bool is(std::string_view name) const;

    // The value of the plain attribute `name`, or nothing when it is absent.
    std::optional<std::string_view> attr(std::string_view name) const;
    // `a` else `b`: the first of the two that is present and not empty, or nothing.
    std::optional<std::string_view> attr_else(std::string_view a, std::string_view b) const;

    // The character data before the first child, and after the element's end tag.
    std::string_view text() const;
    std::string_view tail() const;

    Element parent() const;
    Element first_child() const;
    Element next_sibling() const;
    // The next element after this one in document order that is still inside `scope`.
    Element next_in(Element scope) const;

    bool operator==(const Element& o) const { return tree_ == o.tree_ && id_ == o.id_; }

private:
    friend class Document;
    Element(const detail::Tree* tree, uint32_t id) : tree_(tree), id_(id) {}
    const detail::Tree* tree_ = nullptr;
    uint32_t id_ = 0;
};

// Iterates the direct children of an element.
struct Children {
    Element parent;
    struct iterator {
        Element e;
        Element operator*() const { return e; }
        iterator& operator++() {
            e = e.next_sibling();
            return *this;
        }
        bool operator!=(const iterator& o) const { return !(e == o.e); }
    };
    iterator begin() const { return {parent.first_child()}; }
    iterator end() const { return {Element()}; }
};
inline Children children(Element e) { return {e}; }

// Iterates every element below `scope`, in document order, `scope` itself excluded.
struct Descendants {
    Element scope;
    struct iterator {
        Element e;
        Element scope;
        Element operator*() const { return e; }
        iterator& operator++() {
            e = e.next_in(scope);
            return *this;
        }
        bool operator!=(const iterator& o) const { return !(e == o.e); }
    };
    iterator begin() const { return {scope.next_in(scope), scope}; }
    iterator end() const { return {Element(), scope}; }
};
inline Descendants descendants(Element e) { return {e}; }

// The first element named `name` below `scope` in document order, or a null element.
Element first_below(Element scope, std::string_view name);

// Owns a tree of elements. A default Document is empty: its root is a null element.
class Document {
public:
    Document();
    ~Document();
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;

    // The root element; a null element for an empty document.
    Element root() const;

    // Changes of the tree. A changed attribute keeps its place, a new one goes last; a removed
    // child goes with everything inside it and its tail. Every element given must belong to this
    // document (std::invalid_argument otherwise).
    void set_attr(Element e, std::string_view name, std::string_view value);
    void remove_attr(Element e, std::string_view name);
    void remove_child(Element parent, Element child);

    size_t element_count() const;

private:
    friend class DocumentAccess;
    void check(Element e) const;
    std::unique_ptr<detail::Tree> tree_;
};

}  // namespace quarnelle
