#pragma once
// The game's text is single-byte Windows-1252. The logic keeps those bytes as
// they are; these conversions serve the edges (windows, terminal output).

#include <optional>
#include <string>
#include <string_view>

namespace gamedata {

// Windows-1252 bytes to UTF-8. The five bytes that the code page leaves
// undefined map to the control characters of the same number, so every byte
// survives a round trip.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252; a character the code page lacks, or a malformed
// sequence, becomes '?'.
std::string Utf8ToCp1252(std::string_view utf8);

// UTF-8 to Windows-1252 when the text is well-formed and the code page holds
// every character of it; nothing otherwise, so a name is never guessed.
std::optional<std::string> Utf8ToCp1252Exactly(std::string_view utf8);

// Upper case by the code page's own rules: a–z, à–þ (but ÷), š, œ, ž and ÿ.
char UpperCp1252(char c);
std::string UpperCp1252(std::string_view bytes);

}  // namespace gamedata
