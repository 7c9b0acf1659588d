#pragma once
// A file list: the names of one folder's files (not folders) whose names end
// in an extension such as ".rsp", case ignored as Windows does, in name order.
// It is filled only when told to, never refreshed on its own.

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace win32kit {

// The matching file names of `folder` (UTF-8), ordered by name without regard
// to case, ties broken by exact characters.
std::vector<std::wstring> MatchingFileNames(const std::string& folder, std::wstring_view extension);

// Replaces every row of the list box `list` with those names.
void ShowFiles(HWND list, const std::string& folder, std::wstring_view extension);

}  // namespace win32kit
