// make: the transfers of the command line or of a transfer list file, carried
// out and written as Rosterwright's Make Patch does.

#include <optional>
#include <string>
#include <vector>

#include "filekit/disk_file_system.h"
#include "maker/patch_writer.h"
#include "maker/transfer_list.h"
#include "rosterpatch/command.h"
#include "rosterpatch/commands.h"
#include "rosterpatch/entry_lines.h"
#include "rosterpatch/loaded_game.h"
#include "rosterpatch/transfer_requests.h"

namespace rosterpatch {
namespace {

struct MakeOptions {
  std::string patch;               // the patch to write
  std::vector<std::string> moves;  // each STAFF:CLUB, in order
  std::vector<std::string> from;   // the transfer list file, once
  std::optional<std::string> game;
};

int NotWritten(const std::string& text, std::ostream& err) {
  err << ErrorText({text, std::string(maker::kPatchNotWrittenTitle), gamedata::MessageIcon::Exclamation});
  return kNothingDone;
}

int NotWritten(const std::vector<std::string>& problems, std::ostream& err) {
  std::string text;
  for (const auto& problem : problems) text += (text.empty() ? "" : "\n") + problem;
  return NotWritten(text, err);
}

int MakePatch(const MakeOptions& options, std::ostream& out, std::ostream& err) {
  std::vector<TransferRequest> requests;
  std::vector<std::string> problems;
  if (!options.from.empty()) {
    const std::string& from = options.from.front();
    auto bytes = filekit::ReadWholeFile(filekit::DiskFileSystem(), from);
    if (!bytes) return NotWritten(bytes.error().Describe(), err);
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    requests = FileRequests(from, text, problems);
    if (problems.empty() && requests.empty()) problems.push_back(from + ": holds no transfer");
  } else {
    for (const auto& move : options.moves) {
      std::string problem;
      requests.push_back(*MoveRequest(move, problem));  // checked before the command ran
    }
  }
  if (!problems.empty()) return NotWritten(problems, err);

  auto db = LoadGame(GameFolder(options.game), err);
  if (!db) return kNothingDone;
  std::vector<Transfer> transfers;
  for (const auto& request : requests) {
    std::string problem;
    if (auto transfer = Resolve(*db, request, problem)) {
      transfers.push_back(*transfer);
    } else {
      problems.push_back(std::move(problem));
    }
  }
  if (!problems.empty()) return NotWritten(problems, err);

  // A slip of the keyboard must not replace the list with the patch made from it.
  if (!options.from.empty() && filekit::DiskFileSystem().SameFile(options.patch, options.from.front())) {
    return NotWritten(maker::PatchNotWrittenText(options.patch, "it is the transfer list file given to --from"), err);
  }
  maker::TransferList list;
  for (const auto& transfer : transfers) list.Add(*db, transfer.staff, transfer.club);
  const auto problem =
      maker::WritePatch(filekit::DiskFileSystem(), GameFolder(options.game), options.patch, list.Entries(), *db);
  if (problem) return NotWritten(maker::PatchNotWrittenText(options.patch, *problem), err);
  out << "make: " << list.Count() << (list.Count() == 1 ? " transfer" : " transfers") << " written to " << options.patch
      << ".\n";
  return kAllCarriedOut;
}

consolekit::UsageStatus CheckMake(MakeOptions& options) {
  using consolekit::UsageError;
  using consolekit::UsageErrorKind;
  if (options.patch.empty()) {
    return UsageError{"make needs the name of the patch to write", UsageErrorKind::MissingArgument};
  }
  if (options.from.size() > 1) return UsageError{"--from is given twice", UsageErrorKind::ConflictingOptions};
  if (options.moves.empty() && options.from.empty()) {
    return UsageError{"make needs transfers: --move STAFF:CLUB or --from FILE", UsageErrorKind::MissingArgument};
  }
  if (!options.moves.empty() && !options.from.empty()) {
    return UsageError{"make takes its transfers from --move or from --from, not from both",
                      UsageErrorKind::ConflictingOptions};
  }
  for (const auto& move : options.moves) {
    std::string problem;
    if (!MoveRequest(move, problem)) return UsageError{problem, UsageErrorKind::BadValue};
  }
  return consolekit::UsageOk();
}

using consolekit::Valued;

}  // namespace

const Command& MakeCommand() {
  static const CommandOf<MakeOptions> command(
      {
          .name = "make",
          .summary = "writes a patch of the transfers given, as Rosterwright's Make Patch does",
          .description = "Writes PATCH as Rosterwright's Make Patch does, with the transfers in the\n"
                         "order given: STAFF is a staff index, CLUB a club index or a club's exact name\n"
                         "as clubs lists it (digits only: an index). The same rules as Rosterwright's\n"
                         "transfers; unlike its list of 51, any number of transfers. On any error no\n"
                         "file is written; an existing PATCH is replaced only by a complete new one.\n",
          .usage = "rosterpatch make PATCH --move STAFF:CLUB [--move STAFF:CLUB]... [--game DIR]\n"
                   "rosterpatch make PATCH --from FILE [--game DIR]",
          .notes = "Names are UTF-8 here and in FILE, Windows-1252 in the game: a name that\n"
                   "Windows-1252 cannot hold is refused, never guessed.\n",
          .exits = {{kAllCarriedOut, "written"},
                    {kNothingDone,
                     "nothing written (the game could not be loaded, a transfer names no player or club, the patch "
                     "could not be written)"}},
          .examples = {"rosterpatch make Summer.rsp --move 815:\"Eastwick Town\" --move 9:0 --game ~/game",
                       "rosterpatch make Season.rsp --from season.csv --game ~/game"},
      },
      {consolekit::Operand("PATCH", &MakeOptions::patch),
       Valued("--move", "STAFF:CLUB", "STAFF:CLUB", "a transfer; give it once for each", &MakeOptions::moves),
       Valued("--from", "FILE", "a file",
              "a UTF-8 text file of transfers, one a line: STAFF,CLUB or STAFF<tab>CLUB, fields optionally in double "
              "quotes (a spreadsheet's CSV export); blank lines, lines that start with # and a header line at the "
              "top are skipped",
              &MakeOptions::from),
       GameOption<MakeOptions>()},
      CheckMake, MakePatch);
  return command;
}

}  // namespace rosterpatch
