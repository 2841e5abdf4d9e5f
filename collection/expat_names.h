#pragma once
// How the reader reports a name that lies in an XML namespace: "uri\1local\1prefix" (or
// "uri\1local" without a prefix); a plain name comes as it is.

namespace quarnelle::detail {

// U+0001 cannot occur in an XML 1.0 document, so it never collides with a real name or URI.
inline constexpr char kNamespaceSeparator = '\x01';

// True for a name as the reader reports it that lies in a namespace.
inline bool in_namespace(const char* name) {
    for (; *name != '\0'; ++name) {
        if (*name == kNamespaceSeparator) return true;
    }
    return false;
}

}  // namespace quarnelle::detail
