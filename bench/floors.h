#pragma once
// The floors the maker's load and the applier's Apply are compared with: the
// least file work that either could do for the same result.

#include <span>
#include <string>
#include <vector>

#include "gamedata/patch_format.h"

namespace bench {

// Reads each file once, whole, into a fresh buffer of its own.
filekit::Status ReadFilesWhole(const std::vector<std::string>& paths);

// The record reads and writes that carrying out `entries` takes, with nothing
// decided in between: per entry the old club (if any), the new club and the
// staff record read, then written back, each a single record at its place;
// club.dat and then staff.dat flushed to disk at the end.
filekit::Status TouchPatchRecords(const std::string& gameFolder, std::span<const gamedata::PatchHeader> entries);

}  // namespace bench
