/*
 * Drives windows in tests with the messages a user's actions send, and reads back class names,
 * positions and label colours. PumpUntil handles messages until a condition holds or 10 seconds
 * pass.
 */
#include "win32kittest/driving.h"

#include <chrono>

#include "win32kit/events.h"

namespace win32kittest {

void Pump() { win32kit::ProcessPendingEvents(nullptr); }

bool PumpUntil(const std::function<bool()>& done, HWND window) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    win32kit::ProcessPendingEvents(window);
    // Waits up to 5 ms, waking early on any input, so the loop does not spin between checks.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
  return true;
}

void Click(HWND button) { SendMessageW(button, BM_CLICK, 0, 0); }

void Type(HWND box, const std::wstring& text) {
  SendMessageW(box, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::wstring ClassName(HWND control) {
  wchar_t name[64] = {};
  GetClassNameW(control, name, 64);
  return name;
}

RECT ClientRectOf(HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  // Both corners, as two POINTs, are mapped from screen coordinates into the parent's client area.
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

COLORREF LabelColour(HWND label) {
  HDC dc = CreateCompatibleDC(nullptr);
  // The parent sets up a memory DC as it would for painting the label; its text colour is then
  // read.
  SendMessageW(GetParent(label), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(label));
  const COLORREF colour = GetTextColor(dc);
  DeleteDC(dc);
  return colour;
}

win32kit::FolderChooser FolderDialogScript::Chooser() {
  // Each dialog takes the next answer in turn; once they run out, an empty string cancels.
  return [this](HWND, const std::string& from) {
    asked.push_back(from);
    if (answers.empty()) return std::string();
    std::string answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  };
}

}  // namespace win32kittest
