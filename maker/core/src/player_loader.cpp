#include "player_loader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "gamedata/game_files.h"
#include "gamedata/staff_record.h"

namespace maker {
namespace {

using gamedata::Byte;
using gamedata::kStaffRecordSize;

constexpr std::int64_t kChunkBytes = gamedata::kRecordBlockBytes;
// A marker that starts in the last 15 bytes of a chunk ends in the next one.
constexpr std::int64_t kOverlap = static_cast<std::int64_t>(gamedata::kStaffEndMarker.size()) - 1;

// Cuts the bytes of staff.dat, as they arrive chunk by chunk, into whole
// records and keeps each one as a player, with his search keys taken while
// the record is still in the cache.
class PlayerCollector {
 public:
  explicit PlayerCollector(Database& db) : players_(db.Players), keys_(db.Keys), noTeamIndex_(db.NoTeamIndex) {}

  void Feed(std::span<const Byte> bytes) {
    while (!bytes.empty()) {
      if (pending_ == 0 && bytes.size() >= kRecordBytes) {
        Take(bytes.first<kRecordBytes>());
        bytes = bytes.subspan(kRecordBytes);
        continue;
      }
      const std::size_t n = std::min(kRecordBytes - pending_, bytes.size());
      std::copy_n(bytes.begin(), n, partial_.begin() + static_cast<std::ptrdiff_t>(pending_));
      pending_ += n;
      bytes = bytes.subspan(n);
      if (pending_ == kRecordBytes) {
        Take(partial_);
        pending_ = 0;
      }
    }
  }

  // The file offset of the next byte it expects.
  std::int64_t Position() const {
    return static_cast<std::int64_t>(players_.size()) * kStaffRecordSize + static_cast<std::int64_t>(pending_);
  }

 private:
  static constexpr std::size_t kRecordBytes = kStaffRecordSize;

  void Take(std::span<const Byte, kRecordBytes> bytes) {
    auto& player = players_.emplace_back(gamedata::DecodeStaffRecord(bytes));
    if (player.ClubIndex < 0) player.ClubIndex = noTeamIndex_;
    keys_.push_back(KeysOf(player));
  }

  std::vector<gamedata::StaffRecord>& players_;
  std::vector<SearchKeys>& keys_;
  std::int16_t noTeamIndex_;
  std::array<Byte, kRecordBytes> partial_{};
  std::size_t pending_ = 0;
};

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return (a + b - 1) / b; }

// Where `marker` first occurs in `bytes`, or null.
const Byte* FindMarker(std::span<const Byte> bytes, std::span<const Byte> marker) {
#ifdef __GLIBC__
  // glibc's memmem scans several times faster than a Boyer-Moore-Horspool
  // search for this marker, and the scan is most of the load's own work.
  return static_cast<const Byte*>(::memmem(bytes.data(), bytes.size(), marker.data(), marker.size()));
#else
  // Elsewhere (Windows among them) there is no memmem.
  const auto hit =
      std::search(bytes.begin(), bytes.end(), std::boyer_moore_horspool_searcher(marker.begin(), marker.end()));
  return hit == bytes.end() ? nullptr : &*hit;
#endif
}

}  // namespace

filekit::Status LoadPlayers(filekit::RandomAccessFile& file, Database& db) {
  auto length = file.Length();
  if (!length) return length.error();
  const std::int64_t fileLength = *length;

  auto& players = db.Players;
  players.clear();
  db.Keys.clear();
  // Room for every record the file could hold, so the tables never move while they grow.
  const auto most = static_cast<std::size_t>(fileLength / kStaffRecordSize + 2);
  players.reserve(most);
  db.Keys.reserve(most);
  PlayerCollector collect(db);

  const auto& marker = gamedata::kStaffEndMarker;
  std::vector<Byte> buffer(static_cast<std::size_t>(kOverlap + kChunkBytes));
  std::int64_t carried = 0;
  std::optional<std::int64_t> markerOffset;

  for (std::int64_t start = 0; start < fileLength && !markerOffset;) {
    const std::int64_t chunk = std::min(kChunkBytes, fileLength - start);
    const auto fresh = std::span(buffer).subspan(static_cast<std::size_t>(carried), static_cast<std::size_t>(chunk));
    if (auto read = file.ReadAt(start, fresh); !read) return read;
    const auto seen = std::span(buffer).first(static_cast<std::size_t>(carried + chunk));
    const Byte* hit = FindMarker(seen, marker);
    std::int64_t feedEnd = start + chunk;
    if (hit != nullptr) {
      markerOffset = start - carried + (hit - seen.data());
      // Every record that starts before the marker is a player's.
      feedEnd = std::min(feedEnd, CeilDiv(*markerOffset, kStaffRecordSize) * kStaffRecordSize);
    }
    if (feedEnd > start) collect.Feed(fresh.first(static_cast<std::size_t>(feedEnd - start)));
    const std::int64_t keep = std::min(kOverlap, carried + chunk);
    if (static_cast<std::int64_t>(seen.size()) > keep) std::copy(seen.end() - keep, seen.end(), buffer.begin());
    carried = keep;
    start += chunk;
  }

  if (!markerOffset) {
    // No marker: every whole record is a player; a cut-off tail is none.
    db.PlayerMax = static_cast<std::int32_t>(players.size()) - 1;
    return filekit::Ok();
  }
  // The record that holds the marker's first bytes may run on past the chunk
  // that was read; it is read whole when the file holds it whole, else it stays blank.
  const std::int64_t recordsEnd = CeilDiv(*markerOffset, kStaffRecordSize) * kStaffRecordSize;
  if (collect.Position() < recordsEnd && recordsEnd <= fileLength) {
    std::array<Byte, kStaffRecordSize> rest{};
    const auto missing = std::span(rest).first(static_cast<std::size_t>(recordsEnd - collect.Position()));
    if (auto read = file.ReadAt(collect.Position(), missing); !read) return read;
    collect.Feed(missing);
  }
  // P = offset + 1 is the marker's 1-based position; Players runs from 0 to P \ 157.
  db.PlayerMax = static_cast<std::int32_t>((*markerOffset + 1) / kStaffRecordSize);
  players.resize(static_cast<std::size_t>(db.PlayerMax) + 1);
  db.Keys.resize(players.size());  // a blank player's keys are all zero, as his record is
  return filekit::Ok();
}

}  // namespace maker
