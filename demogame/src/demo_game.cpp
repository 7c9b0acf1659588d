/*
 * Builds every byte of an invented game in memory from one seeded generator, then writes the data
 * folder and its five files. Squads are dealt first, then club records with their padding, then
 * staff records with the end marker planted in the first record after the players, then the three
 * name files. Every draw comes from the same Random in this order, so reordering any step changes
 * the bytes a seed gives. Sizes are checked before any draw or write, so a refused request leaves
 * nothing on disk.
 */
#include "demogame/demo_game.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "gamedata/records.h"

namespace demogame {
namespace {

using filekit::FileError;
using gamedata::Byte;

// splitmix64: small, fast and the same on every platform and library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // Reduces a 64-bit draw modulo bound, so bound must be above zero.
  int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }
  // Inclusive on both ends: Between(2, 4) yields 2, 3 or 4.
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool Chance(int percent) { return Below(100) < percent; }
  template <class T, std::size_t N>
  const T& Pick(const std::array<T, N>& items) {
    return items[static_cast<std::size_t>(Below(N))];
  }

 private:
  std::uint64_t state_;
};

// Syllables for invented names; the Windows-1252 bytes give some accented ones.
constexpr std::array<std::string_view, 24> kStarts = {"Bra", "Kel", "Mor", "Tav", "Lin", "Dro", "Fen", "Gar",
                                                      "Hol", "Jas", "Qui", "Ros", "Sel", "Tor", "Val", "Wen",
                                                      "Zar", "Cor", "Ny",  "Pel", "Ul",  "Ix",  "Ob",  "Ed"};
constexpr std::array<std::string_view, 20> kMiddles = {"a",
                                                       "e",
                                                       "i",
                                                       "o",
                                                       "u",
                                                       "ar",
                                                       "en",
                                                       "il",
                                                       "or",
                                                       "an",
                                                       "\xE9",
                                                       "\xF8",
                                                       "\xE1",
                                                       "\xFC",
                                                       "\xF1",
                                                       "\x9A"
                                                       "a",
                                                       "\xE7"
                                                       "o",
                                                       "el",
                                                       "ri",
                                                       "ou"};
constexpr std::array<std::string_view, 18> kEnds = {"n",   "ck", "s",  "th",  "ra",  "do",   "ley", "mir", "son",
                                                    "vik", "tz", "lo", "rin", "ver", "wick", "by",  "ton", "ez"};
constexpr std::array<std::string_view, 10> kClubSuffixes = {"Rovers",    "Town",   "United",  "Athletic", "City",
                                                            "Wanderers", "Albion", "Rangers", "Harriers", "FC"};

std::string InventName(Random& random, bool plain) {
  std::string name(random.Pick(kStarts));
  // A name is a start, one or two middles and an end; only middles can hold bytes of 0x80 and up,
  // so a plain name is all ASCII.
  for (int i = random.Between(1, 2); i > 0; --i) {
    const auto middle = random.Pick(kMiddles);
    // Plain names stay ASCII (club towns read easily in any search).
    if (plain && static_cast<unsigned char>(middle[0]) >= 0x80) {
      // The middle is still drawn and only its text replaced, so a plain name takes as many draws
      // as any other.
      name += 'a';
    } else {
      name += middle;
    }
  }
  name += random.Pick(kEnds);
  return name;
}

std::vector<Byte> NameFile(Random& random, int count, bool emptyFirst) {
  // Entries start all zero, so each name is NUL-padded up to the text width, and the first entry
  // of a file made with emptyFirst stays all zero.
  std::vector<Byte> bytes(static_cast<std::size_t>(count) * gamedata::kNameEntrySize, 0);
  for (int i = 0; i < count; ++i) {
    auto entry = bytes.begin() + static_cast<std::ptrdiff_t>(i) * gamedata::kNameEntrySize;
    // Bytes 50 to 59 of an entry are the game's own; give them something.
    std::fill(entry + gamedata::kNameTextWidth, entry + gamedata::kNameEntrySize, Byte{0x20});
    if (emptyFirst && i == 0) continue;
    const std::string name = InventName(random, false);
    std::copy(name.begin(), name.end(), entry);
  }
  return bytes;
}

void FillBytes(Random& random, std::span<Byte> bytes) {
  // 1..126: never NUL and never 0xFF, so no player record can hold the end marker.
  for (auto& b : bytes) b = static_cast<Byte>(random.Between(1, 126));
}

// With names = 400, first names come from 2 to 398, second names from 0 to 398, and common names
// from 1 to 398, or 0 when commonName is false; WriteDemoGame's check of at least 4 names keeps
// every range non-empty.
gamedata::StaffRecord MakeStaff(Random& random, int index, int names, std::int32_t club, bool commonName) {
  gamedata::StaffRecord r;
  r.StaffId = index;
  // first_names entries 0 and 1 and the last entry of every file are never loaded.
  r.FirstNameIndex = random.Between(2, names - 2);
  r.SecondNameIndex = random.Between(0, names - 2);
  r.CommonNameIndex = commonName ? random.Between(1, names - 2) : 0;
  FillBytes(random, r.Bytes16);
  FillBytes(random, r.Bytes26);
  FillBytes(random, r.Bytes36);
  FillBytes(random, r.Bytes49);
  FillBytes(random, r.Bytes53);
  r.ClubIndex = club;
  for (auto& c : r.Text61) c = static_cast<char>(random.Between('A', 'Z'));
  return r;
}

filekit::Status WriteFile(filekit::FileSystem& files, const std::string& path, const std::vector<Byte>& bytes) {
  auto file = files.Open(path, filekit::OpenMode::CreateTruncate);
  if (!file) return file.error();
  return (*file)->WriteAt(0, bytes);
}

template <class Record>
void Append(std::vector<Byte>& out, const Record& encoded) {
  out.insert(out.end(), encoded.begin(), encoded.end());
}

}  // namespace

filekit::Result<DemoGameSummary> WriteDemoGame(filekit::FileSystem& files, const std::string& folder,
                                               const DemoGameOptions& o) {
  // squadMax is capped at the used squad slots so that each squad fits its copy into SquadSlots;
  // at least 2 clubs leave one real club for the marker records to draw from.
  if (o.clubs < 2 || o.clubs > 32767 || o.players < 1 || o.staffAfterMarker < 1 || o.namesPerFile < 4 ||
      o.squadMin < 0 || o.squadMax < o.squadMin || o.squadMax > static_cast<int>(gamedata::kSquadSlotsUsed)) {
    return FileError{folder, "cannot hold a demo game of these sizes"};
  }
  Random random(o.seed);
  const int realClubs = o.clubs - 1;  // the last record stands for "no club"

  // Squads: each real club takes the next players in turn, so the players of a
  // club lie together; whoever is left over is a free agent.
  std::vector<std::vector<std::int32_t>> squads(static_cast<std::size_t>(o.clubs));
  // -1 marks a free agent until a squad takes the player.
  std::vector<std::int32_t> clubOf(static_cast<std::size_t>(o.players), -1);
  int next = 0;
  // Example: 12 clubs and 400 players give 11 real clubs of 20 to 30 players each, at most 330 in
  // all, so at least 70 players stay free agents; with few players the last squads are cut short
  // or left empty.
  for (int c = 0; c < realClubs && next < o.players; ++c) {
    const int size = std::min(random.Between(o.squadMin, o.squadMax), o.players - next);
    for (int k = 0; k < size; ++k, ++next) {
      squads[static_cast<std::size_t>(c)].push_back(next);
      clubOf[static_cast<std::size_t>(next)] = c;
    }
  }
  // Shuffle a tenth of the squad lists so that squads are not always in staff order.
  for (auto& squad : squads) {
    // Only the first and last entries trade places, so the squad keeps its players and loses staff
    // order only at its ends.
    if (squad.size() > 1 && random.Chance(10)) std::swap(squad.front(), squad.back());
  }

  std::vector<Byte> clubs;
  clubs.reserve(static_cast<std::size_t>(o.clubs) * gamedata::kClubStride);
  for (int c = 0; c < o.clubs; ++c) {
    gamedata::ClubRecord club;
    FillBytes(random, club.Bytes0);
    FillBytes(random, club.Bytes56);
    club.ClubName.fill('\0');
    // The last record, at index realClubs, is named Free Agents and has no squad, because squads
    // were dealt only to real clubs.
    const std::string name = c == realClubs ? std::string("Free Agents")
                                            : InventName(random, true) + " " + std::string(random.Pick(kClubSuffixes));
    // Longer names are cut at kClubNameWidth; the rest of the field stays NUL from the fill above.
    std::copy_n(name.begin(), std::min(name.size(), gamedata::kClubNameWidth), club.ClubName.begin());
    club.SquadSlots.fill(gamedata::kEmptySlot);
    const auto& squad = squads[static_cast<std::size_t>(c)];
    std::copy(squad.begin(), squad.end(), club.SquadSlots.begin());
    Append(clubs, gamedata::EncodeClubRecord(club));
    // Each record is padded with random bytes up to kClubStride, so the club file is clubs times
    // kClubStride bytes long.
    std::array<Byte, gamedata::kClubStride - gamedata::kClubRecordSize> tail{};
    FillBytes(random, tail);
    Append(clubs, tail);
  }

  std::vector<Byte> staff;
  staff.reserve(static_cast<std::size_t>(o.players + o.staffAfterMarker) * gamedata::kStaffRecordSize);
  int squadPlayers = 0;
  for (int i = 0; i < o.players; ++i) {
    const std::int32_t club = clubOf[static_cast<std::size_t>(i)];
    squadPlayers += club >= 0 ? 1 : 0;
    // Free agents carry a negative club index, as the game stores them.
    Append(staff, gamedata::EncodeStaffRecord(MakeStaff(random, i, o.namesPerFile, club, random.Chance(15))));
  }
  for (int i = 0; i < o.staffAfterMarker; ++i) {
    const int index = o.players + i;
    // Records from the marker on belong to a random real club; Below(realClubs) needs realClubs of
    // at least 1, which the clubs check guarantees.
    auto record = gamedata::EncodeStaffRecord(MakeStaff(random, index, o.namesPerFile, random.Below(realClubs), false));
    // The first record behind the players begins with the end marker.
    if (i == 0) std::copy(gamedata::kStaffEndMarker.begin(), gamedata::kStaffEndMarker.end(), record.begin());
    Append(staff, record);
  }

  if (auto created = files.CreateFolder(gamedata::JoinPath(folder, gamedata::kDataFolder)); !created) {
    return created.error();
  }
  // Elements of a braced list are evaluated in order, so the name files take their draws first,
  // second, then common; clubs and staff are moved in.
  const std::array<std::pair<std::string_view, std::vector<Byte>>, 5> contents = {{
      {gamedata::kFirstNamesFile, NameFile(random, o.namesPerFile, false)},
      {gamedata::kSecondNamesFile, NameFile(random, o.namesPerFile, false)},
      {gamedata::kCommonNamesFile, NameFile(random, o.namesPerFile, true)},
      {gamedata::kClubFile, std::move(clubs)},
      {gamedata::kStaffFile, std::move(staff)},
  }};
  for (const auto& [name, bytes] : contents) {
    if (auto written = WriteFile(files, gamedata::DataFilePath(folder, name), bytes); !written) {
      return written.error();
    }
  }
  // staffRecords counts the marker records as well: 1200 + 150 = 1350 with the defaults.
  return DemoGameSummary{o.clubs, o.players, squadPlayers, o.players + o.staffAfterMarker, o.namesPerFile};
}

}  // namespace demogame
