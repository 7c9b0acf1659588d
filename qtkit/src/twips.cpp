/*
 * Converts twips to pixels at a screen's logical DPI, rounding to the nearest pixel.
 */
#include "qtkit/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace qtkit {

int TwipsToPixels(int twips, double logicalDpi) {
  return static_cast<int>(std::lround(twips * logicalDpi / kTwipsPerInch));
}

TwipScale ScreenTwipScale(const QScreen* screen) {
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  // Falls back to 96 DPI when no screen exists at all.
  return TwipScale(screen != nullptr ? screen->logicalDotsPerInch() : 96.0);
}

}  // namespace qtkit
