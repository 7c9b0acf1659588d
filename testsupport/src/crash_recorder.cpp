#include "testsupport/crash_recorder.h"

#include <stdexcept>

namespace testsupport {

using filekit::Status;
using gamedata::Byte;

class RecordingFile final : public filekit::RandomAccessFile {
 public:
  RecordingFile(RecordingFileSystem& owner, std::unique_ptr<filekit::RandomAccessFile> inner)
      : owner_(owner), inner_(std::move(inner)) {}

  const std::string& Path() const override { return inner_->Path(); }
  filekit::Result<std::int64_t> Length() override { return inner_->Length(); }
  Status ReadAt(std::int64_t offset, std::span<Byte> out) override { return inner_->ReadAt(offset, out); }
  Status WriteAt(std::int64_t offset, std::span<const Byte> data) override {
    auto written = inner_->WriteAt(offset, data);
    if (written) {
      owner_.changes_.push_back(
          {DiskChange::Kind::Write, Path(), "", offset, std::vector<Byte>(data.begin(), data.end())});
    }
    return written;
  }
  Status Flush() override {
    auto flushed = inner_->Flush();
    if (flushed) owner_.changes_.push_back({DiskChange::Kind::Flush, Path(), "", 0, {}});
    return flushed;
  }

 private:
  RecordingFileSystem& owner_;
  std::unique_ptr<filekit::RandomAccessFile> inner_;
};

int RecordingFileSystem::Syncs() const {
  int syncs = 0;
  for (const DiskChange& change : changes_) syncs += change.kind == DiskChange::Kind::Flush;
  return syncs;
}

filekit::Result<std::unique_ptr<filekit::RandomAccessFile>> RecordingFileSystem::Open(const std::string& path,
                                                                                      filekit::OpenMode mode) {
  auto file = inner_.Open(path, mode);
  if (!file) return file.error();
  if (mode == filekit::OpenMode::CreateTruncate || mode == filekit::OpenMode::CreateNew)
    changes_.push_back({DiskChange::Kind::Create, path, "", 0, {}});
  return std::unique_ptr<filekit::RandomAccessFile>(std::make_unique<RecordingFile>(*this, std::move(*file)));
}

Status RecordingFileSystem::Rename(const std::string& from, const std::string& to) {
  auto renamed = inner_.Rename(from, to);
  if (renamed) changes_.push_back({DiskChange::Kind::Rename, from, to, 0, {}});
  return renamed;
}

Status RecordingFileSystem::Remove(const std::string& path) {
  auto removed = inner_.Remove(path);
  if (removed) changes_.push_back({DiskChange::Kind::Remove, path, "", 0, {}});
  return removed;
}

Status RecordingFileSystem::CreateFolder(const std::string& path) {
  auto created = inner_.CreateFolder(path);
  if (created) changes_.push_back({DiskChange::Kind::Folder, path, "", 0, {}});
  return created;
}

Status RecordingFileSystem::SyncFolder(const std::string& path) {
  auto synced = inner_.SyncFolder(path);
  if (synced) changes_.push_back({DiskChange::Kind::SyncFolder, path, "", 0, {}});
  return synced;
}

std::optional<filekit::MemoryFileSystem> FilesAfterCrash(const std::map<std::string, std::vector<Byte>>& files,
                                                         const std::vector<std::string>& folders,
                                                         const std::vector<DiskChange>& changes, std::size_t cut,
                                                         CrashLoss loss) {
  if (loss == CrashLoss::HalfWritten && (cut == 0 || changes[cut - 1].kind != DiskChange::Kind::Write)) {
    return std::nullopt;
  }
  filekit::MemoryFileSystem disk;
  for (const std::string& folder : folders) disk.AddFolder(folder);
  for (const auto& [path, bytes] : files) disk.AddFile(path, bytes);
  const auto check = [](const Status& status) {
    if (!status) throw std::runtime_error(status.error().Describe());
  };
  for (std::size_t i = 0; i < cut; ++i) {
    const DiskChange& change = changes[i];
    switch (change.kind) {
      case DiskChange::Kind::Write: {
        std::span<const Byte> bytes = change.bytes;
        if (loss == CrashLoss::Unflushed) {
          bool flushed = false;
          for (std::size_t j = i + 1; j < cut && !flushed; ++j) {
            flushed = changes[j].kind == DiskChange::Kind::Flush && changes[j].path == change.path;
          }
          if (!flushed) break;
        }
        if (loss == CrashLoss::HalfWritten && i + 1 == cut) bytes = bytes.first(bytes.size() / 2);
        auto file = disk.Open(change.path, filekit::OpenMode::ReadWrite);
        check(file.ok() ? (*file)->WriteAt(change.offset, bytes) : Status(file.error()));
        break;
      }
      case DiskChange::Kind::Flush:
      case DiskChange::Kind::SyncFolder: break;
      case DiskChange::Kind::Create: {
        auto file = disk.Open(change.path, filekit::OpenMode::CreateTruncate);
        check(file.ok() ? filekit::Ok() : Status(file.error()));
        break;
      }
      case DiskChange::Kind::Rename: check(disk.Rename(change.path, change.to)); break;
      case DiskChange::Kind::Remove: check(disk.Remove(change.path)); break;
      case DiskChange::Kind::Folder: check(disk.CreateFolder(change.path)); break;
    }
  }
  return disk;
}

}  // namespace testsupport
