// make: the transfers of the command line or of a transfer list file, carried
// out and written as Rosterwright's Make Patch does.

#include <CLI/CLI.hpp>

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

int NotWritten(const std::string& text, std::ostream& err) {
  err << ErrorText({text, std::string(maker::kPatchNotWrittenTitle), gamedata::MessageIcon::Exclamation});
  return kNothingDone;
}

int NotWritten(const std::vector<std::string>& problems, std::ostream& err) {
  std::string text;
  for (const auto& problem : problems) text += (text.empty() ? "" : "\n") + problem;
  return NotWritten(text, err);
}

int MakePatch(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  std::vector<TransferRequest> requests;
  std::vector<std::string> problems;
  if (!arguments.from.empty()) {
    const std::string& from = arguments.from.front();
    auto bytes = filekit::ReadWholeFile(filekit::DiskFileSystem(), from);
    if (!bytes) return NotWritten(bytes.error().Describe(), err);
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    requests = FileRequests(from, text, problems);
    if (problems.empty() && requests.empty()) problems.push_back(from + ": holds no transfer");
  } else {
    for (const auto& move : arguments.moves) {
      std::string problem;
      requests.push_back(*MoveRequest(move, problem));  // checked before the command ran
    }
  }
  if (!problems.empty()) return NotWritten(problems, err);

  auto db = LoadGameOf(arguments, err);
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
  if (!arguments.from.empty() && filekit::DiskFileSystem().SameFile(arguments.file, arguments.from.front())) {
    return NotWritten(maker::PatchNotWrittenText(arguments.file, "it is the transfer list file given to --from"), err);
  }
  maker::TransferList list;
  for (const auto& transfer : transfers) list.Add(*db, transfer.staff, transfer.club);
  const auto problem =
      maker::WritePatch(filekit::DiskFileSystem(), GameFolder(arguments), arguments.file, list.Entries(), *db);
  if (problem) return NotWritten(maker::PatchNotWrittenText(arguments.file, *problem), err);
  out << "make: " << list.Count() << (list.Count() == 1 ? " transfer" : " transfers") << " written to "
      << arguments.file << ".\n";
  return kAllCarriedOut;
}

std::string CheckMake(Arguments& arguments) {
  if (arguments.file.empty()) return "make needs the name of the patch to write";
  if (arguments.from.size() > 1) return "--from is given twice";
  if (arguments.moves.empty() == arguments.from.empty()) {
    return arguments.moves.empty() ? "make needs transfers: --move STAFF:CLUB or --from FILE"
                                   : "make takes its transfers from --move or from --from, not from both";
  }
  for (const auto& move : arguments.moves) {
    std::string problem;
    if (!MoveRequest(move, problem)) return problem;
  }
  return {};
}

}  // namespace

const Command& MakeCommand() {
  static const Command command{
      .name = "make",
      .usage =
          "rosterpatch make PATCH --move STAFF:CLUB [--move STAFF:CLUB]... [--game DIR]\n"
          "rosterpatch make PATCH --from FILE [--game DIR]",
      .summary = "writes a patch of the transfers given, as Rosterwright's Make Patch does",
      .help =
          "Writes PATCH as Rosterwright's Make Patch does, with the transfers in the\n"
          "order given: STAFF is a staff index, CLUB a club index or a club's exact name\n"
          "as clubs lists it (digits only: an index). The same rules as Rosterwright's\n"
          "transfers; unlike its list of 51, any number of transfers. On any error no\n"
          "file is written; an existing PATCH is replaced only by a complete new one.\n"
          "\n"
          "  --move STAFF:CLUB  a transfer; give it once for each\n"
          "  --from FILE        a UTF-8 text file of transfers, one a line: STAFF,CLUB or\n"
          "                     STAFF<tab>CLUB, fields optionally in double quotes (a\n"
          "                     spreadsheet's CSV export); blank lines, lines that start\n"
          "                     with # and a header line at the top are skipped\n"
          "  --game DIR         the game's folder, the one that holds data/ (the current\n"
          "                     folder when not given)\n"
          "  -h, --help         shows this help\n"
          "\n"
          "Names are UTF-8 here and in FILE, Windows-1252 in the game: a name that\n"
          "Windows-1252 cannot hold is refused, never guessed.\n"
          "\n"
          "Exit status: 0 written; 3 nothing written (the game could not be loaded, a\n"
          "transfer names no player or club, the patch could not be written); 64 wrong\n"
          "usage.\n"
          "\n"
          "Examples:\n"
          "  rosterpatch make Summer.rsp --move 815:\"Eastwick Town\" --move 9:0 --game ~/game\n"
          "  rosterpatch make Season.rsp --from season.csv --game ~/game\n",
      .declare =
          [](CLI::App& make, Arguments& arguments) {
            DeclarePatchOperand(make, arguments);
            // One value each time: a second word is an operand, not a transfer.
            make.add_option("--move", arguments.moves)->type_name("STAFF:CLUB")->allow_extra_args(false);
            make.add_option("--from", arguments.from)->type_name("a file")->allow_extra_args(false);
            DeclareGameOption(make, arguments);
          },
      .check = CheckMake,
      .run = MakePatch,
  };
  return command;
}

}  // namespace rosterpatch
