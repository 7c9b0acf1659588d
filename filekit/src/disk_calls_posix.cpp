/*
 * POSIX side of the disk calls: each function wraps one system call, tries again any call a signal
 * interrupted, and on failure fills SystemError through Fail from errno. A Handle is a plain
 * descriptor; one from LockFile or ShareLock goes back through UnlockFile, one from OpenFile
 * through CloseFile.
 */
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "disk_calls.h"

namespace filekit::disk {
namespace {

int Fd(Handle file) { return static_cast<int>(file); }

// Fail must run while errno still holds the failed call's value, so callers invoke it before close
// or closedir, which may change errno.
void Fail(SystemError& error) {
  switch (errno) {
    case ENOENT: error.kind = FileErrorKind::Missing; break;
    case EEXIST:
    case ELOOP: error.kind = FileErrorKind::Exists; break;  // O_NOFOLLOW met a link
    // flock with LOCK_NB reports a lock held elsewhere as EWOULDBLOCK, read here as Busy.
    case EWOULDBLOCK: error.kind = FileErrorKind::Busy; break;
    case EACCES:
    case EPERM:
    case EROFS: error.kind = FileErrorKind::NotWritable; break;
    default: error.kind = FileErrorKind::Io; break;
  }
  error.text = std::strerror(errno);
}

// flock, not fcntl: its lock belongs to this open file, so a second open in
// the same program is refused too, and it ends with the process however that ends.
std::optional<Handle> Flock(int fd, int operation, SystemError& error) {
  // LOCK_NB makes a held lock fail at once rather than wait; EINTR is tried again. On failure the
  // descriptor is closed here, so the caller owns nothing.
  while (::flock(fd, operation | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    Fail(error);
    ::close(fd);
    return std::nullopt;
  }
  return fd;
}

}  // namespace

std::optional<Handle> OpenFile(const std::string& path, OpenMode mode, SystemError& error) {
  // O_CLOEXEC keeps the descriptor from child programs; the 0644 mode below matters only when a
  // file is created.
  int flags = O_CLOEXEC;
  switch (mode) {
    case OpenMode::Read: flags |= O_RDONLY; break;
    case OpenMode::ReadWrite: flags |= O_RDWR; break;
    case OpenMode::CreateTruncate: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
    // O_EXCL with O_NOFOLLOW refuses anything at the path; a link there fails with EEXIST or
    // ELOOP, both read as Exists.
    case OpenMode::CreateNew: flags |= O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW; break;
  }
  const int fd = ::open(path.c_str(), flags, 0644);
  if (fd < 0) {
    Fail(error);
    return std::nullopt;
  }
  return fd;
}

void CloseFile(Handle file) { ::close(Fd(file)); }

bool IsRegularFile(Handle file) {
  struct stat info {};
  return ::fstat(Fd(file), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::int64_t> FileLength(Handle file, SystemError& error) {
  struct stat info {};
  if (::fstat(Fd(file), &info) != 0) {
    Fail(error);
    return std::nullopt;
  }
  return static_cast<std::int64_t>(info.st_size);
}

std::optional<std::size_t> ReadSome(Handle file, std::int64_t offset, std::span<Byte> bytes, SystemError& error) {
  for (;;) {
    // pread leaves the descriptor's own position alone; a short count, or 0 at the end of the
    // file, is returned as it stands.
    const ssize_t got = ::pread(Fd(file), bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) break;
  }
  Fail(error);
  return std::nullopt;
}

std::optional<std::size_t> WriteSome(Handle file, std::int64_t offset, std::span<const Byte> bytes,
                                     SystemError& error) {
  for (;;) {
    const ssize_t put = ::pwrite(Fd(file), bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (put >= 0) return static_cast<std::size_t>(put);
    if (errno != EINTR) break;
  }
  Fail(error);
  return std::nullopt;
}

bool FlushFile(Handle file, SystemError& error) {
  // The bytes and the length reach the disk; the times of last change need not
  // wait for them, which spares a journal commit of the file system's own.
  if (::fdatasync(Fd(file)) == 0) return true;
  Fail(error);
  return false;
}

bool RenameOver(const std::string& from, const std::string& to, SystemError& error) {
  if (std::rename(from.c_str(), to.c_str()) == 0) return true;
  Fail(error);
  return false;
}

bool RemoveFile(const std::string& path, SystemError& error) {
  if (::unlink(path.c_str()) == 0) return true;
  Fail(error);
  return false;
}

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::optional<std::vector<std::string>> ListFiles(const std::string& folder, SystemError& error) {
  DIR* entries = ::opendir(folder.c_str());
  if (entries == nullptr) {
    Fail(error);
    return std::nullopt;
  }
  std::vector<std::string> names;
  // readdir returns null both at the end and on error; errno is reset to 0 before each call, so
  // still 0 after the loop means the listing is whole.
  errno = 0;
  while (const dirent* entry = ::readdir(entries)) {
    bool file = entry->d_type == DT_REG;
    // A link reports its own type and some file systems give DT_UNKNOWN; fstatat with flags 0
    // follows the link, so a link to a regular file counts and a broken link does not.
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      struct stat info {};
      file = ::fstatat(::dirfd(entries), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
    }
    if (file) names.emplace_back(entry->d_name);
    errno = 0;
  }
  const bool whole = errno == 0;
  if (!whole) Fail(error);
  ::closedir(entries);
  if (!whole) return std::nullopt;
  return names;
}

bool SyncFolder(const std::string& path, SystemError& error) {
  // The folder itself is opened and fsynced to make its names last; O_DIRECTORY refuses a path
  // that is not a folder.
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    Fail(error);
    return false;
  }
  const bool synced = ::fsync(fd) == 0;
  if (!synced) Fail(error);
  ::close(fd);
  return synced;
}

std::optional<Handle> LockFile(const std::string& path, SystemError& error) {
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) {
    Fail(error);
    return std::nullopt;
  }
  return Flock(fd, LOCK_EX, error);
}

std::optional<Handle> ShareLock(const std::string& path, SystemError& error) {
  // Without O_CREAT a missing lock file fails with ENOENT, read as Missing, so a shared hold never
  // creates it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    Fail(error);
    return std::nullopt;
  }
  return Flock(fd, LOCK_SH, error);
}

void UnlockFile(Handle file) {
  ::flock(Fd(file), LOCK_UN);
  ::close(Fd(file));
}

}  // namespace filekit::disk
