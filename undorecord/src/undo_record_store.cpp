#include "undorecord/undo_record_store.h"

#include <chrono>
#include <utility>
#include <vector>

#include "undorecord/undo_folder.h"
#include "undorecord/undo_record_format.h"
#include "undorecord/undo_record_reader.h"
#include "undorecord/undo_record_writer.h"

namespace undorecord {
namespace {

using filekit::Status;

// Writes a block behind the last whole one and saves it to disk; `at` is
// where the block goes, read before it was made.
Status AppendBlock(filekit::FileSystem& files, const std::string& path, std::int64_t at, std::span<const Byte> block) {
  auto file = files.Open(path, filekit::OpenMode::ReadWrite);
  if (!file) return file.error();
  if (auto written = (*file)->WriteAt(at, block); !written) return written;
  return (*file)->Flush();
}

Status WritePlanned(GameRecords& game, const UndoRecord& record) {
  for (const SavedRecord& saved : record.records) {
    if (auto written = game.Write(saved.file, saved.index, saved.planned); !written) return written;
  }
  return game.Flush();
}

}  // namespace

UndoRecordStore::UndoRecordStore(filekit::FileSystem& files, std::string gameFolder)
    : files_(files), gameFolder_(std::move(gameFolder)) {}

filekit::Result<std::unique_ptr<filekit::FileLock>> UndoRecordStore::Lock() {
  const std::string folder = UndoFolderPath(gameFolder_);
  if (!files_.IsFolder(folder)) {
    if (auto made = files_.CreateFolder(folder); !made) return made.error();
    if (auto synced = files_.SyncFolder(gameFolder_); !synced) return synced.error();
  }
  return files_.LockFile(LockFilePath(gameFolder_));
}

filekit::Result<std::uint32_t> UndoRecordStore::NextSequence() {
  auto listed = ListUndoRecords(files_, gameFolder_);
  if (!listed) return listed.error();
  return listed->empty() ? 1u : listed->back().sequence + 1;
}

std::string UndoRecordStore::PathOf(std::uint32_t sequence) const { return UndoRecordPath(gameFolder_, sequence); }

Status UndoRecordStore::Begin(UndoRecord& record) {
  const std::string pending = PendingUndoRecordPath(gameFolder_, record.run.sequence);
  std::vector<Byte> block = StartRecord(record);
  const std::int64_t begun = record.length;
  // Zeros where the completed block will go, which read as no block: writing
  // it later changes no length, so saving it to disk is quick.
  block.resize(block.size() + format::kCompletedBlockSize);
  std::unique_ptr<filekit::RandomAccessFile> file;
  {
    auto made = files_.Open(pending, filekit::OpenMode::CreateNew);
    if (!made && made.error().kind == filekit::FileErrorKind::Exists) {
      // The new number is above every record listed, so what lies at its
      // pending name is no record of a run (a dangling link, say): it goes,
      // unfollowed, and the file is made new once more.
      (void)files_.Remove(pending);
      made = files_.Open(pending, filekit::OpenMode::CreateNew);
    }
    if (!made) return made.error();
    file = std::move(*made);
  }
  const std::string placed = PathOf(record.run.sequence);
  bool moved = false;
  Status saved = file->WriteAt(0, block);
  if (saved) saved = file->Flush();
  if (saved) {
    file.reset();
    saved = files_.Rename(pending, placed);
    moved = saved.ok();
    if (saved) saved = files_.SyncFolder(UndoFolderPath(gameFolder_));
    if (saved) return saved;
  }
  // Nothing was written to the game. Whatever of the record stays must never
  // read as a run that may have begun: it is marked rolled back, and a pending
  // file then removed, since a removal may fail (a scanner holding it) or be
  // lost to a power cut.
  UndoRecord marked = record;
  marked.endTime = Now();
  const std::vector<Byte> back = MarkRolledBack(marked);
  const std::string& left = moved ? placed : pending;
  if (!file) {
    auto reopened = files_.Open(left, filekit::OpenMode::ReadWrite);
    if (reopened) file = std::move(*reopened);
  }
  if (file && file->WriteAt(begun, back)) (void)file->Flush();
  file.reset();
  if (!moved) (void)files_.Remove(pending);
  return saved;
}

Carried UndoRecordStore::CarryOut(GameRecords& game, UndoRecord& record) {
  const std::string path = PathOf(record.run.sequence);
  // The record as its first block left it, to put back from: only its end moves.
  const gamedata::Sha256Digest begunSeal = record.seal;
  const std::int64_t begunLength = record.length;
  Status done = WritePlanned(game, record);
  const bool completing = done.ok();
  if (done) {
    for (SavedRecord& saved : record.records) saved.after = saved.planned;
    record.endTime = Now();
    const std::int64_t at = record.length;
    done = AppendBlock(files_, path, at, MarkCompleted(record));
  }
  if (done) return {done, false};
  record.seal = begunSeal;
  record.length = begunLength;
  record.state = RecordState::Begun;
  return {done, PutBackAtOnce(path, game, record, completing)};
}

bool UndoRecordStore::PutBackAtOnce(const std::string& path, GameRecords& game, UndoRecord& begun, bool completing) {
  // When marking it complete was what failed, that mark is wiped and saved to
  // disk first, or the game is left alone: a complete mark that outlasted a
  // power cut over records half put back would tear the game for good.
  if (completing) {
    const std::vector<Byte> zeros(format::kCompletedBlockSize);
    if (!AppendBlock(files_, path, begun.length, zeros)) return false;
  }
  return RollBack(path, game, begun).ok();
}

Status UndoRecordStore::RollBack(const std::string& path, GameRecords& game, UndoRecord& record) {
  if (auto held = game.CheckHeld(path, record); !held) return held;
  for (const SavedRecord& saved : record.records) {
    if (auto written = game.Write(saved.file, saved.index, saved.before); !written) return written;
  }
  if (auto flushed = game.Flush(); !flushed) return flushed;
  record.endTime = Now();
  const std::int64_t at = record.length;
  return AppendBlock(files_, path, at, MarkRolledBack(record));
}

void UndoRecordStore::Prune() {
  auto listed = ListUndoRecords(files_, gameFolder_);
  if (!listed || listed->size() <= static_cast<std::size_t>(kKeptRuns)) return;
  // The oldest run kept: the 50th apply run counted from the newest.
  int runs = 0;
  std::uint32_t oldestKept = 0;
  for (auto it = listed->rbegin(); it != listed->rend() && runs < kKeptRuns; ++it) {
    auto record = ReadUndoRecord(files_, it->path);
    if (record && record->run.kind == RunKind::Undo) continue;
    ++runs;
    oldestKept = it->sequence;
  }
  if (runs < kKeptRuns) return;
  for (const UndoRecordFile& file : *listed) {
    if (file.sequence < oldestKept && !file.pending) (void)files_.Remove(file.path);
  }
}

std::int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace undorecord
