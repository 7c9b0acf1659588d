#include "applier/journaled_run.h"

#include "applier/journal_messages.h"
#include "applier/recovery.h"
#include "dry_run_file_system.h"
#include "journal_store.h"

namespace applier {
namespace {

using filekit::FileError;
using filekit::Result;
using gamedata::GameFile;
using gamedata::Journal;

// The records a dry run wrote, as the files hold them now. Every write of a
// run is one whole record at its place.
Result<std::vector<gamedata::JournalRecord>> RecordsToWrite(const DryRunFileSystem& dry, const std::string& gameFolder,
                                                            journal::GameRecords& game) {
  std::vector<gamedata::JournalRecord> records;
  for (const auto& [path, ranges] : dry.Written()) {
    GameFile file = GameFile::Club;
    if (path == gamedata::DataFilePath(gameFolder, gamedata::kStaffFile)) {
      file = GameFile::Staff;
    } else if (path != gamedata::DataFilePath(gameFolder, gamedata::kClubFile)) {
      if (ranges->empty()) continue;
      return FileError{path, "would be written by the run, but it is no game file"};
    }
    const std::int64_t stride = gamedata::RecordStride(file);
    for (const auto& [offset, bytes] : *ranges) {
      if (offset % stride != 0 || static_cast<std::int64_t>(bytes.size()) != gamedata::RecordSize(file)) {
        return FileError{path, "would be written at byte " + std::to_string(offset) + " outside a whole record"};
      }
      const auto index = static_cast<std::int32_t>(offset / stride);
      auto before = game.Read(file, index);
      if (!before) return before.error();
      records.push_back({.file = file, .index = index, .before = std::move(*before), .after = {}});
    }
  }
  return records;
}

// The run as its undo record names it: the patch by name, length and SHA-256.
Result<gamedata::JournalRun> DescribePatch(filekit::FileSystem& files, const std::string& patchPath,
                                           std::uint32_t sequence) {
  auto bytes = filekit::ReadWholeFile(files, patchPath);
  if (!bytes) return bytes.error();
  const auto slash = patchPath.find_last_of("/\\");
  return gamedata::JournalRun{
      .kind = gamedata::JournalKind::Apply,
      .sequence = sequence,
      .time = journal::Now(),
      .undoes = 0,
      .patchName = slash == std::string::npos ? patchPath : patchPath.substr(slash + 1),
      .patchLength = static_cast<std::int64_t>(bytes->size()),
      .patchSha = gamedata::Sha256Of(*bytes),
      .patchEntries = static_cast<std::uint32_t>(static_cast<std::int64_t>(bytes->size()) / gamedata::kPatchEntrySize),
  };
}

// The undo record of the run about to begin, saved to disk; or why it could not be.
Result<Journal> BeginJournal(filekit::FileSystem& files, const std::string& patchPath, const std::string& gameFolder,
                             const DryRunFileSystem& dry) {
  auto game = journal::GameRecords::Open(files, gameFolder);
  if (!game) return game.error();
  auto sequence = journal::NextSequence(files, gameFolder);
  if (!sequence) return sequence.error();
  auto run = DescribePatch(files, patchPath, *sequence);
  if (!run) return run.error();
  auto records = RecordsToWrite(dry, gameFolder, *game);
  if (!records) return records.error();
  Journal journal;
  journal.run = std::move(*run);
  journal.records = std::move(*records);
  if (auto begun = journal::Begin(files, gameFolder, journal); !begun) return begun.error();
  return journal;
}

// The run tried on the files as they are, showing nothing.
void DryRun(DryRunFileSystem& dry, const std::string& patchPath, const std::string& gameFolder) {
  (void)CarryOutPatchFile(patchPath, gameFolder, {.files = dry, .onEntry = {}});
}

bool WritesAnything(const DryRunFileSystem& dry) {
  for (const auto& [path, ranges] : dry.Written()) {
    if (!ranges->empty()) return true;
  }
  return false;
}

}  // namespace

PatchRunResult CarryOutJournaledPatch(const std::string& patchPath, const std::string& gameFolder,
                                      const gamedata::ShowMessage& notices, const PatchRunOptions& options) {
  filekit::FileSystem& files = options.files;
  // A game without undo records has no run to put back; one that cannot be
  // started or writes nothing does not make its undo folder.
  if (!files.IsFolder(gamedata::UndoFolderPath(gameFolder))) {
    DryRunFileSystem first(files);
    DryRun(first, patchPath, gameFolder);
    if (!WritesAnything(first)) return CarryOutPatchFile(patchPath, gameFolder, options);
  }
  const GameHold hold = HoldGame(files, gameFolder, notices);
  if (!hold.lock) return {PatchOutcome::NotStarted, hold.refusal};

  DryRunFileSystem dry(files);
  DryRun(dry, patchPath, gameFolder);
  // A run that writes nothing (a missing file, an empty patch, every entry
  // refused) needs no undo record.
  if (!WritesAnything(dry)) return CarryOutPatchFile(patchPath, gameFolder, options);

  auto journal = BeginJournal(files, patchPath, gameFolder, dry);
  if (!journal) return {PatchOutcome::NotStarted, JournalNotWrittenMessage(journal.error())};
  PatchRunOptions counted = options;
  counted.onEntry = [&](const EntryReport& report) {
    if (report.fate != EntryFate::VersionRejected) ++journal->handled;
    if (report.fate == EntryFate::Moved) ++journal->carriedOut;
    if (options.onEntry) options.onEntry(report);
  };
  const PatchRunResult run = CarryOutPatchFile(patchPath, gameFolder, counted);

  const std::string path = gamedata::JournalPath(gameFolder, journal->run.sequence);
  auto game = journal::GameRecords::Open(files, gameFolder);
  filekit::Status completed = game ? journal::Complete(files, path, *game, *journal) : filekit::Status(game.error());
  if (!completed) {
    notices(JournalNotCompletedMessage(completed.error()));
    return run;
  }
  journal::Prune(files, gameFolder);
  return run;
}

}  // namespace applier
