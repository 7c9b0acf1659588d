#include "rosterpatch/commands.h"

#include <optional>
#include <string_view>

#include "gamedata/files/overlay_file_system.h"
#include "rosterpatch/entry_lines.h"
#include "rosterpatch/game_names.h"

namespace rosterpatch {
namespace {

constexpr std::string_view kUsage =
    "usage: rosterpatch show PATCH [--game DIR]\n"
    "       rosterpatch check PATCH [--game DIR]\n"
    "       rosterpatch apply PATCH [--game DIR]\n"
    "\n"
    "  show   lists the patch's entries (numbered from 1); with --game, also the\n"
    "         player's name and both clubs' names from that game\n"
    "  check  carries the patch out on copies of the game's files held in memory\n"
    "         and tells what each entry would do; changes no file\n"
    "  apply  carries the patch out on the game's data/club.dat and data/staff.dat,\n"
    "         in place, as Rosterstamp's Apply does; its messages go to stderr\n"
    "\n"
    "  --game DIR  the game's folder, the one that holds data/ (check and apply:\n"
    "              the current folder when not given)\n"
    "\n"
    "Exit status of check and apply: 0 every entry carried out; 1 some entry\n"
    "passed over; 2 stopped at an entry of another version; 3 nothing done (a\n"
    "missing or unwritable file, a damaged patch); 4 a file error stopped the run\n"
    "part-way; 64 wrong usage.\n";

struct Arguments {
  std::string command;
  std::string patch;
  std::optional<std::string> game;
};

struct Parsed {
  std::optional<Arguments> arguments;
  bool help = false;
  std::string problem;  // wrong usage, when not empty

  static Parsed Wrong(std::string problem) {
    Parsed parsed;
    parsed.problem = std::move(problem);
    return parsed;
  }
};

Parsed Parse(const std::vector<std::string>& args) {
  std::vector<std::string> positional;
  Arguments arguments;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      Parsed help;
      help.help = true;
      return help;
    }
    if (arg == "--game") {
      if (i + 1 >= args.size()) return Parsed::Wrong("--game needs a folder");
      arguments.game = args[++i];
    } else if (arg.size() > 1 && arg.starts_with('-')) {
      return Parsed::Wrong("unknown option " + arg);
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.empty()) return Parsed::Wrong("no command given");
  arguments.command = positional[0];
  if (arguments.command != "show" && arguments.command != "check" && arguments.command != "apply") {
    return Parsed::Wrong("unknown command " + arguments.command);
  }
  if (positional.size() < 2) return Parsed::Wrong(arguments.command + " needs a patch file");
  if (positional.size() > 2) return Parsed::Wrong("too many arguments");
  arguments.patch = positional[1];
  Parsed parsed;
  parsed.arguments = std::move(arguments);
  return parsed;
}

int CannotShow(const gamedata::FileError& error, std::ostream& err) {
  err << ErrorText({error.Describe(), "Patch not shown", applier::MessageIcon::Exclamation});
  return kNothingDone;
}

int Show(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  auto& disk = gamedata::DiskFileSystem();
  auto file = disk.Open(arguments.patch, gamedata::OpenMode::Read);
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
      auto oldClub = entry.Header.OldClub < 0 ? gamedata::Result<std::string>(std::string())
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
  gamedata::OverlayFileSystem overlay(gamedata::DiskFileSystem());
  gamedata::FileSystem& files = dryRun ? overlay : gamedata::DiskFileSystem();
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
  const auto outcome = applier::CarryOutPatchFile(arguments.patch, game, show, {.files = files, .onEntry = onEntry});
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
  const Parsed parsed = Parse(args);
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
  return CarryOut(arguments, arguments.command == "check", out, err);
}

}  // namespace rosterpatch
