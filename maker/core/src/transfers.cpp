#include <algorithm>
#include <array>

#include "busy_scope.h"
#include "gamedata/files/replace_file.h"
#include "gamedata/game_files.h"
#include "maker/maker.h"
#include "maker/old_club.h"

namespace maker {
namespace {

using gamedata::FileError;

constexpr std::string_view kTransferTitle = "Transfer";
constexpr std::string_view kPatchTitle = "Patch Not Written";

}  // namespace

bool Maker::IsGameFile(const std::string& path) const {
  constexpr std::array<std::string_view, 5> kGameFiles = {gamedata::kFirstNamesFile, gamedata::kSecondNamesFile,
                                                          gamedata::kCommonNamesFile, gamedata::kClubFile,
                                                          gamedata::kStaffFile};
  return std::any_of(kGameFiles.begin(), kGameFiles.end(), [&](std::string_view name) {
    return files_.SameFile(path, gamedata::DataFilePath(gameFolder_, name));
  });
}

CommandResult Maker::AddTransfer(std::optional<std::int32_t> foundRow, std::optional<std::int32_t> clubRow) {
  if (!CanStart()) return CommandResult::Refused;
  auto refuse = [this](std::string_view text) {
    window_.ShowMessage(text, kTransferTitle, MessageIcon::Exclamation);
    return CommandResult::Failed;
  };
  if (!foundRow || *foundRow < 0 || *foundRow >= foundCount_) {
    return refuse("Select a player in the list of hits first.");
  }
  if (!clubRow || *clubRow < 0 || *clubRow >= db_.ClubRowCount()) {
    return refuse("Select the club he goes to in the club list first.");
  }
  if (transferCount_ >= static_cast<std::int16_t>(kTransferSlots)) {
    return refuse("The transfer list is full: it holds " + std::to_string(kTransferSlots) +
                  " transfers.\nMake the patch now; no further transfer can be added to it.");
  }
  const std::int32_t staffIndex = foundIndex_[static_cast<std::size_t>(*foundRow)];
  auto& slot = transfers_[static_cast<std::size_t>(transferCount_)];
  slot.StaffIndex = staffIndex;
  // Read before the move: the old club is the one he has just before it.
  slot.OldClub =
      OldClubFor(db_, std::span(transfers_).first(static_cast<std::size_t>(transferCount_)), staffIndex);
  slot.NewClub = *clubRow;
  slot.Version = gamedata::kPatchVersion;
  db_.SetPlayerClub(staffIndex, *clubRow);
  ++transferCount_;
  return CommandResult::Done;
}

CommandResult Maker::WritePatchFile(const std::string& folder, const std::string& fileName) {
  if (busy_) return CommandResult::Refused;
  if (transferCount_ == 0) return CommandResult::Done;  // nothing to write, nothing touched
  const std::string path = gamedata::JoinPath(folder, fileName);
  auto fail = [&](std::string_view reason) {
    window_.ShowMessage("The patch file " + path + " could not be written:\n" + std::string(reason), kPatchTitle,
                        MessageIcon::Exclamation);
    return CommandResult::Failed;
  };
  if (fileName.empty()) return fail("the file has no name; type one such as Patch.rsp");
  if (files_.IsFolder(path)) return fail("it is a folder, not a file");
  // Renaming the new patch over a game file would destroy that file.
  if (IsGameFile(path)) return fail("it is one of the game's own files, which Rosterwright never changes");

  // A failed write never loses the old patch.
  auto written = gamedata::ReplaceFile(files_, path, [&](gamedata::RandomAccessFile& file) -> gamedata::Status {
    std::int64_t position = 0;
    for (std::int16_t i = 0; i < transferCount_; ++i) {
      const auto& header = transfers_[static_cast<std::size_t>(i)];
      const auto& record = db_.Players[static_cast<std::size_t>(header.StaffIndex)];
      if (auto s = gamedata::WritePatchEntry(file, position, header, record); !s) return s;
    }
    return gamedata::Ok();
  });
  if (!written) return fail(written.error().Describe());
  return CommandResult::Done;
}

}  // namespace maker
