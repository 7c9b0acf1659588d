/*
 * Converts text between UTF-8 and UTF-16, gives line ends a CR, compares names ignoring case, and
 * reads a window's text.
 */
#include "win32kit/text.h"

namespace win32kit {

std::wstring Wide(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  // With no buffer, the call returns the UTF-16 length needed, and the second call fills it. The
  // length is passed explicitly, so no null is counted.
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string Utf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), length, nullptr, nullptr);
  return utf8;
}

std::wstring WithCrLf(std::wstring_view text) {
  std::wstring lines;
  lines.reserve(text.size());
  for (const wchar_t c : text) {
    // Each \n gets a \r before it: "a\nb" becomes "a\r\nb".
    if (c == L'\n') lines += L'\r';
    lines += c;
  }
  return lines;
}

bool SameNameIgnoringCase(std::wstring_view a, std::wstring_view b) {
  return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
         CSTR_EQUAL;
}

bool NameBefore(std::wstring_view a, std::wstring_view b) {
  const int folded =
      CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE);
  // Names are ordered ignoring case. Names that differ only in case fall back to comparing code
  // units, so "A" comes before "a" and the order stays fixed.
  return folded != CSTR_EQUAL ? folded == CSTR_LESS_THAN : a < b;
}

std::wstring WindowText(HWND window) {
  // Room for the text and its null, then cut to the count that GetWindowTextW copied.
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

}  // namespace win32kit
