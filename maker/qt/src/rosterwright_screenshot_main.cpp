// Saves a picture of Rosterwright's window for the README: the window loaded
// on a made-up demo game, after a player search, one transfer and a patch.
// Usage: rosterwright_screenshot PICTURE.png

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <iostream>

#include "demogame/demo_game.h"
#include "filekit/disk_file_system.h"
#include "makerqt/frm_main.h"
#include "qtkit/file_names.h"
#include "qtkit/window_picture.h"

namespace {

// Lets the window take its first activation, which loads the game.
bool WaitForLoad(const makerqt::FrmMain& form) {
  QElapsedTimer waited;
  waited.start();
  while (!form.Logic().Loaded() && waited.elapsed() < 10000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return form.Logic().Loaded();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::cerr << "usage: rosterwright_screenshot PICTURE.png\n";
    return 64;
  }
  QTemporaryDir gameFolder;
  if (!gameFolder.isValid()) {
    std::cerr << "no temporary folder for the demo game\n";
    return 1;
  }
  if (auto game = demogame::WriteDemoGame(filekit::DiskFileSystem(), qtkit::FileSystemName(gameFolder.path()), {});
      !game.ok()) {
    std::cerr << game.error().Describe() << "\n";
    return 1;
  }

  makerqt::FrmMain form(
      gameFolder.path(), [] {}, [](QWidget*, const QString&) { return QString(); });
  form.show();
  if (!WaitForLoad(form)) {
    std::cerr << "the demo game did not load\n";
    return 1;
  }
  // What a user does: search by second name, move the third hit to the
  // fourth club, and write the patch.
  const auto control = [&form](const char* name) { return form.findChild<QWidget*>(name); };
  qobject_cast<QLineEdit*>(control("txtSearchSN"))->setText("son");
  qobject_cast<QAbstractButton*>(control("Command2"))->click();
  qobject_cast<QAbstractButton*>(control("optTeams_1"))->click();
  qobject_cast<QListWidget*>(control("lstFound"))->setCurrentRow(2);
  qobject_cast<QListWidget*>(control("lstTeams"))->setCurrentRow(3);
  qobject_cast<QAbstractButton*>(control("cmdTeams"))->click();
  qobject_cast<QAbstractButton*>(control("cmdWritePatch"))->click();
  // Picked again, the player shows his new club.
  qobject_cast<QListWidget*>(control("lstFound"))->setCurrentRow(1);
  qobject_cast<QListWidget*>(control("lstFound"))->setCurrentRow(2);
  // Let the folder tree read the folders down to the game's.
  QElapsedTimer settling;
  settling.start();
  while (settling.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

  if (!qtkit::SaveWindowPicture(form, QCoreApplication::arguments().at(1))) {
    std::cerr << "could not write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
