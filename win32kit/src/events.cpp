/*
 * Pumps window messages for the main loop, for a dialog's loop and for pauses inside long
 * operations. Each message goes to the tooltips first, then to the window's menu accelerators and
 * dialog key handling, and only then to normal dispatch. InitializeWindowing registers the common
 * control classes and joins the thread to a single-threaded COM apartment.
 */
#include "win32kit/events.h"

#include <commctrl.h>
#include <objbase.h>

#include "win32kit/form_menu.h"
#include "win32kit/layout.h"

namespace win32kit {
namespace {

// A message used as a shortcut or as dialog navigation (Tab, arrows) is neither translated nor
// dispatched; a null or destroyed window skips both checks.
void Dispatch(HWND window, MSG& message) {
  RelayToToolTips(message);
  // A menu's shortcut, whichever control has the focus.
  if (window != nullptr && IsWindow(window)) {
    HACCEL accelerators = WindowAccelerators(window);
    if (accelerators != nullptr && TranslateAcceleratorW(window, accelerators, &message)) return;
    if (IsDialogMessageW(window, &message)) return;
  }
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

}  // namespace

void ProcessPendingEvents(HWND window) {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // WM_QUIT is posted again so that the outer loop's GetMessageW still receives it and ends.
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    Dispatch(window, message);
  }
}

void EventPauses::Pause(HWND window) {
  const auto now = std::chrono::steady_clock::now();
  // Pumps only when due_ is set or kInterval has passed since the last pump, so a loop calling
  // Pause after every row stays cheap.
  if (!due_ && now - last_ < kInterval) return;
  ProcessPendingEvents(window);
  due_ = false;
  last_ = std::chrono::steady_clock::now();
}

int RunMessageLoop(HWND window) {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) Dispatch(window, message);
  return static_cast<int>(message.wParam);
}

void RunDialogLoop(HWND dialog, const bool& closed) {
  MSG message;
  while (!closed) {
    // On WM_QUIT (0) or an error (-1), the quit is reposted for the main loop and this loop ends,
    // though the dialog is still open.
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    Dispatch(dialog, message);
  }
}

void InitializeWindowing() {
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_TREEVIEW_CLASSES |
                                                                        ICC_LISTVIEW_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
}

}  // namespace win32kit
