#pragma once
// Writes a transfer list as a patch file. Shared by the maker's window and the
// command line.

#include <span>
#include <string>
#include <string_view>

#include "filekit/file_system.h"
#include "filekit/result.h"
#include "gamedata/patch_format.h"
#include "maker/database.h"

namespace maker {

// Writes `transfers` to `path`, each followed by its player's record as `db`
// holds it now. The new patch replaces a file of that name only once it is
// complete; a path that is a folder or leads to one of the game's own files in
// gameFolder/data is refused. When nothing was written, the error's path is
// `path` and its problem says why (a failed write's own path in it), for
// PatchNotWrittenText; its kind is the failed write's.
filekit::Status WritePatch(filekit::FileSystem& files, const std::string& gameFolder, const std::string& path,
                           std::span<const gamedata::PatchHeader> transfers, const Database& db);

// Writes `entries` as they stand to `path`, with the same care: a path that is
// a folder or one of the game's own files in any of `gameFolders` is refused.
filekit::Status WritePatchEntries(filekit::FileSystem& files, std::span<const std::string> gameFolders,
                                  const std::string& path, std::span<const gamedata::PatchEntry> entries);

// The message of a patch that was not written (`reason` is the problem of
// WritePatch's error), with its title.
inline constexpr std::string_view kPatchNotWrittenTitle = "Patch Not Written";
std::string PatchNotWrittenText(const std::string& path, std::string_view reason);

}  // namespace maker
