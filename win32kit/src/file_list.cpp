/*
 * Refills a list box with file names, with its redraw held while the rows go in and a single
 * repaint afterwards.
 */
#include "win32kit/file_list.h"

#include "win32kit/text.h"

namespace win32kit {

void ShowFiles(HWND list, const std::vector<std::string>& names) {
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  for (const std::string& name : names) {
    // Each Wide temporary lives until the send returns, so the pointer stays valid.
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(name).c_str()));
  }
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

}  // namespace win32kit
