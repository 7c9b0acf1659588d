#pragma once
// Text at the Windows API's edge. The wide calls take UTF-16; the logic keeps
// paths and messages as UTF-8 and game text as Windows-1252 bytes, converted
// here by the project's own converters, never through the system's ANSI code
// page, so a Windows set to any language shows the game's names alike.

#include <windows.h>

#include <string>
#include <string_view>

namespace win32kit {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// Game bytes as shown: up to the first NUL, from Windows-1252.
std::wstring ShownGameText(std::string_view bytes);
// What a box holds, as Windows-1252 bytes for the logic ('?' where the code page lacks a character).
std::string GameBytes(std::wstring_view text);

// Line feeds as the line breaks of a message box (CR LF).
std::wstring WithCrLf(std::wstring_view text);

// File and folder names as Windows compares them: case ignored.
bool SameNameIgnoringCase(std::wstring_view a, std::wstring_view b);
// The order of a file list: names without regard to case, ties broken by
// exact characters, the same on every machine whatever its language.
bool NameBefore(std::wstring_view a, std::wstring_view b);

// The text of a window or control.
std::wstring WindowText(HWND window);

}  // namespace win32kit
