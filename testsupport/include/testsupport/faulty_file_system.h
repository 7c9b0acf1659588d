#pragma once
// A file system that passes everything through to another one (the disk or
// memory), except for the faults a test plans: a failed, torn or refused write,
// a failed or short read, a failed flush or rename, a file that vanishes, an
// open that is refused. Writes and reads are counted over all files opened
// through it, from 1.

#include <optional>
#include <set>
#include <string>
#include <utility>

#include "filekit/forwarding_file_system.h"

namespace testsupport {

class FaultyFileSystem final : public filekit::ForwardingFileSystem {
 public:
  explicit FaultyFileSystem(filekit::FileSystem& inner) : ForwardingFileSystem(inner), inner_(inner) {}

  // The nth write fails and writes nothing; later writes succeed.
  void FailWrite(int n) { failWrite_ = n; }
  // The nth write puts down the first half of its bytes, then fails.
  void TearWrite(int n) { tearWrite_ = n; }
  // From the nth write on, every write fails ("No space left on device").
  void FillDisk(int n) { diskFullFrom_ = n; }
  // Just before the nth write its file is removed; the write then fails.
  void VanishBeforeWrite(int n) { vanishWrite_ = n; }
  // The nth read fails and fills nothing.
  void FailRead(int n) { failRead_ = n; }
  // The nth read gets only the first half of its bytes and reports the file too short.
  void ShortRead(int n) { shortRead_ = n; }
  // Every flush fails.
  void FailFlush() { failFlush_ = true; }
  // The nth flush (of a file or a folder) fails; the others succeed.
  void FailFlush(int n) { failFlushNumber_ = n; }
  // Every rename fails and moves nothing.
  void FailRename() { failRename_ = true; }
  // Every removal fails and removes nothing.
  void FailRemove() { failRemove_ = true; }
  // Locking is refused as in a folder that cannot be written.
  void RefuseLocks() { refuseLocks_ = true; }
  // Opening `path` in `mode` is refused, as for a read-only or locked file.
  void RefuseOpen(const std::string& path, filekit::OpenMode mode) { refused_.insert({path, mode}); }

  int Writes() const { return writes_; }
  int Reads() const { return reads_; }

  filekit::Result<std::unique_ptr<filekit::RandomAccessFile>> Open(const std::string& path,
                                                                   filekit::OpenMode mode) override;
  filekit::Status Rename(const std::string& from, const std::string& to) override;
  filekit::Status Remove(const std::string& path) override;
  filekit::Result<std::unique_ptr<filekit::FileLock>> LockFile(const std::string& path) override;
  filekit::Status SyncFolder(const std::string& path) override;

 private:
  friend class FaultyFile;
  bool FlushFails() {
    const int n = ++flushes_;
    return failFlush_ || failFlushNumber_ == n;
  }

  filekit::FileSystem& inner_;
  std::optional<int> failWrite_, tearWrite_, diskFullFrom_, vanishWrite_, failRead_, shortRead_, failFlushNumber_;
  bool failFlush_ = false;
  bool failRename_ = false;
  bool failRemove_ = false;
  bool refuseLocks_ = false;
  int flushes_ = 0;
  std::set<std::pair<std::string, filekit::OpenMode>> refused_;
  int writes_ = 0;
  int reads_ = 0;
};

}  // namespace testsupport
