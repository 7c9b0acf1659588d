#pragma once
// The runs a game's undo records tell of, newest first.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/journal_folder.h"

namespace applier {

struct RunHistoryEntry {
  gamedata::JournalFile file;
  std::optional<gamedata::Journal> journal;  // none when the record is damaged
  std::string damage;                        // why, when it is
  std::uint32_t undoneBy = 0;                // an apply run: the undo that took it back, if any
};

// Every undo record of the game's folder, newest first.
filekit::Result<std::vector<RunHistoryEntry>> ReadRunHistory(filekit::FileSystem& files, const std::string& gameFolder);

}  // namespace applier
