/*
 * Decodes an undo record from its bytes and checks each block's chained SHA-256 seal.
 * DecodeUndoRecord checks the magic, version, length and first block's seal before reading the run
 * and its saved records. DecodeLaterBlock then takes completed or rolled-back blocks in turn, each
 * checked against the previous seal. The first block that fails ends the walk without an error, so
 * a torn tail reads as the record up to its last whole block. The first format version saves only
 * before bytes and keeps after bytes in the completed block.
 */
#include "undorecord/undo_record_reader.h"

#include <algorithm>
#include <set>
#include <utility>

#include "undorecord/undo_record_format.h"

namespace undorecord {
namespace {

using namespace format;
using gamedata::Sha256Digest;

class Reader {
 public:
  explicit Reader(std::span<const Byte> bytes) : bytes_(bytes) {}
  // Has compares n with the bytes left; Take and TakeInt check nothing themselves, so callers test
  // Has first.
  bool Has(std::size_t n) const { return bytes_.size() - at_ >= n; }
  std::span<const Byte> Take(std::size_t n) {
    auto taken = bytes_.subspan(at_, n);
    at_ += n;
    return taken;
  }
  template <class T>
  T TakeInt() {
    std::uint64_t bits = 0;
    const auto taken = Take(sizeof(T));
    // Assembles little-endian bytes, matching the encoder's PutInt; signed values come back
    // through the narrowing cast.
    for (std::size_t i = 0; i < sizeof(T); ++i) bits |= std::uint64_t{taken[i]} << (8 * i);
    return static_cast<T>(bits);
  }
  std::size_t At() const { return at_; }

 private:
  std::span<const Byte> bytes_;
  std::size_t at_ = 0;
};

Sha256Digest SealOf(std::span<const Byte> chain, std::span<const Byte> body) {
  gamedata::Sha256 hash;
  hash.Add(chain);
  hash.Add(body);
  return hash.Finish();
}

bool SameBytes(std::span<const Byte> a, std::span<const Byte> b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// A damage the reader found: the record cannot be trusted.
filekit::FileError Damaged(const std::string& path, std::string problem) {
  return {path, std::move(problem), filekit::FileErrorKind::Damaged};
}

// One block after the first: a completed or a rolled-back mark. False when a
// crash cut it short or left it half written.
bool DecodeLaterBlock(std::span<const Byte> rest, UndoRecord& undo) {
  Reader in(rest);
  if (!in.Has(kLaterBlockHeadSize)) return false;
  const auto tag = in.Take(kTagSize);
  const auto length = in.TakeInt<std::uint32_t>();
  // The length must fit in the bytes that remain and cover at least the head and the seal;
  // otherwise the block counts as torn.
  if (length > rest.size() || length < kLaterBlockHeadSize + kSealSize) return false;
  const auto body = rest.first(length - kSealSize);
  // The seal is chained from undo.seal, the previous block's seal, so a block in the wrong place
  // or from another record fails.
  const Sha256Digest seal = SealOf(undo.seal, body);
  if (!SameBytes(seal, rest.subspan(length - kSealSize, kSealSize))) return false;
  Reader block(body.subspan(kLaterBlockHeadSize));
  // A known tag with too few field bytes falls through to the last else and ends the walk, just as
  // an unknown tag does.
  if (SameBytes(tag, kCompletedTag) && block.Has(kCompletedFieldsSize)) {
    const auto endTime = block.TakeInt<std::int64_t>();
    const auto handled = block.TakeInt<std::uint32_t>();
    const auto carriedOut = block.TakeInt<std::uint32_t>();
    std::vector<std::vector<Byte>> afters;
    for (const SavedRecord& record : undo.records) {
      // Later versions store no after bytes: a completed run left what it planned, so the planned
      // bytes stand as after.
      if (undo.formatVersion != kFirstVersion) {
        afters.push_back(record.planned);  // a completed run left what it planned
        continue;
      }
      const auto size = static_cast<std::size_t>(RecordSize(record.file));
      if (!block.Has(size)) return false;
      const auto after = block.Take(size);
      afters.emplace_back(after.begin(), after.end());
    }
    // The after bytes are gathered first and set only once every size has checked out, so a
    // failing block leaves each record's after untouched.
    for (std::size_t i = 0; i < afters.size(); ++i) undo.records[i].after = std::move(afters[i]);
    undo.endTime = endTime;
    undo.handled = handled;
    undo.carriedOut = carriedOut;
    undo.state = RecordState::Completed;
  } else if (SameBytes(tag, kRolledBackTag) && block.Has(kRolledBackFieldsSize)) {
    undo.endTime = block.TakeInt<std::int64_t>();
    undo.state = RecordState::RolledBack;
  } else {
    return false;
  }
  // Only a verified block moves seal and length forward; the next call uses them as its chain and
  // its offset.
  undo.seal = seal;
  undo.length += length;
  return true;
}

}  // namespace

filekit::Result<UndoRecord> DecodeUndoRecord(const std::string& path, std::span<const Byte> bytes) {
  if (bytes.size() < kFirstBlockMinSize) {
    return Damaged(path,
                   "is damaged: at " + std::to_string(bytes.size()) + " bytes it is too short to be an undo record");
  }
  Reader in(bytes);
  if (!SameBytes(in.Take(kMagicSize), kMagic)) return Damaged(path, "is no undo record: its first bytes are wrong");
  const auto version = in.TakeInt<std::uint16_t>();
  // Both the current version and the first one are read.
  if (version != kVersion && version != kFirstVersion) {
    return Damaged(path, "has format version " + std::to_string(version) + ", which this program does not know");
  }
  UndoRecord undo;
  undo.formatVersion = version;
  const auto kind = in.TakeInt<Byte>();
  // This byte is skipped, matching the zero byte the encoder writes after the kind.
  in.TakeInt<Byte>();
  const auto length = in.TakeInt<std::uint32_t>();
  // A length past the end of the file is reported as cut short; one below the minimum is reported
  // as a checksum mismatch.
  if (length > bytes.size()) return Damaged(path, "is damaged: it is cut short");
  if (length < kFirstBlockMinSize) return Damaged(path, "is damaged: its bytes do not match its checksum");
  // The seal covers the whole first block except its last kSealSize bytes and is chained from
  // nothing.
  const Sha256Digest seal = SealOf({}, bytes.first(length - kSealSize));
  if (!SameBytes(seal, bytes.subspan(length - kSealSize, kSealSize))) {
    return Damaged(path, "is damaged: its bytes do not match its checksum");
  }
  // The kind byte is judged only after the seal verifies, so plain corruption is reported as a
  // checksum mismatch first.
  if (kind != static_cast<Byte>(RunKind::Apply) && kind != static_cast<Byte>(RunKind::Undo)) {
    return Damaged(path, "is damaged: it is of an unknown kind");
  }
  RecordedRun& run = undo.run;
  run.kind = static_cast<RunKind>(kind);
  run.sequence = in.TakeInt<std::uint32_t>();
  run.time = in.TakeInt<std::int64_t>();
  run.undoes = in.TakeInt<std::uint32_t>();
  run.patchLength = in.TakeInt<std::int64_t>();
  const auto sha = in.Take(run.patchSha.size());
  std::copy(sha.begin(), sha.end(), run.patchSha.begin());
  run.patchEntries = in.TakeInt<std::uint32_t>();
  const auto count = in.TakeInt<std::uint32_t>();
  const auto nameBytes = in.TakeInt<std::uint16_t>();

  // The name and the saved records are read through a reader bounded by the first block's body, so
  // nothing runs into the seal or into later blocks; in.At() skips the fixed head already read.
  Reader block(bytes.first(length - kSealSize));
  block.Take(in.At());
  if (!block.Has(nameBytes)) return Damaged(path, "is damaged: its patch name runs past its first block");
  const auto name = block.Take(nameBytes);
  run.patchName.assign(name.begin(), name.end());
  // seen holds (file, index) pairs, so a record named twice is rejected rather than restored
  // twice.
  std::set<std::pair<GameFile, std::int32_t>> seen;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (!block.Has(kSavedRecordHeadSize)) return Damaged(path, "is damaged: its records run past its first block");
    const auto file = block.TakeInt<Byte>();
    const auto index = block.TakeInt<std::int32_t>();
    if (file > static_cast<Byte>(GameFile::Staff)) return Damaged(path, "is damaged: it names an unknown game file");
    SavedRecord record{.file = static_cast<GameFile>(file), .index = index, .before = {}, .planned = {}, .after = {}};
    if (index < 0) {
      return Damaged(path, std::string("is damaged: it names record ") + std::to_string(index) + " of " +
                               GameFileName(record.file));
    }
    if (!seen.insert({record.file, index}).second) {
      return Damaged(path, std::string("is damaged: it names record ") + std::to_string(index) + " of " +
                               GameFileName(record.file) + " twice");
    }
    const auto size = static_cast<std::size_t>(RecordSize(record.file));
    // The first version saves before bytes only; later versions save before and then planned
    // bytes, twice the record size.
    const std::size_t saved = version == kFirstVersion ? size : 2 * size;
    if (!block.Has(saved)) return Damaged(path, "is damaged: its records run past its first block");
    const auto before = block.Take(size);
    record.before.assign(before.begin(), before.end());
    if (version != kFirstVersion) {
      const auto planned = block.Take(size);
      record.planned.assign(planned.begin(), planned.end());
    }
    undo.records.push_back(std::move(record));
  }
  // Leftover bytes in the first block count as damage rather than being ignored.
  if (block.Has(1)) return Damaged(path, "is damaged: its first block holds more than its records");
  undo.seal = seal;
  undo.length = length;
  // The loop body is empty because each successful DecodeLaterBlock moves undo.length forward. A
  // record with only its first block keeps the state UndoRecord starts with.
  while (DecodeLaterBlock(bytes.subspan(static_cast<std::size_t>(undo.length)), undo)) {
  }
  return undo;
}

filekit::Result<UndoRecord> ReadUndoRecord(filekit::FileSystem& files, const std::string& path) {
  auto bytes = filekit::ReadWholeFile(files, path);
  if (!bytes) return bytes.error();
  return DecodeUndoRecord(path, *bytes);
}

}  // namespace undorecord
