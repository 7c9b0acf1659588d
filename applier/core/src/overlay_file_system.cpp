/*
 * Lets a run be tried without changing anything on disk. The first open of a path reads the whole
 * base file into an in-memory copy, and every handle on that path then reads and writes that same
 * copy. Creating, renaming and removing are refused with an error. Copy gives a path's copy
 * afterwards, or null if it was never opened.
 */
#include "applier/overlay_file_system.h"

#include <vector>

namespace applier {
namespace {

using gamedata::Byte;
using gamedata::Status;

// A handle on a copy that the overlay keeps; the copy outlives the handle.
class CopyHandle final : public gamedata::RandomAccessFile {
 public:
  explicit CopyHandle(std::shared_ptr<gamedata::MemoryFile> copy) : copy_(std::move(copy)) {}

  const std::string& Path() const override { return copy_->Path(); }
  gamedata::Result<std::int64_t> Length() override { return copy_->Length(); }
  Status ReadAt(std::int64_t offset, std::span<Byte> out) override { return copy_->ReadAt(offset, out); }
  Status WriteAt(std::int64_t offset, std::span<const Byte> data) override { return copy_->WriteAt(offset, data); }
  // Nothing reaches disk, so flushing has nothing to do and always succeeds.
  Status Flush() override { return gamedata::Ok(); }

 private:
  std::shared_ptr<gamedata::MemoryFile> copy_;
};

gamedata::FileError Refused(const std::string& path) {
  return {path, "cannot be changed during a dry run"};
}

}  // namespace

gamedata::Result<std::unique_ptr<gamedata::RandomAccessFile>> OverlayFileSystem::Open(const std::string& path,
                                                                                      gamedata::OpenMode mode) {
  if (mode == gamedata::OpenMode::CreateTruncate) return Refused(path);
  auto real = base_.Open(path, mode);
  if (!real) return real.error();
  // The map entry starts empty on the first open of a path. Later opens reuse that copy, so writes
  // made through one handle are seen by the next, and the base file is opened but not read again.
  auto& copy = copies_[path];
  if (!copy) {
    auto length = (*real)->Length();
    if (!length) return length.error();
    std::vector<Byte> bytes(static_cast<std::size_t>(*length));
    if (auto read = (*real)->ReadAt(0, bytes); !read) return read.error();
    copy = std::make_shared<gamedata::MemoryFile>(path, std::move(bytes));
  }
  return std::unique_ptr<gamedata::RandomAccessFile>(std::make_unique<CopyHandle>(copy));
}

Status OverlayFileSystem::Rename(const std::string& from, const std::string&) { return Refused(from); }

Status OverlayFileSystem::Remove(const std::string& path) { return Refused(path); }

const gamedata::MemoryFile* OverlayFileSystem::Copy(const std::string& path) const {
  const auto found = copies_.find(path);
  return found == copies_.end() ? nullptr : found->second.get();
}

}  // namespace applier
