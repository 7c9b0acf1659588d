/*
 * Builds the bytes of an undo record block by block: StartRecord makes the first block and
 * MarkCompleted or MarkRolledBack makes a closing one. Each call returns the new block's bytes and
 * moves the record's seal, state and length to the block's end.
 */
#include "undorecord/undo_record_writer.h"

#include "undorecord/undo_record_encoder.h"
#include "undorecord/undo_record_format.h"

namespace undorecord {
namespace {

// The new length is where the next block goes, so a caller reads it before calling and writes the
// returned bytes at that old length.
std::vector<Byte> Append(UndoRecord& record, EncodedBlock block, RecordState state) {
  record.seal = block.seal;
  record.state = state;
  record.length += static_cast<std::int64_t>(block.bytes.size());
  return std::move(block.bytes);
}

}  // namespace

std::vector<Byte> StartRecord(UndoRecord& record) {
  record.formatVersion = format::kVersion;
  record.length = 0;
  return Append(record, EncodeFirstBlock(record.run, record.records), RecordState::Begun);
}

// The completed block is encoded from the seal the last block left, so StartRecord must have run
// on this record first.
std::vector<Byte> MarkCompleted(UndoRecord& record) {
  return Append(record, EncodeCompletedBlock(record.seal, record.endTime, record.handled, record.carriedOut),
                RecordState::Completed);
}

std::vector<Byte> MarkRolledBack(UndoRecord& record) {
  return Append(record, EncodeRolledBackBlock(record.seal, record.endTime), RecordState::RolledBack);
}

}  // namespace undorecord
