/*
 * Implements the file interface over POSIX descriptors. Disk::Open checks the path, opens it with
 * flags chosen by OpenMode and wraps the descriptor in a DiskFile, which owns it from then on and
 * closes it when destroyed. DiskFile reads and writes at explicit offsets with pread and pwrite,
 * so it keeps no file position of its own. Every failure comes back as a FileError naming the
 * path. DiskFileSystem hands out one shared Disk, and CheckRecordInside tests whether a span of
 * bytes fits inside a file of a given length.
 */
#include "gamedata/random_access_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace gamedata {
namespace {

// Gives the system's message for an errno value; the FileError texts below append it after a
// colon.
std::string ErrnoText(int error) { return std::strerror(error); }

// Holds the descriptor that Disk::Open hands over; copying is deleted so that two objects never
// close the same descriptor.
class DiskFile final : public RandomAccessFile {
 public:
  DiskFile(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
  ~DiskFile() override { ::close(fd_); }
  DiskFile(const DiskFile&) = delete;
  DiskFile& operator=(const DiskFile&) = delete;

  const std::string& Path() const override { return path_; }

  // fstat asks about the open descriptor rather than the path, so the result includes growth from
  // WriteAt calls made since opening.
  Result<std::int64_t> Length() override {
    struct stat info {};
    if (::fstat(fd_, &info) != 0) return FileError{path_, "cannot tell its length: " + ErrnoText(errno)};
    return static_cast<std::int64_t>(info.st_size);
  }

  // Fills all of out or fails. pread may return fewer bytes than asked, so the loop resumes at
  // offset + done, and EINTR retries. A zero return means end of file before out is full: asking
  // 16 bytes at byte 100 of a 110-byte file reads 10, then gets 0 and fails. The message gives the
  // full request size and the starting offset, not the partial count.
  Status ReadAt(std::int64_t offset, std::span<Byte> out) override {
    std::size_t done = 0;
    while (done < out.size()) {
      const ssize_t got = ::pread(fd_, out.data() + done, out.size() - done,
                                  static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
      if (got < 0) {
        if (errno == EINTR) continue;
        return FileError{path_, "cannot be read at byte " + std::to_string(offset) + ": " + ErrnoText(errno)};
      }
      if (got == 0) {
        return FileError{path_, "ends too early: " + std::to_string(out.size()) + " bytes at byte " +
                                    std::to_string(offset) + " could not be read"};
      }
      done += static_cast<std::size_t>(got);
    }
    return Ok();
  }

  // Writes all of data, resuming at offset + done after a short write and retrying on EINTR;
  // writing past the end makes the file longer.
  Status WriteAt(std::int64_t offset, std::span<const Byte> data) override {
    std::size_t done = 0;
    while (done < data.size()) {
      const ssize_t put = ::pwrite(fd_, data.data() + done, data.size() - done,
                                   static_cast<off_t>(offset + static_cast<std::int64_t>(done)));
      if (put < 0) {
        if (errno == EINTR) continue;
        return FileError{path_, "cannot be written at byte " + std::to_string(offset) + ": " + ErrnoText(errno)};
      }
      done += static_cast<std::size_t>(put);
    }
    return Ok();
  }

  // fsync pushes this file's written data out to the device; WriteAt alone can leave it in the
  // system's cache.
  Status Flush() override {
    if (::fsync(fd_) != 0) return FileError{path_, "cannot be saved to disk: " + ErrnoText(errno)};
    return Ok();
  }

 private:
  std::string path_;
  int fd_;
};

class Disk final : public FileSystem {
 public:
  // O_CLOEXEC keeps the descriptor from passing to programs this process starts. purpose only
  // words the error message. CreateTruncate empties an existing file or makes a new one.
  Result<std::unique_ptr<RandomAccessFile>> Open(const std::string& path, OpenMode mode) override {
    int flags = O_CLOEXEC;
    const char* purpose = "reading";
    switch (mode) {
      case OpenMode::Read: flags |= O_RDONLY; break;
      case OpenMode::ReadWrite: flags |= O_RDWR; purpose = "reading and writing"; break;
      case OpenMode::CreateTruncate: flags |= O_RDWR | O_CREAT | O_TRUNC; purpose = "writing"; break;
    }
    // A folder opens read-only on Linux; refuse it before anything else.
    if (IsFolder(path)) return FileError{path, "is a folder, not a file"};
    // The 0644 permission, reduced by the process umask, applies only when O_CREAT makes a new
    // file.
    const int fd = ::open(path.c_str(), flags, 0644);
    if (fd < 0) {
      const int error = errno;
      // ENOENT means a missing file for Read and ReadWrite. For CreateTruncate it means a missing
      // parent folder, because O_CREAT would have made the file itself.
      if (error == ENOENT) {
        return FileError{path, mode == OpenMode::CreateTruncate ? "cannot be created: its folder does not exist"
                                                                : "does not exist"};
      }
      return FileError{path, std::string("cannot be opened for ") + purpose + ": " + ErrnoText(error)};
    }
    struct stat info {};
    // Devices, pipes and other non-regular files are refused after opening. The descriptor is
    // closed here because no DiskFile has taken ownership of it yet.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
      ::close(fd);
      return FileError{path, "is not a regular file"};
    }
    return std::unique_ptr<RandomAccessFile>(std::make_unique<DiskFile>(path, fd));
  }

  // std::rename replaces an existing `to` in one step on POSIX, which is why the error names `to`
  // as the file that could not be replaced.
  Status Rename(const std::string& from, const std::string& to) override {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
      return FileError{to, "cannot be replaced by " + from + ": " + ErrnoText(errno)};
    }
    return Ok();
  }

  Status Remove(const std::string& path) override {
    if (::unlink(path.c_str()) != 0) return FileError{path, "cannot be deleted: " + ErrnoText(errno)};
    return Ok();
  }

  // stat follows symbolic links, so a link to a folder counts as a folder. A path that cannot be
  // examined gives false.
  bool IsFolder(const std::string& path) override {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
  }

  // When both paths exist, std::filesystem::equivalent compares the files they lead to, so two
  // links or two spellings of one file match. If either path is missing or the check fails, the
  // normalized paths are compared instead, so a file not yet created can still be matched.
  bool SameFile(const std::string& a, const std::string& b) override {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::exists(a, error) && fs::exists(b, error)) {
      const bool same = fs::equivalent(a, b, error);
      if (!error) return same;
    }
    return PlainPath(a) == PlainPath(b);
  }

 private:
  // A path with its links and ".." resolved as far as it exists.
  static std::filesystem::path PlainPath(const std::string& path) {
    std::error_code error;
    // weakly_canonical resolves links and ".." in the part of the path that exists. On error,
    // lexically_normal only folds the text, for example "a/b/../c" becomes "a/c".
    auto plain = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::path(path).lexically_normal() : plain;
  }
};

}  // namespace

// A function-local static, so the one Disk is built on the first call and shared after that.
FileSystem& DiskFileSystem() {
  static Disk disk;
  return disk;
}

// Writing the test as length - offset < size avoids computing offset + size, which could overflow.
// Example: length 100, offset 90, size 16 gives 10 < 16, which fails. A span ending exactly at the
// end passes. A negative index fails too; index and what only word the message.
Status CheckRecordInside(const std::string& path, std::int64_t length, std::int64_t offset,
                         std::int64_t size, const char* what, std::int64_t index) {
  if (index < 0 || offset < 0 || offset > length || length - offset < size) {
    return FileError{path, std::string(what) + " " + std::to_string(index) + " lies outside the file (" +
                               std::to_string(length) + " bytes long)"};
  }
  return Ok();
}

}  // namespace gamedata
