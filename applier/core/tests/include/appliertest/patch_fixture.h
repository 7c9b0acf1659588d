#pragma once
// Small game folders and patches for the patch application tests.

#include <string>
#include <vector>

#include "applier/patch_messages.h"
#include "applier/patch_run.h"
#include "filekit/disk_file_system.h"
#include "filekit/memory_file_system.h"
#include "testsupport/test_support.h"
#include "undorecord/undo.h"

namespace appliertest {

using gamedata::PatchEntry;
using testsupport::Bytes;

// The record a patch carries for player `staffIndex`: his id, `newClub` as his
// club, and bytes that differ from his record in the game, so a test can tell
// which one staff.dat holds.
gamedata::StaffRecord PatchRecord(std::int32_t staffIndex, std::int32_t newClub);

PatchEntry Entry(std::int32_t staffIndex, std::int32_t oldClub, std::int32_t newClub, std::uint8_t version = 1);

Bytes PatchBytes(const std::vector<PatchEntry>& entries);

// A game of players 0 to `players - 1` (staff id = staff index) and one club
// per squad, written to folder/data.
testsupport::GameFiles MakeGame(const std::vector<std::vector<std::int32_t>>& squads, int players = 10);

struct RunResult {
  applier::PatchOutcome outcome = applier::PatchOutcome::Completed;
  std::vector<gamedata::Message> messages;
  std::vector<applier::EntryReport> reports;
};

// Carries folder/name out through `files` with no undo record (the plain run),
// recording what it shows and reports.
RunResult Apply(const std::string& folder, const std::string& name, filekit::FileSystem& files);

// Undoes the newest run of the game in `gameFolder`, showing through `show`
// what it tells: first any notice, then what it did or why not.
undorecord::UndoOutcome UndoShowing(filekit::FileSystem& files, const std::string& gameFolder,
                                    const gamedata::ShowMessage& show);

// club.dat and staff.dat of a game held in memory, to compare before and after a run.
struct GameState {
  Bytes club, staff;
  bool operator==(const GameState&) const = default;
};
GameState StateOf(const filekit::MemoryFileSystem& files, const std::string& gameFolder);

// Slots 0 to 50 of every club in a club.dat.
std::vector<std::vector<std::int32_t>> UsedSlots(const Bytes& clubFile);

// In the game of `gameFolder`: a run of Patch.rsp that saved its undo record
// and was stopped after tearing club 0. Answers club.dat as it was before.
Bytes WriteInterruptedRun(const std::string& gameFolder);

// In `gameFolder`, on disk: a small game and beside it Patch.rsp, whose two
// entries both carry out on it. The window tests' menu runs apply and undo it.
void WriteGameWithPatch(const std::string& gameFolder);

// `squad` padded with -1 to 51 slots.
std::vector<std::int32_t> Slots(std::vector<std::int32_t> squad);

}  // namespace appliertest
