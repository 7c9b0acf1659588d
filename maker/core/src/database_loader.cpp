/*
 * Builds the name tables and the club list from the game's files. A name table's size comes from
 * the file length through BoundsOfNameFile. Entries below firstLoaded and after the last whole
 * entry read stay empty. The club file fills Clubs and passes each club's text to addRow as it is
 * decoded. The last record read is then made the no-team club.
 */
#include "database_loader.h"

#include <algorithm>
#include <string>

#include "gamedata/club_record.h"
#include "gamedata/name_entry.h"

namespace maker {
namespace {

using filekit::FileError;
using gamedata::Byte;

constexpr std::int64_t kShortestNameFile = 90;  // below it the table bound falls below 0
constexpr std::int64_t kMostClubs = 32767;      // club rows are counted in 16 bits

// tableBound is the highest index in the table; lastLoaded is the last entry read from the file,
// and -1 means none.
struct NameBounds {
  std::int32_t tableBound = 0;
  std::int64_t lastLoaded = -1;
};

// B = L / 60 − 2 worked in whole numbers: 60·B = L − 120.
NameBounds BoundsOfNameFile(std::int64_t length) {
  const std::int64_t sixtyB = length - 2 * gamedata::kNameEntrySize;
  if (sixtyB < 0) return {};  // −0.5 ≤ B < 0: bound 0, nothing loaded
  const std::int64_t whole = sixtyB / gamedata::kNameEntrySize;
  const std::int64_t rest = sixtyB % gamedata::kNameEntrySize;
  const std::int64_t half = gamedata::kNameEntrySize / 2;
  // A half rounds to even. L = 150 gives 60·B = 30, whole 0 and rest 30, equal to half, so the
  // bound stays 0. L = 210 gives whole 1 and rest 30, so the bound becomes 2 while lastLoaded
  // stays 1.
  const std::int64_t rounded = rest < half ? whole : rest > half ? whole + 1 : whole + whole % 2;
  return {static_cast<std::int32_t>(rounded), whole};
}

}  // namespace

filekit::Result<NameTable> LoadNameTable(filekit::RandomAccessFile& file, std::int32_t firstLoaded) {
  auto length = file.Length();
  if (!length) return length.error();
  if (*length < kShortestNameFile) {
    return FileError{file.Path(), "is too short for a name file: it is " + std::to_string(*length) +
                                      " bytes long and needs at least " + std::to_string(kShortestNameFile)};
  }
  const NameBounds bounds = BoundsOfNameFile(*length);
  NameTable table;
  // Leading empties never outnumber the table. With L = 210 and firstLoaded 2 the table gets 2
  // empties. count is 1 − 2 + 1 = 0, so nothing is read, and the final padding adds one entry for
  // a size of 3.
  table.AppendEmpty(std::min(firstLoaded, bounds.tableBound + 1));
  const std::int64_t count = bounds.lastLoaded - firstLoaded + 1;
  if (count > 0) {
    auto read = gamedata::ReadRecordRun(
        file, gamedata::kNameEntries, firstLoaded, count,
        [&table](std::span<const Byte> entry) { table.Append(entry.first(gamedata::NameEntryLength(entry))); });
    if (!read) return read.error();
  }
  // Pads to tableBound + 1 entries. A bound that rounded up leaves one empty entry past the last
  // one read.
  table.AppendEmpty(bounds.tableBound + 1 - table.Size());
  return table;
}

filekit::Status LoadClubs(filekit::RandomAccessFile& file, Database& db,
                          const std::function<void(std::string_view)>& addRow) {
  auto length = file.Length();
  if (!length) return length.error();
  const std::int64_t count = gamedata::ClubRecordCount(*length);
  // A file shorter than one club record is refused rather than loaded as an empty list.
  if (count == 0) {
    return FileError{file.Path(), "holds no whole club record: it is " + std::to_string(*length) +
                                      " bytes long and a club record takes " + std::to_string(gamedata::kClubStride)};
  }
  // The count must fit the 16-bit NoTeamIndex and the club row numbers.
  if (count > kMostClubs) {
    return FileError{file.Path(), "holds " + std::to_string(count) + " club records, more than the " +
                                      std::to_string(kMostClubs) + " that the club list can count"};
  }
  // One slot more than the file holds; entry N stays a default record.
  db.Clubs.assign(static_cast<std::size_t>(count) + 1, gamedata::ClubRecord{});
  std::size_t next = 0;
  auto read = gamedata::ReadRecordRun(file, gamedata::kClubRecords, 0, count, [&](std::span<const Byte> bytes) {
    // next counts up as ReadRecordRun calls back once per record, in file order.
    auto& club = db.Clubs[next++];
    club = gamedata::DecodeClubRecord(bytes.first<gamedata::kClubRecordSize>());
    // Each club's row is sent while the load goes on, so the window's list grows during the read.
    addRow(TextBeforeNul(std::string_view(club.ClubName.data(), club.ClubName.size())));
  });
  if (!read) return read;
  // The last record becomes the no-team club; count is at least 1 here, so the index is 0 or more.
  db.NoTeamIndex = static_cast<std::int16_t>(count - 1);
  auto& noTeam = db.Clubs[static_cast<std::size_t>(db.NoTeamIndex)];
  // The stored name is kept before the rename, so ClubRowText can still show what the file held.
  db.NoTeamStoredName.assign(noTeam.ClubName.begin(), noTeam.ClubName.end());
  gamedata::AssignClubName(noTeam, "No Team");
  return filekit::Ok();
}

}  // namespace maker
