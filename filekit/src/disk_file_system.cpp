/*
 * Puts the FileSystem interface onto the real disk through the disk:: calls. Disk opens files and
 * hands back DiskFile objects that own their handle, and it turns lock handles into DiskLock
 * objects that let go when destroyed. Every failure comes back as a FileError that carries the
 * path, a problem worded for the user and the kind the disk call reported. The in-memory file
 * system uses the same words and kinds, so tests can match on them. DiskFileSystem hands out one
 * Disk, made on first use; Disk has no fields, so every caller shares it without shared state.
 */
#include "filekit/disk_file_system.h"

#include <filesystem>
#include <system_error>

#include "disk_calls.h"
#include "filekit/native_path.h"

namespace filekit {
namespace {

// Owns one handle from disk::OpenFile for its whole life and closes it in the destructor. Copying
// is deleted, and with a user-declared destructor no move is generated either, so only this object
// ever closes the handle.
class DiskFile final : public RandomAccessFile {
 public:
  DiskFile(std::string path, disk::Handle handle) : path_(std::move(path)), handle_(handle) {}
  ~DiskFile() override { disk::CloseFile(handle_); }
  DiskFile(const DiskFile&) = delete;
  DiskFile& operator=(const DiskFile&) = delete;

  const std::string& Path() const override { return path_; }

  // Each call asks the disk for the size; nothing is cached here.
  Result<std::int64_t> Length() override {
    disk::SystemError error;
    const auto length = disk::FileLength(handle_, error);
    if (!length) return FileError{path_, "cannot tell its length: " + error.text, error.kind};
    return *length;
  }

  // Loops because one disk read may return fewer bytes than asked. Each pass reads at offset+done
  // into the part of out not yet filled. A pass that returns zero means the file ended first, and
  // that is reported as Damaged. Example: a 10-byte file read at 0 into 20 bytes gets 10, then 0,
  // and fails with "20 bytes at byte 0 could not be read".
  Status ReadAt(std::int64_t offset, std::span<Byte> out) override {
    std::size_t done = 0;
    while (done < out.size()) {
      disk::SystemError error;
      const auto got = disk::ReadSome(handle_, offset + static_cast<std::int64_t>(done), out.subspan(done), error);
      if (!got) {
        // The message names the starting offset of the whole request, not the byte where the
        // failing pass began.
        return FileError{path_, "cannot be read at byte " + std::to_string(offset) + ": " + error.text, error.kind};
      }
      if (*got == 0) {
        return FileError{path_,
                         "ends too early: " + std::to_string(out.size()) + " bytes at byte " + std::to_string(offset) +
                             " could not be read",
                         FileErrorKind::Damaged};
      }
      done += *got;
    }
    return Ok();
  }

  // Loops like ReadAt because one disk write may put fewer bytes than given. It goes on until all
  // of data is written or a call fails.
  Status WriteAt(std::int64_t offset, std::span<const Byte> data) override {
    std::size_t done = 0;
    while (done < data.size()) {
      disk::SystemError error;
      const auto put = disk::WriteSome(handle_, offset + static_cast<std::int64_t>(done), data.subspan(done), error);
      if (!put) {
        return FileError{path_, "cannot be written at byte " + std::to_string(offset) + ": " + error.text, error.kind};
      }
      done += *put;
    }
    return Ok();
  }

  Status Flush() override {
    disk::SystemError error;
    // Uses the same "cannot be saved to disk" words that SyncFolder uses.
    if (!disk::FlushFile(handle_, error)) return FileError{path_, "cannot be saved to disk: " + error.text, error.kind};
    return Ok();
  }

 private:
  std::string path_;
  disk::Handle handle_;
};

// Holds the handle returned by disk::LockFile or disk::ShareLock and unlocks it on destruction. A
// lock therefore lasts exactly as long as the unique_ptr the caller keeps.
class DiskLock final : public FileLock {
 public:
  explicit DiskLock(disk::Handle handle) : handle_(handle) {}
  ~DiskLock() override { disk::UnlockFile(handle_); }
  DiskLock(const DiskLock&) = delete;
  DiskLock& operator=(const DiskLock&) = delete;

 private:
  disk::Handle handle_;
};

class Disk final : public FileSystem {
 public:
  // Checks in order: folder first, then the open itself, then whether the handle is a regular
  // file. Each failure maps to the problem words MemoryFileSystem::Open also uses.
  Result<std::unique_ptr<RandomAccessFile>> Open(const std::string& path, OpenMode mode) override {
    // A folder opens read-only on Linux; refuse it before anything else.
    if (IsFolder(path)) return FileError{path, "is a folder, not a file"};
    disk::SystemError error;
    const auto handle = disk::OpenFile(path, mode, error);
    if (!handle) {
      // In a create mode the file itself is being made, so Missing can only mean that a folder on
      // the way is absent. In the other modes it means the file is absent.
      const bool creating = mode == OpenMode::CreateTruncate || mode == OpenMode::CreateNew;
      if (error.kind == FileErrorKind::Missing) {
        return FileError{path, creating ? "cannot be created: its folder does not exist" : "does not exist",
                         error.kind};
      }
      // Exists gets its own words only for CreateNew; in any other mode it falls through to the
      // general message.
      if (mode == OpenMode::CreateNew && error.kind == FileErrorKind::Exists) {
        return FileError{path, "cannot be made new: something is there already", error.kind};
      }
      // CreateTruncate and CreateNew both come out as "writing".
      const char* purpose = mode == OpenMode::Read        ? "reading"
                            : mode == OpenMode::ReadWrite ? "reading and writing"
                                                          : "writing";
      return FileError{path, std::string("cannot be opened for ") + purpose + ": " + error.text, error.kind};
    }
    // No DiskFile owns the handle yet, so it must be closed here before refusing.
    if (!disk::IsRegularFile(*handle)) {
      disk::CloseFile(*handle);
      return FileError{path, "is not a regular file"};
    }
    return std::unique_ptr<RandomAccessFile>(std::make_unique<DiskFile>(path, *handle));
  }

  // The error names the destination, since that is the file the caller means to replace.
  Status Rename(const std::string& from, const std::string& to) override {
    disk::SystemError error;
    if (!disk::RenameOver(from, to, error)) {
      return FileError{to, "cannot be replaced by " + from + ": " + error.text, error.kind};
    }
    return Ok();
  }

  Status Remove(const std::string& path) override {
    disk::SystemError error;
    if (!disk::RemoveFile(path, error)) return FileError{path, "cannot be deleted: " + error.text, error.kind};
    return Ok();
  }

  bool IsFolder(const std::string& path) override { return disk::IsFolder(path); }

  // Uses std::filesystem rather than disk:: and makes every missing parent as well. It reports no
  // error when the folder is already there. Permission and read-only failures become NotWritable;
  // all others become Io.
  Status CreateFolder(const std::string& path) override {
    std::error_code error;
    std::filesystem::create_directories(NativePath(path), error);
    if (error) {
      const bool refused = error == std::errc::permission_denied || error == std::errc::read_only_file_system ||
                           error == std::errc::operation_not_permitted;
      return FileError{path, "cannot be created: " + error.message(),
                       refused ? FileErrorKind::NotWritable : FileErrorKind::Io};
    }
    return Ok();
  }

  Result<std::vector<std::string>> ListFiles(const std::string& folder) override {
    disk::SystemError error;
    auto names = disk::ListFiles(folder, error);
    if (!names) return FileError{folder, "cannot be listed: " + error.text, error.kind};
    return std::move(*names);
  }

  // LockFile and ShareLock both hand the disk's result to Locked, which turns it into either a
  // DiskLock or an error.
  Result<std::unique_ptr<FileLock>> LockFile(const std::string& path) override {
    disk::SystemError error;
    return Locked(path, disk::LockFile(path, error), error);
  }

  Result<std::unique_ptr<FileLock>> ShareLock(const std::string& path) override {
    disk::SystemError error;
    return Locked(path, disk::ShareLock(path, error), error);
  }

  Status SyncFolder(const std::string& path) override {
    disk::SystemError error;
    if (!disk::SyncFolder(path, error)) return FileError{path, "cannot be saved to disk: " + error.text, error.kind};
    return Ok();
  }

  // Asks the file system only when both paths exist, so hard links, symbolic links and
  // case-folding disks are judged by the file itself. If either is missing, or equivalent fails,
  // it compares the PlainPath of each. Example: "gone/../Patch.rsp" and "Patch.rsp", with neither
  // present, match by path.
  bool SameFile(const std::string& a, const std::string& b) override {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::exists(NativePath(a), error) && fs::exists(NativePath(b), error)) {
      const bool same = fs::equivalent(NativePath(a), NativePath(b), error);
      if (!error) return same;
    }
    return PlainPath(a) == PlainPath(b);
  }

 private:
  // Busy gets words telling the user another program holds the files. Every other failure carries
  // the disk's own text.
  static Result<std::unique_ptr<FileLock>> Locked(const std::string& path, std::optional<disk::Handle> handle,
                                                  const disk::SystemError& error) {
    if (handle) return std::unique_ptr<FileLock>(std::make_unique<DiskLock>(*handle));
    if (error.kind == FileErrorKind::Busy) {
      return FileError{path, "is locked by another program that is changing the game's files", error.kind};
    }
    return FileError{path, "cannot be locked: " + error.text, error.kind};
  }

  // A path with its links and ".." resolved as far as it exists.
  static std::filesystem::path PlainPath(const std::string& path) {
    std::error_code error;
    // weakly_canonical resolves the part that exists and normalizes the rest. If even that fails,
    // lexical normalization alone drops "." and folds "x/.." without touching the disk.
    auto plain = std::filesystem::weakly_canonical(NativePath(path), error);
    return error ? NativePath(path).lexically_normal() : plain;
  }
};

}  // namespace

// A function-local static, built on the first call; C++ makes that first construction thread-safe.
FileSystem& DiskFileSystem() {
  static Disk disk;
  return disk;
}

}  // namespace filekit
