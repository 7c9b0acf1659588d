#pragma once
// SHA-256: names a patch file by its content in the undo records, and seals
// each block of an undo record so that a damaged one is never acted on.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "gamedata/bytes.h"

namespace gamedata {

using Sha256Digest = std::array<Byte, 32>;

namespace detail {
struct Sha256Paths;
}

class Sha256 {
 public:
  Sha256();
  void Add(std::span<const Byte> bytes);
  Sha256Digest Finish();

 private:
  friend struct detail::Sha256Paths;  // lets the tests pick the compression
  using State = std::array<std::uint32_t, 8>;
  // Folds `count` whole 64-byte blocks into the state.
  using Compress = void (*)(State& state, const Byte* blocks, std::size_t count);

  explicit Sha256(Compress compress);

  Compress compress_;
  State state_;
  std::array<Byte, 64> pending_{};
  std::size_t pendingSize_ = 0;
  std::uint64_t totalBytes_ = 0;
};

Sha256Digest Sha256Of(std::span<const Byte> bytes);

// The digest in lower-case hexadecimal, 64 digits.
std::string HexDigest(const Sha256Digest& digest);

}  // namespace gamedata
