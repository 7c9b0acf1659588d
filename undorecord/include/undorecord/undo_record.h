#pragma once
// The undo record of one patch run (or of one undo): the bytes of every game
// record the run is to write, taken and saved to disk before the first write,
// and once the run is over the bytes it left there. A run whose record is not
// marked complete was interrupted and is rolled back before anything else
// reads the game. The layout is described in docs/undo-records.md and named
// in undorecord/undo_record_format.h.

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/bytes.h"
#include "gamedata/sha256.h"

namespace undorecord {

using gamedata::Byte;

enum class RunKind : Byte { Apply = 1, Undo = 2 };
enum class GameFile : Byte { Club = 0, Staff = 1 };

// The bytes of one record of a game file as a run found it, was to leave it,
// and left it.
struct SavedRecord {
  GameFile file = GameFile::Club;
  std::int32_t index = 0;
  std::vector<Byte> before;
  // What the run was to write there, as its dry run told; empty in a record of
  // format version 1, which did not keep it.
  std::vector<Byte> planned;
  std::vector<Byte> after;  // empty until the run is complete
  bool operator==(const SavedRecord&) const = default;
};

// What a run was: its number, when it began, and the patch it carried out (for
// an undo, the patch of the run it undid).
struct RecordedRun {
  RunKind kind = RunKind::Apply;
  std::uint32_t sequence = 0;
  std::int64_t time = 0;     // seconds since 1970-01-01 00:00 UTC
  std::uint32_t undoes = 0;  // an undo: the sequence number of the run it undid
  std::string patchName;     // UTF-8
  std::int64_t patchLength = 0;
  gamedata::Sha256Digest patchSha{};
  std::uint32_t patchEntries = 0;
  bool operator==(const RecordedRun&) const = default;
};

enum class RecordState {
  Begun,       // the run may have written some records: roll it back
  Completed,   // the run ended; `after` holds what it left
  RolledBack,  // the run was interrupted and put back
};

struct UndoRecord {
  // 2 for every record written now: each record's planned bytes are in the
  // first block, and the completed block does not repeat them as what the run
  // left. 1 for a record of an earlier version, read as it was written.
  std::uint16_t formatVersion = 2;
  RecordedRun run;
  std::vector<SavedRecord> records;
  RecordState state = RecordState::Begun;
  std::int64_t endTime = 0;                   // when it was completed or rolled back
  std::uint32_t handled = 0, carriedOut = 0;  // entries, once completed
  // The checksum of its last block, which the next block continues.
  gamedata::Sha256Digest seal{};
  // Bytes up to the end of its last whole block: the next block goes there,
  // over whatever a crash left of a block half written.
  std::int64_t length = 0;
};

// Bytes of a game file's record as the applier reads and writes it.
std::int64_t RecordSize(GameFile file);
std::int64_t RecordStride(GameFile file);
const char* GameFileName(GameFile file);

}  // namespace undorecord
