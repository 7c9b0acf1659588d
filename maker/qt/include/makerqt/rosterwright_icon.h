#pragma once
// Rosterwright's icon: the window's own, and the one its menu entry shows.

#include "qtkit/window_icon.h"

namespace makerqt {

inline const qtkit::IconDesign kRosterwrightIcon{QColor(0, 128, 0), QColor(0, 0, 0), QColor(255, 255, 255), QChar('W')};

}  // namespace makerqt
