#pragma once
// A file list: the names that formkit::ListedFiles lists of one folder, shown
// in a list box. It is filled only when told to, never refreshed on its own.

#include <windows.h>

#include <string>
#include <vector>

namespace win32kit {

// Replaces every row of the list box `list` with `names` (UTF-8).
void ShowFiles(HWND list, const std::vector<std::string>& names);

}  // namespace win32kit
