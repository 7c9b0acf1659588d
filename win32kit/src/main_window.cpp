/*
 * Registers a window class on first use and makes a window whose messages reach the MainWindow
 * that created it. Create passes `this` as the creation parameter. WindowProc stores it in the
 * window's user data at WM_NCCREATE and sends each later message to OnMessage. At WM_NCDESTROY it
 * clears that link and window_.
 */
#include "win32kit/main_window.h"

namespace win32kit {

void MainWindow::Destroy() {
  if (window_ != nullptr) DestroyWindow(window_);
}

void MainWindow::Create(const wchar_t* className, const wchar_t* caption, DWORD style, const RECT& frame, HWND owner) {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW windowClass{};
  // A class already registered under this name is used as it is, and GetClassInfoExW fills in its
  // icon for the WM_SETICON calls below.
  if (!GetClassInfoExW(instance, className, &windowClass)) {
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &MainWindow::WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = className;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    if (windowClass.hIcon == nullptr) windowClass.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    RegisterClassExW(&windowClass);
  }
  // window_ is set during this call, at WM_NCCREATE, so it is ready for the icons sent next.
  CreateWindowExW(0, className, caption, style, frame.left, frame.top, frame.right - frame.left,
                  frame.bottom - frame.top, owner, nullptr, instance, this);
  HICON icon = windowClass.hIcon;
  SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
}

LRESULT MainWindow::DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK MainWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  // Messages that come before WM_NCCREATE find no object and get the default handling.
  auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    self->window_ = nullptr;
    return DefWindowProcW(window, message, wParam, lParam);
  }
  return self->OnMessage(message, wParam, lParam);
}

}  // namespace win32kit
