/*
 * Encodes an undo record as a chain of sealed blocks. A first block holds the run and each saved
 * record's before and planned bytes, and later blocks mark a completion or a roll back. Each
 * block's SHA-256 covers the previous block's seal and all of its own bytes, so a later block
 * verifies only after the block it follows. BlockBuilder gathers little-endian fields, and Seal
 * writes in the length and appends the digest.
 */
#include "undorecord/undo_record_encoder.h"

#include <algorithm>
#include <span>
#include <utility>

#include "undorecord/undo_record_format.h"

namespace undorecord {
namespace {

using namespace format;

class BlockBuilder {
 public:
  void Put(std::span<const Byte> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
  template <class T>
  void PutInt(T value) {
    // Writes the low sizeof(T) bytes, least significant first. A negative value goes through two's
    // complement, so int64 -1 writes eight 0xFF bytes.
    const auto bits = static_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes_.push_back(static_cast<Byte>(bits >> (8 * i)));
  }
  // Sets the block's length at `offset` (its seal counted) and ends it with
  // the checksum of `chain` and of every byte of the block before it.
  EncodedBlock Seal(std::size_t lengthOffset, std::span<const Byte> chain) {
    // The length counts the seal as well, so it is the block's whole size on disk.
    const auto length = static_cast<std::uint32_t>(bytes_.size() + kSealSize);
    for (std::size_t i = 0; i < kBlockLengthSize; ++i) bytes_[lengthOffset + i] = static_cast<Byte>(length >> (8 * i));
    gamedata::Sha256 hash;
    hash.Add(chain);
    hash.Add(bytes_);
    const gamedata::Sha256Digest seal = hash.Finish();
    Put(seal);
    // The seal is returned with the bytes so the caller can chain the next block from it.
    return {std::move(bytes_), seal};
  }

 private:
  std::vector<Byte> bytes_;
};

}  // namespace

EncodedBlock EncodeFirstBlock(const RecordedRun& run, const std::vector<SavedRecord>& records) {
  BlockBuilder out;
  out.Put(kMagic);
  out.PutInt<std::uint16_t>(kVersion);
  out.PutInt<Byte>(static_cast<Byte>(run.kind));
  out.PutInt<Byte>(0);
  out.PutInt<std::uint32_t>(0);  // the block's length, set when sealed
  out.PutInt<std::uint32_t>(run.sequence);
  out.PutInt<std::int64_t>(run.time);
  out.PutInt<std::uint32_t>(run.undoes);
  out.PutInt<std::int64_t>(run.patchLength);
  out.Put(run.patchSha);
  out.PutInt<std::uint32_t>(run.patchEntries);
  out.PutInt<std::uint32_t>(static_cast<std::uint32_t>(records.size()));
  // A name longer than kMaxNameBytes is cut to that many bytes, and the stored length is the cut
  // length.
  const std::size_t nameBytes = std::min(run.patchName.size(), kMaxNameBytes);
  out.PutInt<std::uint16_t>(static_cast<std::uint16_t>(nameBytes));
  for (std::size_t i = 0; i < nameBytes; ++i) out.PutInt<Byte>(static_cast<Byte>(run.patchName[i]));
  for (const SavedRecord& record : records) {
    out.PutInt<Byte>(static_cast<Byte>(record.file));
    out.PutInt<std::int32_t>(record.index);
    out.Put(record.before);
    out.Put(record.planned);
  }
  // The first block is chained from no earlier seal, which is the empty span.
  return out.Seal(kFirstBlockLengthOffset, {});
}

EncodedBlock EncodeCompletedBlock(const gamedata::Sha256Digest& chain, std::int64_t endTime, std::uint32_t handled,
                                  std::uint32_t carriedOut) {
  BlockBuilder out;
  out.Put(kCompletedTag);
  // This zero is the length placeholder that Seal fills in at kLaterBlockLengthOffset.
  out.PutInt<std::uint32_t>(0);
  out.PutInt<std::int64_t>(endTime);
  out.PutInt<std::uint32_t>(handled);
  out.PutInt<std::uint32_t>(carriedOut);
  return out.Seal(kLaterBlockLengthOffset, chain);
}

EncodedBlock EncodeRolledBackBlock(const gamedata::Sha256Digest& chain, std::int64_t endTime) {
  BlockBuilder out;
  out.Put(kRolledBackTag);
  out.PutInt<std::uint32_t>(0);
  out.PutInt<std::int64_t>(endTime);
  return out.Seal(kLaterBlockLengthOffset, chain);
}

}  // namespace undorecord
