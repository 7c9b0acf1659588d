#pragma once
// Game text (Windows-1252) as rosterpatch prints it, and command-line text
// (UTF-8) as the game holds it.

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace rosterpatch {

// A club's name as rosterpatch shows it: the text before its first NUL,
// without the blanks that fill the field behind it.
std::string_view ShownClubName(std::string_view field);

// `utf8` in Windows-1252; when the code page cannot hold it, tells so on `err`
// (naming it `what`) and answers nothing.
std::optional<std::string> GameText(std::string_view utf8, std::string_view what, std::ostream& err);

// What the code page cannot hold, in words, for a message about `text`.
std::string NotInCodePage(std::string_view what, std::string_view utf8);

}  // namespace rosterpatch
