/*
 * Tests of loading a game folder into a Maker: each case writes LeagueGame to a temporary folder,
 * reshapes or damages its data files on disk, loads it through a ShowingMaker whose
 * RecordingWindow logs every call, and checks the resulting name tables, players, clubs, log and
 * messages. The cases cover how file lengths set the size of the name tables, where the staff end
 * marker stops the players, the in-memory no-team club, the order of status lines, the single
 * message of a failed load that leaves the folder as it was, a retry after failure, and commands
 * refused while the load pumps events.
 */
#include <filesystem>
#include <gtest/gtest.h>

#include "gamedata/name_entry.h"
#include "makertest/maker_fixture.h"
#include "testsupport/faulty_file_system.h"
#include "undorecord/undo_folder.h"
#include "undorecord/undo_record_writer.h"

namespace {

using namespace filekit;
using namespace gamedata;
using maker::CommandResult;
using makertest::LeagueGame;
using makertest::LoadedGame;
using makertest::RecordingWindow;
using testsupport::Bytes;
using testsupport::TempFolder;

// The name "N<i>". The number is a named string: g++ 12 warns falsely
// (-Wrestrict) about a literal joined to a temporary string.
std::string NumberedName(std::int64_t i) {
  const std::string number = std::to_string(i);
  return "N" + number;
}

// A name file of `length` bytes whose entry i holds NumberedName(i).
Bytes NumberedNameFile(std::int64_t length) {
  std::vector<std::string> names;
  // Entries are added while entry i still starts inside the length, so the last one may run past
  // it.
  for (std::int64_t i = 0; i * kNameEntrySize < length; ++i) names.push_back(NumberedName(i));
  Bytes bytes = testsupport::NameFileBytes(names);
  // Sets the file to exactly `length` bytes, so a length that is not a whole number of entries
  // ends in a partial entry.
  bytes.resize(static_cast<std::size_t>(length));
  return bytes;
}

struct NameFileCase {
  std::int64_t length;
  // Highest index of the table; the table holds tableBound + 1 slots, as checked below.
  std::int32_t tableBound;
  std::int32_t lastLoaded;  // -1: nothing loaded
};

TEST(Loading, NameTablesFollowTheBoundOfEachFile) {
  // Lengths that are not whole entries (690, 630) show how the bound is rounded. 90 and 119 bytes
  // give a bound of 0: a table of one empty slot, with nothing loaded.
  const NameFileCase cases[] = {
      {600, 8, 8},   // ten entries: the last one is never loaded
      {690, 10, 9},  // B = 9.5 rounds to the even 10; slot 10 stays empty
      {630, 8, 8},   // B = 8.5 rounds to the even 8
      {240, 2, 2},   // the shortest first-names file that loads an entry
      {90, 0, -1},  {119, 0, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("name files of " + std::to_string(c.length) + " bytes");
    TempFolder folder;
    // LeagueGame supplies the club and staff files; only the three name files are then replaced,
    // all with the same length.
    testsupport::WriteGame(folder.Path(), LeagueGame());
    for (const auto name : {kFirstNamesFile, kSecondNamesFile, kCommonNamesFile}) {
      testsupport::WriteBytes(folder.DataFile(name), NumberedNameFile(c.length));
    }
    RecordingWindow window;
    makertest::ShowingMaker maker(window);
    ASSERT_EQ(maker.LoadDatabase(folder.Path()), CommandResult::Done);
    // First names start loading at entry 2 while second and common names start at 0, so slots 0
    // and 1 of the first-names table stay empty.
    const std::pair<const maker::NameTable*, std::int32_t> tables[] = {
        {&maker.FirstNames(), 2}, {&maker.SecondNames(), 0}, {&maker.CommonNames(), 0}};
    for (const auto& [table, firstLoaded] : tables) {
      ASSERT_EQ(table->Size(), c.tableBound + 1);
      for (std::int32_t i = 0; i < table->Size(); ++i) {
        // An entry holds its numbered name only inside the loaded span. For 690 bytes, slot 10 of
        // every table is empty, and so are slots 0 and 1 of the first names.
        const bool loaded = i >= firstLoaded && i <= c.lastLoaded;
        EXPECT_EQ((*table)[i], loaded ? NumberedName(i) : "") << "entry " << i;
      }
      // Indexes just past either end read as an empty name rather than failing.
      EXPECT_EQ((*table)[c.tableBound + 1], "");
      EXPECT_EQ((*table)[-1], "");
    }
  }
}

struct MarkerCase {
  const char* what;
  std::int64_t fileLength;
  std::vector<std::int64_t> markerOffsets;
  std::int32_t playerMax;
  std::int32_t recordsRead;  // records 0 to recordsRead - 1; the rest of Players is blank
};

// staff.dat of `length` bytes: player records cut where the file ends, with the
// end marker written at each of `markers`.
Bytes StaffFileWithMarkers(std::int64_t length, const std::vector<std::int64_t>& markers) {
  Bytes bytes;
  // Records are encoded one after another until the length is reached, then cut to exactly
  // `length` bytes, so the last record can be partial.
  for (std::int32_t k = 0; static_cast<std::int64_t>(bytes.size()) < length; ++k) {
    const auto record = EncodeStaffRecord(testsupport::MakeStaff(k, 2, k % 3, 0, k % 4));
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  bytes.resize(static_cast<std::size_t>(length));
  // Markers overwrite bytes at raw offsets, which need not fall on a record boundary. Each offset
  // plus the marker's length must lie within the file.
  for (const auto at : markers) std::copy(kStaffEndMarker.begin(), kStaffEndMarker.end(), bytes.begin() + at);
  return bytes;
}

TEST(Loading, PlayersEndAtTheFirstMarker) {
  // Offsets are in bytes of 157-byte records: 471 is 3 × 157, the first byte of record 3, and 627
  // is its last byte. PlayerMax and the count of records read can differ by one, as the cases near
  // byte 500000 show.
  const MarkerCase cases[] = {
      {"marker at the very start", 1000, {0}, 0, 0},
      {"marker starts record 3", 1000, {471}, 3, 3},
      {"marker one byte into record 3", 1000, {472}, 3, 4},
      {"marker at the last byte of record 3's stretch", 1000, {627}, 4, 4},
      {"a second marker changes nothing", 2000, {471, 1256}, 3, 3},
      {"marker in chunk 2 at chunk place 20", 520000, {500019}, 3184, 3185},
      {"marker across the chunk border", 520000, {499992}, 3184, 3185},
      {"marker in chunk 1 inside a record that runs into chunk 2", 520000, {499950}, 3184, 3185},
      {"record holding the marker is cut off by the file's end", 571 + 16, {571}, 3, 3},
      {"no marker: every whole record, no cut-off tail", 157 * 5 + 40, {}, 4, 5},
      {"empty staff.dat", 0, {}, -1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    testsupport::WriteGame(folder.Path(), LeagueGame());
    const Bytes staff = StaffFileWithMarkers(c.fileLength, c.markerOffsets);
    testsupport::WriteBytes(folder.DataFile(kStaffFile), staff);
    RecordingWindow window;
    makertest::ShowingMaker maker(window);
    ASSERT_EQ(maker.LoadDatabase(folder.Path()), CommandResult::Done);
    EXPECT_EQ(maker.PlayerMax(), c.playerMax);
    // Players has PlayerMax + 1 entries; for an empty staff.dat, PlayerMax is -1 and Players is
    // empty.
    ASSERT_EQ(maker.Players().size(), static_cast<std::size_t>(c.playerMax + 1));
    for (std::int32_t k = 0; k <= c.playerMax; ++k) {
      const auto& player = maker.Players()[static_cast<std::size_t>(k)];
      if (k < c.recordsRead) {
        // A read record is compared with the file's bytes after the marker was written. A record
        // that holds part of the marker therefore decodes with those bytes.
        const auto at = staff.begin() + k * kStaffRecordSize;
        StaffBytes expected{};
        std::copy(at, at + kStaffRecordSize, expected.begin());
        ASSERT_EQ(player, DecodeStaffRecord(expected)) << "record " << k;
      } else {
        // Entries from recordsRead up to PlayerMax stay default-constructed.
        ASSERT_EQ(player, StaffRecord{}) << "entry " << k << " should be blank";
      }
    }
  }
}

TEST(Loading, LastClubStandsForNoTeamInMemoryOnly) {
  TempFolder folder;
  auto game = LeagueGame();
  testsupport::WriteGame(folder.Path(), game);
  // A partial sixth record is no club.
  Bytes clubs = testsupport::ReadBytes(folder.DataFile(kClubFile));
  // 300 bytes of 0x7A are appended, less than a whole club record, so they add no club. Five clubs
  // load, and Clubs gets one blank entry after them.
  clubs.resize(clubs.size() + 300, 0x7A);
  testsupport::WriteBytes(folder.DataFile(kClubFile), clubs);

  RecordingWindow window;
  makertest::ShowingMaker maker(window);
  ASSERT_EQ(maker.LoadDatabase(folder.Path()), CommandResult::Done);
  EXPECT_EQ(maker.NoTeamIndex(), 4);
  ASSERT_EQ(maker.Clubs().size(), 6u);
  EXPECT_EQ(maker.Clubs()[5], ClubRecord{});
  // Only the in-memory name of the last club becomes "No Team", padded with spaces to 52 bytes;
  // the list row below still shows the stored name.
  const auto& noTeam = maker.Clubs()[4].ClubName;
  EXPECT_EQ(std::string(noTeam.begin(), noTeam.end()), "No Team" + std::string(45, ' '));
  EXPECT_EQ(window.clubRows, (std::vector<std::string>{"Northam Rovers", "Eastwick Town", "Westby United",
                                                       "Southgate Town", "Norbury Athletic"}));
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(maker.Clubs()[k], game.clubs[k]);

  // Negative club indexes are held at NoTeamIndex; club 0 stays club 0.
  EXPECT_EQ(maker.Players()[0].ClubIndex, 0);
  // Players 2 and 5 are stored without a club and come out at index 4.
  EXPECT_EQ(maker.Players()[2].ClubIndex, 4);
  EXPECT_EQ(maker.Players()[5].ClubIndex, 4);
}

TEST(Loading, StatusRunsFromFirstNamesToReady) {
  TempFolder folder;
  testsupport::WriteGame(folder.Path(), LeagueGame());
  RecordingWindow window;
  makertest::ShowingMaker maker(window);
  ASSERT_EQ(maker.LoadDatabase(folder.Path()), CommandResult::Done);
  // Each status line follows an events entry, so the window is pumped before every step. The busy
  // pointer and red colour are set first and undone only after READY.
  const std::vector<std::string> expected = {"folder " + folder.Path(),
                                             "events",
                                             "busy",
                                             "red",
                                             "events",
                                             "status LOADING FIRST NAMES",
                                             "events",
                                             "status LOADING SECOND NAMES",
                                             "events",
                                             "status LOADING COMMON NAMES",
                                             "events",
                                             "status LOADING CLUBS...",
                                             "events",
                                             "status LOADING PLAYERS...",
                                             "events",
                                             "status READY",
                                             "normal",
                                             "blue"};
  EXPECT_EQ(window.log, expected);
  EXPECT_TRUE(window.messages.empty());
  // A second load after a successful one is refused, even from the same folder.
  EXPECT_EQ(maker.LoadDatabase(folder.Path()), CommandResult::Refused);  // the load happens once
}

struct LoadFault {
  const char* what;
  std::function<void(const TempFolder&)> damage;
  std::string path;         // below the game folder
  std::string problem;      // part of the message
  bool unreadable = false;  // the file at `path` refuses to be opened
};

TEST(Loading, AGameItCannotUseGivesOneMessageAndChangesNothing) {
  namespace fs = std::filesystem;
  // Each helper returns a damage step bound to one data file: remove deletes it, and cut truncates
  // it to `length` bytes.
  auto remove = [](std::string_view name) { return [name](const TempFolder& f) { fs::remove(f.DataFile(name)); }; };
  auto cut = [](std::string_view name, std::size_t length) {
    return [name, length](const TempFolder& f) {
      Bytes bytes = testsupport::ReadBytes(f.DataFile(name));
      bytes.resize(length);
      testsupport::WriteBytes(f.DataFile(name), bytes);
    };
  };
  // An undo record left by a patch run, whole or with its last byte cut off.
  auto undoRecord = [](bool whole) {
    return [whole](const TempFolder& f) {
      undorecord::UndoRecord record;
      record.run.sequence = 3;
      record.run.patchName = "Summer.rsp";
      record.records.push_back({undorecord::GameFile::Staff, 1, Bytes(157, 0x5A), Bytes(157, 0x5B), {}});
      // StartRecord alone leaves the record without its completion mark, so it reads as an
      // interrupted run. Dropping one more byte makes it read as damaged instead.
      Bytes bytes = undorecord::StartRecord(record);
      if (!whole) bytes.pop_back();
      fs::create_directory(undorecord::UndoFolderPath(f.Path()));
      testsupport::WriteBytes(undorecord::UndoRecordPath(f.Path(), 3), bytes);
    };
  };
  const LoadFault faults[] = {
      {"no data folder", [](const TempFolder& f) { fs::remove_all(f.File("data")); }, "data", "does not exist"},
      {"no first names", remove(kFirstNamesFile), "data/first_names.dat", "does not exist"},
      {"no second names", remove(kSecondNamesFile), "data/second_names.dat", "does not exist"},
      {"no common names", remove(kCommonNamesFile), "data/common_names.dat", "does not exist"},
      {"no club.dat", remove(kClubFile), "data/club.dat", "does not exist"},
      {"no staff.dat", remove(kStaffFile), "data/staff.dat", "does not exist"},
      {"staff.dat a folder",
       [](const TempFolder& f) {
         fs::remove(f.DataFile(kStaffFile));
         fs::create_directory(f.DataFile(kStaffFile));
       },
       "data/staff.dat", "is a folder"},
      {"staff.dat unreadable", [](const TempFolder&) {}, "data/staff.dat", "Read-only", true},
      {"first names of 89 bytes", cut(kFirstNamesFile, 89), "data/first_names.dat", "89 bytes long"},
      {"common names empty", cut(kCommonNamesFile, 0), "data/common_names.dat", "too short"},
      {"club.dat of 580 bytes", cut(kClubFile, 580), "data/club.dat", "no whole club record"},
      {"club.dat with 32768 clubs",
       [](const TempFolder& f) { fs::resize_file(f.DataFile(kClubFile), 32768 * kClubStride); }, "data/club.dat",
       "32768 club records"},
      {"an interrupted patch run", undoRecord(true), "rosterstamp-undo/run-000003.rsj",
       "records a patch run that was interrupted: Summer.rsp\nThe game's files may be torn. Starting Rosterstamp in "
       "the game's folder, or running \"rosterpatch recover\" there, puts them back"},
      {"a damaged undo record", undoRecord(false), "rosterstamp-undo/run-000003.rsj", "is damaged"},
  };
  for (const auto& fault : faults) {
    SCOPED_TRACE(fault.what);
    TempFolder folder;
    testsupport::WriteGame(folder.Path(), LeagueGame());
    fault.damage(folder);
    // The snapshot is taken after the damage, so the check below proves the failed load wrote
    // nothing, not even to put back an interrupted run.
    const auto before = testsupport::SnapshotFolder(folder.Path());
    RecordingWindow window;
    testsupport::FaultyFileSystem files(filekit::DiskFileSystem());
    // Only opening for reading is refused; the file itself stays whole on disk.
    if (fault.unreadable) files.RefuseOpen(folder.File(fault.path), filekit::OpenMode::Read);
    makertest::ShowingMaker maker(window, files);
    EXPECT_EQ(maker.LoadDatabase(folder.Path()), CommandResult::Failed);
    EXPECT_FALSE(maker.Loaded());
    ASSERT_EQ(window.messages.size(), 1u);
    const auto& message = window.messages[0];
    EXPECT_EQ(message.icon, gamedata::MessageIcon::Exclamation);
    // No club row of the failed load is left, already while the message is up.
    EXPECT_EQ(window.clubRowsAtMessage[0], 0u);
    EXPECT_TRUE(window.clubRows.empty());
    // The message names the full path followed by a colon and a space, then the problem text.
    EXPECT_NE(message.text.find(folder.File(fault.path) + ": "), std::string::npos) << message.text;
    EXPECT_NE(message.text.find(fault.problem), std::string::npos) << message.text;
    // Restoring the normal pointer is the last window call, even on failure.
    EXPECT_EQ(window.log.back(), "normal");
    EXPECT_EQ(testsupport::SnapshotFolder(folder.Path()), before);
    // Nothing is usable until a load succeeds.
    EXPECT_EQ(maker.SearchPlayers("20"), CommandResult::Refused);
    EXPECT_EQ(maker.ShowSquad(0), CommandResult::Refused);
  }
}

TEST(Loading, AFailedLoadCanBeTriedAgainWithAnotherFolder) {
  TempFolder empty;
  // A fresh Maker loads first from a folder without staff.dat, then from the sound folder of
  // `game`.
  LoadedGame game(LeagueGame());  // only for a sound folder to load from
  RecordingWindow window;
  makertest::ShowingMaker maker(window);
  // The club rows of the failed try must not stay in the list.
  testsupport::WriteGame(empty.Path(), LeagueGame());
  std::filesystem::remove(empty.DataFile(kStaffFile));
  EXPECT_EQ(maker.LoadDatabase(empty.Path()), CommandResult::Failed);
  EXPECT_TRUE(window.clubRows.empty());
  // Unlike after a successful load, a failed one leaves the Maker able to load again, and the new
  // rows are not added to old ones.
  EXPECT_EQ(maker.LoadDatabase(game.folder.Path()), CommandResult::Done);
  EXPECT_EQ(window.clubRows.size(), 5u);
  EXPECT_EQ(maker.PlayerMax(), 10);
}

TEST(Loading, CommandsDuringTheLoadAreRefused) {
  TempFolder folder;
  testsupport::WriteGame(folder.Path(), LeagueGame());
  RecordingWindow window;
  makertest::ShowingMaker maker(window);
  std::vector<CommandResult> results;
  std::vector<std::optional<std::int32_t>> clubSearches;
  // The load pumps events at each step. Every command tried from inside them, including a nested
  // load, must be refused.
  window.duringEvents = [&] {
    clubSearches.push_back(maker.FindNextClub("", std::nullopt));
    results.push_back(maker.LoadDatabase(folder.Path()));
    results.push_back(maker.SearchPlayers("20"));
    results.push_back(maker.ShowSquad(0));
    results.push_back(maker.AddTransfer(0, 0));
    results.push_back(maker.WritePatchFile(folder.Path(), "Patch.rsp"));
  };
  ASSERT_EQ(maker.LoadDatabase(folder.Path()), CommandResult::Done);
  ASSERT_FALSE(results.empty());
  for (const auto result : results) EXPECT_EQ(result, CommandResult::Refused);
  // A club search finds nothing and says nothing until the club list is complete.
  for (const auto& found : clubSearches) EXPECT_EQ(found, std::nullopt);
  EXPECT_TRUE(window.messages.empty());
  // The refused commands left no found rows, and the nested load added no club rows.
  EXPECT_EQ(maker.FoundCount(), 0);
  EXPECT_EQ(window.clubRows.size(), 5u);
}

}  // namespace
