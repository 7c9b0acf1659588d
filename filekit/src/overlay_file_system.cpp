/*
 * Runs a dry run over a base file system. The first open of a path copies its whole content into
 * copies_, a MemoryFileSystem, and that open and every later one work on the copy, so writes never
 * reach base_. Creating, renaming, removing, making folders, locking and syncing are all refused
 * with one dry-run message.
 */
#include "filekit/overlay_file_system.h"

namespace filekit {
namespace {

FileError Refused(const std::string& path) { return {path, "cannot be changed during a dry run"}; }

}  // namespace

Result<std::unique_ptr<RandomAccessFile>> OverlayFileSystem::Open(const std::string& path, OpenMode mode) {
  if (mode == OpenMode::CreateTruncate || mode == OpenMode::CreateNew) return Refused(path);
  auto real = base_.Open(path, mode);
  if (!real) return real.error();
  // Only the first open copies, so changes already made in the copy survive later opens.
  if (!copies_.Find(path)) {
    auto bytes = ReadWholeFile(**real);
    if (!bytes) return bytes.error();
    copies_.AddFile(path, std::move(*bytes));
  }
  return copies_.Open(path, mode);
}

Status OverlayFileSystem::Rename(const std::string& from, const std::string&) { return Refused(from); }

Status OverlayFileSystem::Remove(const std::string& path) { return Refused(path); }

Status OverlayFileSystem::CreateFolder(const std::string& path) { return Refused(path); }

Result<std::unique_ptr<FileLock>> OverlayFileSystem::LockFile(const std::string& path) { return Refused(path); }

Result<std::unique_ptr<FileLock>> OverlayFileSystem::ShareLock(const std::string& path) { return Refused(path); }

Status OverlayFileSystem::SyncFolder(const std::string& path) { return Refused(path); }

}  // namespace filekit
