#pragma once
// The message loop of a program's one window, and the pause for window
// events that a long operation takes.

#include <windows.h>

namespace win32kit {

// Handles every pending message, the keyboard's dialog keys (Tab, arrows)
// included, and returns. A request to end the program is left for the main loop.
void ProcessPendingEvents(HWND window);

// Runs until the program is asked to end; returns its exit code.
int RunMessageLoop(HWND window);

// Prepares the common controls (version 6, by the manifest) and COM for the
// system's dialogs; once, before any window is made.
void InitializeWindowing();

}  // namespace win32kit
