/*
 * Two floors that go straight to the disk file system. ReadFilesWhole reads each file's full
 * length from offset 0, stopping at the first error. TouchPatchRecords reads each header's club
 * and staff records and writes the same bytes back, then flushes once at the end.
 */
#include "floors.h"

#include <array>
#include <memory>

#include "filekit/disk_file_system.h"
#include "gamedata/club_record.h"
#include "gamedata/game_files.h"

namespace bench {

using gamedata::Byte;

filekit::Status ReadFilesWhole(const std::vector<std::string>& paths) {
  auto& disk = filekit::DiskFileSystem();
  for (const auto& path : paths) {
    auto file = disk.Open(path, filekit::OpenMode::Read);
    if (!file) return file.error();
    auto length = (*file)->Length();
    if (!length) return length.error();
    // Left unfilled: a loader pays for the copy out of the page cache, not for zeroing.
    const auto size = static_cast<std::size_t>(*length);
    const auto buffer = std::make_unique_for_overwrite<Byte[]>(size);
    // The buffer dies with each iteration, so only one file's bytes are held at a time.
    if (auto read = (*file)->ReadAt(0, std::span(buffer.get(), size)); !read) return read;
  }
  return filekit::Ok();
}

filekit::Status TouchPatchRecords(const std::string& gameFolder, std::span<const gamedata::PatchHeader> entries) {
  auto& disk = filekit::DiskFileSystem();
  auto club = disk.Open(gamedata::DataFilePath(gameFolder, gamedata::kClubFile), filekit::OpenMode::ReadWrite);
  if (!club) return club.error();
  auto staff = disk.Open(gamedata::DataFilePath(gameFolder, gamedata::kStaffFile), filekit::OpenMode::ReadWrite);
  if (!staff) return staff.error();

  struct Touch {
    filekit::RandomAccessFile* file = nullptr;
    std::int64_t offset = 0;
    std::size_t size = 0;
  };
  // Three club-sized buffers serve every entry. A staff record uses a prefix of one, which holds
  // only while kStaffRecordSize is at most kClubRecordSize.
  std::array<std::array<Byte, gamedata::kClubRecordSize>, 3> records{};
  for (const auto& entry : entries) {
    std::array<Touch, 3> touches{};
    std::size_t count = 0;
    // A negative OldClub means no old club, so that entry touches two records instead of three.
    if (entry.OldClub >= 0) {
      // Offsets step by kClubStride while only kClubRecordSize bytes are read and written.
      touches[count++] = {club->get(), entry.OldClub * gamedata::kClubStride, gamedata::kClubRecordSize};
    }
    touches[count++] = {club->get(), entry.NewClub * gamedata::kClubStride, gamedata::kClubRecordSize};
    touches[count++] = {staff->get(), entry.StaffIndex * gamedata::kStaffRecordSize, gamedata::kStaffRecordSize};
    for (std::size_t i = 0; i < count; ++i) {
      const auto& t = touches[i];
      if (auto read = t.file->ReadAt(t.offset, std::span(records[i]).first(t.size)); !read) return read;
    }
    // All of an entry's reads come before its writes. Each write puts back the bytes just read, so
    // the files end unchanged.
    for (std::size_t i = 0; i < count; ++i) {
      const auto& t = touches[i];
      if (auto written = t.file->WriteAt(t.offset, std::span(records[i]).first(t.size)); !written) return written;
    }
  }
  // The club file is flushed first; if that fails, the staff file is not flushed.
  if (auto flushed = (*club)->Flush(); !flushed) return flushed;
  return (*staff)->Flush();
}

}  // namespace bench
