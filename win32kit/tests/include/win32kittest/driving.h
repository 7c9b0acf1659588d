#pragma once
// Driving a Windows API window in its own test process, with the messages that
// a user's actions send, and reading back what it shows.

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "win32kit/folder_dialog.h"

namespace win32kittest {

// Handles window messages until `done` holds; false if it did not within 10 s.
// With `window`, as the program's message loop does for it: its menu's
// shortcuts and dialog keys included.
bool PumpUntil(const std::function<bool()>& done, HWND window = nullptr);
// Handles the window messages that are pending now.
void Pump();

// The user's click on a button (nothing for a disabled one).
void Click(HWND button);
// The user's typing: the box's whole text becomes `text`, with its change notification.
void Type(HWND box, const std::wstring& text);

std::wstring ClassName(HWND control);
// The control's rectangle in its window's client area.
RECT ClientRectOf(HWND control);
// The text colour that the window gives a label when it is drawn.
COLORREF LabelColour(HWND label);

// Answers the folder dialogs from `answers` in turn (cancels once they are
// used up) and records the folder that each dialog started at.
struct FolderDialogScript {
  std::vector<std::string> answers;
  std::vector<std::string> asked;

  win32kit::FolderChooser Chooser();
};

}  // namespace win32kittest
