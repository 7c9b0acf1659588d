#pragma once
// Before anything reads a game's files: an interrupted patch run (or undo) is
// rolled back, so a torn run never shows.

#include <memory>
#include <optional>
#include <string>

#include "filekit/file_system.h"
#include "gamedata/message.h"

namespace undorecord {

struct Recovery {
  enum class Kind {
    Nothing,     // no interrupted run
    RolledBack,  // one was put back
    Damaged,     // the newest undo record cannot be read: nothing was changed
    Failed,      // one was found but could not be put back
    Busy,        // another run holds the game's lock: its record is no torn one
  };
  Kind kind = Kind::Nothing;
  std::optional<gamedata::Message> message;  // what to tell the user, once
  // Whether the game's files may be read and changed now.
  bool Clear() const { return kind == Kind::Nothing || kind == Kind::RolledBack; }
};

// With the game's lock held by the caller.
Recovery RecoverLocked(filekit::FileSystem& files, const std::string& gameFolder);

// What a run that changes the game holds from its start to its end: the game's
// lock, taken after an interrupted run was put back (which `notices` hears of).
// No lock, and the message that says why, when the game cannot be changed now.
struct GameHold {
  std::unique_ptr<filekit::FileLock> lock;
  std::optional<gamedata::Message> refusal;
  bool rolledBack = false;  // an interrupted run was put back first
};
GameHold HoldGame(filekit::FileSystem& files, const std::string& gameFolder, const gamedata::ShowMessage& notices);

// Takes the game's lock for as long as it takes; a game without undo records
// is left as it is (no folder is made).
Recovery RecoverInterruptedRun(filekit::FileSystem& files, const std::string& gameFolder);

}  // namespace undorecord
