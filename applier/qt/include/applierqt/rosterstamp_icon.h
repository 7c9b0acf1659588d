#pragma once
// Rosterstamp's icon: the window's own, and the one its menu entry shows.

#include "qtkit/window_icon.h"

namespace applierqt {

inline const qtkit::IconDesign kRosterstampIcon{QColor(0, 0, 128), QColor(0, 0, 0), QColor(255, 255, 0), QChar('S')};

}  // namespace applierqt
