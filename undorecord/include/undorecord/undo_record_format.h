#pragma once
// The bytes of an undo record, as its writer puts them and its reader takes
// them: every size as the sum of the fields it spans, checked against a table
// of each block's fields (gamedata/record_layout.h) that lays them out without
// gap or overlap. docs/undo-records.md draws the same layout.

#include <array>
#include <cstddef>
#include <cstdint>
#include <tuple>

#include "gamedata/record_layout.h"
#include "gamedata/sha256.h"
#include "undorecord/undo_record.h"

namespace undorecord::format {

inline constexpr std::array<Byte, 8> kMagic = {'R', 'S', 'U', 'N', 'D', 'O', '\r', '\n'};
// Version 2 added each record's planned bytes; version 1 is still read.
inline constexpr std::uint16_t kVersion = 2;
inline constexpr std::uint16_t kFirstVersion = 1;
inline constexpr std::array<Byte, 4> kCompletedTag = {'D', 'O', 'N', 'E'};
inline constexpr std::array<Byte, 4> kRolledBackTag = {'B', 'A', 'C', 'K'};
// The longest patch name a record keeps, in bytes.
inline constexpr std::size_t kMaxNameBytes = 4096;

// The width of each field, as stored (all numbers little-endian).
inline constexpr std::size_t kMagicSize = kMagic.size();
inline constexpr std::size_t kVersionSize = sizeof(std::uint16_t);
inline constexpr std::size_t kKindSize = sizeof(RunKind);
inline constexpr std::size_t kReservedSize = 1;
inline constexpr std::size_t kBlockLengthSize = sizeof(std::uint32_t);
inline constexpr std::size_t kSequenceSize = sizeof(std::uint32_t);
inline constexpr std::size_t kTimeSize = sizeof(std::int64_t);
inline constexpr std::size_t kUndoesSize = sizeof(std::uint32_t);
inline constexpr std::size_t kPatchLengthSize = sizeof(std::int64_t);
inline constexpr std::size_t kPatchShaSize = std::tuple_size_v<gamedata::Sha256Digest>;
inline constexpr std::size_t kCountSize = sizeof(std::uint32_t);
inline constexpr std::size_t kNameLengthSize = sizeof(std::uint16_t);
inline constexpr std::size_t kGameFileSize = sizeof(GameFile);
inline constexpr std::size_t kRecordIndexSize = sizeof(std::int32_t);
inline constexpr std::size_t kTagSize = kCompletedTag.size();
// Every block ends with the SHA-256 of the previous block's seal and its own bytes.
inline constexpr std::size_t kSealSize = std::tuple_size_v<gamedata::Sha256Digest>;

// First block: magic, version, kind, a reserved byte, the block's length, then
// the run: its number, its time, the run it undoes, the patch's length,
// SHA-256 and entries, the number of records and the patch name's length.
inline constexpr std::size_t kFirstBlockLengthOffset = kMagicSize + kVersionSize + kKindSize + kReservedSize;
inline constexpr std::size_t kFirstBlockFixedSize = kFirstBlockLengthOffset + kBlockLengthSize + kSequenceSize +
                                                    kTimeSize + kUndoesSize + kPatchLengthSize + kPatchShaSize +
                                                    kCountSize + kCountSize + kNameLengthSize;
// Then the name, then each record: its file and index, then its bytes.
inline constexpr std::size_t kSavedRecordHeadSize = kGameFileSize + kRecordIndexSize;
// The shortest first block: no name, no records.
inline constexpr std::size_t kFirstBlockMinSize = kFirstBlockFixedSize + kSealSize;

// Every later block: a tag and its length, then its fields.
inline constexpr std::size_t kLaterBlockLengthOffset = kTagSize;
inline constexpr std::size_t kLaterBlockHeadSize = kTagSize + kBlockLengthSize;
// Completed block: when the run ended, entries handled and carried out; in
// version 1 each record's bytes as the run left them followed.
inline constexpr std::size_t kCompletedFieldsSize = kTimeSize + kCountSize + kCountSize;
inline constexpr std::size_t kCompletedBlockSize = kLaterBlockHeadSize + kCompletedFieldsSize + kSealSize;
// Rolled-back block: when the run was put back.
inline constexpr std::size_t kRolledBackFieldsSize = kTimeSize;
inline constexpr std::size_t kRolledBackBlockSize = kLaterBlockHeadSize + kRolledBackFieldsSize + kSealSize;

// Each block's fixed fields as a table, in the order and at the offsets they lie.
struct FirstBlockHead {
  std::array<Byte, kMagicSize> magic;
  std::uint16_t version;
  Byte kind, reserved;
  std::uint32_t length, sequence;
  std::int64_t time;
  std::uint32_t undoes;
  std::int64_t patchLength;
  std::array<Byte, kPatchShaSize> patchSha;
  std::uint32_t patchEntries, recordCount;
  std::uint16_t nameLength;
};
inline constexpr auto kFirstBlockHeadFields = std::tuple{
    gamedata::RecordField{"magic", 0, &FirstBlockHead::magic},
    gamedata::RecordField{"version", 8, &FirstBlockHead::version},
    gamedata::RecordField{"kind", 10, &FirstBlockHead::kind},
    gamedata::RecordField{"reserved", 11, &FirstBlockHead::reserved},
    gamedata::RecordField{"length", kFirstBlockLengthOffset, &FirstBlockHead::length},
    gamedata::RecordField{"sequence", 16, &FirstBlockHead::sequence},
    gamedata::RecordField{"time", 20, &FirstBlockHead::time},
    gamedata::RecordField{"undoes", 28, &FirstBlockHead::undoes},
    gamedata::RecordField{"patch length", 32, &FirstBlockHead::patchLength},
    gamedata::RecordField{"patch SHA-256", 40, &FirstBlockHead::patchSha},
    gamedata::RecordField{"patch entries", 72, &FirstBlockHead::patchEntries},
    gamedata::RecordField{"records", 76, &FirstBlockHead::recordCount},
    gamedata::RecordField{"name length", 80, &FirstBlockHead::nameLength},
};
static_assert(gamedata::FillsRecord(kFirstBlockHeadFields, kFirstBlockFixedSize));

struct SavedRecordHead {
  Byte file;
  std::int32_t index;
};
inline constexpr auto kSavedRecordHeadFields = std::tuple{
    gamedata::RecordField{"file", 0, &SavedRecordHead::file},
    gamedata::RecordField{"index", kGameFileSize, &SavedRecordHead::index},
};
static_assert(gamedata::FillsRecord(kSavedRecordHeadFields, kSavedRecordHeadSize));

struct CompletedBlockHead {
  std::array<Byte, kTagSize> tag;
  std::uint32_t length;
  std::int64_t endTime;
  std::uint32_t handled, carriedOut;
};
inline constexpr auto kCompletedBlockHeadFields = std::tuple{
    gamedata::RecordField{"tag", 0, &CompletedBlockHead::tag},
    gamedata::RecordField{"length", kLaterBlockLengthOffset, &CompletedBlockHead::length},
    gamedata::RecordField{"end time", 8, &CompletedBlockHead::endTime},
    gamedata::RecordField{"handled", 16, &CompletedBlockHead::handled},
    gamedata::RecordField{"carried out", 20, &CompletedBlockHead::carriedOut},
};
static_assert(gamedata::FillsRecord(kCompletedBlockHeadFields, kCompletedBlockSize - kSealSize));

struct RolledBackBlockHead {
  std::array<Byte, kTagSize> tag;
  std::uint32_t length;
  std::int64_t endTime;
};
inline constexpr auto kRolledBackBlockHeadFields = std::tuple{
    gamedata::RecordField{"tag", 0, &RolledBackBlockHead::tag},
    gamedata::RecordField{"length", kLaterBlockLengthOffset, &RolledBackBlockHead::length},
    gamedata::RecordField{"end time", 8, &RolledBackBlockHead::endTime},
};
static_assert(gamedata::FillsRecord(kRolledBackBlockHeadFields, kRolledBackBlockSize - kSealSize));

}  // namespace undorecord::format
