/*
 * Converts between the logic's Windows-1252 game bytes and Qt text, and reads a list's selected
 * row.
 */
#include "window_text.h"

#include <QListWidget>

#include "gamedata/text1252.h"

namespace makerqt {

QString ShownGameText(std::string_view bytes) {
  // A string with no NUL gives npos, so substr keeps it whole.
  return QString::fromStdString(gamedata::Cp1252ToUtf8(bytes.substr(0, bytes.find('\0'))));
}

std::string GameBytes(const QString& text) { return gamedata::Utf8ToCp1252(text.toStdString()); }

std::optional<std::int32_t> SelectedRow(const QListWidget& list) {
  const QList<QListWidgetItem*> selected = list.selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  return list.row(selected.front());
}

}  // namespace makerqt
