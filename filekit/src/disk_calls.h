#pragma once
// The operating system's file calls under the disk file system, one
// implementation per system: disk_calls_posix.cpp and disk_calls_windows.cpp.
// Paths are UTF-8 text; a failed call says why in the system's own words.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "filekit/byte.h"
#include "filekit/file_system.h"

namespace filekit::disk {

// An open file: a POSIX descriptor or a Windows handle.
using Handle = std::intptr_t;

struct SystemError {
  FileErrorKind kind = FileErrorKind::Other;
  std::string text;
};

// Opens a regular file in binary mode, never inherited by child programs.
std::optional<Handle> OpenFile(const std::string& path, OpenMode mode, SystemError& error);
void CloseFile(Handle file);
bool IsRegularFile(Handle file);
std::optional<std::int64_t> FileLength(Handle file, SystemError& error);
// One read or write of up to `bytes.size()` bytes at `offset`: how many bytes it
// moved (0 when a read starts at or behind the end of the file), or nothing.
std::optional<std::size_t> ReadSome(Handle file, std::int64_t offset, std::span<Byte> bytes, SystemError& error);
std::optional<std::size_t> WriteSome(Handle file, std::int64_t offset, std::span<const Byte> bytes, SystemError& error);
bool FlushFile(Handle file, SystemError& error);
// Moves `from` to `to`, replacing a file that is there, as one step.
bool RenameOver(const std::string& from, const std::string& to, SystemError& error);
bool RemoveFile(const std::string& path, SystemError& error);
bool IsFolder(const std::string& path);
// The names of the regular files in a folder (a link counts as what it leads
// to), in no particular order.
std::optional<std::vector<std::string>> ListFiles(const std::string& folder, SystemError& error);
// Makes the names in a folder last: fsync of the folder on POSIX.
bool SyncFolder(const std::string& path, SystemError& error);
// Opens (creating when missing) and exclusively locks a file without waiting;
// another holder's lock fails with FileErrorKind::Busy.
std::optional<Handle> LockFile(const std::string& path, SystemError& error);
// Opens an existing file and takes a shared lock on it without waiting.
std::optional<Handle> ShareLock(const std::string& path, SystemError& error);
// Gives the lock up and closes the file.
void UnlockFile(Handle file);

}  // namespace filekit::disk
