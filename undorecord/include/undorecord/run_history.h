#pragma once
// The runs a game's undo records tell of, newest first.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "filekit/file_system.h"
#include "undorecord/undo_folder.h"
#include "undorecord/undo_record.h"

namespace undorecord {

struct RunHistoryEntry {
  UndoRecordFile file;
  std::optional<UndoRecord> record;  // none when the record is damaged
  filekit::FileError damage;         // why, when it is
  std::uint32_t undoneBy = 0;        // an apply run: the undo that took it back, if any
};

// Every undo record of the game's folder, newest first.
filekit::Result<std::vector<RunHistoryEntry>> ReadRunHistory(filekit::FileSystem& files, const std::string& gameFolder);

}  // namespace undorecord
