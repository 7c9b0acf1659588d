/*
 * Reads and changes a list box through its messages: the selected row, one row's text, every row
 * in order, and a row picked in code, which the parent hears of through the same LBN_SELCHANGE
 * notification that a click sends.
 */
#include "win32kit/list_box.h"

namespace win32kit {

std::optional<std::int32_t> SelectedRow(HWND list) {
  const LRESULT row = SendMessageW(list, LB_GETCURSEL, 0, 0);
  if (row == LB_ERR) return std::nullopt;
  return static_cast<std::int32_t>(row);
}

std::wstring RowText(HWND list, int row) {
  const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(row), 0);
  if (length == LB_ERR) return {};
  // The buffer has room for the terminating null as well. It is then cut to the count that
  // LB_GETTEXT copied, or emptied if that call fails.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const LRESULT copied =
      SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied == LB_ERR ? 0 : static_cast<std::size_t>(copied));
  return text;
}

std::vector<std::wstring> Rows(HWND list) {
  const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
  std::vector<std::wstring> rows;
  for (int row = 0; row < count; ++row) rows.push_back(RowText(list, row));
  return rows;
}

void PickRow(HWND list, int row) {
  SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
  const WPARAM command = MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE);
  SendMessageW(GetParent(list), WM_COMMAND, command, reinterpret_cast<LPARAM>(list));
}

}  // namespace win32kit
