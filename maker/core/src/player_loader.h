#pragma once
// The load's staff file. It reads only what lies inside the file and reports
// a file it cannot use as a FileError that names it.

#include "filekit/random_access_file.h"
#include "maker/database.h"

namespace maker {

// Fills Players and PlayerMax from staff.dat: the records before the first end
// marker, found through one 500,000-byte buffer (plus 15 bytes carried over so
// a marker across a chunk border is found too). A negative ClubIndex is held
// at NoTeamIndex. Without a marker every whole record is a player.
filekit::Status LoadPlayers(filekit::RandomAccessFile& file, Database& db);

}  // namespace maker
