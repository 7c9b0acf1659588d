#pragma once
// A list box that a long operation fills row by row while it pauses for
// window events after every row. Rows that come faster than the eye can follow
// reach the list together: a row shows at once when the list last grew more
// than one pace ago, otherwise with the rows that follow it, within one pace
// (a timer of the list's parent window, which hands its WM_TIMER to
// ShowAddedRows). Each batch goes in with the list's redraw held and its
// storage reserved, so a row costs no measuring and no repaint of its own.

#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace win32kit {

class PacedList {
 public:
  static constexpr std::chrono::milliseconds kPace{40};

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
  using Clock = std::chrono::steady_clock;

  void StopTimer();

  HWND list_;
  UINT_PTR timerId_;
  std::vector<std::wstring> waiting_;
  bool timerRunning_ = false;
  std::optional<Clock::time_point> grownAt_;  // none: the next row shows at once
};

}  // namespace win32kit
