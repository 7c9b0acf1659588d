#pragma once
// A recording stand-in for the maker's window, and small game folders loaded
// into a Maker, for the tests of the maker's logic.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "filekit/disk_file_system.h"
#include "maker/maker.h"
#include "testsupport/test_support.h"

namespace makertest {

class RecordingWindow final : public maker::MakerWindow {
 public:
  // Every call in order, as short lines such as "status READY" or "events".
  std::vector<std::string> log;
  std::vector<std::string> clubRows, foundRows;
  std::vector<gamedata::Message> messages;
  std::vector<std::size_t> clubRowsAtMessage;  // rows that lstTeams held while each box was up
  maker::SearchCriteria criteria;              // what the four boxes hold
  // Runs inside each ProcessEvents: what the user does during a pause.
  std::function<void()> duringEvents;

  void ShowFolder(const std::string& folder) override { log.push_back("folder " + folder); }
  void SetBusyPointer(bool busy) override { log.push_back(busy ? "busy" : "normal"); }
  void SetStatusColour(maker::StatusColour colour) override {
    log.push_back(colour == maker::StatusColour::Red ? "red" : "blue");
  }
  void SetStatusText(std::string_view text) override { log.push_back("status " + std::string(text)); }
  void ProcessEvents() override {
    log.push_back("events");
    if (duringEvents) duringEvents();
  }
  void ClearClubRows() override { clubRows.clear(); }
  void AddClubRow(std::string_view text) override { clubRows.emplace_back(text); }
  void ClearFoundRows() override { foundRows.clear(); }
  void AddFoundRow(std::string_view text) override { foundRows.emplace_back(text); }
  maker::SearchCriteria ReadSearchCriteria() override { return criteria; }
  // The box of a command's answer, shown once the command has returned.
  void ShowMessage(const gamedata::Message& message) {
    messages.push_back(message);
    clubRowsAtMessage.push_back(clubRows.size());
  }
};

// A Maker whose commands show their answers' messages on its RecordingWindow,
// as both windows do once a command returns, and answer their results.
class ShowingMaker : public maker::Maker {
 public:
  explicit ShowingMaker(RecordingWindow& window, filekit::FileSystem& files = filekit::DiskFileSystem())
      : Maker(window, files), show_([&window](const gamedata::Message& message) { window.ShowMessage(message); }) {}

  maker::CommandResult LoadDatabase(const std::string& gameFolder) {
    return maker::Shown(Maker::LoadDatabase(gameFolder), show_);
  }
  std::optional<std::int32_t> FindNextClub(std::string_view searchText, std::optional<std::int32_t> selectedRow) {
    return maker::Shown(Maker::FindNextClub(searchText, selectedRow), show_).row;
  }
  maker::CommandResult ShowSquad(std::optional<std::int32_t> clubRow) {
    return maker::Shown(Maker::ShowSquad(clubRow), show_);
  }
  maker::CommandResult SearchPlayers(std::string_view hitLimitText) {
    return maker::Shown(Maker::SearchPlayers(hitLimitText), show_);
  }
  maker::CommandResult AddTransfer(std::optional<std::int32_t> foundRow, std::optional<std::int32_t> clubRow) {
    return maker::Shown(Maker::AddTransfer(foundRow, clubRow), show_);
  }
  maker::CommandResult WritePatchFile(const std::string& folder, const std::string& fileName) {
    return maker::Shown(Maker::WritePatchFile(folder, fileName), show_);
  }

 private:
  gamedata::ShowMessage show_;
};

// The names, clubs and players of the player-search and squad cases:
//   first names  2 Tom, 3 Carlos, 4 Anna, 5 Jo (0 and 1 never load)
//   second names 0 Hale, 1 Dawson, 2 Ellison, 3 Sondberg, 4 Ramos
//   common names 1 Carlito
//   clubs        0 Northam Rovers, 1 Eastwick Town, 2 Westby United,
//                3 Southgate Town, 4 Norbury Athletic (the no-team club)
//   players      0 Tom Hale (0), 1 Carlos 'Carlito' Ramos (1), 2 Anna Dawson (none),
//                3 Jo Ellison (2), 4 Tom Sondberg (3), 5 Anna Hale (none),
//                6 Jo Dawson (0), 7 Tom Ellison (1), 8 Carlos Ramos (2), 9 Anna Sondberg (3)
// Squads: Northam Rovers 0 and 6, Eastwick Town 1 and 7. The marker follows
// player 9, so PlayerMax is 10 and Players[10] is blank.
testsupport::GameFiles LeagueGame();

// LeagueGame, but the no-team club (4) lists player 2 (stored without a club)
// and player 8 (stored at that club) in its squad; player 9 is stored at
// club 7, beyond the clubs, and player 5 without a club: both in no squad.
testsupport::GameFiles LeagueWithNoTeamSquad();

// A game folder and a Maker loaded from it.
struct LoadedGame {
  explicit LoadedGame(const testsupport::GameFiles& game);

  testsupport::TempFolder folder;
  RecordingWindow window;
  ShowingMaker maker{window};
};

// Staff indexes behind the found rows, in row order.
std::vector<std::int32_t> FoundStaff(const maker::Maker& maker);

// A little-endian signed 32-bit number read straight from file bytes.
std::int32_t Int32At(const testsupport::Bytes& bytes, std::size_t offset);

// Patch entry i as an independent reader sees it.
struct ReadEntry {
  int version, staffIndex, oldClub, newClub;
  testsupport::Bytes record;
};
ReadEntry EntryAt(const testsupport::Bytes& patch, std::size_t i);

// Staff record `index` of staff.dat with its club index set.
testsupport::Bytes StaffRecordWithClub(const testsupport::Bytes& staff, std::size_t index, std::int32_t club);

// The Windows-1252 league of the window tests: LeagueGame with a letter of the
// code page in a club's and a second name, "Wéstby United" and "Søndberg".
testsupport::GameFiles WindowGame();

}  // namespace makertest
