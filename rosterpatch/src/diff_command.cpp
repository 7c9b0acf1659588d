// diff: the patch that turns one state of a game into another, written as
// make writes its patch.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "filekit/disk_file_system.h"
#include "gamedata/game_files.h"
#include "gamedata/text1252.h"
#include "maker/load_game.h"
#include "maker/patch_writer.h"
#include "maker/player_matcher.h"
#include "rosterpatch/command.h"
#include "rosterpatch/commands.h"
#include "rosterpatch/entry_lines.h"
#include "rosterpatch/game_diff.h"
#include "rosterpatch/game_text.h"
#include "rosterpatch/loaded_game.h"
#include "rosterpatch/table.h"

namespace rosterpatch {
namespace {

// Filled by the operands BEFORE, AFTER and OUT and by the flags --exact and --tsv that DiffCommand
// declares.
struct DiffOptions {
  std::string before, after;  // the two game folders
  std::string out;            // the patch to write
  bool exact = false;         // slot order counts
  bool tsv = false;
};

// Reports an unwritten patch under the not-written title and returns kNothingDone, so a caller can
// return its result directly.
int NotWritten(const std::string& text, std::ostream& err) {
  err << ErrorText({text, std::string(maker::kPatchNotWrittenTitle), gamedata::MessageIcon::Exclamation});
  return kNothingDone;
}

std::string ClubCell(const maker::Database& db, std::int32_t club) {
  // A negative club (a player from no club) gives an empty cell; any other gives its shown name,
  // turned from Windows-1252 into UTF-8.
  return club < 0 ? std::string() : gamedata::Cp1252ToUtf8(ShownClubName(db.ClubName(club)));
}

// The entries with each player's record as AFTER's staff.dat holds it, its
// club field as stored (the loaded game holds the no-team club for a negative one).
filekit::Result<std::vector<gamedata::PatchEntry>> EntriesOf(const std::string& afterFolder,
                                                             const std::vector<gamedata::PatchHeader>& headers) {
  std::vector<gamedata::PatchEntry> entries;
  // With no headers, staff.dat is not even opened.
  if (headers.empty()) return entries;
  auto staff = filekit::DiskFileSystem().Open(gamedata::DataFilePath(afterFolder, gamedata::kStaffFile),
                                              filekit::OpenMode::Read);
  if (!staff) return staff.error();
  for (const auto& header : headers) {
    // One unreadable record fails the whole list; the entries keep the headers' order, which is
    // the order they are written in.
    auto record = gamedata::ReadStaffRecord(**staff, header.StaffIndex);
    if (!record) return record.error();
    entries.push_back({header, *record});
  }
  return entries;
}

// The bytes of staff.dat in `folder` from UnkeptStaffOffset(db) on.
filekit::Result<std::vector<gamedata::Byte>> UnkeptStaffOf(const std::string& folder, const maker::Database& db) {
  auto staff =
      filekit::DiskFileSystem().Open(gamedata::DataFilePath(folder, gamedata::kStaffFile), filekit::OpenMode::Read);
  if (!staff) return staff.error();
  auto length = (*staff)->Length();
  if (!length) return length.error();
  const std::int64_t from = UnkeptStaffOffset(db);
  // A file shorter than the offset gives an empty vector, not a negative size: a length of 1000
  // with an offset of 1200 reads 0 bytes.
  std::vector<gamedata::Byte> bytes(static_cast<std::size_t>(std::max<std::int64_t>(*length - from, 0)));
  if (auto read = (*staff)->ReadAt(from, bytes); !read) return read.error();
  return bytes;
}

// The game in `folder` with the part of staff.dat that the load does not
// keep; when either cannot be read, tells why on `err` and answers nothing.
std::optional<DiffedGame> DiffedGameFrom(const std::string& folder, std::ostream& err) {
  // LoadGame tells its own failure on err, so only the failure to read the unkept bytes is told
  // here, in the same load-failed form.
  auto db = LoadGame(folder, err);
  if (!db) return std::nullopt;
  auto unkept = UnkeptStaffOf(folder, *db);
  if (!unkept) {
    err << ErrorText({maker::LoadFailedText(folder, unkept.error()), std::string(maker::kLoadFailedTitle),
                      gamedata::MessageIcon::Exclamation});
    return std::nullopt;
  }
  // Both parts are moved into the DiffedGame, which Comparable and DiffGames read.
  return DiffedGame{std::move(*db), std::move(*unkept)};
}

void PrintSlotDifferences(const GameDiff& diff, const maker::Database& after, std::ostream& err) {
  // One warning line for each club whose squad will come out in another order than AFTER's; it
  // does not stop the patch.
  for (const auto& difference : diff.slotsDiffer) {
    std::string slots;
    // Joins the slots with commas: slots 3 and 7 give "3, 7".
    for (const int slot : difference.slots) slots += (slots.empty() ? "" : ", ") + std::to_string(slot);
    err << "diff: club " << difference.club << " ("
        << gamedata::Cp1252ToUtf8(ShownClubName(after.ClubName(difference.club)))
        << "): " << (difference.slots.size() == 1 ? "slot " : "slots ") << slots
        << " will hold other players than in AFTER (Rosterstamp fills the first free slot)\n";
  }
}

int Diff(const DiffOptions& options, std::ostream& out, std::ostream& err) {
  // When BEFORE fails, AFTER is never loaded; each failure has already been told on err.
  const auto beforeGame = DiffedGameFrom(options.before, err);
  if (!beforeGame) return kNothingDone;
  const auto afterGame = DiffedGameFrom(options.after, err);
  if (!afterGame) return kNothingDone;
  // Comparable's problem text is appended to the message, and nothing is written.
  if (const auto comparable = Comparable(*beforeGame, *afterGame); !comparable) {
    return NotWritten("The games in " + options.before + " and " + options.after +
                          " are not two states of one game:\n" + comparable.error().problem,
                      err);
  }
  const GameDiff diff = DiffGames(*beforeGame, *afterGame);
  const maker::Database& after = afterGame->db;
  // Records are read before anything is written, so an unreadable AFTER record leaves OUT as it
  // was.
  auto entries = EntriesOf(options.after, diff.entries);
  if (!entries) return NotWritten(entries.error().Describe(), err);
  // With no entry, no file is written and any OUT already there is left untouched.
  if (!entries->empty()) {
    const std::string folders[] = {options.before, options.after};
    const auto written = maker::WritePatchEntries(filekit::DiskFileSystem(), folders, options.out, *entries);
    if (!written) return NotWritten(maker::PatchNotWrittenText(options.out, written.error().problem), err);
  }

  std::vector<std::vector<std::string>> rows;
  // Rows are numbered from 1 in entry order, and names and club cells come from AFTER, since each
  // entry carries AFTER's record.
  for (std::size_t i = 0; i < diff.entries.size(); ++i) {
    const auto& header = diff.entries[i];
    rows.push_back(
        {std::to_string(i + 1), std::to_string(header.StaffIndex),
         gamedata::Cp1252ToUtf8(maker::FoundRowText(after, after.Players[static_cast<std::size_t>(header.StaffIndex)])),
         ClubCell(after, header.OldClub), ClubCell(after, header.NewClub)});
  }
  // With --tsv the header line prints even with no rows, so a script always gets one; the readable
  // form prints nothing when nothing moved.
  if (!rows.empty() || options.tsv) {
    PrintTable(out, {{"entry", true}, {"staff", true}, {"name", false}, {"from", false}, {"to", false}}, rows,
               options.tsv);
  }
  // Left-out moves and slot differences go to err, so out holds only the table and the summary.
  for (const auto& leftOut : diff.leftOut) err << "diff: left out: " << leftOut << "\n";
  PrintSlotDifferences(diff, after, err);
  // The summary is only for people. With 3 entries and 1 left out it reads "diff: 3 entries
  // written to Moves.rsp; 1 left out.".
  if (!options.tsv) {
    const std::size_t count = diff.entries.size();
    out << "diff: "
        << (count == 0 ? std::string("no player to move; no patch written")
                       : std::to_string(count) + (count == 1 ? " entry" : " entries") + " written to " + options.out)
        << (diff.leftOut.empty() ? "" : "; " + std::to_string(diff.leftOut.size()) + " left out") << ".\n";
  }
  // Left-out moves always count against the result, but slot differences only with --exact. No
  // left-out moves and one squad in another order give kAllCarriedOut without --exact and
  // kSomePassedOver with it.
  const bool reproduced = diff.leftOut.empty() && (!options.exact || diff.slotsDiffer.empty());
  return reproduced ? kAllCarriedOut : kSomePassedOver;
}

// Only OUT is tested for emptiness; the message asks for all three operands.
consolekit::UsageStatus CheckDiff(DiffOptions& options) {
  if (!options.out.empty()) return consolekit::UsageOk();
  return consolekit::UsageError{"diff needs two game folders and the name of the patch to write",
                                consolekit::UsageErrorKind::MissingArgument};
}

}  // namespace

const Command& DiffCommand() {
  // Built on the first call and kept for the program's life, since Commands() holds a pointer to
  // it.
  static const CommandOf<DiffOptions> command(
      {
          .name = "diff",
          .summary = "writes the patch that turns one state of a game into another",
          .usage = {},
          .notes = {},
          .exits = {{kAllCarriedOut, "the patch gives AFTER"},
                    {kSomePassedOver, "something was left out (with --exact, also a squad in another order)"},
                    // Its line feeds keep the line breaks that the help has always had.
                    {kNothingDone,
                     "nothing written (a game could not be\nloaded, the two are not states of one game, the patch "
                     "could not be\nwritten)"}},
          .examples = {"rosterpatch diff ~/game-before ~/game-after Moves.rsp"},
          .description = "Writes OUT, the patch that Rosterstamp applies to the game in folder BEFORE\n"
                         "to give the one in folder AFTER: an entry for each player whose squad (the\n"
                         "club whose slots 0-50 list him) or club changed, carrying his record as\n"
                         "AFTER holds it, so other changes to a moved player's record travel with\n"
                         "him. The entries stand in an order in which each finds a free slot: where\n"
                         "it can, a player goes when he lands in the very slot that AFTER shows;\n"
                         "players leave full squads before others join them; and when full squads\n"
                         "wait on one another, one player goes to the no-team club first and on from\n"
                         "there. A player whom AFTER shows in another slot of his own squad gets an\n"
                         "entry from that club to itself (as a transfer to his own club in\n"
                         "Rosterwright) where that puts him there. It lists the entries: number,\n"
                         "staff index, name, the club he leaves and the club he joins.\n"
                         "\n"
                         "What a patch cannot carry is told on standard error: a player in no squad or\n"
                         "in two, a record changed but not its club, a club record changed outside\n"
                         "its squad, a record of staff.dat after the end marker changed, squads that\n"
                         "no order frees. Rosterstamp puts a player into the first free slot, so a\n"
                         "squad may come out in another order than AFTER's: diff tells which slots\n"
                         "of which club, and counts the moves as carried.\n"
                         "\n"
                         "Both games must have the same club records and a staff.dat of the same\n"
                         "length, with the same StaffId in each record, those after the end marker\n"
                         "included. Neither game is changed; OUT is never one of their files and\n"
                         "is replaced only by a complete new one. With no change, no file is written.\n",
      },
      {consolekit::Operand("BEFORE", &DiffOptions::before), consolekit::Operand("AFTER", &DiffOptions::after),
       consolekit::Operand("OUT", &DiffOptions::out),
       consolekit::Flag("--exact", "a squad in another order than AFTER's counts as left out", &DiffOptions::exact),
       TsvOption<DiffOptions>()},
      CheckDiff, Diff);
  return command;
}

}  // namespace rosterpatch
