// Rosterwright for Windows: makes patch files from the game beside the
// program. It takes no command line; the game's folder is its own, or else
// the one that the user chooses.

#include <windows.h>

#include "makerwin32/frm_main.h"
#include "win32kit/events.h"
#include "win32kit/folder_dialog.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  win32kit::InitializeWindowing();
  makerwin32::FrmMain form(win32kit::ProgramFolder(), [] { PostQuitMessage(0); });
  form.Show();
  return win32kit::RunMessageLoop(form.Handle());
}
