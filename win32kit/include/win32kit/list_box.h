#pragma once
// Reading and selecting rows of a list box. Row numbers are the logic's
// indexes: the lists are never sorted.

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace win32kit {

// The selected row, or none.
std::optional<std::int32_t> SelectedRow(HWND list);
std::wstring RowText(HWND list, int row);
std::vector<std::wstring> Rows(HWND list);

// Selects `row` and tells the list's window, as the user's own pick does
// (LBN_SELCHANGE), so that the selection's handler runs.
void PickRow(HWND list, int row);

}  // namespace win32kit
