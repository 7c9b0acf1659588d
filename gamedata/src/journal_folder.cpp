/*
 * Names the undo folder, its lock file and one undo record per run: "run-" plus a number of at
 * least six digits, ".rsj" when finished and ".tmp" when pending. ListJournals collects the
 * records it finds in sequence order. FindUnfinishedRun walks that list from the newest record
 * back, reading each through ReadJournal and DecodeJournal, to find a run a crash left unfinished
 * or a record too damaged to read.
 */
#include "gamedata/journal_folder.h"

#include <algorithm>
#include <cstdio>

#include "gamedata/game_files.h"

namespace gamedata {
namespace {

std::string RunFileName(std::uint32_t sequence, std::string_view extension) {
  char digits[16];
  // %06u pads to six digits, and a larger number prints in full: 12 gives "run-000012" and 1234567
  // gives "run-1234567". Sixteen bytes hold any 32-bit value.
  std::snprintf(digits, sizeof digits, "%06u", static_cast<unsigned>(sequence));
  return "run-" + std::string(digits) + std::string(extension);
}

// "run-000012.rsj" or ".tmp": its number; anything else is no undo record.
bool ParseRunFileName(const std::string& name, JournalFile& file) {
  constexpr std::string_view kPrefix = "run-";
  // Nine bytes at least: the four-byte prefix, one digit and the four-byte extension.
  if (name.size() < kPrefix.size() + 5 || !name.starts_with(kPrefix)) return false;
  const std::string_view extension = std::string_view(name).substr(name.size() - 4);
  if (extension != ".rsj" && extension != ".tmp") return false;
  const std::string_view digits = std::string_view(name).substr(kPrefix.size(), name.size() - kPrefix.size() - 4);
  // Nine digits at most keep the value under 10^9, so the uint32 accumulation below cannot
  // overflow.
  if (digits.empty() || digits.size() > 9) return false;
  std::uint32_t sequence = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return false;
    // "run-000012.rsj" has the digits "000012", which build up to 12.
    sequence = sequence * 10 + static_cast<std::uint32_t>(c - '0');
  }
  file.sequence = sequence;
  file.pending = extension == ".tmp";
  return true;
}

}  // namespace

std::string UndoFolderPath(std::string_view gameFolder) { return JoinPath(gameFolder, kUndoFolder); }

std::string LockFilePath(std::string_view gameFolder) { return JoinPath(UndoFolderPath(gameFolder), "lock"); }

std::string JournalPath(std::string_view gameFolder, std::uint32_t sequence) {
  return JoinPath(UndoFolderPath(gameFolder), RunFileName(sequence, ".rsj"));
}

std::string PendingJournalPath(std::string_view gameFolder, std::uint32_t sequence) {
  return JoinPath(UndoFolderPath(gameFolder), RunFileName(sequence, ".tmp"));
}

filekit::Result<std::vector<JournalFile>> ListJournals(filekit::FileSystem& files, std::string_view gameFolder) {
  const std::string folder = UndoFolderPath(gameFolder);
  // When the path is not a folder, the result is an empty list, not an error.
  if (!files.IsFolder(folder)) return std::vector<JournalFile>();
  auto names = files.ListFiles(folder);
  if (!names) return names.error();
  std::vector<JournalFile> journals;
  for (const std::string& name : *names) {
    JournalFile file;
    // Files whose names do not parse are skipped.
    if (!ParseRunFileName(name, file)) continue;
    file.path = JoinPath(folder, name);
    journals.push_back(std::move(file));
  }
  // Orders by number; within one number the finished record sorts before the pending one, so a
  // backward walk meets the pending one first.
  std::sort(journals.begin(), journals.end(), [](const JournalFile& a, const JournalFile& b) {
    return a.sequence != b.sequence ? a.sequence < b.sequence : a.pending < b.pending;
  });
  return journals;
}

filekit::Result<Journal> ReadJournal(filekit::FileSystem& files, const std::string& path) {
  auto bytes = filekit::ReadWholeFile(files, path);
  if (!bytes) return bytes.error();
  return DecodeJournal(path, *bytes);
}

// A folder that cannot be listed is reported as damage with no file named.
UnfinishedRun FindUnfinishedRun(filekit::FileSystem& files, std::string_view gameFolder) {
  UnfinishedRun found;
  auto journals = ListJournals(files, gameFolder);
  if (!journals) {
    found.kind = UnfinishedRun::Kind::Damaged;
    found.damage = journals.error();
    return found;
  }
  return FindUnfinishedRun(files, *journals);
}

UnfinishedRun FindUnfinishedRun(filekit::FileSystem& files, const std::vector<JournalFile>& journals) {
  UnfinishedRun found;
  // Newest first. A pending record that does not read whole was never synced,
  // so its run wrote nothing; only the newest finished record can be unfinished,
  // since every run deals with an interrupted one before it begins.
  for (auto it = journals.rbegin(); it != journals.rend(); ++it) {
    auto journal = ReadJournal(files, it->path);
    if (it->pending) {
      // An unreadable pending record is skipped, and the next older record decides.
      if (!journal) continue;
    } else if (!journal) {
      // A finished record that does not read whole stops the search and is reported as damage.
      found.kind = UnfinishedRun::Kind::Damaged;
      found.file = *it;
      found.damage = journal.error();
      return found;
    }
    // A record still in the Begun state belongs to a run that stopped midway; it is handed back
    // with its decoded content.
    if (journal->state == JournalState::Begun) {
      found.kind = UnfinishedRun::Kind::Interrupted;
      found.file = *it;
      found.journal = std::move(*journal);
      return found;
    }
    // Any other state means the newest readable record finished, so nothing is unfinished and
    // older records are never read.
    return found;
  }
  // An empty list, or one holding only unreadable pending records, gives `found` as it was
  // constructed.
  return found;
}

}  // namespace gamedata
