/*
 * Opens a game's club and staff files together for reading and writing whole records, checking
 * each index against the file lengths taken when they were opened. Read and Write find a record
 * through OffsetOf, so an index outside its file fails before any byte is touched. CheckHeld
 * applies that check to every record of an undo record. FirstForeignRecord compares what the files
 * hold now with each record's before and planned bytes, one disk sector at a time.
 */
#include "undorecord/game_records.h"

#include <algorithm>

#include "gamedata/game_files.h"
#include "gamedata/record_access.h"

namespace undorecord {
namespace {

const gamedata::RecordKind& KindOf(GameFile file) {
  return file == GameFile::Club ? gamedata::kClubRecords : gamedata::kStaffRecords;
}

}  // namespace

// Either file failing to open or report its length returns that error. The lengths are never read
// again, so later offsets are checked against the files as they were here.
filekit::Result<GameRecords> GameRecords::Open(filekit::FileSystem& files, const std::string& gameFolder) {
  GameRecords game;
  auto club = files.Open(gamedata::DataFilePath(gameFolder, gamedata::kClubFile), filekit::OpenMode::ReadWrite);
  if (!club) return club.error();
  auto staff = files.Open(gamedata::DataFilePath(gameFolder, gamedata::kStaffFile), filekit::OpenMode::ReadWrite);
  if (!staff) return staff.error();
  auto clubLength = (*club)->Length();
  if (!clubLength) return clubLength.error();
  auto staffLength = (*staff)->Length();
  if (!staffLength) return staffLength.error();
  game.club_ = std::move(*club);
  game.staff_ = std::move(*staff);
  game.clubLength_ = *clubLength;
  game.staffLength_ = *staffLength;
  return game;
}

filekit::Result<std::int64_t> GameRecords::OffsetOf(GameFile file, std::int32_t index) const {
  const bool club = file == GameFile::Club;
  return gamedata::RecordOffset((club ? club_ : staff_)->Path(), club ? clubLength_ : staffLength_, KindOf(file),
                                index);
}

filekit::Result<std::vector<Byte>> GameRecords::Read(GameFile file, std::int32_t index) {
  auto offset = OffsetOf(file, index);
  if (!offset) return offset.error();
  std::vector<Byte> bytes(static_cast<std::size_t>(RecordSize(file)));
  if (auto read = FileOf(file).ReadAt(*offset, bytes); !read) return read.error();
  return bytes;
}

filekit::Status GameRecords::Write(GameFile file, std::int32_t index, std::span<const Byte> bytes) {
  auto offset = OffsetOf(file, index);
  if (!offset) return offset.error();
  return FileOf(file).WriteAt(*offset, bytes);
}

filekit::Status GameRecords::Flush() {
  // Club goes first. If it fails, staff is not flushed and club's error is returned.
  if (auto flushed = club_->Flush(); !flushed) return flushed;
  return staff_->Flush();
}

filekit::Status GameRecords::CheckHeld(const std::string& path, const UndoRecord& undo) {
  for (const SavedRecord& record : undo.records) {
    if (!OffsetOf(record.file, record.index)) {
      return filekit::FileError{path,
                                "is damaged: it names record " + std::to_string(record.index) + " of " +
                                    GameFileName(record.file) + ", which the file does not hold",
                                filekit::FileErrorKind::Damaged};
    }
  }
  return filekit::Ok();
}

filekit::Result<const SavedRecord*> GameRecords::FirstForeignRecord(const UndoRecord& undo) {
  constexpr std::int64_t kSector = 512;
  for (const SavedRecord& record : undo.records) {
    // A record of format version 1 has no planned bytes, so it is skipped.
    if (record.planned.empty()) continue;
    auto now = Read(record.file, record.index);
    if (!now) return now.error();
    const std::int64_t start = record.index * RecordStride(record.file);
    const auto size = static_cast<std::int64_t>(now->size());
    for (std::int64_t at = 0; at < size;) {
      // Sectors are counted from start, the record's index times its stride. With a stride of 600
      // and index 1, start is 600, so the first piece ends at 1024 − 600 = 424 and the next at
      // 1536 − 600 = 936 or the record's end.
      const std::int64_t end = std::min(size, (start + at) / kSector * kSector + kSector - start);
      const auto piece = [&](const std::vector<Byte>& bytes) {
        return std::span(bytes).subspan(static_cast<std::size_t>(at), static_cast<std::size_t>(end - at));
      };
      const auto held = piece(*now);
      // Each piece passes if it matches either the found or the planned bytes. A record left half
      // old and half new by a torn write therefore still counts as the run's own.
      if (!std::ranges::equal(held, piece(record.before)) && !std::ranges::equal(held, piece(record.planned))) {
        return &record;
      }
      at = end;
    }
  }
  return static_cast<const SavedRecord*>(nullptr);
}

}  // namespace undorecord
