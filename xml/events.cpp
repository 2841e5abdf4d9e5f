/*
 * Looks up attributes in an array of alternating name and value pointers that ends with a null, so
 * attribute i has its name at 2 * i and its value right after. Lookups compare by length where
 * lengths are given, else up to the terminating NUL.
 */
#include <cstring>

#include "expat_parser.h"
#include "xml/reader.h"

namespace quarnelle::xml {
namespace {

// True when the NUL-terminated `name` is exactly `plain`.
bool name_is(const char* name, std::string_view plain) {
    // The index is within bounds because strncmp() has matched that many characters first. For
    // "id", the name "idx" passes strncmp() but has 'x' at index 2.
    return std::strncmp(name, plain.data(), plain.size()) == 0 && name[plain.size()] == '\0';
}

}  // namespace

std::optional<std::string_view> Attributes::attr(std::string_view name) const {
    // A name in a namespace carries a separator or a prefix, so it never equals a plain name.
    if (lengths_ != nullptr) {
        for (size_t i = 0; pairs_[i] != nullptr; i += 2) {
            if (lengths_[i] == name.size() && std::memcmp(pairs_[i], name.data(), name.size()) == 0) return text(i + 1);
        }
        return std::nullopt;
    }
    for (size_t i = 0; pairs_[i] != nullptr; i += 2) {
        if (name_is(pairs_[i], name)) return text(i + 1);
    }
    return std::nullopt;
}

// An empty value counts as absent, so a="" falls through to b.
std::optional<std::string_view> Attributes::attr_else(std::string_view a, std::string_view b) const {
    auto first = attr(a);
    if (first && !first->empty()) return first;
    auto second = attr(b);
    if (second && !second->empty()) return second;
    return std::nullopt;
}

size_t Attributes::size() const {
    size_t n = 0;
    for (const char* const* a = pairs_; *a != nullptr; a += 2) ++n;
    return n;
}

Name Attributes::name(size_t i, std::string& scratch) const {
    if (form_ == Form::plain) return {text(2 * i), false};
    if (form_ == Form::expat) return detail::expat_name(pairs_[2 * i], scratch);
    std::string_view written = text(2 * i);
    return {written, written.find(':') != std::string_view::npos || written == "xmlns"};
}

}  // namespace quarnelle::xml
