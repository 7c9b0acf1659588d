#include "journal_store.h"

#include <algorithm>
#include <chrono>

namespace applier::journal {
namespace {

const gamedata::RecordKind& KindOf(GameFile file) {
  return file == GameFile::Club ? gamedata::kClubRecords : gamedata::kStaffRecords;
}

// Writes a block behind the last whole one and saves it to disk; `at` is
// where the block goes, read before it was encoded.
Status AppendBlock(FileSystem& files, const std::string& path, std::int64_t at, std::span<const Byte> block) {
  auto file = files.Open(path, filekit::OpenMode::ReadWrite);
  if (!file) return file.error();
  if (auto written = (*file)->WriteAt(at, block); !written) return written;
  return (*file)->Flush();
}

}  // namespace

Result<GameRecords> GameRecords::Open(FileSystem& files, const std::string& gameFolder) {
  GameRecords game;
  auto club = files.Open(gamedata::DataFilePath(gameFolder, gamedata::kClubFile), filekit::OpenMode::ReadWrite);
  if (!club) return club.error();
  auto staff = files.Open(gamedata::DataFilePath(gameFolder, gamedata::kStaffFile), filekit::OpenMode::ReadWrite);
  if (!staff) return staff.error();
  game.club_ = std::move(*club);
  game.staff_ = std::move(*staff);
  return game;
}

Result<std::vector<Byte>> GameRecords::Read(GameFile file, std::int32_t index) {
  std::vector<Byte> bytes(static_cast<std::size_t>(gamedata::RecordSize(file)));
  if (auto read = gamedata::ReadRecord(FileOf(file), KindOf(file), index, bytes); !read) return read.error();
  return bytes;
}

Status GameRecords::Write(GameFile file, std::int32_t index, std::span<const Byte> bytes) {
  return gamedata::WriteRecord(FileOf(file), KindOf(file), index, bytes);
}

Status GameRecords::Flush() {
  if (auto flushed = club_->Flush(); !flushed) return flushed;
  return staff_->Flush();
}

Status GameRecords::CheckHeld(const std::string& path, const Journal& journal) {
  for (const gamedata::JournalRecord& record : journal.records) {
    auto holds = gamedata::HoldsRecord(FileOf(record.file), gamedata::RecordStride(record.file), record.index);
    if (!holds) return holds.error();
    if (!*holds) {
      return filekit::FileError{path, "is damaged: it names record " + std::to_string(record.index) + " of " +
                                          gamedata::GameFileName(record.file) + ", which the file does not hold"};
    }
  }
  return filekit::Ok();
}

Result<std::unique_ptr<filekit::FileLock>> LockGame(FileSystem& files, const std::string& gameFolder) {
  if (auto made = files.CreateFolder(gamedata::UndoFolderPath(gameFolder)); !made) return made.error();
  return files.LockFile(gamedata::LockFilePath(gameFolder));
}

Result<std::uint32_t> NextSequence(FileSystem& files, const std::string& gameFolder) {
  auto journals = gamedata::ListJournals(files, gameFolder);
  if (!journals) return journals.error();
  return journals->empty() ? 1u : journals->back().sequence + 1;
}

std::int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

Status Begin(FileSystem& files, const std::string& gameFolder, Journal& journal) {
  const std::string pending = gamedata::PendingJournalPath(gameFolder, journal.run.sequence);
  std::vector<Byte> block = gamedata::EncodeBeginBlock(journal);
  // Zeros where the completed block will go, which read as no block: writing
  // it later changes no length, so saving it to disk is quick.
  block.resize(block.size() + static_cast<std::size_t>(gamedata::CompletedBlockSize(journal)));
  {
    auto file = files.Open(pending, filekit::OpenMode::CreateTruncate);
    if (!file) return file.error();
    Status saved = (*file)->WriteAt(0, block);
    if (saved) saved = (*file)->Flush();
    if (!saved) {
      file->reset();
      (void)files.Remove(pending);
      return saved;
    }
  }
  if (auto moved = files.Rename(pending, gamedata::JournalPath(gameFolder, journal.run.sequence)); !moved) {
    (void)files.Remove(pending);
    return moved;
  }
  return filekit::Ok();
}

Status Complete(FileSystem& files, const std::string& path, GameRecords& game, Journal& journal) {
  for (gamedata::JournalRecord& record : journal.records) {
    auto after = game.Read(record.file, record.index);
    if (!after) return after.error();
    record.after = std::move(*after);
  }
  journal.endTime = Now();
  const std::int64_t at = journal.length;
  return AppendBlock(files, path, at, gamedata::EncodeCompletedBlock(journal));
}

Status RollBack(FileSystem& files, const std::string& path, GameRecords& game, Journal& journal) {
  if (auto held = game.CheckHeld(path, journal); !held) return held;
  for (const gamedata::JournalRecord& record : journal.records) {
    if (auto written = game.Write(record.file, record.index, record.before); !written) return written;
  }
  if (auto flushed = game.Flush(); !flushed) return flushed;
  journal.endTime = Now();
  const std::int64_t at = journal.length;
  return AppendBlock(files, path, at, gamedata::EncodeRolledBackBlock(journal));
}

void Prune(FileSystem& files, const std::string& gameFolder) {
  auto journals = gamedata::ListJournals(files, gameFolder);
  if (!journals || journals->size() <= static_cast<std::size_t>(kKeptRuns)) return;
  // The oldest run kept: the 50th apply run counted from the newest.
  int runs = 0;
  std::uint32_t oldestKept = 0;
  for (auto it = journals->rbegin(); it != journals->rend() && runs < kKeptRuns; ++it) {
    auto journal = gamedata::ReadJournal(files, it->path);
    if (journal && journal->run.kind == gamedata::JournalKind::Undo) continue;
    ++runs;
    oldestKept = it->sequence;
  }
  if (runs < kKeptRuns) return;
  for (const gamedata::JournalFile& file : *journals) {
    if (file.sequence < oldestKept && !file.pending) (void)files.Remove(file.path);
  }
}

}  // namespace applier::journal
