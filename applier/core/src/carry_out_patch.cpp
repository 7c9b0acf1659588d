/*
 * Carries a patch out on club.dat and staff.dat. CarryOut first opens the patch, then club.dat,
 * then staff.dat; any failure there ends the run as NotStarted before an entry is read. PatchRun
 * then reads entries one by one, judges each with PlanEntry on the records as they stand, writes a
 * Moved entry as a group of record writes that are put back if one fails, and reports each handled
 * entry through onEntry. Whether it completes, meets another version or is stopped by a file
 * error, the run ends by flushing both game files. CarryOutPatchFile and CarryOutPatchBytes differ
 * only in where the patch handle comes from.
 */
#include "carry_out_patch.h"

#include <memory>
#include <optional>
#include <vector>

#include "applier/patch_messages.h"
#include "filekit/memory_file_system.h"
#include "gamedata/game_files.h"

namespace applier {
namespace {

using filekit::FileError;
using filekit::RandomAccessFile;
using filekit::Result;
using filekit::Status;

using FileHandle = std::unique_ptr<RandomAccessFile>;

// Owns the three open files for the run. The counts bound every index an entry may name.
struct RunFiles {
  FileHandle patch, club, staff;
  std::int64_t patchLength = 0;
  std::int64_t clubCount = 0;   // whole club records
  std::int64_t staffCount = 0;  // whole staff records
};

// A game file opened for reading and writing (never created), with the number
// of whole records it holds.
Result<FileHandle> OpenGameFile(filekit::FileSystem& fs, const std::string& path, std::int64_t stride,
                                std::int64_t& count) {
  auto file = fs.Open(path, filekit::OpenMode::ReadWrite);
  if (!file) return file.error();
  auto length = (*file)->Length();
  if (!length) return length.error();
  // Integer division drops a trailing partial record. For example, 1000 bytes at a stride of 300
  // gives 3 records, and no index can reach the last 100 bytes.
  count = *length / stride;
  return std::move(*file);
}

// Everything that can stop a run before its first entry, in the order in which
// the files are opened: the patch, then club.dat, then staff.dat.
Result<RunFiles> OpenRunFiles(filekit::FileSystem& fs, const std::string& patchPath, FileHandle patch,
                              const std::string& gameFolder) {
  RunFiles files;
  files.patch = std::move(patch);
  auto length = files.patch->Length();
  if (!length) return length.error();
  // The patch's length is checked before either game file is opened, so a bad patch is refused
  // without touching the game.
  if (auto whole = gamedata::CheckPatchLength(patchPath, *length); !whole) return whole.error();
  files.patchLength = *length;

  const std::string dataFolder = gamedata::JoinPath(gameFolder, gamedata::kDataFolder);
  // Checking the folder first gives the user this error rather than a less telling failure to open
  // club.dat.
  if (!fs.IsFolder(dataFolder)) return FileError{dataFolder, "is no folder: the game's files are expected there"};
  auto club =
      OpenGameFile(fs, gamedata::DataFilePath(gameFolder, gamedata::kClubFile), gamedata::kClubStride, files.clubCount);
  if (!club) return club.error();
  files.club = std::move(*club);
  auto staff = OpenGameFile(fs, gamedata::DataFilePath(gameFolder, gamedata::kStaffFile), gamedata::kStaffRecordSize,
                            files.staffCount);
  if (!staff) return staff.error();
  files.staff = std::move(*staff);
  return files;
}

// One record write of an entry and the write that puts the record back.
struct RecordWrite {
  // Both lambdas capture WriteEntry's locals by reference, so they are valid only while that call
  // runs.
  std::function<Status()> write;
  std::function<Status()> restore;
};

class PatchRun {
 public:
  PatchRun(RunFiles files, const PatchRunOptions& options) : files_(std::move(files)), options_(options) {}

  PatchRunResult Run() {
    // The count of whole entries, used only in messages.
    const std::int64_t total = files_.patchLength / gamedata::kPatchEntrySize;
    std::int64_t position = 0;
    std::int64_t handled = 0;
    while (position < files_.patchLength) {
      // One-based number of the entry about to be read; `handled` counts the entries before it.
      const std::int64_t number = handled + 1;
      auto entry = gamedata::ReadPatchEntry(*files_.patch, position);
      if (!entry) return Stop(entry.error(), number, total);
      // The mismatched entry is reported but not judged. Finish still flushes whatever earlier
      // entries wrote.
      if (entry->Header.Version != gamedata::kPatchVersion) {
        Report(number, *entry, EntryFate::VersionRejected, VersionMessage(handled));
        return Finish(PatchOutcome::VersionRejected, total);
      }
      // A refused entry returns Ok and the loop goes on; only a failed read or write stops the
      // run.
      if (auto done = CarryOutEntry(number, *entry); !done) return Stop(done.error(), number, total);
      ++handled;
    }
    return Finish(PatchOutcome::Completed, total);
  }

 private:
  // Slots are reported for a moved entry only.
  void Report(std::int64_t number, const gamedata::PatchEntry& entry, EntryFate fate,
              std::optional<gamedata::Message> message, int oldSlot = -1, int newSlot = -1) {
    // With no listener, no report is built.
    if (!options_.onEntry) return;
    const bool moved = fate == EntryFate::Moved;
    options_.onEntry(EntryReport{.number = number,
                                 .header = entry.Header,
                                 .recordStaffId = entry.Record.StaffId,
                                 .fate = fate,
                                 .oldSlot = moved ? oldSlot : -1,
                                 .newSlot = moved ? newSlot : -1,
                                 .message = std::move(message)});
  }

  // An index that names no whole record of its file; nothing is read for it.
  std::optional<gamedata::Message> IndexOutside(std::int64_t number, const gamedata::PatchHeader& header) const {
    // A negative OldClub passes this check, because it means he has no old club. The indexes are
    // checked in the order old, new, staff, and the first one out of range is the one reported.
    if (header.OldClub >= files_.clubCount) {
      return IndexOutsideMessage(number, IndexRole::OldClub, header.OldClub, files_.clubCount);
    }
    if (header.NewClub < 0 || header.NewClub >= files_.clubCount) {
      return IndexOutsideMessage(number, IndexRole::NewClub, header.NewClub, files_.clubCount);
    }
    if (header.StaffIndex < 0 || header.StaffIndex >= files_.staffCount) {
      return IndexOutsideMessage(number, IndexRole::Staff, header.StaffIndex, files_.staffCount);
    }
    return std::nullopt;
  }

  // Judges the entry on the records as they stand now, then writes all of it or
  // nothing. A failed read or write is returned; the entry then changed nothing
  // unless undoing its earlier writes failed too (undoError_ says why).
  Status CarryOutEntry(std::int64_t number, const gamedata::PatchEntry& entry) {
    const gamedata::PatchHeader& header = entry.Header;
    if (auto outside = IndexOutside(number, header)) {
      Report(number, entry, EntryFate::IndexOutside, std::move(outside));
      return filekit::Ok();
    }
    EntryRecords records;
    if (header.OldClub >= 0) {
      auto old = gamedata::ReadClubRecord(*files_.club, header.OldClub);
      if (!old) return old.error();
      records.oldClub = *old;
    }
    // When both indexes name one club, it is read once, so PlanEntry sees both changes against a
    // single record.
    if (records.oldClub && header.OldClub == header.NewClub) {
      records.newClub = *records.oldClub;
    } else {
      auto club = gamedata::ReadClubRecord(*files_.club, header.NewClub);
      if (!club) return club.error();
      records.newClub = *club;
    }
    // The staff record is kept whole: its StaffId is compared, and its bytes are what a failed
    // write restores.
    auto found = gamedata::ReadStaffRecord(*files_.staff, header.StaffIndex);
    if (!found) return found.error();
    records.foundStaffId = found->StaffId;

    const EntryPlan plan = PlanEntry(entry, records);
    std::optional<gamedata::Message> message;
    switch (plan.fate) {
      case EntryFate::NotInOldSquad: message = NotInSquadMessage(header.StaffIndex); break;
      case EntryFate::SquadFull: message = SquadFullMessage(header.StaffIndex); break;
      case EntryFate::StaffIdMismatch: message = StaffIdMismatchMessage(); break;
      case EntryFate::Moved: {
        // On a failed write, neither carriedOut_ nor Report is touched; Run turns the error into
        // Stop.
        if (auto written = WriteEntry(entry, records, *found, plan); !written) return written;
        ++carriedOut_;
        break;
      }
      // AlreadyListed, and any other fate PlanEntry may give, reaches Report with no message.
      default: break;  // already listed: passed over without a message
    }
    Report(number, entry, plan.fate, std::move(message), plan.oldSlot, plan.newSlot);
    return filekit::Ok();
  }

  Status WriteEntry(const gamedata::PatchEntry& entry, const EntryRecords& before,
                    const gamedata::StaffRecord& foundStaff, const EntryPlan& plan) {
    const gamedata::PatchHeader& header = entry.Header;
    RandomAccessFile& club = *files_.club;
    RandomAccessFile& staff = *files_.staff;
    std::vector<RecordWrite> writes;
    // The writes run in the order old club, new club, staff. The old club has its own write only
    // when the plan keeps it apart from the new club.
    if (plan.oldClub) {
      writes.push_back({[&] { return gamedata::WriteClubRecord(club, header.OldClub, *plan.oldClub); },
                        [&] { return gamedata::WriteClubRecord(club, header.OldClub, *before.oldClub); }});
    }
    writes.push_back({[&] { return gamedata::WriteClubRecord(club, header.NewClub, plan.newClub); },
                      [&] { return gamedata::WriteClubRecord(club, header.NewClub, before.newClub); }});
    writes.push_back({[&] { return gamedata::WriteStaffRecord(staff, header.StaffIndex, entry.Record); },
                      [&] { return gamedata::WriteStaffRecord(staff, header.StaffIndex, foundStaff); }});
    for (std::size_t i = 0; i < writes.size(); ++i) {
      auto written = writes[i].write();
      if (written) continue;
      // The failed write may have left part of its record behind: put that
      // record back too, and every record this entry wrote before it.
      for (std::size_t j = i + 1; j-- > 0;) {
        auto restored = writes[j].restore();
        // Every restore is still tried, but only the first restore error is kept for
        // StoppedMessage.
        if (!restored && undoError_.empty()) undoError_ = restored.error().Describe();
      }
      return written;
    }
    return filekit::Ok();
  }

  Status FlushGameFiles() {
    // If club.dat fails to flush, staff.dat is not flushed.
    if (auto flushed = files_.club->Flush(); !flushed) return flushed;
    return files_.staff->Flush();
  }

  PatchRunResult Finish(PatchOutcome outcome, std::int64_t total) {
    // A failed flush turns any outcome, VersionRejected included, into StoppedByFile, with the
    // count of entries carried out so far.
    if (auto flushed = FlushGameFiles(); !flushed) {
      return {PatchOutcome::StoppedByFile, NotSavedMessage(flushed.error(), carriedOut_, total), flushed.error()};
    }
    return {outcome, std::nullopt, std::nullopt};
  }

  PatchRunResult Stop(const FileError& error, std::int64_t number, std::int64_t total) {
    PatchRunResult stopped{PatchOutcome::StoppedByFile, StoppedMessage(error, number, total, carriedOut_, undoError_),
                           error};
    // What was written stays; push it to disk as far as the files still allow.
    (void)FlushGameFiles();
    return stopped;
  }

  RunFiles files_;
  // Held by reference: the options must outlive the run, which holds because CarryOut builds and
  // runs PatchRun in one expression.
  const PatchRunOptions& options_;
  std::int64_t carriedOut_ = 0;
  std::string undoError_;
};

PatchRunResult CarryOut(const std::string& patchPath, Result<FileHandle> patch, const std::string& gameFolder,
                        const PatchRunOptions& options) {
  // A patch that could not be opened is reported like any other failure before the first entry.
  if (!patch) return {PatchOutcome::NotStarted, NotStartedMessage(patch.error()), patch.error()};
  auto files = OpenRunFiles(options.files, patchPath, std::move(*patch), gameFolder);
  if (!files) return {PatchOutcome::NotStarted, NotStartedMessage(files.error()), files.error()};
  return PatchRun(std::move(*files), options).Run();
}

}  // namespace

PatchRunResult CarryOutPatchFile(const std::string& patchPath, const std::string& gameFolder,
                                 const PatchRunOptions& options) {
  // A patch is only read.
  return CarryOut(patchPath, options.files.Open(patchPath, filekit::OpenMode::Read), gameFolder, options);
}

PatchRunResult CarryOutPatchBytes(const std::string& patchPath, std::vector<gamedata::Byte> patch,
                                  const std::string& gameFolder, const PatchRunOptions& options) {
  // The bytes are wrapped as a file so the run reads them exactly as it reads a patch on disk;
  // `patchPath` only names it in messages.
  FileHandle file = std::make_unique<filekit::MemoryFile>(patchPath, std::move(patch));
  return CarryOut(patchPath, std::move(file), gameFolder, options);
}

}  // namespace applier
