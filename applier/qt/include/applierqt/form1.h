#pragma once
// Rosterstamp's only window: the patch files of the program's folder, and a
// button that carries the selected one out on the game's files.

#include <QString>
#include <QWidget>
#include <functional>

#include "applier/patch_choice.h"
#include "qtkit/game_folder_dialog.h"

class QPushButton;

namespace qtkit {
class FileListBox;
}

namespace applierqt {

class Form1 : public QWidget {
  Q_OBJECT

 public:
  // `programFolder` is the folder that holds the program, and the game's data
  // folder when the program lies in the game's folder; otherwise the window
  // asks for the game's folder once it is shown. `endProgram` ends the program
  // at once (also when the user gives no game's folder).
  Form1(const QString& programFolder, std::function<void()> endProgram,
        qtkit::GameFolderChooser chooseGameFolder = qtkit::AskForGameFolder, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Form_Load(const QString& programFolder);
  void FileBox_Click(const QString& name);
  void cmdApply_Click();

  void PlaceControls();
  void ShowPatchFolder(const QString& folder);
  void AskForGameFolder();

  qtkit::FileListBox* FileBox;
  QPushButton* cmdApply;
  applier::PatchChoice choice_;
  std::function<void()> endProgram_;
  qtkit::GameFolderChooser chooseGameFolder_;
  bool gameFolderWanted_ = false;  // no game beside the program: ask once shown
};

}  // namespace applierqt
