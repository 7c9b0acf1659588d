#include "applierqt/form1.h"

#include <QDir>
#include <QPushButton>
#include <QScreen>

#include "applier/game.h"
#include "applier/game_folder.h"
#include "applierqt/rosterstamp_icon.h"
#include "filekit/disk_file_system.h"
#include "qtkit/file_list_box.h"
#include "qtkit/file_names.h"
#include "qtkit/message_box.h"
#include "qtkit/twips.h"

namespace applierqt {

Form1::Form1(const QString& programFolder, std::function<void()> endProgram, qtkit::GameFolderChooser chooseGameFolder,
             QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      endProgram_(std::move(endProgram)),
      chooseGameFolder_(std::move(chooseGameFolder)) {
  setObjectName("Form1");
  setWindowTitle("Rosterstamp v." ROSTER_CAPTION_VERSION);
  setWindowIcon(qtkit::DrawWindowIcon(kRosterstampIcon));

  // Made first, so the file list comes first in the tab order.
  FileBox = new qtkit::FileListBox("*.rsp", this);
  FileBox->setObjectName("FileBox");
  FileBox->setToolTip("Choose a PatchFile");

  cmdApply = new QPushButton("Apply", this);
  cmdApply->setObjectName("cmdApply");
  cmdApply->setToolTip("Apply PatchFile to current .DAT-files");
  cmdApply->setEnabled(false);
  setTabOrder(FileBox, cmdApply);

  PlaceControls();
  connect(FileBox, &qtkit::FileListBox::fileSelected, this, &Form1::FileBox_Click);
  connect(cmdApply, &QPushButton::clicked, this, &Form1::cmdApply_Click);
  Form_Load(programFolder);
}

void Form1::PlaceControls() {
  const QScreen* where = screen();
  const qtkit::TwipScale twips = qtkit::ScreenTwipScale(where);
  const QPoint screenTopLeft = where != nullptr ? where->geometry().topLeft() : QPoint();
  // The place is that of the client area; the frame goes around it.
  setGeometry(twips.Rect(3990, 1530, 3840, 1275).translated(screenTopLeft));
  setFixedSize(twips.Size(3840, 1275));
  FileBox->setGeometry(twips.Rect(60, 90, 2325, 1065));
  cmdApply->setGeometry(twips.Rect(2460, 330, 1245, 525));
}

void Form1::Form_Load(const QString& programFolder) {
  if (applier::HoldsGame(filekit::DiskFileSystem(), qtkit::FileSystemName(programFolder))) {
    ShowPatchFolder(programFolder);
  } else {
    gameFolderWanted_ = true;
  }
}

void Form1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!gameFolderWanted_) return;
  gameFolderWanted_ = false;
  // Queued, so that the dialog comes once the window is on the screen.
  QMetaObject::invokeMethod(this, &Form1::AskForGameFolder, Qt::QueuedConnection);
}

void Form1::AskForGameFolder() {
  const std::optional<std::string> folder = applier::AskForGameFolder(
      filekit::DiskFileSystem(),
      qtkit::FileSystemName(QDir::homePath()),  // not the program's folder, which may be /usr/bin
      [this](const std::string& from) {
        return qtkit::FileSystemName(chooseGameFolder_(this, qtkit::FromFileSystemName(from)));
      },
      [this](const gamedata::Message& message) { qtkit::ShowMessageBox(this, message); });
  if (folder) {
    ShowPatchFolder(qtkit::FromFileSystemName(*folder));
  } else {
    endProgram_();
  }
}

void Form1::ShowPatchFolder(const QString& folder) {
  FileBox->ShowFolder(folder);
  choice_.Load(qtkit::FileSystemName(folder));
  // Queued, so that what it has to say comes once the window is on the screen.
  QMetaObject::invokeMethod(
      this,
      [this] {
        applier::Game(filekit::DiskFileSystem(), choice_.Folder()).StartUp([this](const gamedata::Message& message) {
          qtkit::ShowMessageBox(this, message);
        });
      },
      Qt::QueuedConnection);
}

void Form1::FileBox_Click(const QString& name) {
  choice_.Select(qtkit::FileSystemName(name));
  cmdApply->setEnabled(true);
}

void Form1::cmdApply_Click() {
  // The whole run happens here: no events are taken but those of its message
  // boxes, and the mouse pointer stays as it is.
  const bool ends = choice_.Apply([this](const gamedata::Message& message) { qtkit::ShowMessageBox(this, message); });
  if (ends) endProgram_();
}

}  // namespace applierqt
