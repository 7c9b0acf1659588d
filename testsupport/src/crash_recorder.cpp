/*
 * RecordingFileSystem and RecordingFile pass every call to a file system in memory and append each
 * successful change to one list. Each change is stamped with a file number, so a write through an
 * open handle still reaches its file after a rename. CrashesAt replays that list up to a cut,
 * keeping file contents (flushed bytes plus pending writes) apart from folder entries (name edits,
 * synced or not), as a disk does. Each Crash then chooses which pending writes are kept, lost or
 * torn by sector, and how many unsynced name changes survive. FilesAfter builds the files that
 * choice leaves, and only outcomes not seen before in the same mode are returned.
 */
#include "testsupport/crash_recorder.h"

#include <algorithm>
#include <random>
#include <set>
#include <span>
#include <stdexcept>
#include <utility>

namespace testsupport {

using filekit::Status;
using gamedata::Byte;

// Records only writes and flushes that succeed. Reads and lengths pass through unrecorded, and
// every change carries the number the file had when it was opened.
class RecordingFile final : public filekit::RandomAccessFile {
 public:
  RecordingFile(RecordingFileSystem& owner, std::unique_ptr<filekit::RandomAccessFile> inner, std::uint64_t file)
      : owner_(owner), inner_(std::move(inner)), file_(file) {}

  const std::string& Path() const override { return inner_->Path(); }
  filekit::Result<std::int64_t> Length() override { return inner_->Length(); }
  Status ReadAt(std::int64_t offset, std::span<Byte> out) override { return inner_->ReadAt(offset, out); }
  Status WriteAt(std::int64_t offset, std::span<const Byte> data) override {
    auto written = inner_->WriteAt(offset, data);
    if (written) {
      // The bytes are copied, because the caller's span need not outlive the call.
      owner_.changes_.push_back(
          {DiskChange::Kind::Write, Path(), "", offset, std::vector<Byte>(data.begin(), data.end()), file_});
    }
    return written;
  }
  Status Flush() override {
    auto flushed = inner_->Flush();
    if (flushed) owner_.changes_.push_back({DiskChange::Kind::Flush, Path(), "", 0, {}, file_});
    return flushed;
  }

 private:
  RecordingFileSystem& owner_;
  std::unique_ptr<filekit::RandomAccessFile> inner_;
  std::uint64_t file_;
};

RecordingFileSystem::RecordingFileSystem(filekit::MemoryFileSystem& inner) : inner_(inner) {
  // The files already there take 1, 2, ... Replay numbers the start files it is given the same
  // way, in path order, so numbers agree only when CrashesAt gets these same files.
  for (const auto& [path, bytes] : inner.Snapshot()) fileAt_[path] = ++lastFile_;
}

std::uint64_t RecordingFileSystem::FileAt(const std::string& path) {
  // A file put in memory behind the recorder's back is numbered when first met.
  const auto [at, added] = fileAt_.try_emplace(path, lastFile_ + 1);
  if (added) ++lastFile_;
  return at->second;
}

std::uint64_t RecordingFileSystem::Made(const std::string& path) {
  // A path that is already numbered keeps its number: the open empties the same file rather than
  // making a new one, and Replay reads a Create on an existing name as such an emptying. A removed
  // path was erased from the map, so making it again gives a new number.
  const bool emptied = fileAt_.contains(path);
  const std::uint64_t file = emptied ? fileAt_[path] : (fileAt_[path] = ++lastFile_);
  changes_.push_back({DiskChange::Kind::Create, path, "", 0, {}, file});
  return file;
}

int RecordingFileSystem::Syncs() const {
  int syncs = 0;
  for (const DiskChange& change : changes_) syncs += change.kind == DiskChange::Kind::Flush;
  return syncs;
}

int RecordingFileSystem::FolderSyncs() const {
  int syncs = 0;
  for (const DiskChange& change : changes_) syncs += change.kind == DiskChange::Kind::SyncFolder;
  return syncs;
}

filekit::Result<std::unique_ptr<filekit::RandomAccessFile>> RecordingFileSystem::Open(const std::string& path,
                                                                                      filekit::OpenMode mode) {
  auto file = inner_.Open(path, mode);
  // A failed open records nothing.
  if (!file) return file.error();
  // Only the two creating modes record a Create. Opening an existing file to write records nothing
  // until its first write.
  const bool made = mode == filekit::OpenMode::CreateTruncate || mode == filekit::OpenMode::CreateNew;
  const std::uint64_t number = made ? Made(path) : FileAt(path);
  return std::unique_ptr<filekit::RandomAccessFile>(std::make_unique<RecordingFile>(*this, std::move(*file), number));
}

Status RecordingFileSystem::Rename(const std::string& from, const std::string& to) {
  auto renamed = inner_.Rename(from, to);
  if (renamed) {
    // The number is looked up before the old path is erased. If a file stood at `to`, it loses its
    // path here, just as the rename replaced it.
    const std::uint64_t file = FileAt(from);
    fileAt_.erase(from);
    fileAt_[to] = file;
    changes_.push_back({DiskChange::Kind::Rename, from, to, 0, {}, file});
  }
  return renamed;
}

Status RecordingFileSystem::Remove(const std::string& path) {
  auto removed = inner_.Remove(path);
  if (removed) {
    // The number is read before the path is erased from the map.
    changes_.push_back({DiskChange::Kind::Remove, path, "", 0, {}, FileAt(path)});
    fileAt_.erase(path);
  }
  return removed;
}

Status RecordingFileSystem::CreateFolder(const std::string& path) {
  auto created = inner_.CreateFolder(path);
  // Folder changes carry file number 0.
  if (created) changes_.push_back({DiskChange::Kind::Folder, path, "", 0, {}});
  return created;
}

filekit::Result<std::unique_ptr<filekit::FileLock>> RecordingFileSystem::LockFile(const std::string& path) {
  // The check comes before locking, since LockFile may itself make the file. Only a lock that made
  // its file records a Create.
  const bool missing = inner_.Find(path) == nullptr;
  auto lock = inner_.LockFile(path);
  if (lock && missing) Made(path);
  return lock;
}

Status RecordingFileSystem::SyncFolder(const std::string& path) {
  auto synced = inner_.SyncFolder(path);
  if (synced) changes_.push_back({DiskChange::Kind::SyncFolder, path, "", 0, {}});
  return synced;
}

namespace {

constexpr std::int64_t kSector = 512;

std::string Trimmed(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// "" for a path with no folder: such a name is always reachable.
std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  // "data/club.dat" gives "data", and "a/b/c" gives "a/b".
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// A file as the disk holds it, whatever its names: the bytes already flushed,
// and the writes and emptyings since (indexes into the changes).
struct Inode {
  std::vector<Byte> durable;
  // Indexes of Write changes and of Create changes that emptied the file, in the order they
  // happened.
  std::vector<std::size_t> unflushed;
};

// One entry made or dropped in a folder. A rename makes two, one in each
// folder, and a folder made with missing parents one for each: the edits of
// one change survive an in-order crash together.
struct NameEdit {
  enum class Kind { Link, Unlink, MakeFolder };
  Kind kind = Kind::Link;
  // The index of the change that made this edit. Edits sharing an index survive or vanish together
  // in an in-order crash.
  std::size_t change = 0;
  std::string folder;
  std::string path;
  // Unused for MakeFolder.
  std::size_t inode = 0;  // Link, Unlink
  bool synced = false;
};

// What the disk holds just before the cut: the names at the start, every name
// edit since (synced or not), every file's bytes.
struct DiskAtCut {
  std::map<std::string, std::size_t> startNames;
  std::set<std::string> startFolders;
  std::vector<Inode> inodes;
  std::vector<NameEdit> edits;
};

void Put(std::vector<Byte>& bytes, std::int64_t offset, std::span<const Byte> data) {
  const auto at = static_cast<std::size_t>(offset);
  // A gap left by a lost write before this one reads as zeros.
  if (at + data.size() > bytes.size()) bytes.resize(at + data.size());
  std::copy(data.begin(), data.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// Offset 1000 is in sector 1, and offset 1024 starts sector 2.
std::int64_t FirstSector(const DiskChange& write) { return write.offset / kSector; }

std::size_t SectorCount(const DiskChange& write) {
  // An emptying or an empty write counts as one sector, so it can only be kept or lost, never
  // torn.
  if (write.kind != DiskChange::Kind::Write || write.bytes.empty()) return 1;
  // 100 bytes at offset 1000 end at byte 1099, which is in sector 2, so they span sectors 1 to 2:
  // 2 sectors. 512 bytes at 1024 span only sector 2.
  const std::int64_t last = (write.offset + static_cast<std::int64_t>(write.bytes.size()) - 1) / kSector;
  return static_cast<std::size_t>(last - FirstSector(write) + 1);
}

// Plays the changes before the cut on names and files kept apart, as a disk
// keeps them.
class Replay {
 public:
  Replay(const std::map<std::string, std::vector<Byte>>& files, const std::vector<std::string>& folders,
         const std::vector<DiskChange>& changes)
      : changes_(changes) {
    // Trimming makes "data/" and "data" one folder. Every ancestor of a start folder also counts
    // as there from the start.
    for (const std::string& folder : folders) AddStartFolder(Trimmed(folder));
    for (const auto& [path, bytes] : files) {
      names_[path] = disk_.inodes.size();
      // The file at inode index 0 is number 1, matching the recorder's numbering.
      fileInode_[disk_.inodes.size() + 1] = disk_.inodes.size();  // numbered as RecordingFileSystem numbers them
      disk_.inodes.push_back({bytes, {}});
      AddStartFolder(FolderOf(path));
    }
    // The names before any change is played, which FilesAfter starts from.
    disk_.startNames = names_;
    disk_.startFolders = folders_;
  }

  // Callable only on a temporary: it moves the disk out, so one Replay serves one cut.
  DiskAtCut Upto(std::size_t cut) && {
    for (std::size_t i = 0; i < cut; ++i) Play(i);
    return std::move(disk_);
  }

 private:
  void AddStartFolder(std::string folder) {
    while (!folder.empty() && folders_.insert(folder).second) folder = FolderOf(folder);
  }

  void Play(std::size_t i) {
    const DiskChange& change = changes_[i];
    switch (change.kind) {
      // A write waits on its file until that file is flushed.
      case DiskChange::Kind::Write: disk_.inodes[InodeOf(change)].unflushed.push_back(i); break;
      case DiskChange::Kind::Flush: {
        Inode& inode = disk_.inodes[InodeOf(change)];
        // Pending changes are applied in order. An emptying clears the flushed bytes, so only
        // writes after it land on the cleared file.
        for (const std::size_t u : inode.unflushed) {
          if (changes_[u].kind == DiskChange::Kind::Write) {
            Put(inode.durable, changes_[u].offset, changes_[u].bytes);
          } else {
            inode.durable.clear();
          }
        }
        inode.unflushed.clear();
        break;
      }
      case DiskChange::Kind::Create: {
        // A Create on a name the program already sees comes from opening an existing file with
        // truncation.
        if (const auto there = names_.find(change.path); there != names_.end()) {
          // Emptied, not made: the same file, its length cut until flushed.
          disk_.inodes[Bind(change.file, there->second)].unflushed.push_back(i);
          break;
        }
        const std::string folder = FolderOf(change.path);
        // A name with no folder is always reachable, and any other folder must be a start folder
        // or made earlier.
        if (!folder.empty() && !folders_.contains(folder)) {
          throw std::logic_error(change.path + " was made in a folder not among those given");
        }
        const std::size_t inode = Bind(change.file, disk_.inodes.size());
        disk_.inodes.emplace_back();
        names_[change.path] = inode;
        disk_.edits.push_back({NameEdit::Kind::Link, i, folder, change.path, inode});
        break;
      }
      case DiskChange::Kind::Rename: {
        // The inode is bound to the file's number, so later writes through a handle opened before
        // the rename still find it.
        const std::size_t inode = Bind(change.file, InodeAt(change.path));
        names_.erase(change.path);
        names_[change.to] = inode;
        // Both halves carry index i, so an in-order crash keeps or drops the rename whole. Each
        // half is synced by its own folder's sync.
        disk_.edits.push_back({NameEdit::Kind::Unlink, i, FolderOf(change.path), change.path, inode});
        disk_.edits.push_back({NameEdit::Kind::Link, i, FolderOf(change.to), change.to, inode});
        break;
      }
      case DiskChange::Kind::Remove: {
        const std::size_t inode = Bind(change.file, InodeAt(change.path));
        names_.erase(change.path);
        // The inode stays in the list, so writes through a handle still open reach it. After a
        // crash it has a name only if this unlink is lost.
        disk_.edits.push_back({NameEdit::Kind::Unlink, i, FolderOf(change.path), change.path, inode});
        break;
      }
      case DiskChange::Kind::Folder: {
        // As CreateFolder makes them: each missing folder from the top down.
        const std::string path = Trimmed(change.path);
        // An empty path makes no folder.
        if (path.empty()) break;
        // The search starts at 1 so a leading slash does not split off an empty folder. "a/b"
        // gives "a" first, then "a/b" once find returns npos.
        for (auto slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
          const std::string folder = path.substr(0, slash);
          // Only folders not yet there become edits, each filed under its parent folder.
          if (folders_.insert(folder).second) {
            disk_.edits.push_back({NameEdit::Kind::MakeFolder, i, FolderOf(folder), folder});
          }
          if (slash == std::string::npos) break;
        }
        break;
      }
      case DiskChange::Kind::SyncFolder: {
        const std::string folder = Trimmed(change.path);
        // Syncing a folder makes every edit made in it so far durable, from any earlier change;
        // edits made later stay unsynced. A rename across two folders needs both folders synced
        // before both of its halves are durable.
        for (NameEdit& edit : disk_.edits) edit.synced = edit.synced || edit.folder == folder;
        break;
      }
    }
  }

  std::size_t InodeAt(const std::string& path) const {
    const auto there = names_.find(path);
    // A name the replay does not know means the start files given are not the ones the recording
    // began with.
    if (there == names_.end()) throw std::logic_error(path + " is changed but not there: the start files differ");
    return there->second;
  }

  // The file a write or flush is about: by its number, else by its path now.
  std::size_t InodeOf(const DiskChange& change) {
    // Looking up by number first keeps a write on its file after the path it was opened under has
    // been renamed or removed.
    if (const auto known = fileInode_.find(change.file); known != fileInode_.end()) return known->second;
    return Bind(change.file, InodeAt(change.path));
  }

  std::size_t Bind(std::uint64_t file, std::size_t inode) {
    // Number 0 marks a change made by hand, which is matched by path alone.
    if (file == 0) return inode;
    const auto [bound, added] = fileInode_.try_emplace(file, inode);
    // One number on two different inodes means the start files do not match the recording.
    if (!added && bound->second != inode) {
      throw std::logic_error("file " + std::to_string(file) + " is another here: the start files differ");
    }
    return inode;
  }

  const std::vector<DiskChange>& changes_;
  DiskAtCut disk_;
  std::map<std::string, std::size_t> names_;  // as the program saw them
  std::set<std::string> folders_;
  std::map<std::uint64_t, std::size_t> fileInode_;
};

struct WriteFate {
  enum class Kind { Kept, Lost, Torn };
  Kind kind = Kind::Kept;
  // One flag per sector the write covers, in order from its first sector.
  std::vector<bool> sectorsKept;  // Torn: from the write's first sector on
};

// One way a power cut may go.
struct Crash {
  UnsyncedNames names = UnsyncedNames::InOrder;
  std::size_t namesKept = 0;                // InOrder: how many unsynced name changes survive, oldest first
  // Both Writes and emptyings are keyed here, and every pending index must be present, since
  // BytesAfter uses at().
  std::map<std::size_t, WriteFate> writes;  // every unflushed change, by its index
};

struct Files {
  std::map<std::string, std::vector<Byte>> bytes;
  std::set<std::string> folders;
  bool operator==(const Files&) const = default;
};

std::vector<Byte> BytesAfter(const Inode& inode, const std::vector<DiskChange>& changes, const Crash& crash) {
  std::vector<Byte> bytes = inode.durable;
  for (const std::size_t u : inode.unflushed) {
    const DiskChange& change = changes[u];
    const WriteFate& fate = crash.writes.at(u);
    // An emptying that was kept clears the bytes, and the writes after it then apply to the empty
    // file.
    if (change.kind == DiskChange::Kind::Create) {
      // The writes after a lost emptying went to space the file, not emptied, never owned.
      if (fate.kind == WriteFate::Kind::Lost) break;
      bytes.clear();
    } else if (fate.kind == WriteFate::Kind::Kept) {
      Put(bytes, change.offset, change.bytes);
    } else if (fate.kind == WriteFate::Kind::Torn) {
      const std::int64_t end = change.offset + static_cast<std::int64_t>(change.bytes.size());
      for (std::size_t s = 0; s < fate.sectorsKept.size(); ++s) {
        if (!fate.sectorsKept[s]) continue;
        // For 100 bytes at offset 1000 with s = 1: the sector starts at 1024, so bytes 24 to 99 of
        // the write land at 1024 to 1099.
        const std::int64_t sector = (FirstSector(change) + static_cast<std::int64_t>(s)) * kSector;
        const std::int64_t from = std::max(change.offset, sector);
        const std::int64_t to = std::min(end, sector + kSector);
        Put(bytes, from,
            std::span<const Byte>(change.bytes)
                .subspan(static_cast<std::size_t>(from - change.offset), static_cast<std::size_t>(to - from)));
      }
    }
  }
  return bytes;
}

// The changes with a name edit not synced, oldest first.
std::vector<std::size_t> UnsyncedChanges(const DiskAtCut& disk) {
  std::vector<std::size_t> unsynced;
  for (const NameEdit& edit : disk.edits) {
    // Edits come in change order, so checking only the last entry counts a rename's two unsynced
    // halves once.
    if (!edit.synced && (unsynced.empty() || unsynced.back() != edit.change)) unsynced.push_back(edit.change);
  }
  return unsynced;
}

Files FilesAfter(const DiskAtCut& disk, const std::vector<DiskChange>& changes, const Crash& crash) {
  const std::vector<std::size_t> unsynced = UnsyncedChanges(disk);
  // In Lost mode no unsynced change survives, whatever namesKept holds.
  const std::size_t kept = crash.names == UnsyncedNames::InOrder ? crash.namesKept : 0;
  // Only the oldest `kept` unsynced changes survive, as a journal commits them; a later one never
  // survives without all before it.
  const std::set<std::size_t> keptUnsynced(unsynced.begin(), unsynced.begin() + static_cast<std::ptrdiff_t>(kept));
  std::map<std::string, std::size_t> names = disk.startNames;
  Files files;
  files.folders = disk.startFolders;
  for (const NameEdit& edit : disk.edits) {
    // Synced edits always apply.
    if (!edit.synced && !keptUnsynced.contains(edit.change)) continue;
    // A name in a folder whose own name did not survive is lost with it.
    if (!edit.folder.empty() && !files.folders.contains(edit.folder)) continue;
    switch (edit.kind) {
      case NameEdit::Kind::Link: names[edit.path] = edit.inode; break;
      case NameEdit::Kind::Unlink:
        // The name goes only if it still leads to this inode. When the link that gave it another
        // inode survived instead, that link stays.
        if (const auto there = names.find(edit.path); there != names.end() && there->second == edit.inode) {
          names.erase(there);
        }
        break;
      case NameEdit::Kind::MakeFolder: files.folders.insert(edit.path); break;
    }
  }
  // Each surviving name gets its inode's bytes after the crash. An inode left with no name is gone
  // from the result.
  for (const auto& [path, inode] : names) files.bytes[path] = BytesAfter(disk.inodes[inode], changes, crash);
  return files;
}

std::string Describe(const Crash& crash, const DiskAtCut& disk, const std::vector<DiskChange>& changes) {
  const std::size_t unsynced = UnsyncedChanges(disk).size();
  std::string text;
  if (unsynced == 0) {
    text = "no unsynced name changes";
  } else if (crash.names == UnsyncedNames::Lost) {
    text = "every unsynced name change lost";
  } else {
    text = "the first " + std::to_string(crash.namesKept) + " of " + std::to_string(unsynced) +
           " unsynced name changes kept";
  }
  text += crash.writes.empty() ? "; no unflushed writes" : "; unflushed:";
  for (const auto& [change, fate] : crash.writes) {
    text += " change " + std::to_string(change);
    if (fate.kind == WriteFate::Kind::Kept) text += " kept,";
    if (fate.kind == WriteFate::Kind::Lost) text += " lost,";
    if (fate.kind == WriteFate::Kind::Torn) {
      text += " torn (sectors kept:";
      for (std::size_t s = 0; s < fate.sectorsKept.size(); ++s) {
        if (fate.sectorsKept[s])
          text += " " + std::to_string(FirstSector(changes[change]) + static_cast<std::int64_t>(s));
      }
      text += "),";
    }
  }
  // Drops the comma after the last write's fate.
  if (text.back() == ',') text.pop_back();
  return text;
}

}  // namespace

std::vector<CrashOutcome> CrashesAt(const std::map<std::string, std::vector<Byte>>& files,
                                    const std::vector<std::string>& folders, const std::vector<DiskChange>& changes,
                                    std::size_t cut, std::uint32_t seed, int samples) {
  // A cut equal to the count means every change happened.
  if (cut > changes.size()) throw std::out_of_range("a cut after the last change");
  const DiskAtCut disk = Replay(files, folders, changes).Upto(cut);
  std::vector<std::size_t> unflushed;
  // Gathered inode by inode, so this list is not in change order; a Crash keys each fate by change
  // index, so the order does not matter.
  for (const Inode& inode : disk.inodes)
    unflushed.insert(unflushed.end(), inode.unflushed.begin(), inode.unflushed.end());
  const std::size_t unsynced = UnsyncedChanges(disk).size();

  std::vector<CrashOutcome> outcomes;
  std::vector<std::pair<UnsyncedNames, Files>> seen;
  // Outcomes are told apart by mode and by the files they leave. Two crashes with the same files
  // in the same mode give one outcome, while the same files in the other mode still count.
  const auto add = [&](const Crash& crash, const std::string& label) {
    Files after = FilesAfter(disk, changes, crash);
    const std::pair<UnsyncedNames, Files> key{crash.names, std::move(after)};
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) return;
    CrashOutcome outcome{label + Describe(crash, disk, changes), crash.names, {}};
    for (const std::string& folder : key.second.folders) outcome.files.AddFolder(folder);
    for (const auto& [path, bytes] : key.second.bytes) outcome.files.AddFile(path, bytes);
    outcomes.push_back(std::move(outcome));
    seen.push_back(key);
  };

  for (const UnsyncedNames names : {UnsyncedNames::InOrder, UnsyncedNames::Lost}) {
    for (const bool keep : {true, false}) {
      // A kept crash keeps every unsynced name change, which Lost mode then ignores, and every
      // pending write. A lost crash keeps none of either.
      Crash crash{names, keep ? unsynced : 0, {}};
      for (const std::size_t u : unflushed) {
        crash.writes[u].kind = keep ? WriteFate::Kind::Kept : WriteFate::Kind::Lost;
      }
      const bool namesKept = keep && names == UnsyncedNames::InOrder;
      // These up to four outcomes are added before any draw, even when they already exceed
      // `samples`.
      add(crash, namesKept ? "everything kept: " : keep ? "every write kept: " : "everything lost: ");
    }
  }

  // The draws use the generator's own numbers, which every standard library
  // gives alike, so a seed picks the same crashes on every build.
  std::mt19937 random(seed);
  const auto pick = [&random](std::size_t choices) { return static_cast<std::size_t>(random() % choices); };
  // Draws stop at `samples` outcomes, or after 8 × `samples` tries when few distinct outcomes
  // exist, so fewer may come back.
  for (int attempt = 0; std::cmp_less(outcomes.size(), samples) && attempt < 8 * samples; ++attempt) {
    Crash crash;
    crash.names = pick(2) ? UnsyncedNames::InOrder : UnsyncedNames::Lost;
    // From 0 to all of the unsynced changes, inclusive.
    crash.namesKept = crash.names == UnsyncedNames::InOrder ? pick(unsynced + 1) : 0;
    for (const std::size_t u : unflushed) {
      WriteFate& fate = crash.writes[u];
      const std::size_t sectors = SectorCount(changes[u]);
      // A write inside one sector goes down whole or not at all.
      fate.kind = sectors > 1 ? static_cast<WriteFate::Kind>(pick(3))
                              : (pick(2) ? WriteFate::Kind::Kept : WriteFate::Kind::Lost);
      if (fate.kind == WriteFate::Kind::Torn) {
        // A torn write may keep every sector or none; it then leaves the same files as a kept or
        // lost write, and add drops the duplicate.
        for (std::size_t s = 0; s < sectors; ++s) fate.sectorsKept.push_back(pick(2) == 1);
      }
    }
    add(crash, "");
  }
  return outcomes;
}

}  // namespace testsupport
