#pragma once
// Names of players and clubs read from a game folder, as UTF-8 for the
// terminal. An index outside its file gives the empty text.

#include <memory>
#include <string>

#include "filekit/file_system.h"
#include "gamedata/staff_record.h"

namespace rosterpatch {

class GameNames {
 public:
  // Opens club.dat and the three name files of folder/data for reading.
  static filekit::Result<GameNames> Open(filekit::FileSystem& fs, const std::string& gameFolder);

  // "First 'Common' Second", or "First Second" when the common name is empty.
  filekit::Result<std::string> PlayerName(const gamedata::StaffRecord& record);
  // The club's name up to its first NUL, without the blanks that fill it.
  filekit::Result<std::string> ClubName(std::int32_t clubIndex);

 private:
  using File = std::shared_ptr<filekit::RandomAccessFile>;
  GameNames(File clubs, File first, File second, File common)
      : clubs_(std::move(clubs)), first_(std::move(first)), second_(std::move(second)), common_(std::move(common)) {}

  File clubs_, first_, second_, common_;
};

}  // namespace rosterpatch
