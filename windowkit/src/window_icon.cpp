/*
 * Paints a window icon from a design as a filled square with a two-pixel frame and one bold letter
 * centred on it, all without antialiasing; DrawWindowIcon wraps that pixmap as a QIcon.
 */
#include "windowkit/window_icon.h"

#include <QFont>
#include <QPainter>

namespace windowkit {

QPixmap DrawIconPixmap(const IconDesign& design) {
  QPixmap pixmap(kWindowIconSize, kWindowIconSize);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  // Hard edges and solid colours, as a small 16-colour icon has.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(design.frame, 2));
  painter.setBrush(design.background);
  // Inset by one pixel so the two-pixel pen, centred on the edges, stays within the pixmap.
  painter.drawRect(1, 1, kWindowIconSize - 2, kWindowIconSize - 2);

  QFont font;
  font.setBold(true);
  font.setPixelSize(22);
  // Keeps the letter as hard-edged as the frame.
  font.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(font);
  painter.setPen(design.letterColour);
  painter.drawText(QRect(0, 0, kWindowIconSize, kWindowIconSize), Qt::AlignCenter, QString(design.letter));
  return pixmap;
}

QIcon DrawWindowIcon(const IconDesign& design) { return QIcon(DrawIconPixmap(design)); }

}  // namespace windowkit
