/*
 * Names and lists the undo folder's files. Each run's record is "run-" plus its sequence padded to
 * six digits, ending ".rsj" once placed and ".tmp" while pending. ListUndoRecords parses the
 * folder's names into UndoRecordFile entries sorted by sequence, with a placed file before a
 * pending one of the same sequence. FindUnfinishedRun walks that list newest first to say whether
 * the newest run was interrupted or its record damaged.
 */
#include "undorecord/undo_folder.h"

#include <algorithm>
#include <cstdio>

#include "gamedata/game_files.h"
#include "undorecord/undo_record_reader.h"

namespace undorecord {
namespace {

std::string RunFileName(std::uint32_t sequence, std::string_view extension) {
  char digits[16];
  // %06u pads but never cuts. Sequence 12 gives "run-000012", and sequence 1234567 gives seven
  // digits, which ParseRunFileName still reads back because it accepts up to nine.
  std::snprintf(digits, sizeof digits, "%06u", static_cast<unsigned>(sequence));
  return "run-" + std::string(digits) + std::string(extension);
}

// "run-000012.rsj" or ".tmp": its number; anything else is no undo record.
bool ParseRunFileName(const std::string& name, UndoRecordFile& file) {
  constexpr std::string_view kPrefix = "run-";
  // The shortest name accepted is nine characters: "run-", one digit and a four-character
  // extension.
  if (name.size() < kPrefix.size() + 5 || !name.starts_with(kPrefix)) return false;
  const std::string_view extension = std::string_view(name).substr(name.size() - 4);
  if (extension != ".rsj" && extension != ".tmp") return false;
  const std::string_view digits = std::string_view(name).substr(kPrefix.size(), name.size() - kPrefix.size() - 4);
  // Nine digits at most keeps the value inside uint32: 999999999 is below 2^32, so the loop below
  // cannot overflow.
  if (digits.empty() || digits.size() > 9) return false;
  std::uint32_t sequence = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return false;
    sequence = sequence * 10 + static_cast<std::uint32_t>(c - '0');
  }
  file.sequence = sequence;
  file.pending = extension == ".tmp";
  return true;
}

}  // namespace

std::string UndoFolderPath(std::string_view gameFolder) { return gamedata::JoinPath(gameFolder, kUndoFolder); }

std::string LockFilePath(std::string_view gameFolder) { return gamedata::JoinPath(UndoFolderPath(gameFolder), "lock"); }

std::string UndoRecordPath(std::string_view gameFolder, std::uint32_t sequence) {
  return gamedata::JoinPath(UndoFolderPath(gameFolder), RunFileName(sequence, ".rsj"));
}

std::string PendingUndoRecordPath(std::string_view gameFolder, std::uint32_t sequence) {
  return gamedata::JoinPath(UndoFolderPath(gameFolder), RunFileName(sequence, ".tmp"));
}

filekit::Result<std::vector<UndoRecordFile>> ListUndoRecords(filekit::FileSystem& files, std::string_view gameFolder) {
  const std::string folder = UndoFolderPath(gameFolder);
  // A game without an undo folder gives an empty list, not an error.
  if (!files.IsFolder(folder)) return std::vector<UndoRecordFile>();
  auto names = files.ListFiles(folder);
  if (!names) return names.error();
  std::vector<UndoRecordFile> records;
  for (const std::string& name : *names) {
    UndoRecordFile file;
    // Names that do not parse, such as the lock file, are skipped.
    if (!ParseRunFileName(name, file)) continue;
    file.path = gamedata::JoinPath(folder, name);
    records.push_back(std::move(file));
  }
  std::sort(records.begin(), records.end(), [](const UndoRecordFile& a, const UndoRecordFile& b) {
    // Example: run-000003.tmp, run-000002.rsj and run-000003.rsj sort as 2 placed, 3 placed, 3
    // pending.
    return a.sequence != b.sequence ? a.sequence < b.sequence : a.pending < b.pending;
  });
  return records;
}

UnfinishedRun FindUnfinishedRun(filekit::FileSystem& files, std::string_view gameFolder) {
  UnfinishedRun found;
  auto listed = ListUndoRecords(files, gameFolder);
  if (!listed) {
    found.kind = UnfinishedRun::Kind::Damaged;
    found.damage = listed.error();
    return found;
  }
  return FindUnfinishedRun(files, *listed);
}

UnfinishedRun FindUnfinishedRun(filekit::FileSystem& files, const std::vector<UndoRecordFile>& listed) {
  UnfinishedRun found;
  // Newest first. A pending record that does not read whole was never synced,
  // so its run wrote nothing; only the newest finished record can be unfinished,
  // since every run deals with an interrupted one before it begins.
  for (auto it = listed.rbegin(); it != listed.rend(); ++it) {
    auto record = ReadUndoRecord(files, it->path);
    if (it->pending) {
      // An unreadable pending record is passed over, and the walk goes on to the next older file.
      if (!record) continue;
    } else if (!record) {
      found.kind = UnfinishedRun::Kind::Damaged;
      found.file = *it;
      found.damage = record.error();
      return found;
    }
    if (record->state == RecordState::Begun) {
      found.kind = UnfinishedRun::Kind::Interrupted;
      found.file = *it;
      found.record = std::move(*record);
      return found;
    }
    // The first record that reads whole decides. If it is not Begun, nothing is unfinished, and
    // older files are not read.
    return found;
  }
  return found;
}

}  // namespace undorecord
