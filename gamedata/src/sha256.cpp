/*
 * Computes SHA-256 through a streaming Sha256 object. Add gathers bytes into 64-byte blocks and
 * passes whole blocks to a compression function. Finish pads the message, appends its bit length
 * and turns the eight-word state into a 32-byte digest. There are two compression functions over
 * the same state layout: a portable one and, on x86, one using the CPU's SHA instructions. Chosen
 * picks between them once per process, and each Sha256 keeps the function it was built with.
 */
#include "gamedata/sha256.h"

#include <algorithm>
#include <bit>

#include "sha256_paths.h"

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#include <immintrin.h>
#define GAMEDATA_SHA256_X86 1
#endif

namespace gamedata {
namespace {

using State = std::array<std::uint32_t, 8>;
using Compress = void (*)(State& state, const Byte* blocks, std::size_t count);

// Both compression functions add one of these to the message word in each of the 64 rounds.
constexpr std::array<std::uint32_t, 64> kRound = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

// Processes count consecutive 64-byte blocks. Each block is expanded into 64 schedule words and
// run through 64 rounds on a copy of the state, and the results are then added back into the
// state.
void CompressPortable(State& state, const Byte* blocks, std::size_t count) {
  for (; count != 0; --count, blocks += 64) {
    std::array<std::uint32_t, 64> w{};
    // Each group of four bytes is read as one big-endian word.
    for (std::size_t i = 0; i < 16; ++i) {
      w[i] = std::uint32_t{blocks[4 * i]} << 24 | std::uint32_t{blocks[4 * i + 1]} << 16 |
             std::uint32_t{blocks[4 * i + 2]} << 8 | std::uint32_t{blocks[4 * i + 3]};
    }
    for (std::size_t i = 16; i < 64; ++i) {
      const std::uint32_t s0 = std::rotr(w[i - 15], 7) ^ std::rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
      const std::uint32_t s1 = std::rotr(w[i - 2], 17) ^ std::rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    auto [a, b, c, d, e, f, g, h] = state;
    for (std::size_t i = 0; i < 64; ++i) {
      const std::uint32_t t1 =
          h + (std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25)) + ((e & f) ^ (~e & g)) + kRound[i] + w[i];
      const std::uint32_t t2 = (std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
      h = g;
      g = f;
      f = e;
      e = d + t1;
      d = c;
      c = b;
      b = a;
      a = t1 + t2;
    }
    const State add = {a, b, c, d, e, f, g, h};
    for (std::size_t i = 0; i < 8; ++i) state[i] += add[i];
  }
}

#ifdef GAMEDATA_SHA256_X86

// CPUID leaf 1 reports SSSE3 and SSE4.1 in ecx, and leaf 7, subleaf 0, reports the SHA extensions
// in ebx. All three are needed because CompressAccelerated uses byte shuffles, blends and the SHA
// instructions. __get_cpuid_count returns 0 when a leaf is beyond what the CPU supports, which
// counts as no support.
bool CpuHasSha() {
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  if (__get_cpuid_count(1, 0, &eax, &ebx, &ecx, &edx) == 0) return false;
  const bool ssse3 = (ecx & (1u << 9)) != 0;
  const bool sse41 = (ecx & (1u << 19)) != 0;
  if (__get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) == 0) return false;
  const bool sha = (ebx & (1u << 29)) != 0;
  return ssse3 && sse41 && sha;
}

// Only this function may use the SHA instructions, so it alone is built for
// them; the CPU is checked before it is ever chosen.
__attribute__((target("sha,sse4.1,ssse3"))) void CompressAccelerated(State& state, const Byte* blocks,
                                                                     std::size_t count) {
  // The words of a block are big-endian.
  const __m128i byteSwap = _mm_setr_epi8(3, 2, 1, 0, 7, 6, 5, 4, 11, 10, 9, 8, 15, 14, 13, 12);
  // The round instruction wants the state as ABEF and CDGH.
  const __m128i dcba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state.data()));
  const __m128i hgfe = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state.data() + 4));
  const __m128i cdab = _mm_shuffle_epi32(dcba, 0xB1);
  const __m128i efgh = _mm_shuffle_epi32(hgfe, 0x1B);
  __m128i abef = _mm_alignr_epi8(cdab, efgh, 8);
  __m128i cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);

  // The state is saved before each block and added back after its rounds, as CompressPortable
  // does.
  for (; count != 0; --count, blocks += 64) {
    const __m128i abefBefore = abef;
    const __m128i cdghBefore = cdgh;
    // Four message words at a time, the last four groups kept for the schedule.
    // Kept rolled: unrolled, it ran about a fifth slower on the machine measured.
    __m128i m0{}, m1{}, m2{}, m3{};
#pragma GCC unroll 1
    // 16 groups of four words make 64 rounds. Each sha256rnds2 does two rounds, so each group
    // calls it twice, and the 0x0E shuffle moves the upper two words down for the second call.
    for (std::size_t group = 0; group < 16; ++group) {
      __m128i next;
      // The first four groups take message words straight from the block. Each later group derives
      // the next four schedule words from m0 to m3, which hold the last sixteen.
      if (group < 4) {
        next = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(blocks + 16 * group)), byteSwap);
      } else {
        next = _mm_sha256msg2_epu32(_mm_add_epi32(_mm_sha256msg1_epu32(m0, m1), _mm_alignr_epi8(m3, m2, 4)), m3);
      }
      __m128i words = _mm_add_epi32(next, _mm_loadu_si128(reinterpret_cast<const __m128i*>(kRound.data() + 4 * group)));
      cdgh = _mm_sha256rnds2_epu32(cdgh, abef, words);
      words = _mm_shuffle_epi32(words, 0x0E);
      abef = _mm_sha256rnds2_epu32(abef, cdgh, words);
      m0 = m1;
      m1 = m2;
      m2 = m3;
      m3 = next;
    }
    abef = _mm_add_epi32(abef, abefBefore);
    cdgh = _mm_add_epi32(cdgh, cdghBefore);
  }

  // Reverses the ABEF/CDGH arrangement so the stored state is in the same word order
  // CompressPortable uses.
  const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
  const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(state.data()), _mm_blend_epi16(feba, dchg, 0xF0));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(state.data() + 4), _mm_alignr_epi8(dchg, feba, 8));
}

#endif

// The static is set on the first call, and C++ makes that first initialization happen once even
// across threads.
Compress Chosen() {
#ifdef GAMEDATA_SHA256_X86
  static const Compress chosen = CpuHasSha() ? CompressAccelerated : CompressPortable;
  return chosen;
#else
  return CompressPortable;
#endif
}

}  // namespace

Sha256::Sha256() : Sha256(Chosen()) {}

Sha256::Sha256(Compress compress)
    : compress_(compress), state_{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                  0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19} {}

// totalBytes_ counts every byte for the length that Finish writes. Bytes left from earlier calls
// are topped up to a block first. For example, with 10 pending and 100 new bytes, 54 complete the
// block, and the remaining 46 make no whole block, so they are kept for later.
void Sha256::Add(std::span<const Byte> bytes) {
  totalBytes_ += bytes.size();
  if (pendingSize_ != 0) {
    const std::size_t take = std::min(bytes.size(), pending_.size() - pendingSize_);
    std::copy_n(bytes.begin(), take, pending_.begin() + static_cast<std::ptrdiff_t>(pendingSize_));
    pendingSize_ += take;
    bytes = bytes.subspan(take);
    // The new bytes all fit in the partial block, so nothing is compressed yet.
    if (pendingSize_ < pending_.size()) return;
    compress_(state_, pending_.data(), 1);
    pendingSize_ = 0;
  }
  // Whole blocks straight from the caller's bytes, without a copy.
  const std::size_t blocks = bytes.size() / 64;
  if (blocks != 0) compress_(state_, bytes.data(), blocks);
  bytes = bytes.subspan(blocks * 64);
  std::copy(bytes.begin(), bytes.end(), pending_.begin());
  pendingSize_ = bytes.size();
}

Sha256Digest Sha256::Finish() {
  const std::uint64_t bits = totalBytes_ * 8;
  // pendingSize_ is below 64 here because Add compresses every full block, so the 0x80 marker
  // always fits.
  pending_[pendingSize_++] = 0x80;
  // The length needs the last 8 bytes of a block: past them, pad out this block and start another.
  if (pendingSize_ > 56) {
    std::fill(pending_.begin() + static_cast<std::ptrdiff_t>(pendingSize_), pending_.end(), Byte{0});
    compress_(state_, pending_.data(), 1);
    pendingSize_ = 0;
  }
  // The bit length goes big-endian into the last 8 bytes. A 3-byte message puts 0x80 at 3 and
  // zeros up to 55 in one block. With 60 bytes pending, 0x80 lands at 60, 61 exceeds 56, and a
  // second block is needed.
  std::fill(pending_.begin() + static_cast<std::ptrdiff_t>(pendingSize_), pending_.begin() + 56, Byte{0});
  for (std::size_t i = 0; i < 8; ++i) pending_[56 + i] = static_cast<Byte>(bits >> (56 - 8 * i));
  compress_(state_, pending_.data(), 1);
  pendingSize_ = 0;
  Sha256Digest digest{};
  for (std::size_t i = 0; i < 8; ++i) {
    // Each state word is written big-endian, giving 8 × 4 = 32 digest bytes.
    for (std::size_t j = 0; j < 4; ++j) digest[4 * i + j] = static_cast<Byte>(state_[i] >> (24 - 8 * j));
  }
  return digest;
}

Sha256Digest Sha256Of(std::span<const Byte> bytes) {
  Sha256 hash;
  hash.Add(bytes);
  return hash.Finish();
}

// High nibble first in lowercase, so 32 bytes become 64 characters.
std::string HexDigest(const Sha256Digest& digest) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const Byte byte : digest) {
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0x0F];
  }
  return text;
}

namespace detail {

bool Sha256Paths::HasAccelerated() {
#ifdef GAMEDATA_SHA256_X86
  return CpuHasSha();
#else
  return false;
#endif
}

Sha256 Sha256Paths::Portable() { return Sha256(CompressPortable); }

// On other CPUs this falls back to the portable function, so it still gives a working hash.
Sha256 Sha256Paths::Accelerated() {
#ifdef GAMEDATA_SHA256_X86
  return Sha256(CompressAccelerated);
#else
  return Sha256(CompressPortable);
#endif
}

}  // namespace detail
}  // namespace gamedata
