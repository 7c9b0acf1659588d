// Undo records of arbitrary bytes beside a small made-up game: the start's
// roll-back of an interrupted run, the run history and an undo, one after the
// other. None of them writes a game file but one whole record at its place,
// changes a game file's length, or makes, renames, removes or locks anything
// outside the undo folder. In the end every game record holds what it held at
// first or what a record that reads whole saved of it: no run, however
// damaged its undo record, leaves bytes that no record names.
//
// Input: see undo_folder_input.h. Blocks are sealed anew unless a file's name
// byte says otherwise, so that changed record bytes get past the checksums.

#include "undorecord/undo_folder.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "applier/game.h"
#include "bounded_file.h"
#include "fuzz_target.h"
#include "gamedata/sha256.h"
#include "undo_folder_input.h"
#include "undorecord/undo_record.h"
#include "undorecord/undo_record_reader.h"

namespace {

using fuzz::FuzzCheck;
using undorecord::GameFile;
using undorecord::UndoRecord;
namespace input = fuzz::undo_folder;
using input::Bytes;
using input::kGame;

// The record files' shapes, spelled out here rather than taken from the library.
constexpr std::size_t kClubStride = 581, kClubRecord = 459, kStaffRecord = 157;
constexpr std::size_t kSeal = 32;

const std::string kClubPath = gamedata::DataFilePath(kGame, gamedata::kClubFile);
const std::string kStaffPath = gamedata::DataFilePath(kGame, gamedata::kStaffFile);
const std::string kUndoFolder = undorecord::UndoFolderPath(kGame);

std::size_t Uint32At(const Bytes& bytes, std::size_t offset) {
  return static_cast<std::uint32_t>(fuzz::Int32At(bytes, offset));
}

void PutSeal(Bytes& bytes, std::size_t end, const gamedata::Sha256Digest& seal) {
  std::copy(seal.begin(), seal.end(), bytes.begin() + static_cast<std::ptrdiff_t>(end - kSeal));
}

// Seals each block that the length fields place inside the bytes: the first
// by its own bytes, each later one chained to the seal before it.
void Reseal(Bytes& bytes) {
  if (bytes.size() < 16) return;
  std::size_t length = Uint32At(bytes, 12);
  if (length < kSeal || length > bytes.size()) return;
  gamedata::Sha256Digest chain = gamedata::Sha256Of(std::span(bytes).first(length - kSeal));
  PutSeal(bytes, length, chain);
  for (std::size_t at = length; bytes.size() - at >= 8; at += length) {
    length = Uint32At(bytes, at + 4);
    if (length < 8 + kSeal || length > bytes.size() - at) return;
    gamedata::Sha256 hash;
    hash.Add(chain);
    hash.Add(std::span(bytes).subspan(at, length - kSeal));
    chain = hash.Finish();
    PutSeal(bytes, at + length, chain);
  }
}

bool InUndoFolder(const std::string& path) {
  const std::string folder = kUndoFolder + "/";
  if (!path.starts_with(folder)) return false;
  const std::string name = path.substr(folder.size());
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

// The game's folder in memory, changed only in its undo folder: club.dat and
// staff.dat take whole records at their places, and nothing else is made,
// renamed, removed or locked.
class GameFolder final : public filekit::FileSystem {
 public:
  filekit::MemoryFileSystem files;

  filekit::Result<std::unique_ptr<filekit::RandomAccessFile>> Open(const std::string& path,
                                                                   filekit::OpenMode mode) override {
    if (InUndoFolder(path)) return files.Open(path, mode);
    FuzzCheck(mode == filekit::OpenMode::Read || mode == filekit::OpenMode::ReadWrite,
              "no file is made outside the undo folder");
    auto file = files.Open(path, mode);
    if (!file) return file.error();
    FuzzCheck(path == kClubPath || path == kStaffPath, "only the undo records and the two record files are opened");
    const auto shape =
        path == kClubPath ? fuzz::RecordShape{kClubStride, kClubRecord} : fuzz::RecordShape{kStaffRecord, kStaffRecord};
    return std::unique_ptr<filekit::RandomAccessFile>(std::make_unique<fuzz::BoundedFile>(
        std::move(*file), mode == filekit::OpenMode::Read ? std::nullopt : std::optional(shape)));
  }
  filekit::Status Rename(const std::string& from, const std::string& to) override {
    FuzzCheck(InUndoFolder(from) && InUndoFolder(to), "only undo records are renamed, within the undo folder");
    return files.Rename(from, to);
  }
  filekit::Status Remove(const std::string& path) override {
    FuzzCheck(InUndoFolder(path), "only undo records are removed");
    return files.Remove(path);
  }
  bool IsFolder(const std::string& path) override { return files.IsFolder(path); }
  bool SameFile(const std::string& a, const std::string& b) override { return files.SameFile(a, b); }
  filekit::Status CreateFolder(const std::string& path) override {
    FuzzCheck(path == kUndoFolder, "no folder but the undo folder is made");
    return files.CreateFolder(path);
  }
  filekit::Result<std::vector<std::string>> ListFiles(const std::string& folder) override {
    return files.ListFiles(folder);
  }
  filekit::Result<std::unique_ptr<filekit::FileLock>> LockFile(const std::string& path) override {
    FuzzCheck(InUndoFolder(path), "only a file of the undo folder is locked");
    return files.LockFile(path);
  }
  filekit::Result<std::unique_ptr<filekit::FileLock>> ShareLock(const std::string& path) override {
    FuzzCheck(InUndoFolder(path), "only a file of the undo folder is locked");
    return files.ShareLock(path);
  }
  filekit::Status SyncFolder(const std::string& path) override { return files.SyncFolder(path); }
};

struct Game {
  Bytes club, staff;
  bool operator==(const Game&) const = default;
};

Game GameOf(const GameFolder& folder) { return {folder.files.BytesOf(kClubPath), folder.files.BytesOf(kStaffPath)}; }

Bytes RecordOf(const Game& game, GameFile file, std::size_t index) {
  const auto first = file == GameFile::Club ? game.club.begin() + static_cast<std::ptrdiff_t>(index * kClubStride)
                                            : game.staff.begin() + static_cast<std::ptrdiff_t>(index * kStaffRecord);
  return {first, first + static_cast<std::ptrdiff_t>(file == GameFile::Club ? kClubRecord : kStaffRecord)};
}

// What some record that reads whole saved of each game record, before or after its run.
using Saved = std::map<std::pair<GameFile, std::int32_t>, std::set<Bytes>>;

Saved SavedIn(const std::map<std::string, Bytes>& undoFiles) {
  Saved saved;
  for (const auto& [path, bytes] : undoFiles) {
    const auto decoded = undorecord::DecodeUndoRecord(path, bytes);
    if (!decoded) continue;
    for (const undorecord::SavedRecord& record : decoded->records) {
      auto& states = saved[{record.file, record.index}];
      states.insert(record.before);
      if (decoded->state == undorecord::RecordState::Completed) states.insert(record.after);
    }
  }
  return saved;
}

void CheckNamed(const Game& start, const Game& end, const Saved& saved) {
  FuzzCheck(end.club.size() == start.club.size() && end.staff.size() == start.staff.size(),
            "the game files keep their lengths");
  for (std::size_t c = 0; c < input::kClubs; ++c) {
    const auto tail = static_cast<std::ptrdiff_t>(c * kClubStride + kClubRecord);
    FuzzCheck(std::equal(start.club.begin() + tail, start.club.begin() + tail + (kClubStride - kClubRecord),
                         end.club.begin() + tail),
              "the bytes behind each club record never change");
  }
  const auto check = [&](GameFile file, std::size_t records) {
    for (std::size_t i = 0; i < records; ++i) {
      const Bytes now = RecordOf(end, file, i);
      if (now == RecordOf(start, file, i)) continue;
      const auto found = saved.find({file, static_cast<std::int32_t>(i)});
      FuzzCheck(found != saved.end() && found->second.contains(now),
                "a changed game record holds what an undo record saved of it");
    }
  };
  check(GameFile::Club, input::kClubs);
  check(GameFile::Staff, input::kPlayers);
}

// The undo just made is the newest record, complete, and it put back, record
// for record, what the run it took back found there.
void CheckUndone(GameFolder& folder, const std::vector<undorecord::RunHistoryEntry>& before) {
  const auto after = applier::Game(folder, kGame).History();
  FuzzCheck(after && !after->empty() && after->front().record, "an undo leaves a record of its own, the newest");
  const UndoRecord& undo = *after->front().record;
  FuzzCheck(undo.run.kind == undorecord::RunKind::Undo && undo.state == undorecord::RecordState::Completed,
            "an undo's record is marked complete");
  const Game now = GameOf(folder);
  for (const undorecord::SavedRecord& record : undo.records) {
    const auto records = record.file == GameFile::Club ? input::kClubs : input::kPlayers;
    FuzzCheck(record.index >= 0 && static_cast<std::size_t>(record.index) < records,
              "an undo names only records that the game files hold");
    FuzzCheck(RecordOf(now, record.file, static_cast<std::size_t>(record.index)) == record.after,
              "the game holds what the undo's record says it left");
  }
  const auto putsBack = [&](const undorecord::RunHistoryEntry& entry) {
    if (!entry.record || entry.record->run.kind != undorecord::RunKind::Apply ||
        entry.record->state != undorecord::RecordState::Completed || entry.record->run.sequence != undo.run.undoes) {
      return false;
    }
    const auto& run = entry.record->records;
    return run.size() == undo.records.size() &&
           std::equal(run.begin(), run.end(), undo.records.begin(), [](const auto& found, const auto& back) {
             return found.file == back.file && found.index == back.index && found.before == back.after;
           });
  };
  FuzzCheck(std::any_of(before.begin(), before.end(), putsBack),
            "an undo puts back what the completed run it names found");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::map<std::string, Bytes> undoFiles;  // a later file of the same name replaces an earlier one
  for (input::UndoFile& file : input::CutInput(std::span<const gamedata::Byte>(data, size))) {
    if (!file.keepChecksums) Reseal(file.bytes);
    undoFiles[input::PathOf(file)] = std::move(file.bytes);
  }
  const Game start{input::ClubFile(), input::StaffFile()};

  GameFolder folder;
  folder.files.AddFolder(kGame);
  folder.files.AddFolder(gamedata::JoinPath(kGame, gamedata::kDataFolder));
  folder.files.AddFolder(kUndoFolder);
  folder.files.AddFile(kClubPath, start.club);
  folder.files.AddFile(kStaffPath, start.staff);
  for (const auto& [path, bytes] : undoFiles) folder.files.AddFile(path, bytes);

  const undorecord::Recovery recovery = applier::Game(folder, kGame).Recover();
  FuzzCheck(recovery.kind != undorecord::Recovery::Kind::Busy, "no other run holds the game");
  FuzzCheck(recovery.message.has_value() == (recovery.kind != undorecord::Recovery::Kind::Nothing),
            "the start speaks exactly when it found something to put back or a damaged record");
  if (recovery.kind == undorecord::Recovery::Kind::Nothing || recovery.kind == undorecord::Recovery::Kind::Damaged) {
    FuzzCheck(GameOf(folder) == start, "a start that puts nothing back changes no game file");
  }

  const auto history = applier::Game(folder, kGame).History();
  FuzzCheck(history.ok(), "the history of an undo folder in memory can be read");
  for (std::size_t i = 0; i < history->size(); ++i) {
    const undorecord::RunHistoryEntry& entry = (*history)[i];
    FuzzCheck(i == 0 || entry.file.sequence <= (*history)[i - 1].file.sequence, "the history runs newest first");
    FuzzCheck(entry.record.has_value() != !entry.damage.problem.empty(), "a record reads whole or says why not");
  }

  int messages = 0;
  const gamedata::ShowMessage count = [&](const gamedata::Message& message) {
    FuzzCheck(!message.text.empty() && !message.title.empty(), "a message has a text and a title");
    ++messages;
  };
  const undorecord::UndoResult undo = applier::Game(folder, kGame).Undo(count);
  if (undo.message) count(*undo.message);
  FuzzCheck(messages > 0, "an undo says what it did or why not");
  if (undo.outcome == undorecord::UndoOutcome::Undone) CheckUndone(folder, *history);

  CheckNamed(start, GameOf(folder), SavedIn(undoFiles));
  return 0;
}
