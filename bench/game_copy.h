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

}  // namespace bench
