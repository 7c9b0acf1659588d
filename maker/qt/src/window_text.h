#pragma once
// The window's edge for text and list rows: game text arrives as
// Windows-1252 bytes and is shown up to its first NUL; what the user types
// goes back to the logic as Windows-1252.

#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class QListWidget;

namespace makerqt {

// Game bytes as shown: up to the first NUL, converted from Windows-1252.
QString ShownGameText(std::string_view bytes);

// What a box holds, as Windows-1252 bytes for the logic.
std::string GameBytes(const QString& text);

// The selected row of a list, or none.
std::optional<std::int32_t> SelectedRow(const QListWidget& list);

}  // namespace makerqt
