// Rosterstamp for Windows: applies a patch file of the game's folder to the
// game's files. It takes no command line; the game's folder is its own, or
// else the one that the user chooses.

#include <windows.h>

#include "applierwin32/form1.h"
#include "win32kit/events.h"
#include "win32kit/folder_dialog.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  win32kit::InitializeWindowing();
  applierwin32::Form1 form(win32kit::ProgramFolder(), [] { PostQuitMessage(0); });
  form.Show();
  return win32kit::RunMessageLoop(form.Handle());
}
