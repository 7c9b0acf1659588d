#pragma once
// An undo record grows block by block, each block continuing the seal of the
// one before and going where the last whole block ends. These give the next
// block's bytes and move the record on to it: its seal, its length and its
// state are kept here and nowhere else.

#include <vector>

#include "undorecord/undo_record.h"

namespace undorecord {

// The first block of a new record, in the format version written now.
std::vector<Byte> StartRecord(UndoRecord& record);
// The block that marks the run complete (`endTime`, `handled`, `carriedOut` set).
std::vector<Byte> MarkCompleted(UndoRecord& record);
// The block that marks an interrupted run as put back (`endTime` set).
std::vector<Byte> MarkRolledBack(UndoRecord& record);

}  // namespace undorecord
