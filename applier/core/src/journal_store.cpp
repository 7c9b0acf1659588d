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
  auto clubLength = (*club)->Length();
  if (!clubLength) return clubLength.error();
  auto staffLength = (*staff)->Length();
  if (!staffLength) return staffLength.error();
  game.club_ = std::move(*club);
  game.staff_ = std::move(*staff);
  game.clubLength_ = *clubLength;
  game.staffLength_ = *staffLength;
  return game;
}

Result<std::int64_t> GameRecords::OffsetOf(GameFile file, std::int32_t index) const {
  const bool club = file == GameFile::Club;
  return gamedata::RecordOffset((club ? club_ : staff_)->Path(), club ? clubLength_ : staffLength_, KindOf(file),
                                index);
}

Result<std::vector<Byte>> GameRecords::Read(GameFile file, std::int32_t index) {
  auto offset = OffsetOf(file, index);
  if (!offset) return offset.error();
  std::vector<Byte> bytes(static_cast<std::size_t>(gamedata::RecordSize(file)));
  if (auto read = FileOf(file).ReadAt(*offset, bytes); !read) return read.error();
  return bytes;
}

Status GameRecords::Write(GameFile file, std::int32_t index, std::span<const Byte> bytes) {
  auto offset = OffsetOf(file, index);
  if (!offset) return offset.error();
  return FileOf(file).WriteAt(*offset, bytes);
}

Status GameRecords::Flush() {
  if (auto flushed = club_->Flush(); !flushed) return flushed;
  return staff_->Flush();
}

Status GameRecords::CheckHeld(const std::string& path, const Journal& journal) {
  for (const gamedata::JournalRecord& record : journal.records) {
    if (!OffsetOf(record.file, record.index)) {
      return filekit::FileError{path, "is damaged: it names record " + std::to_string(record.index) + " of " +
                                          gamedata::GameFileName(record.file) + ", which the file does not hold"};
    }
  }
  return filekit::Ok();
}

Result<const gamedata::JournalRecord*> GameRecords::FirstForeignRecord(const Journal& journal) {
  constexpr std::int64_t kSector = 512;
  for (const gamedata::JournalRecord& record : journal.records) {
    if (record.planned.empty()) continue;
    auto now = Read(record.file, record.index);
    if (!now) return now.error();
    const std::int64_t start = record.index * gamedata::RecordStride(record.file);
    const auto size = static_cast<std::int64_t>(now->size());
    for (std::int64_t at = 0; at < size;) {
      const std::int64_t end = std::min(size, (start + at) / kSector * kSector + kSector - start);
      const auto piece = [&](const std::vector<Byte>& bytes) {
        return std::span(bytes).subspan(static_cast<std::size_t>(at), static_cast<std::size_t>(end - at));
      };
      const auto held = piece(*now);
      if (!std::ranges::equal(held, piece(record.before)) && !std::ranges::equal(held, piece(record.planned))) {
        return &record;
      }
      at = end;
    }
  }
  return static_cast<const gamedata::JournalRecord*>(nullptr);
}

Result<std::unique_ptr<filekit::FileLock>> LockGame(FileSystem& files, const std::string& gameFolder) {
  const std::string folder = gamedata::UndoFolderPath(gameFolder);
  if (!files.IsFolder(folder)) {
    if (auto made = files.CreateFolder(folder); !made) return made.error();
    if (auto synced = files.SyncFolder(gameFolder); !synced) return synced.error();
  }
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
  const std::int64_t begun = journal.length;
  // Zeros where the completed block will go, which read as no block: writing
  // it later changes no length, so saving it to disk is quick.
  block.resize(block.size() + static_cast<std::size_t>(gamedata::CompletedBlockSize(journal)));
  std::unique_ptr<filekit::RandomAccessFile> file;
  {
    auto made = files.Open(pending, filekit::OpenMode::CreateNew);
    if (!made && made.error().kind == filekit::FileErrorKind::Exists) {
      // The new number is above every record listed, so what lies at its
      // pending name is no record of a run (a dangling link, say): it goes,
      // unfollowed, and the file is made new once more.
      (void)files.Remove(pending);
      made = files.Open(pending, filekit::OpenMode::CreateNew);
    }
    if (!made) return made.error();
    file = std::move(*made);
  }
  const std::string placed = gamedata::JournalPath(gameFolder, journal.run.sequence);
  bool moved = false;
  Status saved = file->WriteAt(0, block);
  if (saved) saved = file->Flush();
  if (saved) {
    file.reset();
    saved = files.Rename(pending, placed);
    moved = saved.ok();
    if (saved) saved = files.SyncFolder(gamedata::UndoFolderPath(gameFolder));
    if (saved) return saved;
  }
  // Nothing was written to the game. Whatever of the record stays must never
  // read as a run that may have begun: it is marked rolled back, and a pending
  // file then removed, since a removal may fail (a scanner holding it) or be
  // lost to a power cut.
  Journal marked = journal;
  marked.length = begun;
  marked.endTime = Now();
  const std::vector<Byte> back = gamedata::EncodeRolledBackBlock(marked);
  const std::string& left = moved ? placed : pending;
  if (!file) {
    auto reopened = files.Open(left, filekit::OpenMode::ReadWrite);
    if (reopened) file = std::move(*reopened);
  }
  if (file && file->WriteAt(begun, back)) (void)file->Flush();
  file.reset();
  if (!moved) (void)files.Remove(pending);
  return saved;
}

namespace {

Status WritePlanned(GameRecords& game, const Journal& journal) {
  for (const gamedata::JournalRecord& record : journal.records) {
    if (auto written = game.Write(record.file, record.index, record.planned); !written) return written;
  }
  return game.Flush();
}

Status Complete(FileSystem& files, const std::string& path, Journal& journal) {
  for (gamedata::JournalRecord& record : journal.records) record.after = record.planned;
  journal.endTime = Now();
  const std::int64_t at = journal.length;
  return AppendBlock(files, path, at, gamedata::EncodeCompletedBlock(journal));
}

// After a failure once the record is on disk, from `begun` (the record as its
// first block left it). When marking it complete was what failed, that mark
// is wiped and saved to disk first, or the game is left alone: a complete
// mark that outlasted a power cut over records half put back would tear the
// game for good.
bool PutBackAtOnce(FileSystem& files, const std::string& path, GameRecords& game, Journal& begun, bool completing) {
  if (completing) {
    const std::vector<Byte> zeros(static_cast<std::size_t>(gamedata::CompletedBlockSize(begun)));
    if (!AppendBlock(files, path, begun.length, zeros)) return false;
  }
  return RollBack(files, path, game, begun).ok();
}

}  // namespace

Carried CarryOutRecorded(FileSystem& files, const std::string& path, GameRecords& game, Journal& journal) {
  // The record as its first block left it, to put back from: only its end moves.
  const gamedata::Sha256Digest begunSeal = journal.seal;
  const std::int64_t begunLength = journal.length;
  Status done = WritePlanned(game, journal);
  const bool completing = done.ok();
  if (done) done = Complete(files, path, journal);
  if (done) return {done, false};
  journal.seal = begunSeal;
  journal.length = begunLength;
  journal.state = gamedata::JournalState::Begun;
  return {done, PutBackAtOnce(files, path, game, journal, completing)};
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
