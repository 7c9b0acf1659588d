#pragma once
// An undo record's blocks as bytes, each ended by its seal. Encoding changes
// nothing: the writer (undorecord/undo_record_writer.h) keeps the record's
// seal and length.

#include <cstdint>
#include <vector>

#include "undorecord/undo_record.h"

namespace undorecord {

struct EncodedBlock {
  std::vector<Byte> bytes;  // the whole block, its seal last
  gamedata::Sha256Digest seal{};
};

// The first block, in the format version written now: the run and every
// record's bytes as the run found them and as it is to leave them.
EncodedBlock EncodeFirstBlock(const RecordedRun& run, const std::vector<SavedRecord>& records);
// The block that marks the run complete, continuing `chain`.
EncodedBlock EncodeCompletedBlock(const gamedata::Sha256Digest& chain, std::int64_t endTime, std::uint32_t handled,
                                  std::uint32_t carriedOut);
// The block that marks an interrupted run as put back, continuing `chain`.
EncodedBlock EncodeRolledBackBlock(const gamedata::Sha256Digest& chain, std::int64_t endTime);

}  // namespace undorecord
