/*
 * Fixed colours as inline constants, so that all files that include them share one object for
 * each.
 */
#pragma once
// The named colours of the window.

#include <QColor>

namespace quarnelle::palette {

inline const QColor YELLOW{"#fdc400"};
inline const QColor YELLOW_ALT{"#ffd34d"};
inline const QColor ORANGE{"#d35400"};
inline const QColor RED{"#b22222"};
inline const QColor DARK0{"#272828"};
inline const QColor DARK1{"#333333"};
inline const QColor DARK2{"#444444"};
inline const QColor TXT_ON_YELLOW{"#272828"};
inline const QColor TXT_ON_DARK{"#f5f5f5"};
// Copies DARK0, which must stay defined above it to be initialised first.
inline const QColor APP_BG = DARK0;

}  // namespace quarnelle::palette
