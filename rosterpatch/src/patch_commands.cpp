// show, check and apply: a patch listed, tried on copies of a game's files, or
// carried out on them as Rosterstamp's Apply does.

#include <optional>
#include <string>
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

// show, check and apply: the patch, and the game it is shown with or carried out on.
struct PatchOptions {
  // Path to the patch file, from the PATCH operand; an empty path is refused by NeedsPatch before
  // Show or CarryOut runs.
  std::string patch;
  // The --game folder, if given. Show leaves names out without it, while check and apply pass it,
  // present or not, to GameFolder.
  std::optional<std::string> game;
};

// Runs as each command's usage check: an empty patch path gives a MissingArgument error whose text
// begins with the command's name, as in "apply needs a patch file".
consolekit::UsageStatus NeedsPatch(std::string_view command, const PatchOptions& options) {
  if (!options.patch.empty()) return consolekit::UsageOk();
  return consolekit::UsageError{std::string(command) + " needs a patch file",
                                consolekit::UsageErrorKind::MissingArgument};
}

// A line feed in a meaning keeps a line break that the help has always had.
const std::vector<consolekit::ExitStatus> kCarryOutExits = {
    {kAllCarriedOut, "every entry carried out"},
    {kSomePassedOver, "some entry passed over"},
    {kOtherVersion, "stopped\nat an entry of another version"},
    {kNothingDone, "nothing done (a missing or unwritable file, a damaged patch or undo record, another run going on)"},
    {kStoppedByFile, "a file error stopped the run part-way"},
};

// Writes an open, read or name-lookup failure to err under the "Patch not shown" title; every
// failure in Show therefore ends with kNothingDone.
int CannotShow(const filekit::FileError& error, std::ostream& err) {
  err << ErrorText({error.Describe(), "Patch not shown", gamedata::MessageIcon::Exclamation});
  return kNothingDone;
}

// The whole patch is read, and with --game the names are opened, before anything is printed.
// Output is gathered in `lines` and written once at the end, so a failed name lookup midway prints
// only the error and no partial listing.
int Show(const PatchOptions& options, std::ostream& out, std::ostream& err) {
  auto& disk = filekit::DiskFileSystem();
  auto file = disk.Open(options.patch, filekit::OpenMode::Read);
  if (!file) return CannotShow(file.error(), err);
  auto entries = gamedata::ReadPatchFile(**file);
  if (!entries) return CannotShow(entries.error(), err);
  std::optional<GameNames> names;
  if (options.game) {
    // An interrupted run is put back before any name is read. RecoverGame writes its own error, so
    // CannotShow is not called here.
    if (!RecoverGame(*options.game, err)) return kNothingDone;
    auto opened = GameNames::Open(disk, *options.game);
    if (!opened) return CannotShow(opened.error(), err);
    names = std::move(*opened);
  }
  std::string lines;
  // Entries are numbered from 1: the third entry (i = 2) is shown as "entry 3".
  for (std::size_t i = 0; i < entries->size(); ++i) {
    const gamedata::PatchEntry& entry = (*entries)[i];
    lines += ShowLine(static_cast<std::int64_t>(i + 1), entry);
    if (names) {
      auto player = names->PlayerName(entry.Record);
      if (!player) return CannotShow(player.error(), err);
      // A negative OldClub (a player with no old club) gives an empty name without a lookup, so
      // ClubName never sees an index below 0.
      auto oldClub = entry.Header.OldClub < 0 ? filekit::Result<std::string>(std::string())
                                              : names->ClubName(entry.Header.OldClub);
      if (!oldClub) return CannotShow(oldClub.error(), err);
      auto newClub = names->ClubName(entry.Header.NewClub);
      if (!newClub) return CannotShow(newClub.error(), err);
      lines += NamesPart(entry.Header, *player, *oldClub, *newClub);
    }
    // Each entry ends in exactly one line feed, so a patch of three entries prints three lines.
    lines += '\n';
  }
  out << lines;
  // A listing that reaches the end exits with kAllCarriedOut, which the show command's help calls
  // "listed".
  return kAllCarriedOut;
}

// check (dryRun) and apply: the same run, on in-memory copies or on the files.
int CarryOut(const PatchOptions& options, bool dryRun, std::ostream& out, std::ostream& err) {
  // Tallies filled by onEntry while Check or Apply reports each entry, and used afterwards for
  // both the summary line and the exit status.
  int carriedOut = 0;
  int passedOver = 0;
  const auto onEntry = [&](const applier::EntryReport& report) {
    // A VersionRejected entry is counted neither way, because it ends the run. Every other fate
    // except Moved counts as passed over.
    if (report.fate == applier::EntryFate::Moved) ++carriedOut;
    else if (report.fate != applier::EntryFate::VersionRejected) ++passedOver;
    // Check describes every entry on out. Apply prints only an entry's message, to err, and
    // flushes it so it appears while the run goes on.
    if (dryRun) {
      out << CheckLines(report);
    } else if (report.message) {
      err << ErrorText(*report.message) << std::flush;
    }
  };
  const std::string game = GameFolder(options.game);
  // apply puts back an interrupted run itself, holding the game's lock.
  if (dryRun && !RecoverGame(game, err)) return kNothingDone;
  applier::Game target(filekit::DiskFileSystem(), game);
  // Apply also takes a notice callback whose messages go to err, flushed as they arrive; Check has
  // no such callback.
  const auto [outcome, runMessage, fileError] =
      dryRun ? target.Check(options.patch, onEntry)
             : target.Apply(
                   options.patch, [&](const gamedata::Message& notice) { err << ErrorText(notice) << std::flush; },
                   onEntry);
  // A message of no entry: the run could not start, or a file stopped it.
  if (runMessage) err << ErrorText(*runMessage);

  // The summary is printed only when the entries were gone through: for example, a check with 2
  // moved and 1 passed over prints "check: 2 carried out, 1 passed over; no file was changed." A
  // run that stopped at another version adds the stop clause.
  const bool consumed = outcome == applier::PatchOutcome::Completed;
  if (consumed || outcome == applier::PatchOutcome::VersionRejected) {
    out << (dryRun ? "check" : "apply") << ": " << carriedOut << " carried out, " << passedOver << " passed over"
        << (consumed ? "" : ", then stopped at an entry of another version")
        << (dryRun ? "; no file was changed.\n" : ".\n");
  }
  switch (outcome) {
    // A completed run with any passed-over entry exits kSomePassedOver; 3 moved and 0 passed over
    // exits kAllCarriedOut.
    case applier::PatchOutcome::Completed: return passedOver > 0 ? kSomePassedOver : kAllCarriedOut;
    case applier::PatchOutcome::VersionRejected: return kOtherVersion;
    case applier::PatchOutcome::NotStarted: return kNothingDone;
    case applier::PatchOutcome::StoppedByFile: return kStoppedByFile;
  }
  // Reached only for a value outside the four enumerators, which is then treated as a file stop.
  return kStoppedByFile;
}

}  // namespace

// The command is built once, on the first call, and the same object is returned by reference
// afterwards. Unlike check and apply, show has just two exits.
const Command& ShowCommand() {
  static const CommandOf<PatchOptions> command(
      {
          .name = "show",
          .summary = "lists a patch's entries; with --game, with the names of players and clubs",
          .usage = {},
          .notes = {},
          .exits = {{kAllCarriedOut, "listed"}, {kNothingDone, "nothing listed (a missing or damaged file)"}},
          .examples = {"rosterpatch show Summer.rsp --game ~/game"},
          .description = "Lists the patch's entries, numbered from 1; with --game, also the player's\n"
                         "name and both clubs' names from that game.\n",
      },
      {consolekit::Operand("PATCH", &PatchOptions::patch),
       GameOption<PatchOptions>("the game's folder, the one that holds data/")},
      [](PatchOptions& options) { return NeedsPatch("show", options); }, Show);
  return command;
}

const Command& CheckCommand() {
  static const CommandOf<PatchOptions> command(
      {
          .name = "check",
          .summary = "tries a patch on in-memory copies of a game's files; changes no file",
          .usage = {},
          .notes = {},
          .exits = kCarryOutExits,
          .examples = {"rosterpatch check Summer.rsp --game ~/game"},
          .description = "Carries the patch out on copies of the game's files held in memory and tells\n"
                         "what each entry would do; changes no file.\n",
      },
      {consolekit::Operand("PATCH", &PatchOptions::patch), GameOption<PatchOptions>()},
      [](PatchOptions& options) { return NeedsPatch("check", options); },
      [](const PatchOptions& options, std::ostream& out, std::ostream& err) {
        // dryRun is true: the run works on in-memory copies and prints each entry's lines to
        // standard output.
        return CarryOut(options, true, out, err);
      });
  return command;
}

const Command& ApplyCommand() {
  static const CommandOf<PatchOptions> command(
      {
          .name = "apply",
          .summary = "carries a patch out on a game's data/club.dat and data/staff.dat",
          .usage = {},
          .notes = {},
          .exits = kCarryOutExits,
          .examples = {"rosterpatch apply Summer.rsp --game ~/game"},
          .description = "Carries the patch out on the game's data/club.dat and data/staff.dat, in\n"
                         "place, as Rosterstamp's Apply does; its messages go to standard error. Before\n"
                         "its first write the run saves the records it will change to an undo record in\n"
                         "the game's rosterstamp-undo folder: a run that a crash interrupts is put back\n"
                         "when the game is next opened, and 'rosterpatch undo' takes a run back.\n",
      },
      {consolekit::Operand("PATCH", &PatchOptions::patch), GameOption<PatchOptions>()},
      [](PatchOptions& options) { return NeedsPatch("apply", options); },
      [](const PatchOptions& options, std::ostream& out, std::ostream& err) {
        // dryRun is false: the run writes the game's files and sends entry messages to standard
        // error.
        return CarryOut(options, false, out, err);
      });
  return command;
}

}  // namespace rosterpatch
