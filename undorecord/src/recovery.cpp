#include "undorecord/recovery.h"

#include <algorithm>

#include "undorecord/undo_folder.h"
#include "undorecord/undo_record_messages.h"
#include "undorecord/undo_record_reader.h"
#include "undorecord/undo_record_store.h"

namespace undorecord {
namespace {

Recovery Report(Recovery::Kind kind, gamedata::Message message) { return {kind, std::move(message)}; }

// A pending record that reads whole moves to its place; should that fail, it
// stays pending, which reads the same.
void GivePlace(filekit::FileSystem& files, const std::string& gameFolder, UndoRecordFile& file) {
  const std::string placed = UndoRecordPath(gameFolder, file.sequence);
  if (!files.Rename(file.path, placed)) return;
  (void)files.SyncFolder(UndoFolderPath(gameFolder));
  file.path = placed;
  file.pending = false;
}

// Puts back the run of `path`, then gives a pending record its place.
Recovery RollBackRun(filekit::FileSystem& files, const std::string& gameFolder, UndoRecordFile& file,
                     UndoRecord& record) {
  auto game = GameRecords::Open(files, gameFolder);
  if (!game) return Report(Recovery::Kind::Failed, RecoveryFailedMessage(record.run, game.error()));
  if (auto held = game->CheckHeld(file.path, record); !held) {
    return Report(Recovery::Kind::Damaged, DamagedRecordMessage(held.error()));
  }
  auto foreign = game->FirstForeignRecord(record);
  if (!foreign) return Report(Recovery::Kind::Failed, RecoveryFailedMessage(record.run, foreign.error()));
  if (*foreign) return Report(Recovery::Kind::Damaged, ForeignChangeMessage(file.path, record.run, **foreign));
  if (auto back = UndoRecordStore(files, gameFolder).RollBack(file.path, *game, record); !back) {
    return Report(Recovery::Kind::Failed, RecoveryFailedMessage(record.run, back.error()));
  }
  if (file.pending) GivePlace(files, gameFolder, file);
  return Report(Recovery::Kind::RolledBack, RolledBackMessage(record.run));
}

}  // namespace

Recovery RecoverLocked(filekit::FileSystem& files, const std::string& gameFolder) {
  auto listed = ListUndoRecords(files, gameFolder);
  if (!listed) return Report(Recovery::Kind::Damaged, DamagedRecordMessage(listed.error()));
  // A pending record that does not read whole was never saved whole, so its run
  // wrote nothing: it goes. One that reads whole lost only its move to its
  // place, which a crash may undo; its run may have begun.
  std::uint32_t newestPlaced = 0;
  for (const UndoRecordFile& file : *listed) {
    if (!file.pending) newestPlaced = std::max(newestPlaced, file.sequence);
  }
  for (UndoRecordFile& file : *listed) {
    // Only the newest run can have been interrupted: every run deals with an
    // interrupted one before it begins. An older pending file is no run's
    // record to act on.
    if (!file.pending || file.sequence < newestPlaced) continue;
    auto record = ReadUndoRecord(files, file.path);
    if (!record) {
      (void)files.Remove(file.path);
      continue;
    }
    if (record->state == RecordState::Begun) return RollBackRun(files, gameFolder, file, *record);
    GivePlace(files, gameFolder, file);
  }
  UnfinishedRun unfinished = FindUnfinishedRun(files, *listed);
  switch (unfinished.kind) {
    case UnfinishedRun::Kind::Damaged: return Report(Recovery::Kind::Damaged, DamagedRecordMessage(unfinished.damage));
    case UnfinishedRun::Kind::Interrupted: return RollBackRun(files, gameFolder, unfinished.file, unfinished.record);
    case UnfinishedRun::Kind::None: break;
  }
  return {};
}

Recovery RecoverInterruptedRun(filekit::FileSystem& files, const std::string& gameFolder) {
  if (!files.IsFolder(UndoFolderPath(gameFolder))) return {};
  auto lock = files.LockFile(LockFilePath(gameFolder));
  if (!lock) {
    // Held by a run going on now, whose record is no torn one; or not to be
    // taken at all (a game folder that cannot be written): then say what is found.
    const UnfinishedRun unfinished = FindUnfinishedRun(files, gameFolder);
    switch (unfinished.kind) {
      case UnfinishedRun::Kind::Damaged:
        return Report(Recovery::Kind::Damaged, DamagedRecordMessage(unfinished.damage));
      case UnfinishedRun::Kind::Interrupted:
        if (lock.error().kind == filekit::FileErrorKind::Busy) {
          return Report(Recovery::Kind::Busy, LockRefusedMessage(lock.error()));
        }
        return Report(Recovery::Kind::Failed, RecoveryFailedMessage(unfinished.record.run, lock.error()));
      case UnfinishedRun::Kind::None: break;
    }
    return {};
  }
  return RecoverLocked(files, gameFolder);
}

GameHold HoldGame(filekit::FileSystem& files, const std::string& gameFolder, const gamedata::ShowMessage& notices) {
  auto lock = UndoRecordStore(files, gameFolder).Lock();
  if (!lock) return {nullptr, LockRefusedMessage(lock.error()), false};
  const Recovery recovery = RecoverLocked(files, gameFolder);
  if (!recovery.Clear()) return {nullptr, recovery.message, false};
  if (recovery.message) notices(*recovery.message);
  return {std::move(*lock), std::nullopt, recovery.kind == Recovery::Kind::RolledBack};
}

}  // namespace undorecord
