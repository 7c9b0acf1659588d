#pragma once
// A list box that a long operation fills row by row while it pauses for
// window events after every row, at the pace of rowpace::RowPacer: rows that
// come faster than the eye can follow reach the list together (the waiting
// ones by a timer of the list's parent window, which hands its WM_TIMER to
// ShowAddedRows). Each batch goes in with the list's redraw held and its
// storage reserved, so a row costs no measuring and no repaint of its own.

#include <windows.h>

#include <string>
#include <vector>

#include "rowpace/row_pacer.h"

namespace win32kit {

class PacedList {
 public:
  PacedList(HWND list, UINT_PTR timerId);
  PacedList(const PacedList&) = delete;
  PacedList& operator=(const PacedList&) = delete;
  ~PacedList();

  HWND Handle() const { return list_; }
  UINT_PTR TimerId() const { return timerId_; }

  // Adds a row after every row added before it, shown or waiting.
  void AddRow(std::wstring text);
  // Puts every waiting row into the list now; the operation that added them
  // has ended, or the pace is up.
  void ShowAddedRows();
  // Removes every row, waiting ones too.
  void RemoveRows();

 private:
  void StopTimer();

  HWND list_;
  UINT_PTR timerId_;
  std::vector<std::wstring> waiting_;
  bool timerRunning_ = false;
  rowpace::RowPacer pacer_;
};

}  // namespace win32kit
