#pragma once
// Rosterwright's only window on the Windows API: frmMain as
// maker/frm_main_form.h describes it, drawn by win32kit, its events handled
// by maker/frm_main_events.h.

#include <functional>
#include <string>

#include "maker/frm_main_events.h"
#include "maker/maker.h"
#include "win32kit/folder_dialog.h"
#include "win32kit/form_window.h"

namespace makerwin32 {

class FrmMain : public win32kit::FormWindow {
 public:
  // `programFolder` (UTF-8) is where the game is looked for first;
  // `endProgram` ends the program (when the window closes, or when no game
  // folder was chosen).
  FrmMain(std::string programFolder, std::function<void()> endProgram,
          win32kit::FolderChooser chooseGameFolder = win32kit::AskForFolder);

  const maker::Maker& Logic() const { return events_.Logic(); }

 private:
  maker::FrmMainEvents events_;
};

}  // namespace makerwin32
