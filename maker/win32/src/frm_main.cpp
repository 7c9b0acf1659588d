#include "makerwin32/frm_main.h"

#include "filekit/disk_file_system.h"
#include "maker/frm_main_form.h"

namespace makerwin32 {

FrmMain::FrmMain(std::string programFolder, std::function<void()> endProgram, win32kit::FolderChooser chooseGameFolder)
    : FormWindow(maker::FrmMainForm(), std::move(endProgram), std::move(chooseGameFolder)),
      // The first question for the game's folder starts in the user's profile
      // folder, not in the program's folder, which may be a system folder.
      events_(*this, filekit::DiskFileSystem(), std::move(programFolder), win32kit::ProfileFolder()) {
  Start(events_.Events());
}

}  // namespace makerwin32
