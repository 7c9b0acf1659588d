/*
 * Shows the window, processes pending events so it lays out, then saves its grab as PNG.
 */
#include "qtkit/window_picture.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QWidget>

namespace qtkit {

bool SaveWindowPicture(QWidget& window, const QString& path) {
  window.show();
  QCoreApplication::processEvents();
  return window.grab().save(path, "PNG");
}

}  // namespace qtkit
