#pragma once
// Rosterstamp's only window: the patch files of the program's folder, and a
// button that carries the selected one out on the game's files.

#include <QString>
#include <QWidget>
#include <functional>

#include "applier/patch_choice.h"

class QPushButton;

namespace windowkit {
class FileListBox;
}

namespace applierwindow {

class Form1 : public QWidget {
  Q_OBJECT

 public:
  // `programFolder` is the folder that holds the program (and the game's data
  // folder); `endProgram` ends the program at once.
  Form1(const QString& programFolder, std::function<void()> endProgram, QWidget* parent = nullptr);

 private:
  void Form_Load(const QString& programFolder);
  void FileBox_Click(const QString& name);
  void cmdApply_Click();

  void PlaceControls();
  void ShowMessage(const std::string& text, const std::string& title, applier::MessageIcon icon);

  windowkit::FileListBox* FileBox;
  QPushButton* cmdApply;
  applier::PatchChoice choice_;
  std::function<void()> endProgram_;
};

}  // namespace applierwindow
