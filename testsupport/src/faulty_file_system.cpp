/*
 * Wraps another file system so tests can make chosen operations fail. FaultyFileSystem checks its
 * own switches before handing Open, Rename, Remove, LockFile and SyncFolder to the inner file
 * system, and wraps each file it opens successfully in a FaultyFile. Every FaultyFile numbers its
 * reads and writes with counters held on the owning FaultyFileSystem, so a fault aimed at the nth
 * read or write hits the nth one across all files of that owner. A write can also delete the file
 * under its handle, after which that handle answers with a vanished error.
 */
#include "testsupport/faulty_file_system.h"

namespace testsupport {

using filekit::Byte;
using filekit::FileError;
using filekit::Status;

class FaultyFile final : public filekit::RandomAccessFile {
 public:
  // The path is copied before the inner file is moved in, so Path() still works after the file
  // vanishes and inner_ is empty.
  FaultyFile(FaultyFileSystem& owner, std::unique_ptr<filekit::RandomAccessFile> inner)
      : owner_(owner), path_(inner->Path()), inner_(std::move(inner)) {}

  const std::string& Path() const override { return path_; }
  filekit::Result<std::int64_t> Length() override {
    if (!inner_) return Vanished();
    return inner_->Length();
  }

  Status ReadAt(std::int64_t offset, std::span<Byte> out) override {
    // The shared read count rises before any check, so reads on a vanished file still use up a
    // number.
    const int n = ++owner_.reads_;
    if (!inner_) return Vanished();
    if (owner_.failRead_ == n) return FileError{Path(), "cannot be read: Input/output error (injected)"};
    if (owner_.shortRead_ == n) {
      // The caller's buffer is cut to its first half, rounded down: a 7-byte read fills only 3
      // bytes before the injected error.
      const auto half = std::span(out).first(out.size() / 2);
      // A real read error from the inner file wins over the injected short-read error.
      if (auto read = inner_->ReadAt(offset, half); !read) return read;
      return FileError{Path(),
                       "ends too early: the read at byte " + std::to_string(offset) + " came back short (injected)"};
    }
    return inner_->ReadAt(offset, out);
  }

  Status WriteAt(std::int64_t offset, std::span<const Byte> data) override {
    // Like reads, every write attempt takes the next number first, including ones that then fail.
    const int n = ++owner_.writes_;
    if (owner_.failWrite_ == n) return FileError{Path(), "cannot be written: Input/output error (injected)"};
    // From the given number on, every later write fails too, not only the one numbered.
    if (owner_.diskFullFrom_ && n >= *owner_.diskFullFrom_) {
      return FileError{Path(), "cannot be written: No space left on device (injected)"};
    }
    if (owner_.tearWrite_ == n) {
      // Only the first half of the data, rounded down, reaches the inner file: a 9-byte write
      // leaves 4 bytes. The call then reports failure.
      if (auto half = inner_->WriteAt(offset, data.first(data.size() / 2)); !half) return half;
      return FileError{Path(), "cannot be written: the write stopped half-way (injected)"};
    }
    if (owner_.vanishWrite_ == n) {
      // Closed first: Windows deletes no file that is still open.
      inner_.reset();
      // Removal goes straight to the owner's inner file system, so the failRemove_ switch cannot
      // block it. The write then falls through to the vanished check and fails.
      if (auto removed = owner_.inner_.Remove(Path()); !removed) return removed;
    }
    if (!inner_) return Vanished();
    return inner_->WriteAt(offset, data);
  }

  Status Flush() override {
    // The flush fault is checked before the vanished state, so it is reported even for a vanished
    // file.
    if (owner_.FlushFails()) return FileError{Path(), "cannot be saved to disk: Input/output error (injected)"};
    if (!inner_) return Vanished();
    return inner_->Flush();
  }

 private:
  FileError Vanished() const { return FileError{Path(), "has vanished (injected)"}; }

  FaultyFileSystem& owner_;
  std::string path_;
  std::unique_ptr<filekit::RandomAccessFile> inner_;  // empty once the file has vanished
};

filekit::Result<std::unique_ptr<filekit::RandomAccessFile>> FaultyFileSystem::Open(const std::string& path,
                                                                                   filekit::OpenMode mode) {
  // Only the exact path and mode pair is refused, so the same path still opens in any other mode.
  if (refused_.contains({path, mode})) {
    return FileError{path, "cannot be opened: Read-only file system (injected)"};
  }
  auto inner = inner_.Open(path, mode);
  if (!inner) return inner.error();
  // The owner is held by reference, so this FaultyFileSystem must outlive every file it hands out.
  return std::unique_ptr<filekit::RandomAccessFile>(std::make_unique<FaultyFile>(*this, std::move(*inner)));
}

filekit::Status FaultyFileSystem::Rename(const std::string& from, const std::string& to) {
  // The injected error names the destination path, not the source.
  if (failRename_) return FileError{to, "cannot be replaced: the disk refused (injected)"};
  return inner_.Rename(from, to);
}

filekit::Status FaultyFileSystem::Remove(const std::string& path) {
  if (failRemove_) return FileError{path, "cannot be deleted: it is in use by another program (injected)"};
  return inner_.Remove(path);
}

filekit::Result<std::unique_ptr<filekit::FileLock>> FaultyFileSystem::LockFile(const std::string& path) {
  if (refuseLocks_) {
    // This is the only injected error here that carries an explicit error kind, NotWritable.
    return FileError{path, "cannot be locked: Read-only file system (injected)", filekit::FileErrorKind::NotWritable};
  }
  return inner_.LockFile(path);
}

filekit::Status FaultyFileSystem::SyncFolder(const std::string& path) {
  // Folder syncs share the FlushFails switch with file flushes.
  if (FlushFails()) return FileError{path, "cannot be saved to disk: Input/output error (injected)"};
  return inner_.SyncFolder(path);
}

}  // namespace testsupport
