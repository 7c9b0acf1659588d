/*
 * Paints a square icon: a framed, filled square with one centred letter, scaled up in whole steps
 * from the base window-icon size, drawn without antialiasing so that only the design's colours
 * appear.
 */
#include "qtkit/window_icon.h"

#include <QFont>
#include <QPainter>

namespace qtkit {

QPixmap DrawIconPixmap(const IconDesign& design, int size) {
  // Integer steps: for a size of 128 over a base of 32, scale is 4, so the frame pen is 8 pixels
  // wide.
  const int scale = size / kWindowIconSize;
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  // Hard edges and solid colours, as a small 16-colour icon has.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QPen(design.frame, 2 * scale));
  painter.setBrush(design.background);
  painter.drawRect(scale, scale, size - 2 * scale, size - 2 * scale);

  QFont font;
  font.setBold(true);
  font.setPixelSize(22 * scale);
  font.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(font);
  painter.setPen(design.letterColour);
  painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QString(design.letter));
  return pixmap;
}

QIcon DrawWindowIcon(const IconDesign& design) { return QIcon(DrawIconPixmap(design)); }

}  // namespace qtkit
