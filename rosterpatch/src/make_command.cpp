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
  // A vector so that CheckMake can tell when --from is given twice; only its front is used.
  std::vector<std::string> from;   // the transfer list file, once
  std::optional<std::string> game;
};

// Writes the text as a patch-not-written error and gives the nothing-done exit.
int NotWritten(const std::string& text, std::ostream& err) {
  err << ErrorText({text, std::string(maker::kPatchNotWrittenTitle), gamedata::MessageIcon::Exclamation});
  return kNothingDone;
}

int NotWritten(const std::vector<std::string>& problems, std::ostream& err) {
  std::string text;
  // Puts one problem on each line.
  for (const auto& problem : problems) text += (text.empty() ? "" : "\n") + problem;
  return NotWritten(text, err);
}

// The values of `results`, and the descriptions of their errors.
template <class T>
struct Gathered {
  std::vector<T> values;
  std::vector<std::string> problems;
};

template <class T>
Gathered<T> Gather(const std::vector<filekit::Result<T>>& results) {
  Gathered<T> gathered;
  for (const auto& result : results) {
    if (result) {
      gathered.values.push_back(*result);
    } else {
      gathered.problems.push_back(result.error().Describe());
    }
  }
  return gathered;
}

// Works in three stages: reading the requests, resolving them against the loaded game, then
// writing the patch. Each stage tells all its problems and writes nothing when there are any.
int MakePatch(const MakeOptions& options, std::ostream& out, std::ostream& err) {
  std::vector<filekit::Result<TransferRequest>> read;
  if (!options.from.empty()) {
    const std::string& from = options.from.front();
    auto bytes = filekit::ReadWholeFile(filekit::DiskFileSystem(), from);
    if (!bytes) return NotWritten(bytes.error().Describe(), err);
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    read = FileRequests(from, text);
    // A file that gives no transfer at all is a problem of its own rather than an empty patch.
    if (read.empty()) read.push_back(filekit::FileError{from, "holds no transfer", filekit::FileErrorKind::Other});
  } else {
    for (const auto& move : options.moves) read.push_back(MoveRequest(move));  // checked before the command ran
  }
  const auto requests = Gather(read);
  // Bad requests stop the command before the game is loaded.
  if (!requests.problems.empty()) return NotWritten(requests.problems, err);

  auto db = LoadGame(GameFolder(options.game), err);
  if (!db) return kNothingDone;
  std::vector<filekit::Result<Transfer>> resolved;
  // Each request is resolved against the loaded game into a staff and a club, or into an error.
  for (const auto& request : requests.values) resolved.push_back(Resolve(*db, request));
  const auto transfers = Gather(resolved);
  if (!transfers.problems.empty()) return NotWritten(transfers.problems, err);

  // A slip of the keyboard must not replace the list with the patch made from it.
  if (!options.from.empty() && filekit::DiskFileSystem().SameFile(options.patch, options.from.front())) {
    return NotWritten(maker::PatchNotWrittenText(options.patch, "it is the transfer list file given to --from"), err);
  }
  maker::TransferList list;
  // Added in the order given, so the patch holds the transfers in that order.
  for (const auto& transfer : transfers.values) list.Add(*db, transfer.staff, transfer.club);
  const auto written =
      maker::WritePatch(filekit::DiskFileSystem(), GameFolder(options.game), options.patch, list.Entries(), *db);
  // A failed write puts its problem inside the patch-not-written text.
  if (!written) return NotWritten(maker::PatchNotWrittenText(options.patch, written.error().problem), err);
  // Writes "1 transfer" for one, otherwise "transfers", as in "2 transfers".
  out << "make: " << list.Count() << (list.Count() == 1 ? " transfer" : " transfers") << " written to " << options.patch
      << ".\n";
  return kAllCarriedOut;
}

// Checks the rules in order and reports only the first one that fails; it runs before MakePatch.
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
  // Each --move is parsed here so that a bad one is wrong usage; MakePatch parses it again.
  for (const auto& move : options.moves) {
    if (auto request = MoveRequest(move); !request) {
      return UsageError{request.error().Describe(), UsageErrorKind::BadValue};
    }
  }
  return consolekit::UsageOk();
}

using consolekit::Valued;

}  // namespace

const Command& MakeCommand() {
  // Built on the first call, and the same object is returned afterwards.
  static const CommandOf<MakeOptions> command(
      {
          .name = "make",
          .summary = "writes a patch of the transfers given, as Rosterwright's Make Patch does",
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
          .description = "Writes PATCH as Rosterwright's Make Patch does, with the transfers in the\n"
                         "order given: STAFF is a staff index, CLUB a club index or a club's exact name\n"
                         "as clubs lists it (digits only: an index). The same rules as Rosterwright's\n"
                         "transfers; unlike its list of 51, any number of transfers. On any error no\n"
                         "file is written; an existing PATCH is replaced only by a complete new one.\n",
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
