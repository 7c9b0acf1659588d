// make: the transfers of the command line or of a transfer list file, carried
// out and written as Rosterwright's Make Patch does.

#include "filekit/disk_file_system.h"
#include "maker/patch_writer.h"
#include "maker/transfer_list.h"
#include "rosterpatch/commands.h"
#include "rosterpatch/entry_lines.h"
#include "rosterpatch/game_commands.h"
#include "rosterpatch/loaded_game.h"
#include "rosterpatch/transfer_requests.h"

namespace rosterpatch {
namespace {

int NotWritten(const std::string& text, std::ostream& err) {
  err << ErrorText({text, std::string(maker::kPatchNotWrittenTitle), applier::MessageIcon::Exclamation});
  return kNothingDone;
}

int NotWritten(const std::vector<std::string>& problems, std::ostream& err) {
  std::string text;
  for (const auto& problem : problems) text += (text.empty() ? "" : "\n") + problem;
  return NotWritten(text, err);
}

}  // namespace

int MakePatch(const Arguments& arguments, std::ostream& out, std::ostream& err) {
  std::vector<TransferRequest> requests;
  std::vector<std::string> problems;
  if (arguments.from) {
    auto bytes = filekit::ReadWholeFile(filekit::DiskFileSystem(), *arguments.from);
    if (!bytes) return NotWritten(bytes.error().Describe(), err);
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    requests = FileRequests(*arguments.from, text, problems);
    if (problems.empty() && requests.empty()) problems.push_back(*arguments.from + ": holds no transfer");
  } else {
    for (const auto& move : arguments.moves) {
      std::string problem;
      auto request = MoveRequest(move, problem);
      if (!request) {
        err << "rosterpatch: " << problem << "\n";
        return kWrongUsage;
      }
      requests.push_back(std::move(*request));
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
  if (arguments.from && filekit::DiskFileSystem().SameFile(arguments.file, *arguments.from)) {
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

}  // namespace rosterpatch
