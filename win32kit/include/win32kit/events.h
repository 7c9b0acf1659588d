#pragma once
// The message loop of a program's one window, and the pause for window
// events that a long operation takes.

#include <windows.h>

#include <chrono>

namespace win32kit {

// Handles every pending message, the keyboard's dialog keys (Tab, arrows)
// included, and returns. A request to end the program is left for the main loop.
void ProcessPendingEvents(HWND window);

// The pauses of an operation that pauses very often (a search pauses after
// every hit): pending events are handled only when a pause is due, at most
// every kInterval. Under Wine every look at the queue is a round trip to the
// Wine server, which tens of thousands of hits would pay in whole seconds;
// events still come in within a pace no one notices. A change the user must
// see at once (a new status text, say) makes the next pause due.
class EventPauses {
 public:
  static constexpr std::chrono::milliseconds kInterval{10};

  // Handles every pending message, as ProcessPendingEvents does, when due.
  void Pause(HWND window);
  void MakeDue() { due_ = true; }

 private:
  std::chrono::steady_clock::time_point last_{};
  bool due_ = true;
};

// Runs until the program is asked to end; returns its exit code.
int RunMessageLoop(HWND window);

// A modal dialog's own loop: runs until `closed` holds, or leaves the request
// to end the program for the main loop. Keys (Tab, Escape) act on `dialog`.
void RunDialogLoop(HWND dialog, const bool& closed);

// Prepares the common controls (version 6, by the manifest) and COM for the
// system's dialogs; once, before any window is made.
void InitializeWindowing();

}  // namespace win32kit
