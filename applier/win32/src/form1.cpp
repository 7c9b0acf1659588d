/*
 * Builds the window from the shared form description and hooks up an event handler that works on
 * the real disk.
 */
#include "applierwin32/form1.h"

#include "applier/form1_form.h"
#include "filekit/disk_file_system.h"

namespace applierwin32 {

Form1::Form1(std::string programFolder, std::function<void()> endProgram, win32kit::FolderChooser chooseGameFolder)
    : FormWindow(applier::Form1Form(), std::move(endProgram), std::move(chooseGameFolder)),
      events_(filekit::DiskFileSystem(), std::move(programFolder), win32kit::ProfileFolder()) {
  // Called in the body, after events_ is built, so the window never starts without its handler.
  Start(events_.Events());
}

}  // namespace applierwin32
