#pragma once
// The machine's own file system. Every call into the operating system's file
// functions lives behind it.

#include "gamedata/files/file_system.h"

namespace gamedata {

FileSystem& DiskFileSystem();

}  // namespace gamedata
