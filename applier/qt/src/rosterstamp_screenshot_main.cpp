// Saves a picture of Rosterstamp's window for the README: the window opened on
// a made-up demo game with two patch files beside it, the first one selected.
// Usage: rosterstamp_screenshot PICTURE.png

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include <iostream>
#include <string>

#include "applierqt/form1.h"
#include "demogame/demo_game.h"
#include "filekit/disk_file_system.h"
#include "gamedata/game_files.h"
#include "gamedata/records.h"
#include "qtkit/file_names.h"
#include "qtkit/window_picture.h"

namespace {

// A one-entry patch that moves the first player of club `from` to club `to`.
filekit::Status WriteDemoPatch(const std::string& folder, const std::string& name, std::int32_t from, std::int32_t to) {
  // Reads club `from` and takes the staff index in its first squad slot, reads that staff record,
  // sets its club to `to`, and writes it as the patch's single entry at position 0; any open, read
  // or write error is returned as it came.
  auto& disk = filekit::DiskFileSystem();
  auto clubs = disk.Open(gamedata::DataFilePath(folder, gamedata::kClubFile), filekit::OpenMode::Read);
  if (!clubs.ok()) return clubs.error();
  auto club = gamedata::ReadClubRecord(**clubs, from);
  if (!club.ok()) return club.error();
  const std::int32_t staffIndex = club->SquadSlots[0];

  auto staff = disk.Open(gamedata::DataFilePath(folder, gamedata::kStaffFile), filekit::OpenMode::Read);
  if (!staff.ok()) return staff.error();
  auto record = gamedata::ReadStaffRecord(**staff, staffIndex);
  if (!record.ok()) return record.error();
  record->ClubIndex = to;

  // CreateTruncate makes a new patch or empties an old one, so the file holds only this entry.
  auto patch = disk.Open(gamedata::JoinPath(folder, name), filekit::OpenMode::CreateTruncate);
  if (!patch.ok()) return patch.error();
  std::int64_t position = 0;
  return gamedata::WritePatchEntry(**patch, position, {gamedata::kPatchVersion, staffIndex, from, to}, *record);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::cerr << "usage: rosterstamp_screenshot PICTURE.png\n";
    // 64 is the usage-error status of sysexits.h.
    return 64;
  }
  // QTemporaryDir removes the folder and the demo game when it goes out of scope at the end of
  // main.
  QTemporaryDir gameFolder;
  if (!gameFolder.isValid()) {
    std::cerr << "no temporary folder for the demo game\n";
    return 1;
  }
  const std::string folder = qtkit::FileSystemName(gameFolder.path());
  if (auto game = demogame::WriteDemoGame(filekit::DiskFileSystem(), folder, {}); !game.ok()) {
    std::cerr << game.error().Describe() << "\n";
    return 1;
  }
  const std::string derby = "Derby" + std::string(gamedata::kPatchExtension);
  // The default-named patch moves club 0's first player to club 1 and Derby moves club 2's to club
  // 3, so the list shows two files.
  for (const auto& [name, from, to] :
       {std::tuple{std::string(gamedata::kDefaultPatchName), 0, 1}, std::tuple{derby, 2, 3}}) {
    if (auto written = WriteDemoPatch(folder, name, from, to); !written.ok()) {
      std::cerr << written.error().Describe() << "\n";
      return 1;
    }
  }

  // The temporary folder is given as the program's folder, so the window treats it as the game's
  // folder and asks for none; ending the program does nothing here.
  applierqt::Form1 form(gameFolder.path(), [] {});
  // Selecting the first row of the list named FileBox makes the picture show the default patch
  // chosen.
  form.findChild<QListWidget*>("FileBox")->setCurrentRow(0);
  if (!qtkit::SaveWindowPicture(form, QCoreApplication::arguments().at(1))) {
    std::cerr << "could not write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
