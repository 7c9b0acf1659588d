#pragma once
// The machine's own file system. Every call into the operating system's file
// functions lives behind it.

#include "filekit/file_system.h"

namespace filekit {

FileSystem& DiskFileSystem();

}  // namespace filekit
