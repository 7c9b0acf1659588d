#pragma once
// The undo_folder target's made-up game and the cutting of its input into the
// files of the game's undo folder. The maker of its seeds shares both, so that
// the seeds' undo records are taken on the very game the target holds.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_input.h"
#include "gamedata/records.h"
#include "undorecord/undo_folder.h"

namespace fuzz::undo_folder {

using Bytes = std::vector<gamedata::Byte>;

inline const std::string kGame = "game";
inline constexpr std::size_t kClubs = 3, kPlayers = 4;
// Club c's squad lists these players; player p plays for the club whose squad lists him.
inline constexpr std::array<std::array<std::int32_t, 2>, kClubs> kSquads = {{{0, 1}, {2, -1}, {3, -1}}};
inline constexpr std::array<std::int32_t, kPlayers> kClubOf = {0, 0, 1, 2};

inline gamedata::StaffRecord Player(std::size_t p) {
  gamedata::StaffRecord player;
  player.StaffId = 700 + static_cast<std::int32_t>(p);
  player.FirstNameIndex = static_cast<std::int32_t>(p);
  player.SecondNameIndex = static_cast<std::int32_t>(2 * p + 1);
  player.Bytes16.fill(static_cast<gamedata::Byte>(0x41 + p));
  player.Bytes36.fill(0x12);
  player.ClubIndex = kClubOf[p];
  const std::string_view text = "Made-up midfielder";
  std::copy(text.begin(), text.end(), player.Text61.begin());
  return player;
}

// Three whole club records, each with the 122 bytes behind it that only the game uses.
inline Bytes ClubFile() {
  constexpr std::array<std::string_view, kClubs> kNames = {"Harbour Town", "Millbrook", "Stonegate Rovers"};
  Bytes file;
  for (std::size_t c = 0; c < kClubs; ++c) {
    gamedata::ClubRecord club;
    club.Bytes0 = {1, 0, 0, 0};
    gamedata::AssignClubName(club, kNames[c]);
    club.Bytes56.fill(static_cast<gamedata::Byte>(0x30 + c));
    club.SquadSlots.fill(gamedata::kEmptySlot);
    std::copy(kSquads[c].begin(), kSquads[c].end(), club.SquadSlots.begin());
    const auto bytes = gamedata::EncodeClubRecord(club);
    file.insert(file.end(), bytes.begin(), bytes.end());
    file.insert(file.end(), gamedata::kClubStride - gamedata::kClubRecordSize, static_cast<gamedata::Byte>(0x7a - c));
  }
  return file;
}

inline Bytes StaffFile() {
  Bytes file;
  for (std::size_t p = 0; p < kPlayers; ++p) {
    const auto bytes = gamedata::EncodeStaffRecord(Player(p));
    file.insert(file.end(), bytes.begin(), bytes.end());
  }
  return file;
}

// One file of the undo folder.
struct UndoFile {
  std::uint32_t sequence = 0;
  bool pending = false;        // run-N.tmp rather than run-N.rsj
  bool keepChecksums = false;  // else the target seals each block anew, so that changed bytes still read whole
  Bytes bytes;
};

inline constexpr std::size_t kMaxFiles = 3;
inline constexpr std::uint32_t kSequences = 8;

inline std::string PathOf(const UndoFile& file) {
  return file.pending ? undorecord::PendingUndoRecordPath(kGame, file.sequence)
                      : undorecord::UndoRecordPath(kGame, file.sequence);
}

// The input: a byte whose value modulo 4 is the number of files, then for each
// a name byte (bit 0: a .tmp file; bit 1: keep its checksums; bits 2 to 4: its
// sequence number) and its bytes, announced by a two-byte length.
inline std::vector<UndoFile> CutInput(std::span<const gamedata::Byte> input) {
  InputCutter cutter(input);
  std::vector<UndoFile> files(cutter.NextByte() % (kMaxFiles + 1));
  for (UndoFile& file : files) {
    const gamedata::Byte name = cutter.NextByte();
    file.pending = (name & 1) != 0;
    file.keepChecksums = (name & 2) != 0;
    file.sequence = (name >> 2) % kSequences;
    file.bytes = cutter.Next();
  }
  return files;
}

// The input that CutInput cuts into `files`, or nothing when one cannot be put in it.
inline Bytes JoinInput(std::span<const UndoFile> files) {
  if (files.size() > kMaxFiles) return {};
  Bytes input{static_cast<gamedata::Byte>(files.size())};
  for (const UndoFile& file : files) {
    if (file.sequence >= kSequences || file.bytes.size() > 0xFFFF) return {};
    input.push_back(
        static_cast<gamedata::Byte>(file.sequence << 2 | (file.keepChecksums ? 2 : 0) | (file.pending ? 1 : 0)));
    input.push_back(static_cast<gamedata::Byte>(file.bytes.size()));
    input.push_back(static_cast<gamedata::Byte>(file.bytes.size() >> 8));
    input.insert(input.end(), file.bytes.begin(), file.bytes.end());
  }
  return input;
}

}  // namespace fuzz::undo_folder
