#pragma once
// The named colours of the window.

#include <QColor>

namespace quarnelle::palette {

inline const QColor kYellow{"#fdc400"};
inline const QColor kYellowAlt{"#ffd34d"};
inline const QColor kOrange{"#d35400"};
inline const QColor kRed{"#b22222"};
inline const QColor kDark0{"#272828"};
inline const QColor kDark1{"#333333"};
inline const QColor kDark2{"#444444"};
inline const QColor kTxtOnYellow{"#272828"};
inline const QColor kTxtOnDark{"#f5f5f5"};
inline const QColor kAppBg = kDark0;
// Text that stands back on the yellow tables, such as the mark of a track not in the collection.
inline const QColor kTxtMutedOnYellow{"#7a6a2e"};
// Text that stands back on the dark background: a disabled button, what belongs to an earlier
// preview.
inline const QColor kTxtMutedOnDark{"#9a9a9a"};
// Lines of the log that warn, on its yellow.
inline const QColor kWarningOnYellow{"#a11a1a"};

}  // namespace quarnelle::palette
