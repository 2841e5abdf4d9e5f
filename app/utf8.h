#pragma once
// The program's strings, UTF-8, as Qt's.

#include <QString>
#include <string_view>

namespace quarnelle {

inline QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace quarnelle
