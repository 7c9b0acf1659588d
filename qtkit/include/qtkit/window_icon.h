#pragma once
// A 32 × 32 window icon drawn in code: a framed square with one letter, in a
// program's own few solid colours.

#include <QChar>
#include <QColor>
#include <QIcon>
#include <QPixmap>

namespace qtkit {

inline constexpr int kWindowIconSize = 32;

struct IconDesign {
  QColor background;
  QColor frame;
  QColor letterColour;
  QChar letter;
};

// The icon at `size` × `size` pixels, a multiple of kWindowIconSize: larger
// ones (for menus and software centres) are the same drawing, scaled up.
QPixmap DrawIconPixmap(const IconDesign& design, int size = kWindowIconSize);
QIcon DrawWindowIcon(const IconDesign& design);

}  // namespace qtkit
