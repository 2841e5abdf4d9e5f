#pragma once
// A compact XML element tree: every string lives once in an arena, elements and attributes
// in contiguous arrays, and nothing recurses over the nesting depth. Read with expat,
// written back in exactly one form (see write_xml).

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quarnelle {

// A file that cannot be opened, read or parsed. The message is the reader's own
// ("not well-formed (invalid token): line 3, column 14") or names the file and the reason.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Document;

// Where written XML goes: a string, or a file descriptor through a buffer.
class OutputSink {
public:
    virtual ~OutputSink() = default;
    virtual void write(std::string_view bytes) = 0;
};


// A light handle on one element of a Document; a null handle stands for "no element".
class Element {
public:
    Element() = default;
    Element(const Document* doc, uint32_t id) : doc_(doc), id_(id) {}

    explicit operator bool() const { return doc_ != nullptr; }
    uint32_t id() const { return id_; }
    const Document& document() const { return *doc_; }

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

    std::string_view text() const;
    std::string_view tail() const;

    Element parent() const;
    Element first_child() const;
    Element next_sibling() const;
    // The next element after this one in document order that is still inside `scope`.
    Element next_in(Element scope) const;

    bool operator==(const Element& o) const { return doc_ == o.doc_ && id_ == o.id_; }

private:
    const Document* doc_ = nullptr;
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

class Document {
public:
    Document();
    ~Document();
    Document(Document&&) noexcept;
    Document& operator=(Document&&) noexcept;

    Element root() const { return Element(this, 0); }

    // Changes of the tree. A changed attribute keeps its place; a removed child goes with
    // everything inside it and its tail.
    void set_attr(Element e, std::string_view name, std::string_view value);
    void remove_attr(Element e, std::string_view name);
    void remove_child(Element parent, Element child);

    size_t element_count() const;

private:
    friend class Element;
    friend class TreeBuilder;
    friend void write_xml(const Document&, OutputSink&);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Parses an XML file or text into a Document. External entities are never loaded. A large
// file is read in parts on the machine's cores; the result and any error are the same.
Document parse_file(const std::string& path);
Document parse_string(std::string_view xml);

namespace detail {
// Reads a text as parse_string does, in parts cut at the given offsets wherever a cut allows it;
// for tests of the reading in parts.
Document parse_text_in_parts(std::string_view xml, const std::vector<uint64_t>& cuts);
}  // namespace detail

// Writes "<?xml version='1.0' encoding='utf-8'?>\n" and the root element: attributes in
// order with double quotes, "<X />" for an element without text and children, texts and
// tails as they are with &, <, > and CR escaped (and ", LF, tab in attribute values too).
void write_xml(const Document& doc, OutputSink& sink);
std::string write_xml_string(const Document& doc);

}  // namespace quarnelle
