// The maker on an arbitrary game folder: the five files come from the input,
// then a club search through every row, the squad of every club, a player
// search and ShowFoundPlayer on every row. The maker never reads outside a
// file, never writes, creates or removes one, keeps its found list in step with
// the rows of lstFound, and refuses every command that arrives while another
// one pauses for window events.
//
// Input: a flags byte (bit 0: put 3184 blank player records and flags >> 1
// bytes more before staff.dat's own bytes, so that its end marker can land on
// the 500000-byte chunk border), then first_names.dat, second_names.dat,
// common_names.dat, club.dat and staff.dat, each announced by a two-byte
// length, then line-feed-separated texts: the club search text, the hit limit,
// the four search criteria and a first-name criterion typed during the search.

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bounded_file.h"
#include "fuzz_input.h"
#include "fuzz_target.h"
#include "gamedata/records.h"
#include "maker/hit_limit.h"
#include "maker/maker.h"

namespace {

using namespace filekit;
using namespace gamedata;
using fuzz::Bytes;
using fuzz::FuzzCheck;
using maker::CommandResult;

const std::string kGame = "game";
constexpr std::int64_t kPaddingRecords = 3184;  // 499888 bytes: just short of the first chunk's end

struct Commands {
  std::string clubSearch, hitLimit;
  maker::SearchCriteria criteria;
  std::string firstNameTypedDuringSearch;
};

Commands ReadCommands(const Bytes& bytes) {
  std::vector<std::string> texts(1);
  for (const Byte b : bytes) {
    if (b == '\n') {
      texts.emplace_back();
    } else {
      texts.back() += static_cast<char>(b);
    }
  }
  texts.resize(std::max<std::size_t>(texts.size(), 7));
  return {texts[0], texts[1], {texts[2], texts[3], texts[4], texts[5]}, texts[6]};
}

class FuzzWindow final : public maker::MakerWindow {
 public:
  std::vector<std::string> clubRows, foundRows;
  maker::SearchCriteria criteria, criteriaDuringSearch;
  maker::Maker* maker = nullptr;

  void ShowFolder(const std::string&) override {}
  void SetBusyPointer(bool) override {}
  void SetStatusColour(maker::StatusColour) override {}
  void SetStatusText(std::string_view) override {}
  // A command that the user gives during the pause is refused, whichever it
  // is, and says nothing.
  void ProcessEvents() override {
    FuzzCheck(Refused(maker->ShowSquad(0)) && Refused(maker->SearchPlayers("5")) && Refused(maker->AddTransfer(0, 0)) &&
                  Refused(maker->LoadDatabase(kGame)) && Refused(maker->WritePatchFile(kGame, "Patch.rsp")),
              "commands during a pause for events are refused");
  }
  void ClearClubRows() override { clubRows.clear(); }
  void AddClubRow(std::string_view text) override { clubRows.emplace_back(text); }
  void ClearFoundRows() override { foundRows.clear(); }
  void AddFoundRow(std::string_view text) override { foundRows.emplace_back(text); }
  // The boxes change after the first read, as if the user typed during the search.
  maker::SearchCriteria ReadSearchCriteria() override { return reads_++ == 0 ? criteria : criteriaDuringSearch; }

  void StartSearch() { reads_ = 0; }

 private:
  static bool Refused(const maker::CommandAnswer& answer) {
    return answer.result == CommandResult::Refused && !answer.message;
  }

  int reads_ = 0;
};

std::vector<std::int32_t> FoundStaffIndexes(const maker::Maker& maker) {
  std::vector<std::int32_t> staffIndexes;
  for (const auto& row : maker.Found().Rows()) staffIndexes.push_back(row.staffIndex);
  return staffIndexes;
}

// The found list as the window shows it and as the maker holds it agree, and
// ShowFoundPlayer shows each row and nothing beyond them.
void CheckFoundList(const maker::Maker& maker, const FuzzWindow& window) {
  const auto& rows = maker.Found().Rows();
  const auto count = rows.size();
  FuzzCheck(count <= maker.Found().Room() && maker.FoundCount() == static_cast<std::int64_t>(count),
            "FoundCount counts the rows, which fit the list's room");
  FuzzCheck(window.foundRows == maker.FoundRows(), "lstFound shows the found list's rows");
  for (std::size_t r = 0; r < count; ++r) {
    FuzzCheck(rows[r].staffIndex >= 0 && rows[r].staffIndex <= maker.PlayerMax(),
              "a row stands for a player that is held");
    const auto shown = maker.ShowFoundPlayer(static_cast<std::int32_t>(r));
    FuzzCheck(shown && shown->Name == rows[r].text, "ShowFoundPlayer shows the row's text");
    FuzzCheck(shown->Club.empty() || shown->Club.size() == kClubNameWidth, "the club name is all 52 characters");
  }
  FuzzCheck(!maker.ShowFoundPlayer(static_cast<std::int32_t>(count)) && !maker.ShowFoundPlayer(-1) &&
                !maker.ShowFoundPlayer(std::nullopt),
            "ShowFoundPlayer shows nothing for a row the list lacks");
}

void CheckClubSearch(maker::Maker& maker, const FuzzWindow& window, const std::string& text) {
  std::optional<std::int32_t> selected;
  auto answer = maker.FindNextClub(text, selected);
  for (; answer.result.outcome == maker::ClubSearchOutcome::Found; answer = maker.FindNextClub(text, selected)) {
    const std::int32_t row = answer.result.row.value_or(-1);
    FuzzCheck(row > selected.value_or(-1) && row < static_cast<std::int32_t>(window.clubRows.size()) && !answer.message,
              "the club search moves down the club rows, silently");
    selected = row;
  }
  FuzzCheck(answer.result.outcome == maker::ClubSearchOutcome::NotFound && answer.message,
            "the search ends with Not Found");
}

// Squad rows follow slots 0 to 50 as club.dat holds them, each slot that
// names a held player giving one row.
void CheckSquads(maker::Maker& maker, FuzzWindow& window, const Bytes& clubFile) {
  for (std::int32_t club = 0; club < static_cast<std::int32_t>(window.clubRows.size()); ++club) {
    FuzzCheck(maker.ShowSquad(club).result == CommandResult::Done, "every club row's squad can be shown");
    FuzzCheck(maker.Found().Room() == kSquadSlotsUsed, "a squad display makes room for 51 rows");
    std::vector<std::int32_t> expected;
    for (std::size_t s = 0; s < kSquadSlotsUsed; ++s) {
      const std::int32_t slot = fuzz::Int32At(clubFile, static_cast<std::size_t>(club) * kClubStride + 215 + 4 * s);
      if (slot >= 0 && slot <= maker.PlayerMax()) expected.push_back(slot);
    }
    const auto found = FoundStaffIndexes(maker);
    FuzzCheck(found == expected, "squad rows follow the held slots 0 to 50");
    CheckFoundList(maker, window);
  }
}

void CheckSearch(maker::Maker& maker, FuzzWindow& window, const std::string& hitLimit) {
  window.StartSearch();
  const auto limit = maker::ParseHitLimit(hitLimit);
  const auto answer = maker.SearchPlayers(hitLimit);
  FuzzCheck(answer.result == (limit ? CommandResult::Done : CommandResult::Failed) &&
                answer.message.has_value() != limit.has_value(),
            "a search runs iff its limit is whole, and says why not");
  if (!limit) return;
  FuzzCheck(maker.Found().Room() == static_cast<std::size_t>(*limit) + 1, "FoundIndex runs from 0 to the limit");
  FuzzCheck(maker.FoundCount() <= *limit, "no more hits than the limit");
  const auto found = FoundStaffIndexes(maker);
  FuzzCheck(std::adjacent_find(found.begin(), found.end(), std::greater_equal<>()) == found.end(),
            "hits come in ascending staff index");
  CheckFoundList(maker, window);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::InputCutter input(std::span<const Byte>(data, size));
  const Byte flags = input.NextByte();
  const std::string_view names[] = {kFirstNamesFile, kSecondNamesFile, kCommonNamesFile, kClubFile, kStaffFile};
  std::vector<std::pair<std::string, Bytes>> files;
  for (const auto name : names) files.emplace_back(DataFilePath(kGame, name), input.Next());
  if (flags & 1) {
    Bytes& staff = files.back().second;
    staff.insert(staff.begin(), static_cast<std::size_t>(kPaddingRecords * kStaffRecordSize + (flags >> 1)), 0);
  }
  const Commands commands = ReadCommands(input.Rest());

  fuzz::BoundedFileSystem fs;
  fs.AddFolder(JoinPath(kGame, kDataFolder));
  for (const auto& [path, bytes] : files) fs.AddFile(path, bytes);  // opened for reading only
  FuzzWindow window;
  window.criteria = commands.criteria;
  window.criteriaDuringSearch = commands.criteria;
  window.criteriaDuringSearch.FirstName = commands.firstNameTypedDuringSearch;
  maker::Maker maker(window, fs);
  window.maker = &maker;

  const maker::CommandAnswer loaded = maker.LoadDatabase(kGame);
  if (loaded.result == CommandResult::Done) {
    FuzzCheck(!loaded.message, "a load that succeeds shows no message");
    FuzzCheck(static_cast<std::int32_t>(window.clubRows.size()) == maker.NoTeamIndex() + 1,
              "one club row per club record");
    CheckClubSearch(maker, window, commands.clubSearch);
    CheckSquads(maker, window, files[3].second);
    CheckSearch(maker, window, commands.hitLimit);
  } else {
    FuzzCheck(loaded.message && !maker.Loaded(), "a failed load says so and holds nothing");
    FuzzCheck(maker.ShowSquad(0).result == CommandResult::Refused &&
                  maker.SearchPlayers("20").result == CommandResult::Refused,
              "nothing runs on a database that is not loaded");
  }
  for (const auto& [path, bytes] : files) FuzzCheck(fs.BytesOf(path) == bytes, "the game's files are unchanged");
  return 0;
}
