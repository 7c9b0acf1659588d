/*
 * Maps a GameFile to its record size, stride and file name; every value other than Club is taken
 * as the staff file.
 */
#include "undorecord/undo_record.h"

#include "gamedata/game_files.h"

namespace undorecord {

std::int64_t RecordSize(GameFile file) {
  return file == GameFile::Club ? gamedata::kClubRecordSize : gamedata::kStaffRecordSize;
}

std::int64_t RecordStride(GameFile file) {
  // Club records use their own stride constant, while a staff record's stride is its size.
  return file == GameFile::Club ? gamedata::kClubStride : gamedata::kStaffRecordSize;
}

const char* GameFileName(GameFile file) {
  return (file == GameFile::Club ? gamedata::kClubFile : gamedata::kStaffFile).data();
}

}  // namespace undorecord
