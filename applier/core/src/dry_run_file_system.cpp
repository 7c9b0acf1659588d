/*
 * Lays a dry run's writes over the real game files so that nothing reaches the disk. Reads come
 * from the real file, and then any written ranges that overlap the read are copied over the
 * result. Writes only change a per-path WrittenRanges map. That map is shared by every DryRunFile
 * opened on the same path string, so a second Open of a file sees what the first one wrote. The
 * seen length is the larger of the real length and the end of the last range. Creating, renaming,
 * removing, locking and syncing all fail with one error text.
 */
#include "dry_run_file_system.h"

#include <algorithm>
#include <optional>

namespace applier {
namespace {

using filekit::FileError;
using filekit::Status;
using gamedata::Byte;

// The single error that every refused call returns, naming the path it was given.
FileError Refused(const std::string& path) { return {path, "cannot be changed during a dry run"}; }

class DryRunFile final : public filekit::RandomAccessFile {
 public:
  DryRunFile(std::unique_ptr<filekit::RandomAccessFile> real, std::shared_ptr<WrittenRanges> written)
      : real_(std::move(real)), written_(std::move(written)) {}

  const std::string& Path() const override { return real_->Path(); }

  // The map is ordered by start and its ranges never overlap, so the last range ends furthest.
  // Example: a real length of 1000 and a last range of 20 bytes at 990 give 1010.
  filekit::Result<std::int64_t> Length() override {
    auto length = RealLength();
    if (!length || written_->empty()) return length;
    const auto& [offset, bytes] = *written_->rbegin();
    return std::max(*length, offset + static_cast<std::int64_t>(bytes.size()));
  }

  Status ReadAt(std::int64_t offset, std::span<Byte> out) override {
    const auto end = offset + static_cast<std::int64_t>(out.size());
    auto length = Length();
    if (!length) return length.error();
    // A read must lie wholly inside the seen length, written bytes included; a short read is an
    // error, never a partial fill.
    if (offset < 0 || end > *length) {
      return FileError{Path(), "ends too early: " + std::to_string(out.size()) + " bytes at byte " +
                                   std::to_string(offset) + " could not be read"};
    }
    auto realLength = RealLength();
    if (!realLength) return realLength.error();
    // A record the run wrote before is read again from memory alone: most of a
    // run's reads are of the few clubs it moves players between.
    const auto first = FirstTouching(offset);
    // The real file is skipped when one range holds the whole request. Example: 50 bytes written
    // at 100 cover a read of bytes 120 to 140.
    const bool covered = first != written_->end() && first->first <= offset &&
                         first->first + static_cast<std::int64_t>(first->second.size()) >= end;
    if (offset < *realLength && !covered) {
      // Only bytes before the real end come from the real file; anything past it can come only
      // from written ranges.
      const auto fromReal = static_cast<std::size_t>(std::min(end, *realLength) - offset);
      if (auto read = real_->ReadAt(offset, out.first(fromReal)); !read) return read;
    }
    // The loop starts at the first range ending after `offset` and stops at the first one starting
    // at or after `end`, copying each intersection over the real bytes. Example: 20 bytes at 90
    // and a read of 50 at 100 copy range bytes 10 to 20 into out[0..10].
    for (auto it = first; it != written_->end() && it->first < end; ++it) {
      const auto& [start, bytes] = *it;
      const auto from = std::max(start, offset);
      const auto to = std::min(start + static_cast<std::int64_t>(bytes.size()), end);
      std::copy(bytes.begin() + (from - start), bytes.begin() + (to - start), out.begin() + (from - offset));
    }
    return filekit::Ok();
  }

  // Ranges that the new one overlaps are joined with it into one.
  Status WriteAt(std::int64_t offset, std::span<const Byte> data) override {
    auto length = Length();
    if (!length) return length.error();
    // A write may start at the current end but not past it, so appending extends the seen file
    // without leaving a gap.
    if (offset < 0 || offset > *length) {
      return FileError{Path(), "cannot be written at byte " + std::to_string(offset) + ": beyond its end"};
    }
    // A range ending exactly at `offset` or starting exactly at `end` does not overlap, so it is
    // left separate.
    std::int64_t start = offset;
    std::int64_t end = offset + static_cast<std::int64_t>(data.size());
    std::vector<std::pair<std::int64_t, std::vector<Byte>>> joined;
    for (auto it = FirstTouching(offset); it != written_->end() && it->first < end;) {
      start = std::min(start, it->first);
      end = std::max(end, it->first + static_cast<std::int64_t>(it->second.size()));
      joined.emplace_back(it->first, std::move(it->second));
      it = written_->erase(it);
    }
    // Old bytes are laid down first and the new data over them, so the new data wins where they
    // overlap. Example: 10 bytes held at 10 and 5 written at 15 give one 10-byte range at 10.
    std::vector<Byte> bytes(static_cast<std::size_t>(end - start));
    for (const auto& [at, old] : joined) std::copy(old.begin(), old.end(), bytes.begin() + (at - start));
    std::copy(data.begin(), data.end(), bytes.begin() + (offset - start));
    (*written_)[start] = std::move(bytes);
    return filekit::Ok();
  }

  // There is nothing to save: the writes exist only in the shared map.
  Status Flush() override { return filekit::Ok(); }

 private:
  // Asked once: nothing changes the real file while the game's lock is held.
  filekit::Result<std::int64_t> RealLength() {
    // Only a successful length is cached; a failure is asked again on the next call.
    if (!realLength_) {
      auto length = real_->Length();
      if (!length) return length;
      realLength_ = *length;
    }
    return *realLength_;
  }

  // The first range that ends after `offset`.
  WrittenRanges::iterator FirstTouching(std::int64_t offset) {
    // upper_bound finds the first range starting after `offset`; the range just before it may
    // still reach past `offset`. Example: with ranges of 10 bytes at 0 and another at 20, offset 5
    // gives the range at 0 and offset 12 gives the one at 20.
    auto it = written_->upper_bound(offset);
    if (it != written_->begin()) {
      auto before = std::prev(it);
      if (before->first + static_cast<std::int64_t>(before->second.size()) > offset) return before;
    }
    return it;
  }

  std::unique_ptr<filekit::RandomAccessFile> real_;
  std::shared_ptr<WrittenRanges> written_;
  std::optional<std::int64_t> realLength_;
};

}  // namespace

filekit::Result<std::unique_ptr<filekit::RandomAccessFile>> DryRunFileSystem::Open(const std::string& path,
                                                                                   filekit::OpenMode mode) {
  // Create modes are refused before the base is touched, so a dry run can never make a file.
  if (mode == filekit::OpenMode::CreateTruncate || mode == filekit::OpenMode::CreateNew) return Refused(path);
  auto real = base_.Open(path, mode);
  if (!real) return real.error();
  // The ranges are keyed by the path string as given; the list is made on the first Open and
  // reused by later ones.
  auto& written = written_[path];
  if (!written) written = std::make_shared<WrittenRanges>();
  return std::unique_ptr<filekit::RandomAccessFile>(std::make_unique<DryRunFile>(std::move(*real), written));
}

filekit::Status DryRunFileSystem::Rename(const std::string& from, const std::string&) { return Refused(from); }

filekit::Status DryRunFileSystem::Remove(const std::string& path) { return Refused(path); }

filekit::Status DryRunFileSystem::CreateFolder(const std::string& path) { return Refused(path); }

filekit::Result<std::unique_ptr<filekit::FileLock>> DryRunFileSystem::LockFile(const std::string& path) {
  return Refused(path);
}

filekit::Result<std::unique_ptr<filekit::FileLock>> DryRunFileSystem::ShareLock(const std::string& path) {
  return Refused(path);
}

filekit::Status DryRunFileSystem::SyncFolder(const std::string& path) { return Refused(path); }

}  // namespace applier
