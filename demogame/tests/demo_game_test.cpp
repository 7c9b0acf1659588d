/*
 * Checks the demo game against the record layouts by writing it into a MemoryFileSystem and
 * reading the five files back as bytes. WriteAndLoad passes a write failure through as its error
 * and fills the summary only on success, so each test asserts ok() before it looks at the files.
 */
#include "demogame/demo_game.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

#include "filekit/disk_file_system.h"
#include "gamedata/records.h"
#include "testsupport/test_support.h"

namespace {

using namespace filekit;
using namespace gamedata;
using testsupport::Bytes;

constexpr const char* kGame = "/games/demo";

struct LoadedDemo {
  Bytes first, second, common, clubs, staff;

  bool operator==(const LoadedDemo&) const = default;
};

// Writes a demo game into memory and reads its five files back.
filekit::Result<LoadedDemo> WriteAndLoad(const demogame::DemoGameOptions& options,
                                         demogame::DemoGameSummary* summary = nullptr) {
  MemoryFileSystem files;
  auto written = demogame::WriteDemoGame(files, kGame, options);
  if (!written) return written.error();
  if (summary) *summary = *written;
  const auto bytes = [&](std::string_view name) { return files.BytesOf(DataFilePath(kGame, name)); };
  return LoadedDemo{bytes(kFirstNamesFile), bytes(kSecondNamesFile), bytes(kCommonNamesFile), bytes(kClubFile),
                    bytes(kStaffFile)};
}

TEST(DemoGame, SquadsAgreeWithClubIndexesAndTheMarkerEndsThePlayers) {
  demogame::DemoGameOptions options;
  options.clubs = 12;
  options.players = 400;  // more than the squads hold: the rest are free agents
  demogame::DemoGameSummary summary;
  auto loaded = WriteAndLoad(options, &summary);
  ASSERT_TRUE(loaded.ok()) << loaded.error().Describe();
  const LoadedDemo& demo = *loaded;

  // Each club takes 581 bytes with its padding, so twelve clubs fill the whole file.
  ASSERT_EQ(demo.clubs.size(), 12u * 581);
  std::map<std::int32_t, std::int32_t> squadOf;
  for (std::int64_t c = 0; c < 12; ++c) {
    MemoryFile clubs("club.dat", demo.clubs);
    auto club = ReadClubRecord(clubs, c);
    ASSERT_TRUE(club.ok());
    for (std::size_t s = 0; s < kSquadSlotCount; ++s) {
      const auto v = club->SquadSlots[s];
      // Slots past the used ones, and every slot of the last club (the free agents' record), must
      // stay empty.
      if (s >= kSquadSlotsUsed || c == 11) {
        EXPECT_EQ(v, kEmptySlot) << "club " << c << " slot " << s;
      } else if (v != kEmptySlot) {
        // emplace fails on a player already mapped, which is how a player in two squads is caught.
        EXPECT_TRUE(squadOf.emplace(v, static_cast<std::int32_t>(c)).second) << "player " << v << " in two squads";
      }
    }
  }

  const auto marker = std::search(demo.staff.begin(), demo.staff.end(), kStaffEndMarker.begin(), kStaffEndMarker.end());
  ASSERT_NE(marker, demo.staff.end());
  // Finding the first marker exactly after 400 records also shows that no player record, and no
  // span across record boundaries, holds its bytes.
  EXPECT_EQ(marker - demo.staff.begin(), 400 * kStaffRecordSize) << "the first marker follows the last player";

  MemoryFile staff("staff.dat", demo.staff);
  int freeAgents = 0;
  for (std::int32_t i = 0; i < 400; ++i) {
    auto player = ReadStaffRecord(staff, i);
    ASSERT_TRUE(player.ok());
    EXPECT_EQ(player->StaffId, i);
    const auto inSquad = squadOf.find(i);
    if (inSquad == squadOf.end()) {
      EXPECT_LT(player->ClubIndex, 0) << "player " << i << " is in no squad";
      ++freeAgents;
    } else {
      EXPECT_EQ(player->ClubIndex, inSquad->second) << "player " << i;
    }
    // Every name a player uses lies in the part of each name file that the maker loads:
    // first names 2 to n-2, second and common names 0 to n-2 (n entries per file).
    const std::int32_t lastLoaded = options.namesPerFile - 2;
    EXPECT_GE(player->FirstNameIndex, 2);
    EXPECT_LE(player->FirstNameIndex, lastLoaded);
    EXPECT_GE(player->SecondNameIndex, 0);
    EXPECT_LE(player->SecondNameIndex, lastLoaded);
    EXPECT_GE(player->CommonNameIndex, 0);
    EXPECT_LE(player->CommonNameIndex, lastLoaded);
  }
  // With 11 real clubs of at most 30 players, only 330 of the 400 fit, so there must be free
  // agents.
  EXPECT_GT(freeAgents, 0);
  EXPECT_EQ(summary.squadPlayers, 400 - freeAgents);
}

TEST(DemoGame, NamesAreNonEmptyAndSomeAreAccented) {
  // Default options: 400 names per file, all made by InventName without plain, so accented middles
  // should turn up.
  auto loaded = WriteAndLoad({});
  ASSERT_TRUE(loaded.ok());
  const LoadedDemo& demo = *loaded;
  int accented = 0;
  for (const Bytes* file : {&demo.first, &demo.second, &demo.common}) {
    ASSERT_EQ(file->size() % kNameEntrySize, 0u);
    for (std::size_t i = 0; i < file->size() / kNameEntrySize; ++i) {
      const auto name = DecodeNameEntry(std::span(*file).subspan(i * kNameEntrySize, kNameEntrySize));
      if (file == &demo.common && i == 0) {
        EXPECT_TRUE(name.empty()) << "common name 0 stands for none";
        continue;
      }
      EXPECT_FALSE(name.empty());
      accented += std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    }
  }
  EXPECT_GT(accented, 0);
}

TEST(DemoGame, SameSeedSameBytesOtherSeedOtherBytes) {
  demogame::DemoGameOptions options;
  auto a = WriteAndLoad(options);
  auto b = WriteAndLoad(options);
  options.seed = 2;
  // Seed 2 keeps every size the same, so only the seed can make the bytes differ.
  auto c = WriteAndLoad(options);
  ASSERT_TRUE(a.ok() && b.ok() && c.ok());
  EXPECT_EQ(*a, *b);
  EXPECT_NE(*a, *c);
}

TEST(DemoGame, RefusesSizesThatMakeNoSoundGame) {
  demogame::DemoGameOptions tooFewClubs;
  tooFewClubs.clubs = 1;
  demogame::DemoGameOptions hugeSquads;
  // 52 is one past the 51 that the --squad-max help gives as the most.
  hugeSquads.squadMax = 52;
  for (const auto& options : {tooFewClubs, hugeSquads}) {
    MemoryFileSystem files;
    EXPECT_FALSE(demogame::WriteDemoGame(files, kGame, options).ok());
    // Sizes are refused before the folder is created, so not even the game folder appears.
    EXPECT_FALSE(files.IsFolder(kGame)) << "nothing is written";
  }
}

}  // namespace
