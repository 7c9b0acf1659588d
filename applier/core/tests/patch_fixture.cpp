/*
 * Builds the tests' games and patches and carries them out. MakeGame and PatchBytes produce the
 * file contents. Apply runs a patch through any file system and gathers its messages and entry
 * reports in the order they come. The other helpers read club.dat back into squad slots, undo
 * through Game, or lay down on disk a game, its patch, or an interrupted run with its undo record.
 */
#include "appliertest/patch_fixture.h"

#include <algorithm>
#include <filesystem>

#include "applier/game.h"
#include "carry_out_patch.h"
#include "gamedata/game_files.h"
#include "undorecord/undo_folder.h"
#include "undorecord/undo_record_writer.h"

namespace appliertest {

gamedata::StaffRecord PatchRecord(std::int32_t staffIndex, std::int32_t newClub) {
  auto record = testsupport::MakeStaff(staffIndex, staffIndex, staffIndex, staffIndex, newClub);
  // Filling Bytes26 makes the patch's record differ from the one MakeStaff writes into the game,
  // so staff.dat shows which of the two it holds.
  record.Bytes26.fill(0x99);
  return record;
}

PatchEntry Entry(std::int32_t staffIndex, std::int32_t oldClub, std::int32_t newClub, std::uint8_t version) {
  // The header fields are, in order: version, staff index, old club and new club.
  return {{version, staffIndex, oldClub, newClub}, PatchRecord(staffIndex, newClub)};
}

Bytes PatchBytes(const std::vector<PatchEntry>& entries) {
  filekit::MemoryFile file("patch", {});
  std::int64_t position = 0;
  for (const auto& entry : entries) {
    // Throws rather than answering a partial patch when an entry cannot be written.
    if (!gamedata::WritePatchEntry(file, position, entry.Header, entry.Record)) throw std::runtime_error("patch");
  }
  return file.Bytes();
}

testsupport::GameFiles MakeGame(const std::vector<std::vector<std::int32_t>>& squads, int players) {
  testsupport::GameFiles game;
  game.firstNames = {"Ann", "Bo"};
  game.secondNames = {"Cole", "Dunn"};
  game.commonNames = {"", "Ace"};
  for (std::size_t c = 0; c < squads.size(); ++c) {
    game.clubs.push_back(testsupport::MakeClub("Club " + std::to_string(c), squads[c]));
  }
  // Each player's first three arguments are his index, the next three alternate between 0 and 1
  // with i, and every player starts with club 0.
  for (int i = 0; i < players; ++i) game.players.push_back(testsupport::MakeStaff(i, i % 2, i % 2, i % 2, 0));
  return game;
}

RunResult Apply(const std::string& folder, const std::string& name, filekit::FileSystem& files) {
  RunResult result;
  const auto run = applier::CarryOutPatchFile(gamedata::JoinPath(folder, name), folder,
                                              {.files = files, .onEntry = [&](const applier::EntryReport& report) {
                                                 // Entry messages are collected as the entries report
                                                 // them, and the run's own message after all of them,
                                                 // so the order matches what a user would see.
                                                 if (report.message) result.messages.push_back(*report.message);
                                                 result.reports.push_back(report);
                                               }});
  if (run.message) result.messages.push_back(*run.message);
  result.outcome = run.outcome;
  return result;
}

undorecord::UndoOutcome UndoShowing(filekit::FileSystem& files, const std::string& gameFolder,
                                    const gamedata::ShowMessage& show) {
  const undorecord::UndoResult undo = applier::Game(files, gameFolder).Undo(show);
  // Undo's closing message goes through the same callback, after any notices that Undo showed
  // itself.
  if (undo.message) show(*undo.message);
  return undo.outcome;
}

GameState StateOf(const filekit::MemoryFileSystem& files, const std::string& gameFolder) {
  return {files.BytesOf(gamedata::DataFilePath(gameFolder, gamedata::kClubFile)),
          files.BytesOf(gamedata::DataFilePath(gameFolder, gamedata::kStaffFile))};
}

std::vector<std::vector<std::int32_t>> UsedSlots(const Bytes& clubFile) {
  std::vector<std::vector<std::int32_t>> clubs;
  // Steps through club.dat one stride at a time and stops before a tail shorter than a stride, so
  // a torn last record is left out.
  for (std::size_t offset = 0; offset + gamedata::kClubStride <= clubFile.size(); offset += gamedata::kClubStride) {
    const auto record = gamedata::DecodeClubRecord(std::span<const gamedata::Byte, gamedata::kClubRecordSize>(
        clubFile.data() + offset, gamedata::kClubRecordSize));
    clubs.emplace_back(record.SquadSlots.begin(), record.SquadSlots.begin() + gamedata::kSquadSlotsUsed);
  }
  return clubs;
}

std::vector<std::int32_t> Slots(std::vector<std::int32_t> squad) {
  // A shorter squad is padded with kEmptySlot up to 51 slots; a longer one would be cut down to
  // 51.
  squad.resize(gamedata::kSquadSlotsUsed, gamedata::kEmptySlot);
  return squad;
}

Bytes WriteInterruptedRun(const std::string& gameFolder) {
  const std::string clubFile = gamedata::DataFilePath(gameFolder, gamedata::kClubFile);
  const Bytes clubs = testsupport::ReadBytes(clubFile);
  undorecord::UndoRecord record;
  record.run.sequence = 1;
  record.run.patchName = std::string(gamedata::kDefaultPatchName);
  Bytes torn = clubs;
  // Bytes 215 to 299 are overwritten. The record for club 0 holds the first 459 bytes both as they
  // were and as torn.
  std::fill(torn.begin() + 215, torn.begin() + 300, gamedata::Byte{0xEE});
  record.records.push_back({undorecord::GameFile::Club,
                            0,
                            Bytes(clubs.begin(), clubs.begin() + 459),
                            Bytes(torn.begin(), torn.begin() + 459),
                            {}});
  // The undo folder must exist before the record is written into it. The record is written before
  // the torn club.dat, in the order a stopped run leaves them.
  std::filesystem::create_directory(std::filesystem::u8path(undorecord::UndoFolderPath(gameFolder)));
  testsupport::WriteBytes(undorecord::UndoRecordPath(gameFolder, 1), undorecord::StartRecord(record));
  testsupport::WriteBytes(clubFile, torn);
  return clubs;
}

void WriteGameWithPatch(const std::string& gameFolder) {
  testsupport::WriteGame(gameFolder, MakeGame({{1, 2, 3}, {4}, {5}}));
  // Players 1 and 2 both sit in club 0's squad {1,2,3} and move to clubs 1 and 2, so both entries
  // carry out.
  testsupport::WriteBytes(gamedata::JoinPath(gameFolder, "Patch.rsp"), PatchBytes({Entry(1, 0, 1), Entry(2, 0, 2)}));
}

}  // namespace appliertest
