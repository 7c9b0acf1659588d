/*
 * Adds rows to a list box in batches paced by a RowPacer. AddRow queues a row. If no timer is
 * running, it sets one on the list's parent for the wait the pacer asks for. If the pacer asks for
 * no wait, or the timer can't be set, it shows the queue at once. ShowAddedRows adds the whole
 * queue while redrawing is off.
 */
#include "win32kit/paced_list.h"

namespace win32kit {

PacedList::PacedList(HWND list, UINT_PTR timerId) : list_(list), timerId_(timerId) {}

PacedList::~PacedList() { StopTimer(); }

void PacedList::AddRow(std::wstring text) {
  waiting_.push_back(std::move(text));
  if (timerRunning_) return;
  const auto wait = pacer_.WaitAfterAdding(rowpace::RowPacer::Clock::now());
  if (wait) timerRunning_ = SetTimer(GetParent(list_), timerId_, static_cast<UINT>(wait->count()), nullptr) != 0;
  if (!timerRunning_) ShowAddedRows();
}

void PacedList::ShowAddedRows() {
  StopTimer();
  if (waiting_.empty()) return;
  std::size_t characters = 0;
  for (const std::wstring& row : waiting_) characters += row.size() + 1;
  SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
  // Room for every row at once: each row's characters plus one for its null.
  SendMessageW(list_, LB_INITSTORAGE, waiting_.size(), static_cast<LPARAM>(characters * sizeof(wchar_t)));
  for (const std::wstring& row : waiting_) {
    SendMessageW(list_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
  }
  SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list_, nullptr, TRUE);
  waiting_.clear();
  pacer_.Grown(rowpace::RowPacer::Clock::now());
}

void PacedList::RemoveRows() {
  StopTimer();
  waiting_.clear();
  pacer_.Reset();
  SendMessageW(list_, LB_RESETCONTENT, 0, 0);
}

void PacedList::StopTimer() {
  if (!timerRunning_) return;
  KillTimer(GetParent(list_), timerId_);
  timerRunning_ = false;
}

}  // namespace win32kit
