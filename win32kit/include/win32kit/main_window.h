#pragma once
// A program's top-level window (its main window, or a dialog owned by it):
// made from its own window class, with the program's icon (resource 1), its
// messages handed to OnMessage.

#include <windows.h>

namespace win32kit {

class MainWindow {
 public:
  MainWindow() = default;
  virtual ~MainWindow() = default;
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // Null once the window is gone (closed, or the program ended).
  HWND Handle() const { return window_; }

 protected:
  // Makes the window, hidden, at `frame` (screen coordinates); owned by
  // `owner` (a dialog's), which it stays above.
  void Create(const wchar_t* className, const wchar_t* caption, DWORD style, const RECT& frame, HWND owner = nullptr);
  // A message for the window; what it does not handle goes to DefaultHandling.
  virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
  LRESULT DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam);
  // For the derived window's destructor, while its OnMessage can still answer.
  void Destroy();

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;
};

}  // namespace win32kit
