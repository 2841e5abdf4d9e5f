#pragma once
// How the reader reports a name that lies in an XML namespace: "uri\1local\1prefix" (or
// "uri\1local" without a prefix); a plain name comes as it is.

namespace quarnelle::detail {

// U+0001 cannot occur in an XML 1.0 document, so it never collides with a real name or URI.
inline constexpr char kNamespaceSeparator = '\x01';

}  // namespace quarnelle::detail
