#pragma once
// Text at the Windows API's edge. The wide calls take UTF-16; the windows'
// logic hands over UTF-8 (game text already converted from Windows-1252 by
// the project's own converters), never text in the system's ANSI code page,
// so a Windows set to any language shows the game's names alike.

#include <windows.h>

#include <string>
#include <string_view>

namespace win32kit {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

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
