#pragma once
// frmMain's controls: place and size in twips, caption, tooltip; in tab order.

#include <span>

#include "win32kit/layout.h"

namespace makerwin32 {

// The client area of the restored window, in twips from the screen's top left.
inline constexpr int kClientLeft = 3525, kClientTop = 1170, kClientWidth = 6585, kClientHeight = 5715;

std::span<const win32kit::ControlPlace> FrmMainControls();

}  // namespace makerwin32
