#pragma once
// Rosterstamp's only window on the Windows API: Form1 as
// applier/form1_form.h describes it, drawn by win32kit, its events handled by
// applier/form1_events.h.

#include <functional>
#include <string>

#include "applier/form1_events.h"
#include "win32kit/folder_dialog.h"
#include "win32kit/form_window.h"

namespace applierwin32 {

class Form1 : public win32kit::FormWindow {
 public:
  // `programFolder` (UTF-8) is the folder that holds the program, and the
  // game's folder when the program lies in the game's folder; otherwise the
  // window asks for the game's folder once it is shown. `endProgram` ends the
  // program at once (also when the user gives no game's folder).
  Form1(std::string programFolder, std::function<void()> endProgram,
        win32kit::FolderChooser chooseGameFolder = win32kit::AskForFolder);

 private:
  applier::Form1Events events_;
};

}  // namespace applierwin32
