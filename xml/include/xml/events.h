#pragma once
// What a reader of XML hands on, one event at a time and in document order: namespace
// declarations, start tags with their attributes, character data and end tags. Comments,
// processing instructions and the document type declaration are never handed on.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quarnelle::xml {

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
    // How the names of `pairs` are given: by expat ("uri\1local\1prefix" for a name in a
    // namespace), as written ("p:local", where a prefix means a namespace), or plain (none is
    // in a namespace).
    enum class Form { expat, written, plain };
    // `pairs`: name, value, name, value, …, then a null pointer; NUL-terminated texts.
    // `lengths`, where the reader knows them: the length of each text of `pairs`.
    Attributes(const char* const* pairs, Form form, const size_t* lengths = nullptr)
        : pairs_(pairs), form_(form), lengths_(lengths) {}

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

}  // namespace quarnelle::xml
