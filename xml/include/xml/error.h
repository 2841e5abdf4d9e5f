#pragma once
// The errors of reading XML.

#include <stdexcept>

namespace quarnelle {

// A file that cannot be opened, read or parsed. The message is the reader's own
// ("not well-formed (invalid token): line 3, column 14") or names the file and the reason.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A reading stopped because its caller asked it to (see WorkControl).
class Cancelled : public std::runtime_error {
public:
    Cancelled() : std::runtime_error("cancelled") {}
};

}  // namespace quarnelle
