// show, check and apply: a patch listed, tried on copies of a game's files, or
// carried out on them as Rosterstamp's Apply does.

#include <CLI/CLI.hpp>
#include <optional>
#include <string_view>

#include "applier/game.h"
#include "filekit/disk_file_system.h"
#include "rosterpatch/command.h"
#include "rosterpatch/commands.h"
#include "rosterpatch/entry_lines.h"
#include "rosterpatch/game_names.h"
#include "rosterpatch/loaded_game.h"

namespace rosterpatch {
namespace {

constexpr std::string_view kCarryOutExitStatus =
    "Exit status: 0 every entry carried out; 1 some entry passed over; 2 stopped\n"
    "at an entry of another version; 3 nothing done (a missing or unwritable file,\n"
    "a damaged patch or undo record, another run going on); 4 a file error stopped\n"
    "the run part-way; 64 wrong usage.\n";

int CannotShow(const filekit::FileError& error, std::ostream& err) {
  err << ErrorText({error.Describe(), "Patch not shown", gamedata::MessageIcon::Exclamation});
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
    if (!RecoverGame(*arguments.game, err)) return kNothingDone;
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
  int carriedOut = 0;
  int passedOver = 0;
  const auto onEntry = [&](const applier::EntryReport& report) {
    if (report.fate == applier::EntryFate::Moved) ++carriedOut;
    else if (report.fate != applier::EntryFate::VersionRejected) ++passedOver;
    if (dryRun) {
      out << CheckLines(report);
    } else if (report.message) {
      err << ErrorText(*report.message) << std::flush;
    }
  };
  const std::string game = arguments.game.value_or(".");
  // apply puts back an interrupted run itself, holding the game's lock.
  if (dryRun && !RecoverGame(game, err)) return kNothingDone;
  applier::Game target(filekit::DiskFileSystem(), game);
  const auto [outcome, runMessage, fileError] =
      dryRun ? target.Check(arguments.file, onEntry)
             : target.Apply(
                   arguments.file, [&](const gamedata::Message& notice) { err << ErrorText(notice) << std::flush; },
                   onEntry);
  // A message of no entry: the run could not start, or a file stopped it.
  if (runMessage) err << ErrorText(*runMessage);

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

void DeclarePatchAndGame(CLI::App& command, Arguments& arguments) {
  DeclarePatchOperand(command, arguments);
  DeclareGameOption(command, arguments);
}

}  // namespace

const Command& ShowCommand() {
  static const Command command{
      .name = "show",
      .usage = "rosterpatch show PATCH [--game DIR]",
      .summary = "lists a patch's entries; with --game, with the names of players and clubs",
      .help =
          "Lists the patch's entries, numbered from 1; with --game, also the player's\n"
          "name and both clubs' names from that game.\n"
          "\n"
          "  --game DIR   the game's folder, the one that holds data/\n"
          "  -h, --help   shows this help\n"
          "\n"
          "Exit status: 0 listed; 3 nothing listed (a missing or damaged file); 64 wrong\n"
          "usage.\n"
          "\n"
          "Example:\n"
          "  rosterpatch show Summer.rsp --game ~/game\n",
      .declare = DeclarePatchAndGame,
      .check = NeedsPatch,
      .run = Show,
  };
  return command;
}

const Command& CheckCommand() {
  static const std::string help =
      "Carries the patch out on copies of the game's files held in memory and tells\n"
      "what each entry would do; changes no file.\n"
      "\n"
      "  --game DIR   the game's folder, the one that holds data/ (the current folder\n"
      "               when not given)\n"
      "  -h, --help   shows this help\n"
      "\n" +
      std::string(kCarryOutExitStatus) +
      "\n"
      "Example:\n"
      "  rosterpatch check Summer.rsp --game ~/game\n";
  static const Command command{
      .name = "check",
      .usage = "rosterpatch check PATCH [--game DIR]",
      .summary = "tries a patch on in-memory copies of a game's files; changes no file",
      .help = help,
      .declare = DeclarePatchAndGame,
      .check = NeedsPatch,
      .run = [](const Arguments& arguments, std::ostream& out,
                std::ostream& err) { return CarryOut(arguments, true, out, err); },
  };
  return command;
}

const Command& ApplyCommand() {
  static const std::string help =
      "Carries the patch out on the game's data/club.dat and data/staff.dat, in\n"
      "place, as Rosterstamp's Apply does; its messages go to standard error. Before\n"
      "its first write the run saves the records it will change to an undo record in\n"
      "the game's rosterstamp-undo folder: a run that a crash interrupts is put back\n"
      "when the game is next opened, and 'rosterpatch undo' takes a run back.\n"
      "\n"
      "  --game DIR   the game's folder, the one that holds data/ (the current folder\n"
      "               when not given)\n"
      "  -h, --help   shows this help\n"
      "\n" +
      std::string(kCarryOutExitStatus) +
      "\n"
      "Example:\n"
      "  rosterpatch apply Summer.rsp --game ~/game\n";
  static const Command command{
      .name = "apply",
      .usage = "rosterpatch apply PATCH [--game DIR]",
      .summary = "carries a patch out on a game's data/club.dat and data/staff.dat",
      .help = help,
      .declare = DeclarePatchAndGame,
      .check = NeedsPatch,
      .run = [](const Arguments& arguments, std::ostream& out,
                std::ostream& err) { return CarryOut(arguments, false, out, err); },
  };
  return command;
}

}  // namespace rosterpatch
