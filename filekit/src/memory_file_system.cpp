/*
 * Keeps a file system in memory. files_ maps each path text to a shared byte vector, folders_
 * holds folder paths, and locked_ counts lock holders per path. Opening a file returns a
 * MemoryFile that shares the map's vector, so every handle on one path sees writes and truncations
 * made through the others. Paths are compared as plain strings everywhere except SameFile. Error
 * words and kinds follow the disk file system, so tests see the same failures.
 */
#include "filekit/memory_file_system.h"

#include <algorithm>
#include <filesystem>

#include "filekit/native_path.h"

namespace filekit {

// All or nothing: the whole read is refused unless offset..offset+size lies within the bytes,
// using the disk's "ends too early" words and Damaged kind. Writing the test as length - offset <
// size means no sum can overflow. Example: with 10 bytes, offset 5 and 20 wanted gives 5 < 20, so
// it is refused; 5 wanted passes.
Status MemoryFile::ReadAt(std::int64_t offset, std::span<Byte> out) {
  const auto length = static_cast<std::int64_t>(bytes_->size());
  if (offset < 0 || offset > length || length - offset < static_cast<std::int64_t>(out.size())) {
    return FileError{path_,
                     "ends too early: " + std::to_string(out.size()) + " bytes at byte " + std::to_string(offset) +
                         " could not be read",
                     FileErrorKind::Damaged};
  }
  std::copy_n(bytes_->begin() + offset, out.size(), out.begin());
  return Ok();
}

// A write may start anywhere up to the current end, growing the vector as needed, but never past
// it, so no gap is left. Example: a 2-byte write at 10 into 10 bytes makes 12; a write at 13 is
// then refused.
Status MemoryFile::WriteAt(std::int64_t offset, std::span<const Byte> data) {
  const auto length = static_cast<std::int64_t>(bytes_->size());
  if (offset < 0 || offset > length) {
    return FileError{path_, "cannot be written at byte " + std::to_string(offset) + ": beyond its end"};
  }
  const auto end = static_cast<std::size_t>(offset) + data.size();
  if (end > bytes_->size()) bytes_->resize(end);
  std::copy(data.begin(), data.end(), bytes_->begin() + offset);
  return Ok();
}

// Built with an empty vector of its own, which is then replaced by the shared one, so the file
// reads and writes the file system's bytes.
std::unique_ptr<MemoryFile> MemoryFile::Sharing(std::string path, std::shared_ptr<std::vector<Byte>> bytes) {
  auto file = std::make_unique<MemoryFile>(std::move(path), std::vector<Byte>());
  file->bytes_ = std::move(bytes);
  return file;
}

void MemoryFileSystem::AddFile(const std::string& path, std::vector<Byte> bytes) {
  // Replaces any file at the path with a new vector. Handles already open keep the old vector and
  // no longer see this path.
  files_[path] = std::make_shared<std::vector<Byte>>(std::move(bytes));
}

// Returns null when the path is absent. The pointer stays valid while any shared_ptr, in the map
// or in a handle, still owns the vector.
const std::vector<Byte>* MemoryFileSystem::Find(const std::string& path) const {
  const auto found = files_.find(path);
  return found == files_.end() ? nullptr : found->second.get();
}

std::map<std::string, std::vector<Byte>> MemoryFileSystem::Snapshot() const {
  std::map<std::string, std::vector<Byte>> snapshot;
  // Copies each vector, so later writes leave the snapshot unchanged.
  for (const auto& [path, bytes] : files_) snapshot.emplace(path, *bytes);
  return snapshot;
}

// Follows the disk's order of checks: a folder first, then CreateNew on an existing path, then a
// missing parent for the create modes.
Result<std::unique_ptr<RandomAccessFile>> MemoryFileSystem::Open(const std::string& path, OpenMode mode) {
  if (IsFolder(path)) return FileError{path, "is a folder, not a file"};
  auto found = files_.find(path);
  if (mode == OpenMode::CreateNew && found != files_.end()) {
    return FileError{path, "cannot be made new: something is there already", FileErrorKind::Exists};
  }
  if (mode == OpenMode::CreateTruncate || mode == OpenMode::CreateNew) {
    const auto slash = path.find_last_of('/');
    // Only the text before the last '/' is checked. A name with no slash, or with its only slash
    // at position 0, needs no folder.
    if (slash != std::string::npos && slash > 0 && !IsFolder(path.substr(0, slash))) {
      return FileError{path, "cannot be created: its folder does not exist", FileErrorKind::Missing};
    }
    if (found == files_.end()) {
      found = files_.emplace(path, std::make_shared<std::vector<Byte>>()).first;
    } else {
      found->second->clear();  // handles already open see the file emptied, as on a disk
    }
  }
  // Read and ReadWrite never create, so a path still absent here does not exist.
  if (found == files_.end()) return FileError{path, "does not exist", FileErrorKind::Missing};
  return std::unique_ptr<RandomAccessFile>(MemoryFile::Sharing(path, found->second));
}

// Moves the shared vector to the new key, overwriting any file already at `to`. Handles opened on
// `from` keep working on the same bytes. As on the disk, the error names `to`.
Status MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
  const auto found = files_.find(from);
  if (found == files_.end())
    return FileError{to, "cannot be replaced by " + from + ": it does not exist", FileErrorKind::Missing};
  auto bytes = found->second;
  files_.erase(found);
  files_[to] = std::move(bytes);
  return Ok();
}

Status MemoryFileSystem::Remove(const std::string& path) {
  if (files_.erase(path) == 0) return FileError{path, "cannot be deleted: it does not exist", FileErrorKind::Missing};
  return Ok();
}

// Purely lexical: "a/./b" and "a/b" match, but there are no links to follow and no case to fold.
bool MemoryFileSystem::SameFile(const std::string& a, const std::string& b) {
  return NativePath(a).lexically_normal() == NativePath(b).lexically_normal();
}

// Trailing slashes are dropped, keeping a lone "/". Then every prefix ending before a '/' is added
// as a folder too. Example: "/game/data" adds "/game" and "/game/data"; the search starts at 1, so
// a leading '/' adds no empty name.
Status MemoryFileSystem::CreateFolder(const std::string& written) {
  std::string path = written;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  if (files_.contains(path)) return FileError{path, "cannot be created: a file of that name is in the way"};
  for (auto slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    folders_.insert(path.substr(0, slash));
  }
  folders_.insert(path);
  return Ok();
}

// The map is sorted, so the files under a folder begin at lower_bound of folder+"/" and run while
// that prefix holds. Names containing a further '/' lie in subfolders and are skipped. Only files_
// is searched, so folders are never listed.
Result<std::vector<std::string>> MemoryFileSystem::ListFiles(const std::string& folder) {
  if (!IsFolder(folder)) return FileError{folder, "cannot be listed: it does not exist", FileErrorKind::Missing};
  const std::string prefix = folder + "/";
  std::vector<std::string> names;
  for (auto it = files_.lower_bound(prefix); it != files_.end() && it->first.starts_with(prefix); ++it) {
    const std::string name = it->first.substr(prefix.size());
    if (name.find('/') == std::string::npos) names.push_back(name);
  }
  return names;
}

namespace {

// Shares locked_ with its file system through a shared_ptr, so the table it releases into stays
// alive as long as the lock.
class MemoryLock final : public FileLock {
 public:
  MemoryLock(std::shared_ptr<MemoryFileSystem::LockHolders> locked, std::string path)
      : locked_(std::move(locked)), path_(std::move(path)) {}
  ~MemoryLock() override {
    int& holders = (*locked_)[path_];
    // An exclusive holder (-1) drops to 0, and a shared count drops by one. At 0 the entry is
    // erased, so the path is free again. Example: two readers make 2; the first release leaves 1,
    // and the second erases the entry.
    holders = holders < 0 ? 0 : holders - 1;
    if (holders == 0) locked_->erase(path_);
  }
  MemoryLock(const MemoryLock&) = delete;
  MemoryLock& operator=(const MemoryLock&) = delete;

 private:
  std::shared_ptr<MemoryFileSystem::LockHolders> locked_;
  std::string path_;
};

}  // namespace

Result<std::unique_ptr<FileLock>> MemoryFileSystem::Lock(const std::string& path, bool exclusive) {
  const auto held = locked_->find(path);
  // Any entry at all blocks an exclusive request; a shared request is blocked only when the entry
  // is -1.
  const bool busy = held != locked_->end() && (exclusive || held->second < 0);
  if (busy) {
    return FileError{path, "is locked by another program that is changing the game's files", FileErrorKind::Busy};
  }
  // operator[] starts a missing entry at 0. An exclusive lock only gets here when the entry was
  // absent and sets -1; a shared lock adds one.
  int& holders = (*locked_)[path];
  holders = exclusive ? -1 : holders + 1;
  return std::unique_ptr<FileLock>(std::make_unique<MemoryLock>(locked_, path));
}

// Like the disk, an exclusive lock makes its file when it is missing. CreateTruncate also needs
// the parent folder, and the handle it opens is dropped at once.
Result<std::unique_ptr<FileLock>> MemoryFileSystem::LockFile(const std::string& path) {
  if (!Find(path)) {
    if (auto created = Open(path, OpenMode::CreateTruncate); !created) return created.error();
  }
  return Lock(path, true);
}

Result<std::unique_ptr<FileLock>> MemoryFileSystem::ShareLock(const std::string& path) {
  // A shared lock never creates its file.
  if (!Find(path)) return FileError{path, "does not exist", FileErrorKind::Missing};
  return Lock(path, false);
}

}  // namespace filekit
