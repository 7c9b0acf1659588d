#pragma once
// Window layouts are given in twips: 1440 to the inch, so 15 to the pixel at
// 96 dots per inch. A TwipScale turns them into pixels for one screen.

#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;

namespace qtkit {

inline constexpr double kTwipsPerInch = 1440.0;

// Pixels for `twips` at `logicalDpi`, rounded to the nearest pixel.
int TwipsToPixels(int twips, double logicalDpi);

class TwipScale {
 public:
  explicit TwipScale(double logicalDpi) : dpi_(logicalDpi) {}

  int operator()(int twips) const { return TwipsToPixels(twips, dpi_); }
  QPoint Point(int left, int top) const { return {(*this)(left), (*this)(top)}; }
  QSize Size(int width, int height) const { return {(*this)(width), (*this)(height)}; }
  QRect Rect(int left, int top, int width, int height) const { return {Point(left, top), Size(width, height)}; }

 private:
  double dpi_;
};

// The scale of `screen` by its logical dpi; the primary screen when null.
TwipScale ScreenTwipScale(const QScreen* screen = nullptr);

}  // namespace qtkit
