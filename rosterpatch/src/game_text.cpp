#include "rosterpatch/game_text.h"

#include "gamedata/text1252.h"

namespace rosterpatch {

std::string_view ShownClubName(std::string_view field) {
  field = field.substr(0, field.find('\0'));
  const std::size_t last = field.find_last_not_of(' ');
  return last == std::string_view::npos ? std::string_view() : field.substr(0, last + 1);
}

std::string NotInCodePage(std::string_view what, std::string_view utf8) {
  // Shown with '?' for what cannot be held, so a text that is no UTF-8 never
  // reaches the terminal as it is.
  return std::string(what) + " \"" + gamedata::Cp1252ToUtf8(gamedata::Utf8ToCp1252(utf8)) +
         "\" is not UTF-8 text or holds a character (shown as ?) that Windows-1252, the game's code page, lacks";
}

std::optional<std::string> GameText(std::string_view utf8, std::string_view what, std::ostream& err) {
  auto bytes = gamedata::Utf8ToCp1252Exactly(utf8);
  if (!bytes) err << "rosterpatch: " << NotInCodePage(what, utf8) << "\n";
  return bytes;
}

}  // namespace rosterpatch
