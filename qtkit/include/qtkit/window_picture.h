#pragma once
// Pictures of windows for the README, made by each program's screenshot tool.

#include <QString>

class QWidget;

namespace qtkit {

// Shows `window`, lets it paint, and saves what it shows as a PNG at `path`.
// Returns false when the picture could not be written.
bool SaveWindowPicture(QWidget& window, const QString& path);

}  // namespace qtkit
