#pragma once
// The load's name files and club file (its staff file: player_loader.h). Each reads only what lies inside its file
// and reports a file it cannot use as a FileError that names it.

#include <cstdint>
#include <functional>
#include <string_view>

#include "filekit/random_access_file.h"
#include "maker/database.h"

namespace maker {

// A name file of length L holds a table of entries 0 to round(L / 60 − 2),
// a half going to the even neighbour; entries firstLoaded to floor(L / 60 − 2)
// are read, every other one stays empty. The file's last entry is never read.
filekit::Result<NameTable> LoadNameTable(filekit::RandomAccessFile& file, std::int32_t firstLoaded);

// Fills Clubs (0 to N, entry N blank), NoTeamIndex = N − 1 (renamed "No Team"
// in memory) and NoTeamStoredName; addRow gets each club row's text in order.
filekit::Status LoadClubs(filekit::RandomAccessFile& file, Database& db,
                          const std::function<void(std::string_view)>& addRow);

}  // namespace maker
