#include "busy_scope.h"
#include "gamedata/game_files.h"
#include "maker/maker.h"
#include "maker/patch_writer.h"

namespace maker {
namespace {

constexpr std::string_view kTransferTitle = "Transfer";

}  // namespace

CommandResult Maker::AddTransfer(std::optional<std::int32_t> foundRow, std::optional<std::int32_t> clubRow) {
  if (!CanStart()) return CommandResult::Refused;
  auto refuse = [this](std::string_view text) {
    window_.ShowMessage({std::string(text), std::string(kTransferTitle), gamedata::MessageIcon::Exclamation});
    return CommandResult::Failed;
  };
  if (!foundRow || *foundRow < 0 || *foundRow >= foundCount_) {
    return refuse("Select a player in the list of hits first.");
  }
  if (!clubRow || *clubRow < 0 || *clubRow >= db_.ClubRowCount()) {
    return refuse("Select the club he goes to in the club list first.");
  }
  if (transfers_.Count() >= kTransferSlots) {
    return refuse("The transfer list is full: it holds " + std::to_string(kTransferSlots) +
                  " transfers.\nMake the patch now; no further transfer can be added to it.");
  }
  transfers_.Add(db_, foundIndex_[static_cast<std::size_t>(*foundRow)], *clubRow);
  return CommandResult::Done;
}

CommandResult Maker::WritePatchFile(const std::string& folder, const std::string& fileName) {
  if (busy_) return CommandResult::Refused;
  if (transfers_.Count() == 0) return CommandResult::Done;  // nothing to write, nothing touched
  const std::string path = gamedata::JoinPath(folder, fileName);
  const auto problem = fileName.empty() ? std::optional<std::string>("the file has no name; type one such as Patch.rsp")
                                        : WritePatch(files_, gameFolder_, path, transfers_.Entries(), db_);
  if (problem) {
    window_.ShowMessage(
        {PatchNotWrittenText(path, *problem), std::string(kPatchNotWrittenTitle), gamedata::MessageIcon::Exclamation});
    return CommandResult::Failed;
  }
  return CommandResult::Done;
}

}  // namespace maker
