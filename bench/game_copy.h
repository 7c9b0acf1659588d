#pragma once
// A fresh copy of the two files that Apply changes, so that every timed Apply
// moves the same players on the same records.

#include <string>

#include "filekit/result.h"

namespace bench {

// Copies from/data/club.dat and from/data/staff.dat into to/data/ (created if
// needed) and pushes the copies to disk, so that a later flush writes only
// what the timed work changed.
filekit::Status CopyAppliedFiles(const std::string& from, const std::string& to);

// Leaves the game's undo folder (made if missing) with no undo record, so that
// every timed run finds the same history: a run lists the records there and an
// undo reads them all.
filekit::Status ClearUndoRecords(const std::string& gameFolder);

}  // namespace bench
