#pragma once
// The texts of Form1's menu commands that are not the undo records' own: the
// question before an undo and the About box.

#include <string>

#include "applier/run_history_rows.h"
#include "gamedata/message.h"
#include "undorecord/undo_record.h"

namespace applier {

// "Undo run 12, Summer.rsp, applied 13 Dec 2026 14:02, 51 of 51 entries?"
gamedata::Message UndoQuestion(const undorecord::UndoRecord& run, TimeText timeText);

// The program, its version, what it does, and where (and how many) patch runs
// are kept for undo in the game at `gameFolder`.
gamedata::Message AboutMessage(const std::string& gameFolder);

}  // namespace applier
