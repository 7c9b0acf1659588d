#pragma once
// Rosterstamp's only window on the Windows API: the patch files of the
// program's folder, and a button that carries the selected one out on the
// game's files.

#include <windows.h>

#include <functional>
#include <string>

#include "applier/patch_choice.h"
#include "win32kit/folder_dialog.h"
#include "win32kit/main_window.h"

namespace applierwin32 {

// The controls' ids, named as the controls are.
enum class Control : int { FileBox = 1001, cmdApply };

class Form1 : private win32kit::MainWindow {
 public:
  // `programFolder` (UTF-8) is the folder that holds the program, and the
  // game's folder when the program lies in the game's folder; otherwise the
  // window asks for the game's folder once it is shown. `endProgram` ends the
  // program at once (also when the user gives no game's folder).
  Form1(std::string programFolder, std::function<void()> endProgram,
        win32kit::FolderChooser chooseGameFolder = win32kit::AskForFolder);
  ~Form1() override;
  Form1(const Form1&) = delete;
  Form1& operator=(const Form1&) = delete;

  void Show();
  using MainWindow::Handle;
  HWND Item(Control id) const;
  const applier::PatchChoice& Choice() const { return choice_; }

 private:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  void Form_Load(const std::string& programFolder);
  void FileBox_Click();
  void cmdApply_Click();

  void AskForGameFolder();
  void ShowPatchFolder(const std::string& folder);
  void EndProgram();

  HFONT font_ = nullptr;
  applier::PatchChoice choice_;
  std::function<void()> endProgram_;
  win32kit::FolderChooser chooseGameFolder_;
  bool gameFolderWanted_ = false;  // no game beside the program: ask once shown
};

}  // namespace applierwin32
