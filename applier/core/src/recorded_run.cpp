#include "recorded_run.h"

#include "applier/patch_messages.h"
#include "carry_out_patch.h"
#include "dry_run_file_system.h"
#include "gamedata/game_files.h"
#include "undorecord/recovery.h"
#include "undorecord/undo_folder.h"
#include "undorecord/undo_record_messages.h"
#include "undorecord/undo_record_store.h"

namespace applier {
namespace {

using filekit::FileError;
using filekit::Result;
using undorecord::GameFile;
using undorecord::UndoRecord;

// The records a dry run wrote: as the files hold them now, and as the run is
// to leave them. Every write of a run is one whole record at its place.
Result<std::vector<undorecord::SavedRecord>> RecordsToWrite(const DryRunFileSystem& dry, const std::string& gameFolder,
                                                            undorecord::GameRecords& game) {
  std::vector<undorecord::SavedRecord> records;
  for (const auto& [path, ranges] : dry.Written()) {
    GameFile file = GameFile::Club;
    if (path == gamedata::DataFilePath(gameFolder, gamedata::kStaffFile)) {
      file = GameFile::Staff;
    } else if (path != gamedata::DataFilePath(gameFolder, gamedata::kClubFile)) {
      if (ranges->empty()) continue;
      return FileError{path, "would be written by the run, but it is no game file"};
    }
    const std::int64_t stride = undorecord::RecordStride(file);
    for (const auto& [offset, bytes] : *ranges) {
      if (offset % stride != 0 || static_cast<std::int64_t>(bytes.size()) != undorecord::RecordSize(file)) {
        return FileError{path, "would be written at byte " + std::to_string(offset) + " outside a whole record"};
      }
      const auto index = static_cast<std::int32_t>(offset / stride);
      auto before = game.Read(file, index);
      if (!before) return before.error();
      records.push_back({.file = file, .index = index, .before = std::move(*before), .planned = bytes, .after = {}});
    }
  }
  return records;
}

std::string FileNameOf(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The run as its undo record names it: the patch by name, length and SHA-256
// of the very bytes the run carries out.
undorecord::RecordedRun DescribePatch(const std::string& patchPath, std::span<const gamedata::Byte> patch,
                                      std::uint32_t sequence) {
  return undorecord::RecordedRun{
      .kind = undorecord::RunKind::Apply,
      .sequence = sequence,
      .time = undorecord::Now(),
      .undoes = 0,
      .patchName = FileNameOf(patchPath),
      .patchLength = static_cast<std::int64_t>(patch.size()),
      .patchSha = gamedata::Sha256Of(patch),
      .patchEntries = static_cast<std::uint32_t>(static_cast<std::int64_t>(patch.size()) / gamedata::kPatchEntrySize),
  };
}

// The run tried on the files as they are, its entries' reports kept for later.
struct DryRun {
  explicit DryRun(filekit::FileSystem& files) : written(files) {}
  DryRunFileSystem written;
  std::vector<EntryReport> reports;
  PatchRunResult result;

  bool WritesAnything() const {
    for (const auto& [path, ranges] : written.Written()) {
      if (!ranges->empty()) return true;
    }
    return false;
  }
};

void TryOn(DryRun& dry, const std::string& patchPath, const std::vector<gamedata::Byte>& patch,
           const std::string& gameFolder) {
  dry.result = CarryOutPatchBytes(
      patchPath, patch, gameFolder,
      {.files = dry.written, .onEntry = [&](const EntryReport& report) { dry.reports.push_back(report); }});
}

// A run that writes nothing: its reports and outcome are those of the dry run.
PatchRunResult Unwritten(const DryRun& dry, const EntryListener& onEntry) {
  if (onEntry) {
    for (const EntryReport& report : dry.reports) onEntry(report);
  }
  return dry.result;
}

// A file that failed the dry run fails the real one, wherever it failed:
// nothing is begun, so nothing stopped part-way.
PatchRunResult DryRunStopped(const DryRun& dry) {
  return {PatchOutcome::NotStarted, NotStartedMessage(*dry.result.fileError), dry.result.fileError};
}

PatchRunResult NotBegun(const FileError& error) {
  return {PatchOutcome::NotStarted, undorecord::RecordNotWrittenMessage(error), error};
}

gamedata::Message RunStoppedMessage(const FileError& error, bool putBack) {
  return {error.Describe() + "\nThe patch was not applied: " +
              (putBack ? "the game's files are as they were before it."
                       : "the game's files could not be put back at once. The next start of Rosterstamp or rosterpatch "
                         "sets them right; \"rosterpatch history\" then says whether the run counts as applied."),
          "Patch stopped", gamedata::MessageIcon::Exclamation};
}

}  // namespace

PatchRunResult CarryOutRecordedPatch(filekit::FileSystem& files, const std::string& patchPath,
                                     const std::string& gameFolder, const gamedata::ShowMessage& notices,
                                     const EntryListener& onEntry) {
  // Read once: the dry run, the record's SHA-256 and the real run all take
  // these bytes, whatever happens to the file meanwhile.
  auto patch = filekit::ReadWholeFile(files, patchPath);
  if (!patch) return {PatchOutcome::NotStarted, NotStartedMessage(patch.error()), patch.error()};

  // A game without undo records has no run to put back; one that cannot be
  // started or writes nothing does not make its undo folder.
  if (!files.IsFolder(undorecord::UndoFolderPath(gameFolder))) {
    DryRun first(files);
    TryOn(first, patchPath, *patch, gameFolder);
    if (first.result.outcome == PatchOutcome::StoppedByFile) return DryRunStopped(first);
    if (!first.WritesAnything()) return Unwritten(first, onEntry);
  }
  const undorecord::GameHold hold = undorecord::HoldGame(files, gameFolder, notices);
  if (!hold.lock) return {PatchOutcome::NotStarted, hold.refusal, std::nullopt};

  DryRun dry(files);
  TryOn(dry, patchPath, *patch, gameFolder);
  if (dry.result.outcome == PatchOutcome::StoppedByFile) return DryRunStopped(dry);
  // A run that writes nothing (a missing file, an empty patch, every entry
  // refused) needs no undo record.
  if (!dry.WritesAnything()) return Unwritten(dry, onEntry);

  auto game = undorecord::GameRecords::Open(files, gameFolder);
  if (!game) return {PatchOutcome::NotStarted, NotStartedMessage(game.error()), game.error()};
  undorecord::UndoRecordStore store(files, gameFolder);
  UndoRecord record;
  {
    auto sequence = store.NextSequence();
    if (!sequence) return NotBegun(sequence.error());
    auto records = RecordsToWrite(dry.written, gameFolder, *game);
    if (!records) return NotBegun(records.error());
    record.run = DescribePatch(patchPath, *patch, *sequence);
    record.records = std::move(*records);
  }
  if (auto begun = store.Begin(record); !begun) return NotBegun(begun.error());

  // The entries' reports, in order, as the run carries them out.
  for (const EntryReport& report : dry.reports) {
    if (report.fate != EntryFate::VersionRejected) ++record.handled;
    if (report.fate == EntryFate::Moved) ++record.carriedOut;
    if (onEntry) onEntry(report);
  }
  const undorecord::Carried carried = store.CarryOut(*game, record);
  if (!carried.status) {
    const FileError& error = carried.status.error();
    return {PatchOutcome::StoppedByFile, RunStoppedMessage(error, carried.putBack), error};
  }
  store.Prune();
  return dry.result;
}

}  // namespace applier
