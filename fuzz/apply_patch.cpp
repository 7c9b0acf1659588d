// A patch of arbitrary bytes carried out on an arbitrary small game folder,
// checked entry by entry against a model of the rules written here from the
// bytes up: each entry is carried out whole or changes nothing, the files keep
// their lengths, and the bytes behind each club record and squad slots 51 to 60
// never change. The applier never reads or writes outside a record, never
// writes the patch and never creates, renames or removes a file.
//
// Input: club.dat and staff.dat, each announced by a two-byte length, then the
// patch file's bytes.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "bounded_file.h"
#include "carry_out_patch.h"
#include "fuzz_input.h"
#include "fuzz_target.h"
#include "gamedata/game_files.h"

namespace {

using applier::EntryFate;
using applier::PatchOutcome;
using fuzz::Bytes;
using fuzz::FuzzCheck;
using fuzz::Int32At;

const std::string kGame = "game";
const std::string kPatch = "game/Fuzz.rsp";

// The shapes of the formats, spelled out here rather than taken from the library.
constexpr std::size_t kEntry = 170, kHeader = 13, kStaff = 157, kClubStride = 581, kClubRecord = 459;
constexpr std::size_t kSlots = 215;  // slot s at 215 + 4s
constexpr std::size_t kUsedSlots = 51;
constexpr std::int32_t kFree = -1;

struct Game {
  Bytes club, staff;
  bool operator==(const Game&) const = default;
};

std::size_t SlotOffset(std::int32_t club, std::size_t slot) {
  return static_cast<std::size_t>(club) * kClubStride + kSlots + 4 * slot;
}

// The first of slots 0 to 50 of `club` that holds `value`.
std::optional<std::size_t> FindSlot(const Bytes& clubFile, std::int32_t club, std::int32_t value) {
  for (std::size_t s = 0; s < kUsedSlots; ++s) {
    if (Int32At(clubFile, SlotOffset(club, s)) == value) return s;
  }
  return std::nullopt;
}

struct ModelRun {
  PatchOutcome outcome = PatchOutcome::Completed;
  std::vector<EntryFate> fates;  // entry by entry, as far as the run gets
  std::vector<Game> states;      // the game after each of them
};

// One entry on the game as it stands: the new state, or nothing changed.
EntryFate ModelEntry(std::span<const gamedata::Byte> entry, Game& game) {
  const std::int32_t staffIndex = Int32At(entry, 1), oldClub = Int32At(entry, 5), newClub = Int32At(entry, 9);
  const auto clubs = static_cast<std::int64_t>(game.club.size() / kClubStride);
  const auto staff = static_cast<std::int64_t>(game.staff.size() / kStaff);
  if (oldClub >= clubs || newClub < 0 || newClub >= clubs || staffIndex < 0 || staffIndex >= staff) {
    return EntryFate::IndexOutside;
  }
  Game next = game;
  if (oldClub >= 0) {
    const auto slot = FindSlot(next.club, oldClub, staffIndex);
    if (!slot) return EntryFate::NotInOldSquad;
    fuzz::PutInt32At(next.club, SlotOffset(oldClub, *slot), kFree);
  }
  if (FindSlot(next.club, newClub, staffIndex)) return EntryFate::AlreadyListed;
  const auto free = FindSlot(next.club, newClub, kFree);
  if (!free) return EntryFate::SquadFull;
  const std::size_t record = static_cast<std::size_t>(staffIndex) * kStaff;
  if (Int32At(next.staff, record) != Int32At(entry, kHeader)) return EntryFate::StaffIdMismatch;
  fuzz::PutInt32At(next.club, SlotOffset(newClub, *free), staffIndex);
  std::copy(entry.begin() + kHeader, entry.end(), next.staff.begin() + static_cast<std::ptrdiff_t>(record));
  game = std::move(next);
  return EntryFate::Moved;
}

ModelRun Model(Game game, std::span<const gamedata::Byte> patch) {
  ModelRun run;
  if (patch.size() % kEntry != 0) {
    run.outcome = PatchOutcome::NotStarted;
    return run;
  }
  for (std::size_t at = 0; at < patch.size(); at += kEntry) {
    const auto entry = patch.subspan(at, kEntry);
    const bool versionOne = entry[0] == 1;
    run.fates.push_back(versionOne ? ModelEntry(entry, game) : EntryFate::VersionRejected);
    run.states.push_back(game);
    if (!versionOne) {
      run.outcome = PatchOutcome::VersionRejected;
      break;
    }
  }
  return run;
}

bool ShowsMessage(EntryFate fate) { return fate != EntryFate::Moved && fate != EntryFate::AlreadyListed; }

// What no entry may touch: the lengths, every byte behind a club record's 459
// (the 122-byte tails and a cut-off rest of the file), and slots 51 to 60.
void CheckUntouchable(const Game& before, const Game& after) {
  FuzzCheck(after.club.size() == before.club.size() && after.staff.size() == before.staff.size(),
            "the game files keep their lengths");
  const std::size_t clubs = before.club.size() / kClubStride;
  for (std::size_t c = 0; c <= clubs; ++c) {
    // Past the whole records, the cut-off rest of the file is no record at all.
    const std::size_t tail = c == clubs ? c * kClubStride : c * kClubStride + kClubRecord;
    const std::size_t end = std::min((c + 1) * kClubStride, before.club.size());
    FuzzCheck(std::equal(before.club.begin() + tail, before.club.begin() + end, after.club.begin() + tail),
              "bytes 459 to 580 of every club record are unchanged");
    if (c == clubs) break;
    const std::size_t unused = SlotOffset(static_cast<std::int32_t>(c), kUsedSlots);
    FuzzCheck(std::equal(before.club.begin() + unused, before.club.begin() + tail, after.club.begin() + unused),
              "squad slots 51 to 60 are unchanged");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::InputCutter input(std::span<const gamedata::Byte>(data, size));
  Game before;
  before.club = input.Next();
  before.staff = input.Next();
  const Bytes patch = input.Rest();
  const ModelRun model = Model(before, patch);

  const std::string clubPath = gamedata::DataFilePath(kGame, gamedata::kClubFile);
  const std::string staffPath = gamedata::DataFilePath(kGame, gamedata::kStaffFile);
  fuzz::BoundedFileSystem fs;
  fs.AddFolder(gamedata::JoinPath(kGame, gamedata::kDataFolder));
  fs.AddFile(clubPath, before.club, fuzz::RecordShape{kClubStride, kClubRecord});
  fs.AddFile(staffPath, before.staff, fuzz::RecordShape{kStaff, kStaff});
  fs.AddFile(kPatch, patch);  // never written
  const auto now = [&] { return Game{fs.BytesOf(clubPath), fs.BytesOf(staffPath)}; };

  int messages = 0;
  std::size_t entries = 0;
  const auto result = applier::CarryOutPatchFile(
      kPatch, kGame,
      {.files = fs, .onEntry = [&](const applier::EntryReport& report) {
         messages += report.message ? 1 : 0;
         FuzzCheck(entries < model.fates.size() && report.number == static_cast<std::int64_t>(entries) + 1,
                   "entries are reported once each, in order");
         FuzzCheck(report.fate == model.fates[entries], "each entry meets the fate that the rules give it");
         FuzzCheck(now() == model.states[entries], "an entry is carried out whole or changes nothing");
         ++entries;
       }});

  messages += result.message ? 1 : 0;
  FuzzCheck(result.outcome == model.outcome, "the run ends as the rules say");
  FuzzCheck(entries == model.fates.size(), "every entry up to the end of the run is handled");
  const int expectedMessages = static_cast<int>(std::count_if(model.fates.begin(), model.fates.end(), ShowsMessage)) +
                               (model.outcome == PatchOutcome::NotStarted ? 1 : 0);
  FuzzCheck(messages == expectedMessages, "one message for each refused entry and none for a moved one");
  const Game after = now();
  FuzzCheck(after == (model.states.empty() ? before : model.states.back()), "the game ends as the rules say");
  CheckUntouchable(before, after);
  FuzzCheck(fs.BytesOf(kPatch) == patch, "the patch is only read");
  return 0;
}
