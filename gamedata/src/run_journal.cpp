/*
 * Encodes and decodes the undo journal, a file made of sealed blocks. The first block describes
 * the run and each record's bytes before the run (and, from version 2, the bytes as planned).
 * Completed or rolled-back blocks may follow it. Each block ends with a SHA-256 over the previous
 * block's seal followed by its own bytes, so the blocks form a chain. The encoders advance the
 * Journal's seal, state and length, so EncodeBeginBlock must come first. DecodeJournal requires an
 * intact first block but stops quietly at the first later block that is cut short or does not
 * match.
 */
#include "gamedata/run_journal.h"

#include <array>
#include <set>
#include <utility>

#include "gamedata/club_record.h"
#include "gamedata/game_files.h"
#include "gamedata/staff_record.h"

namespace gamedata {
namespace {

// Every journal starts with these eight bytes; DecodeJournal rejects a file that starts any other
// way.
constexpr std::array<Byte, 8> kMagic = {'R', 'S', 'U', 'N', 'D', 'O', '\r', '\n'};
// Version 2 added each record's planned bytes; version 1 is still read.
constexpr std::uint16_t kFormatVersion = 2;
// Version 1 keeps only the before bytes in the first block and each record's after bytes in the
// completed block. Version 2 keeps before and planned bytes up front and no record bytes later.
constexpr std::uint16_t kFirstFormatVersion = 1;
constexpr std::array<Byte, 4> kCompletedTag = {'D', 'O', 'N', 'E'};
constexpr std::array<Byte, 4> kRolledBackTag = {'B', 'A', 'C', 'K'};
// Size of the SHA-256 seal that ends every block.
constexpr std::size_t kSealSize = 32;
// Longer patch names are cut to this many bytes when encoded, which also keeps the length inside
// its 16-bit field.
constexpr std::size_t kMaxNameBytes = 4096;

// Builds one block in memory, little-endian. The length field is written as zero and patched once
// the size is known, before Seal hashes the block.
class Writer {
 public:
  void Put(std::span<const Byte> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }
  template <class T>
  void PutInt(T value) {
    // Converting through uint64_t and shifting by whole bytes writes the low sizeof(T) bytes in
    // little-endian order. A negative value keeps its two's-complement bits, so an int64 of -1
    // becomes eight 0xFF bytes.
    const auto bits = static_cast<std::uint64_t>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes_.push_back(static_cast<Byte>(bits >> (8 * i)));
  }
  std::size_t Size() const { return bytes_.size(); }
  // Overwrites four bytes that were already put, so offset + 4 must not exceed Size().
  void PatchUint32(std::size_t offset, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) bytes_[offset + i] = static_cast<Byte>(value >> (8 * i));
  }
  // Ends the block with the checksum of `chain` (the previous block's seal, if
  // any) and of every byte of the block so far.
  Sha256Digest Seal(std::span<const Byte> chain) {
    Sha256 hash;
    hash.Add(chain);
    hash.Add(bytes_);
    const Sha256Digest seal = hash.Finish();
    Put(seal);
    return seal;
  }
  std::vector<Byte> Take() { return std::move(bytes_); }

 private:
  std::vector<Byte> bytes_;
};

// Reads little-endian values at a moving cursor. Has is checked before each variable-length read
// below. The fixed fields of the first block are covered by the up-front size check in
// DecodeJournal.
class Reader {
 public:
  explicit Reader(std::span<const Byte> bytes) : bytes_(bytes) {}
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
    for (std::size_t i = 0; i < sizeof(T); ++i) bits |= std::uint64_t{taken[i]} << (8 * i);
    return static_cast<T>(bits);
  }
  std::size_t At() const { return at_; }

 private:
  std::span<const Byte> bytes_;
  std::size_t at_ = 0;
};

// Computes a seal the same way Writer::Seal does, over chain and then body, so a block read back
// can be checked against the seal it stores.
Sha256Digest SealOf(std::span<const Byte> chain, std::span<const Byte> body) {
  Sha256 hash;
  hash.Add(chain);
  hash.Add(body);
  return hash.Finish();
}

bool SameBytes(std::span<const Byte> a, std::span<const Byte> b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

// The fixed part of the first block, up to the patch's name.
constexpr std::size_t kBeginFixedSize = 82;
// The completed block up to its records (version 1) or its checksum (version 2).
constexpr std::int64_t kCompletedFixedSize = 24;
// The first block's length field comes after 8 magic bytes, the 2-byte version, the kind byte and
// a zero byte: 8 + 2 + 1 + 1 = 12.
constexpr std::size_t kBlockLengthOffset = 12;

}  // namespace

// The journal stores RecordSize bytes per record. Club records sit kClubStride apart in their
// file, while staff records are packed, so their stride equals their size.
std::int64_t RecordSize(GameFile file) { return file == GameFile::Club ? kClubRecordSize : kStaffRecordSize; }
std::int64_t RecordStride(GameFile file) { return file == GameFile::Club ? kClubStride : kStaffRecordSize; }
const char* GameFileName(GameFile file) { return (file == GameFile::Club ? kClubFile : kStaffFile).data(); }

// Sets the journal to version 2 and to Begun, starts the seal chain from an empty chain, and sets
// length to this block's size so later encoders add to it. Each record is written as its file
// byte, its index, then the before and planned bytes with no size. The decoder reads RecordSize of
// the file for each, so both byte runs must be exactly that long.
std::vector<Byte> EncodeBeginBlock(Journal& journal) {
  const JournalRun& run = journal.run;
  journal.formatVersion = kFormatVersion;
  Writer out;
  out.Put(kMagic);
  out.PutInt<std::uint16_t>(kFormatVersion);
  out.PutInt<Byte>(static_cast<Byte>(run.kind));
  out.PutInt<Byte>(0);
  out.PutInt<std::uint32_t>(0);  // the block's length, set below
  out.PutInt<std::uint32_t>(run.sequence);
  out.PutInt<std::int64_t>(run.time);
  out.PutInt<std::uint32_t>(run.undoes);
  out.PutInt<std::int64_t>(run.patchLength);
  out.Put(run.patchSha);
  out.PutInt<std::uint32_t>(run.patchEntries);
  out.PutInt<std::uint32_t>(static_cast<std::uint32_t>(journal.records.size()));
  // The cut counts bytes, not characters, so a 5000-byte name keeps its first 4096 bytes.
  const std::size_t nameBytes = std::min(run.patchName.size(), kMaxNameBytes);
  out.PutInt<std::uint16_t>(static_cast<std::uint16_t>(nameBytes));
  for (std::size_t i = 0; i < nameBytes; ++i) out.PutInt<Byte>(static_cast<Byte>(run.patchName[i]));
  for (const JournalRecord& record : journal.records) {
    out.PutInt<Byte>(static_cast<Byte>(record.file));
    out.PutInt<std::int32_t>(record.index);
    out.Put(record.before);
    out.Put(record.planned);
  }
  // The stored length counts the 32-byte seal that is not yet appended, so it covers the whole
  // block. It must be patched before Seal because the seal covers it.
  out.PatchUint32(kBlockLengthOffset, static_cast<std::uint32_t>(out.Size() + kSealSize));
  journal.seal = out.Seal({});
  journal.state = JournalState::Begun;
  journal.length = static_cast<std::int64_t>(out.Size());
  return out.Take();
}

// Lays out tag, length, end time, handled and carried-out counts, 4 + 4 + 8 + 4 + 4 = 24 bytes,
// then a seal chained to the previous one. It carries no record bytes, which DecodeLaterBlock
// accepts only when the journal's version is not 1.
std::vector<Byte> EncodeCompletedBlock(Journal& journal) {
  Writer out;
  out.Put(kCompletedTag);
  out.PutInt<std::uint32_t>(0);
  out.PutInt<std::int64_t>(journal.endTime);
  out.PutInt<std::uint32_t>(journal.handled);
  out.PutInt<std::uint32_t>(journal.carriedOut);
  // The length field follows the 4-byte tag.
  out.PatchUint32(4, static_cast<std::uint32_t>(out.Size() + kSealSize));
  journal.seal = out.Seal(journal.seal);
  journal.state = JournalState::Completed;
  journal.length += static_cast<std::int64_t>(out.Size());
  return out.Take();
}

// 24 fixed bytes plus the 32-byte seal makes 56, the amount EncodeCompletedBlock adds to the
// journal's length.
std::int64_t CompletedBlockSize(const Journal&) { return kCompletedFixedSize + static_cast<std::int64_t>(kSealSize); }

// Tag, length and end time, 16 bytes, plus the seal: 48 bytes, chained to the previous seal.
std::vector<Byte> EncodeRolledBackBlock(Journal& journal) {
  Writer out;
  out.Put(kRolledBackTag);
  out.PutInt<std::uint32_t>(0);
  out.PutInt<std::int64_t>(journal.endTime);
  out.PatchUint32(4, static_cast<std::uint32_t>(out.Size() + kSealSize));
  journal.seal = out.Seal(journal.seal);
  journal.state = JournalState::RolledBack;
  journal.length += static_cast<std::int64_t>(out.Size());
  return out.Take();
}

namespace {

// One block after the first: a completed or a rolled-back mark. False when a
// crash cut it short or left it half written.
bool DecodeLaterBlock(std::span<const Byte> rest, Journal& journal) {
  // The stored length is checked against the bytes that remain, and against the minimum of tag,
  // length and seal, before any slicing. So a torn tail returns false instead of reading past the
  // end. The chained seal must match before any field is believed.
  Reader in(rest);
  if (!in.Has(8)) return false;
  const auto tag = in.Take(4);
  const auto length = in.TakeInt<std::uint32_t>();
  if (length > rest.size() || length < 8 + kSealSize) return false;
  const auto body = rest.first(length - kSealSize);
  const Sha256Digest seal = SealOf(journal.seal, body);
  if (!SameBytes(seal, rest.subspan(length - kSealSize, kSealSize))) return false;
  // Skips the tag and length, which were already read.
  Reader block(body.subspan(8));
  if (SameBytes(tag, kCompletedTag) && block.Has(16)) {
    const auto endTime = block.TakeInt<std::int64_t>();
    const auto handled = block.TakeInt<std::uint32_t>();
    const auto carriedOut = block.TakeInt<std::uint32_t>();
    std::vector<std::vector<Byte>> afters;
    // After bytes are collected first and stored only once every record's bytes are present. A
    // block cut short therefore leaves the journal's records untouched.
    for (const JournalRecord& record : journal.records) {
      if (journal.formatVersion != kFirstFormatVersion) {
        afters.push_back(record.planned);  // a completed run left what it planned
        continue;
      }
      const auto size = static_cast<std::size_t>(RecordSize(record.file));
      if (!block.Has(size)) return false;
      const auto after = block.Take(size);
      afters.emplace_back(after.begin(), after.end());
    }
    for (std::size_t i = 0; i < afters.size(); ++i) journal.records[i].after = std::move(afters[i]);
    journal.endTime = endTime;
    journal.handled = handled;
    journal.carriedOut = carriedOut;
    journal.state = JournalState::Completed;
  } else if (SameBytes(tag, kRolledBackTag) && block.Has(8)) {
    journal.endTime = block.TakeInt<std::int64_t>();
    journal.state = JournalState::RolledBack;
  } else {
    return false;
  }
  // Only an accepted block moves the seal and length forward, so the next call starts at the
  // following block and chains to this seal.
  journal.seal = seal;
  journal.length += length;
  return true;
}

}  // namespace

filekit::Result<Journal> DecodeJournal(const std::string& path, std::span<const Byte> bytes) {
  if (bytes.size() < kBeginFixedSize + kSealSize) {
    return filekit::FileError{
        path, "is damaged: at " + std::to_string(bytes.size()) + " bytes it is too short to be an undo record"};
  }
  Reader in(bytes);
  if (!SameBytes(in.Take(kMagic.size()), kMagic))
    return filekit::FileError{path, "is no undo record: its first bytes are wrong"};
  const auto version = in.TakeInt<std::uint16_t>();
  // Both known versions are accepted; the version decides below whether planned bytes follow each
  // record.
  if (version != kFormatVersion && version != kFirstFormatVersion) {
    return filekit::FileError{path,
                              "has format version " + std::to_string(version) + ", which this program does not know"};
  }
  Journal journal;
  journal.formatVersion = version;
  const auto kind = in.TakeInt<Byte>();
  in.TakeInt<Byte>();
  const auto length = in.TakeInt<std::uint32_t>();
  // The length is bounded before slicing: above the file size means a cut; below the fixed part
  // plus the seal cannot hold a valid block.
  if (length > bytes.size()) return filekit::FileError{path, "is damaged: it is cut short"};
  if (length < kBeginFixedSize + kSealSize)
    return filekit::FileError{path, "is damaged: its bytes do not match its checksum"};
  // The first block chains from an empty seal, matching EncodeBeginBlock's Seal({}).
  const Sha256Digest seal = SealOf({}, bytes.first(length - kSealSize));
  if (!SameBytes(seal, bytes.subspan(length - kSealSize, kSealSize))) {
    return filekit::FileError{path, "is damaged: its bytes do not match its checksum"};
  }
  // Kind is checked only after the checksum passes, so a damaged file reports damage rather than
  // an unknown kind.
  if (kind != static_cast<Byte>(JournalKind::Apply) && kind != static_cast<Byte>(JournalKind::Undo)) {
    return filekit::FileError{path, "is damaged: it is of an unknown kind"};
  }
  JournalRun& run = journal.run;
  run.kind = static_cast<JournalKind>(kind);
  run.sequence = in.TakeInt<std::uint32_t>();
  run.time = in.TakeInt<std::int64_t>();
  run.undoes = in.TakeInt<std::uint32_t>();
  run.patchLength = in.TakeInt<std::int64_t>();
  const auto sha = in.Take(run.patchSha.size());
  std::copy(sha.begin(), sha.end(), run.patchSha.begin());
  run.patchEntries = in.TakeInt<std::uint32_t>();
  const auto count = in.TakeInt<std::uint32_t>();
  const auto nameBytes = in.TakeInt<std::uint16_t>();

  // This reader covers the block without its seal and skips the fixed fields that in has read.
  // Name and record reads therefore stop at the seal instead of running into it or into later
  // blocks.
  Reader block(bytes.first(length - kSealSize));
  block.Take(in.At());
  if (!block.Has(nameBytes)) return filekit::FileError{path, "is damaged: its patch name runs past its first block"};
  const auto name = block.Take(nameBytes);
  run.patchName.assign(name.begin(), name.end());
  // A (file, index) pair seen twice makes the journal invalid.
  std::set<std::pair<GameFile, std::int32_t>> seen;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (!block.Has(5)) return filekit::FileError{path, "is damaged: its records run past its first block"};
    const auto file = block.TakeInt<Byte>();
    const auto index = block.TakeInt<std::int32_t>();
    // Any file byte above Staff's value is refused.
    if (file > static_cast<Byte>(GameFile::Staff))
      return filekit::FileError{path, "is damaged: it names an unknown game file"};
    JournalRecord record{.file = static_cast<GameFile>(file), .index = index, .before = {}, .planned = {}, .after = {}};
    if (index < 0) {
      return filekit::FileError{path, std::string("is damaged: it names record ") + std::to_string(index) + " of " +
                                          GameFileName(record.file)};
    }
    if (!seen.insert({record.file, index}).second) {
      return filekit::FileError{path, std::string("is damaged: it names record ") + std::to_string(index) + " of " +
                                          GameFileName(record.file) + " twice"};
    }
    const auto size = static_cast<std::size_t>(RecordSize(record.file));
    // Version 1 holds only before bytes; version 2 holds before and planned bytes. A record size
    // of 100 therefore needs 100 or 200 bytes.
    const std::size_t saved = version == kFirstFormatVersion ? size : 2 * size;
    if (!block.Has(saved)) return filekit::FileError{path, "is damaged: its records run past its first block"};
    const auto before = block.Take(size);
    record.before.assign(before.begin(), before.end());
    if (version != kFirstFormatVersion) {
      const auto planned = block.Take(size);
      record.planned.assign(planned.begin(), planned.end());
    }
    journal.records.push_back(std::move(record));
  }
  // Every byte of the block must belong to the name or a record; leftover bytes count as damage.
  if (block.Has(1)) return filekit::FileError{path, "is damaged: its first block holds more than its records"};
  journal.seal = seal;
  journal.length = length;
  // Decodes later blocks one after another, starting at journal.length, which each accepted block
  // increases. The loop ends at the first block that fails, so a torn or corrupt tail is ignored,
  // and the state comes from the last good block.
  while (DecodeLaterBlock(bytes.subspan(static_cast<std::size_t>(journal.length)), journal)) {
  }
  return journal;
}

}  // namespace gamedata
