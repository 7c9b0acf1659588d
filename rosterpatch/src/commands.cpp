#include "rosterpatch/commands.h"

#include <optional>
#include <string_view>

#include "filekit/disk_file_system.h"
#include "filekit/overlay_file_system.h"
#include "rosterpatch/command_line.h"
#include "rosterpatch/entry_lines.h"
#include "rosterpatch/game_commands.h"
#include "rosterpatch/game_names.h"

namespace rosterpatch {
namespace {

constexpr std::string_view kUsage =
    "usage: rosterpatch show PATCH [--game DIR]\n"
    "       rosterpatch check PATCH [--game DIR]\n"
    "       rosterpatch apply PATCH [--game DIR]\n"
    "       rosterpatch clubs [TEXT] [--tsv] [--game DIR]\n"
    "       rosterpatch players [--first T] [--second T] [--common T] [--club T]\n"
    "                           [--limit N] [--tsv] [--game DIR]\n"
    "       rosterpatch make PATCH --move STAFF:CLUB [--move STAFF:CLUB]... [--game DIR]\n"
    "       rosterpatch make PATCH --from FILE [--game DIR]\n"
    "\n"
    "  show     lists the patch's entries (numbered from 1); with --game, also the\n"
    "           player's name and both clubs' names from that game\n"
    "  check    carries the patch out on copies of the game's files held in memory\n"
    "           and tells what each entry would do; changes no file\n"
    "  apply    carries the patch out on the game's data/club.dat and data/staff.dat,\n"
    "           in place, as Rosterstamp's Apply does; its messages go to stderr\n"
    "  clubs    lists the clubs whose name holds TEXT, case ignored, as Rosterwright's\n"
    "           club search finds them (without TEXT, every club that has a name):\n"
    "           club index, name, and how many of squad slots 0-50 hold a player\n"
    "  players  lists the players who meet every criterion, in staff index order, as\n"
    "           Rosterwright's player search finds them: a criterion is met when the\n"
    "           player's first, second or common name, or his club's name, holds T\n"
    "           exactly (case counts, nothing is trimmed); a criterion not given is\n"
    "           met by everyone. --limit N lists the first N only\n"
    "  make     writes PATCH as Rosterwright's Make Patch does, with the transfers\n"
    "           in the order given: STAFF is a staff index, CLUB a club index or a\n"
    "           club's exact name as clubs lists it (digits only: an index). The\n"
    "           same rules as Rosterwright's transfers; unlike its list of 51, any\n"
    "           number of transfers. On any error no file is written; an existing\n"
    "           PATCH is replaced only by a complete new one\n"
    "\n"
    "  --from FILE  a UTF-8 text file of transfers, one a line: STAFF,CLUB or\n"
    "               STAFF<tab>CLUB, fields optionally in double quotes (a\n"
    "               spreadsheet's CSV export); blank lines, lines that start with #\n"
    "               and a header line at the top are skipped\n"
    "  --tsv        prints tab-separated rows under a header line, for scripts\n"
    "  --game DIR   the game's folder, the one that holds data/ (all but show: the\n"
    "               current folder when not given)\n"
    "\n"
    "Names are UTF-8 here and in FILE, Windows-1252 in the game: a name that\n"
    "Windows-1252 cannot hold is refused, never guessed.\n"
    "\n"
    "Exit status of check and apply: 0 every entry carried out; 1 some entry\n"
    "passed over; 2 stopped at an entry of another version; 3 nothing done (a\n"
    "missing or unwritable file, a damaged patch); 4 a file error stopped the run\n"
    "part-way; 64 wrong usage.\n"
    "Exit status of clubs, players and make: 0 done; 3 nothing done (the game could\n"
    "not be loaded, a transfer names no player or club, the patch could not be\n"
    "written); 64 wrong usage.\n"
    "\n"
    "Example:\n"
    "  rosterpatch clubs town --game ~/game\n"
    "  rosterpatch players --second Hale --game ~/game\n"
    "  rosterpatch make Summer.rsp --move 815:\"Eastwick Town\" --move 9:0 --game ~/game\n"
    "  rosterpatch make Season.rsp --from season.csv --game ~/game\n";

int CannotShow(const filekit::FileError& error, std::ostream& err) {
  err << ErrorText({error.Describe(), "Patch not shown", applier::MessageIcon::Exclamation});
  return kNothingDone;
}

int Show(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  auto& disk = filekit::DiskFileSystem();
  auto file = disk.Open(arguments.file, filekit::OpenMode::Read);
  if (!file) return CannotShow(file.error(), err);
  auto entries = gamedata::ReadPatchFile(**file);
  if (!entries) return CannotShow(entries.error(), err);
  std::optional<GameNames> names;
  if (arguments.game) {
    auto opened = GameNames::Open(disk, *arguments.game);
    if (!opened) return CannotShow(opened.error(), err);
    names = std::move(*opened);
  }
  std::string lines;
  for (std::size_t i = 0; i < entries->size(); ++i) {
    const gamedata::PatchEntry& entry = (*entries)[i];
    lines += ShowLine(static_cast<std::int64_t>(i + 1), entry);
    if (names) {
      auto player = names->PlayerName(entry.Record);
      if (!player) return CannotShow(player.error(), err);
      auto oldClub = entry.Header.OldClub < 0 ? filekit::Result<std::string>(std::string())
                                              : names->ClubName(entry.Header.OldClub);
      if (!oldClub) return CannotShow(oldClub.error(), err);
      auto newClub = names->ClubName(entry.Header.NewClub);
      if (!newClub) return CannotShow(newClub.error(), err);
      lines += NamesPart(entry.Header, *player, *oldClub, *newClub);
    }
    lines += '\n';
  }
  out << lines;
  return kAllCarriedOut;
}

// check (dryRun) and apply: the same run, on in-memory copies or on the files.
int CarryOut(const Arguments& arguments, bool dryRun, std::ostream& out, std::ostream& err) {
  filekit::OverlayFileSystem overlay(filekit::DiskFileSystem());
  filekit::FileSystem& files = dryRun ? overlay : filekit::DiskFileSystem();
  std::optional<applier::Message> entryMessage;  // dry run: shown for the entry being handled
  int carriedOut = 0;
  int passedOver = 0;
  const applier::ShowMessage show = [&](const std::string& text, const std::string& title, applier::MessageIcon icon) {
    const applier::Message message{text, title, icon};
    if (dryRun) {
      entryMessage = message;
    } else {
      err << ErrorText(message) << std::flush;
    }
  };
  const auto onEntry = [&](const applier::EntryReport& report) {
    if (report.fate == applier::EntryFate::Moved) ++carriedOut;
    else if (report.fate != applier::EntryFate::VersionRejected) ++passedOver;
    if (dryRun) out << CheckLines(report, entryMessage ? &*entryMessage : nullptr);
    entryMessage.reset();
  };
  const std::string game = arguments.game.value_or(".");
  const auto outcome = applier::CarryOutPatchFile(arguments.file, game, show, {.files = files, .onEntry = onEntry});
  // A message of no entry: the run could not start, or a file stopped it.
  if (entryMessage) err << ErrorText(*entryMessage);

  const bool consumed = outcome == applier::PatchOutcome::Completed;
  if (consumed || outcome == applier::PatchOutcome::VersionRejected) {
    out << arguments.command << ": " << carriedOut << " carried out, " << passedOver << " passed over"
        << (consumed ? "" : ", then stopped at an entry of another version")
        << (dryRun ? "; no file was changed.\n" : ".\n");
  }
  switch (outcome) {
    case applier::PatchOutcome::Completed: return passedOver > 0 ? kSomePassedOver : kAllCarriedOut;
    case applier::PatchOutcome::VersionRejected: return kOtherVersion;
    case applier::PatchOutcome::NotStarted: return kNothingDone;
    case applier::PatchOutcome::StoppedByFile: return kStoppedByFile;
  }
  return kStoppedByFile;
}

}  // namespace

int RunRosterpatch(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const ParsedCommandLine parsed = ParseCommandLine(args);
  if (parsed.help) {
    out << kUsage;
    return 0;
  }
  if (!parsed.arguments) {
    err << "rosterpatch: " << parsed.problem << "\n" << kUsage;
    return kWrongUsage;
  }
  const Arguments& arguments = *parsed.arguments;
  if (arguments.command == "show") return Show(arguments, out, err);
  if (arguments.command == "clubs") return ListClubs(arguments, out, err);
  if (arguments.command == "players") return ListPlayers(arguments, out, err);
  if (arguments.command == "make") return MakePatch(arguments, out, err);
  return CarryOut(arguments, arguments.command == "check", out, err);
}

}  // namespace rosterpatch
