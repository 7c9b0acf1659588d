#include "applier/recovery.h"

#include <algorithm>

#include "applier/journal_messages.h"
#include "journal_store.h"

namespace applier {
namespace {

using gamedata::JournalState;

Recovery Report(Recovery::Kind kind, gamedata::Message message) { return {kind, std::move(message)}; }

// A pending record that reads whole moves to its place; should that fail, it
// stays pending, which reads the same.
void GivePlace(filekit::FileSystem& files, const std::string& gameFolder, gamedata::JournalFile& file) {
  const std::string placed = gamedata::JournalPath(gameFolder, file.sequence);
  if (!files.Rename(file.path, placed)) return;
  (void)files.SyncFolder(gamedata::UndoFolderPath(gameFolder));
  file.path = placed;
  file.pending = false;
}

// Puts back the run of `path`, then gives a pending record its place.
Recovery RollBackRun(filekit::FileSystem& files, const std::string& gameFolder, gamedata::JournalFile& file,
                     gamedata::Journal& journal) {
  auto game = journal::GameRecords::Open(files, gameFolder);
  if (!game) return Report(Recovery::Kind::Failed, RecoveryFailedMessage(journal.run, game.error()));
  if (auto held = game->CheckHeld(file.path, journal); !held) {
    return Report(Recovery::Kind::Damaged, DamagedJournalMessage(held.error()));
  }
  auto foreign = game->FirstForeignRecord(journal);
  if (!foreign) return Report(Recovery::Kind::Failed, RecoveryFailedMessage(journal.run, foreign.error()));
  if (*foreign) return Report(Recovery::Kind::Damaged, ForeignChangeMessage(file.path, journal.run, **foreign));
  if (auto back = journal::RollBack(files, file.path, *game, journal); !back) {
    return Report(Recovery::Kind::Failed, RecoveryFailedMessage(journal.run, back.error()));
  }
  if (file.pending) GivePlace(files, gameFolder, file);
  return Report(Recovery::Kind::RolledBack, RolledBackMessage(journal.run));
}

}  // namespace

Recovery RecoverLocked(filekit::FileSystem& files, const std::string& gameFolder) {
  auto journals = gamedata::ListJournals(files, gameFolder);
  if (!journals) return Report(Recovery::Kind::Damaged, DamagedJournalMessage(journals.error()));
  // A pending record that does not read whole was never saved whole, so its run
  // wrote nothing: it goes. One that reads whole lost only its move to its
  // place, which a crash may undo; its run may have begun.
  std::uint32_t newestPlaced = 0;
  for (const gamedata::JournalFile& file : *journals) {
    if (!file.pending) newestPlaced = std::max(newestPlaced, file.sequence);
  }
  for (gamedata::JournalFile& file : *journals) {
    // Only the newest run can have been interrupted: every run deals with an
    // interrupted one before it begins. An older pending file is no run's
    // record to act on.
    if (!file.pending || file.sequence < newestPlaced) continue;
    auto journal = gamedata::ReadJournal(files, file.path);
    if (!journal) {
      (void)files.Remove(file.path);
      continue;
    }
    if (journal->state == JournalState::Begun) return RollBackRun(files, gameFolder, file, *journal);
    GivePlace(files, gameFolder, file);
  }
  gamedata::UnfinishedRun unfinished = gamedata::FindUnfinishedRun(files, *journals);
  switch (unfinished.kind) {
    case gamedata::UnfinishedRun::Kind::Damaged:
      return Report(Recovery::Kind::Damaged, DamagedJournalMessage(unfinished.damage));
    case gamedata::UnfinishedRun::Kind::Interrupted:
      return RollBackRun(files, gameFolder, unfinished.file, unfinished.journal);
    case gamedata::UnfinishedRun::Kind::None: break;
  }
  return {};
}

Recovery RecoverInterruptedRun(const std::string& gameFolder, filekit::FileSystem& files) {
  if (!files.IsFolder(gamedata::UndoFolderPath(gameFolder))) return {};
  auto lock = files.LockFile(gamedata::LockFilePath(gameFolder));
  if (!lock) {
    // Held by a run going on now, whose record is no torn one; or not to be
    // taken at all (a game folder that cannot be written): then say what is found.
    const gamedata::UnfinishedRun unfinished = gamedata::FindUnfinishedRun(files, gameFolder);
    switch (unfinished.kind) {
      case gamedata::UnfinishedRun::Kind::Damaged:
        return Report(Recovery::Kind::Damaged, DamagedJournalMessage(unfinished.damage));
      case gamedata::UnfinishedRun::Kind::Interrupted:
        if (lock.error().kind == filekit::FileErrorKind::Busy) {
          return Report(Recovery::Kind::Busy, LockRefusedMessage(lock.error()));
        }
        return Report(Recovery::Kind::Failed, RecoveryFailedMessage(unfinished.journal.run, lock.error()));
      case gamedata::UnfinishedRun::Kind::None: break;
    }
    return {};
  }
  return RecoverLocked(files, gameFolder);
}

GameHold HoldGame(filekit::FileSystem& files, const std::string& gameFolder, const gamedata::ShowMessage& notices) {
  auto lock = journal::LockGame(files, gameFolder);
  if (!lock) return {nullptr, LockRefusedMessage(lock.error()), false};
  const Recovery recovery = RecoverLocked(files, gameFolder);
  if (!recovery.Clear()) return {nullptr, recovery.message, false};
  if (recovery.message) notices(*recovery.message);
  return {std::move(*lock), std::nullopt, recovery.kind == Recovery::Kind::RolledBack};
}

void StartUp(const std::string& gameFolder, const gamedata::ShowMessage& showMessage, filekit::FileSystem& files) {
  const Recovery recovery = RecoverInterruptedRun(gameFolder, files);
  if (recovery.message) showMessage(*recovery.message);
}

}  // namespace applier
