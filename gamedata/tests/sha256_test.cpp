/*
 * Checks SHA-256 against fixed digests in the portable code, in the accelerated code where the CPU
 * has SHA instructions, and in whichever code Sha256 uses by default. Each length in the table is
 * hashed whole and again in uneven pieces. Buffered part blocks and padding into one or two final
 * blocks must give the same digest however the bytes arrive.
 */
#include "gamedata/sha256.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "sha256_paths.h"

namespace {

using gamedata::Byte;
using gamedata::Sha256;
using gamedata::detail::Sha256Paths;
using Bytes = std::vector<Byte>;

// 55 and 56 straddle the point where the 9 bytes of padding no longer fit the last 64-byte block;
// 119 and 120 do the same one block later.
struct Case {
  std::size_t length;
  std::string_view digest;  // of PseudoRandom(length)
};

// Around every length where the padding takes one block or two, plus bulk. The
// digests come from the earlier code, which padded through Add byte by byte.
constexpr Case kCases[] = {
    {0, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {1, "189f40034be7a199f1fa9891668ee3ab6049f82d38c68be70f596eab2e1857b7"},
    {55, "f2c937439ba2182893a048cca5162ce1588d5115c4fb5a84083f4b20ae63ee26"},
    {56, "e1088d7738ff7526ad12e724b523c17c9ce4474ae3fa55172c5d15dedc860949"},
    {63, "3c50994661fc075809fee9a0ebf1fca138598ae3803ed981a7bf0eb07e636d35"},
    {64, "803e4b1da61e52782d9eddd0abd7a845156baed3f7ecbe38fbbf64136e2a761f"},
    {65, "71a8081822bdab2beaa5e0118c822ee9bd66f423e9253c655e46807ebbfecd22"},
    {119, "78a0194f8cc8b6aa2ec3b885417a0553a8977be4d1e5b5a837b7e511f44fbc77"},
    {120, "6bf1f3ec9bed7118007a37f8508ecde13b954369c1c8b5586346ed978412ad96"},
    {127, "23e1b06bf07d98fc3046bf46bf737f5b5207af1d952b3c713efb3df12bd73ac6"},
    {128, "f26240af78ba7814c71586adfb8044f852669f6cbeb72c86e5f214214c95aa0d"},
    {1000, "45eae85bfc809c5f7a2eaba1cfddd8bfe69c6e1a6483969d0aee1dade0e3601e"},
    {4096 + 13, "4fa13d81c25c3a206613726c2bd7049ba7f8de877556dcb429b0a38232515774"},
    {1 << 20, "da6f031807913c57f5f2ca2c60035847789255bd5e9f8235786c79878c298881"},
};

// Seeded by the length itself, so each length has its own fixed content; each byte is the top
// eight bits of one generator output.
Bytes PseudoRandom(std::size_t size) {
  std::mt19937 generator(static_cast<std::mt19937::result_type>(size));
  Bytes bytes(size);
  for (Byte& byte : bytes) byte = static_cast<Byte>(generator() >> 24);
  return bytes;
}

// Takes the hasher by value, so the caller passes a fresh one for each digest.
std::string Whole(Sha256 hash, std::span<const Byte> bytes) {
  hash.Add(bytes);
  return gamedata::HexDigest(hash.Finish());
}

// Pieces that leave the buffered part of a block at ever different sizes,
// empty ones included.
std::string InPieces(Sha256 hash, std::span<const Byte> bytes) {
  // Twelve sizes totalling 617 bytes, used in turn; a zero take adds nothing but still moves on to
  // the next size, so the loop ends.
  static constexpr std::size_t kPieces[] = {1, 0, 3, 62, 64, 5, 130, 17, 63, 65, 200, 7};
  for (std::size_t i = 0; !bytes.empty(); ++i) {
    const std::size_t take = std::min(bytes.size(), kPieces[i % std::size(kPieces)]);
    hash.Add(bytes.first(take));
    bytes = bytes.subspan(take);
  }
  return gamedata::HexDigest(hash.Finish());
}

Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

TEST(Sha256, GivesTheStandardDigests) {
  EXPECT_EQ(gamedata::HexDigest(gamedata::Sha256Of({})),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(gamedata::HexDigest(gamedata::Sha256Of(BytesOf("abc"))),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(
      gamedata::HexDigest(gamedata::Sha256Of(BytesOf("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"))),
      "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
  gamedata::Sha256 pieces;  // a million bytes, in uneven pieces
  const Bytes chunk(999, 'a');
  // 1001 pieces of 999 bytes plus one more byte make a million.
  for (int i = 0; i < 1001; ++i) pieces.Add(chunk);
  pieces.Add(Bytes(1, 'a'));
  EXPECT_EQ(gamedata::HexDigest(pieces.Finish()), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Sha256, PortableCodeGivesTheDigestHoweverTheBytesArrive) {
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.length);
    const Bytes bytes = PseudoRandom(test.length);
    // Portable() and Accelerated() each give a hasher bound to one implementation, so each is
    // tested on its own.
    EXPECT_EQ(Whole(Sha256Paths::Portable(), bytes), test.digest);
    EXPECT_EQ(InPieces(Sha256Paths::Portable(), bytes), test.digest);
  }
}

TEST(Sha256, AcceleratedCodeGivesTheDigestHoweverTheBytesArrive) {
  // Skipped rather than failed where the CPU lacks the instructions.
  if (!Sha256Paths::HasAccelerated()) GTEST_SKIP() << "this CPU has no SHA instructions";
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.length);
    const Bytes bytes = PseudoRandom(test.length);
    EXPECT_EQ(Whole(Sha256Paths::Accelerated(), bytes), test.digest);
    EXPECT_EQ(InPieces(Sha256Paths::Accelerated(), bytes), test.digest);
  }
}

// Whichever code this CPU got.
TEST(Sha256, ChosenCodeGivesTheDigest) {
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.length);
    const Bytes bytes = PseudoRandom(test.length);
    EXPECT_EQ(gamedata::HexDigest(gamedata::Sha256Of(bytes)), test.digest);
    // A default-constructed Sha256 fed in pieces must agree with Sha256Of on the whole input.
    EXPECT_EQ(InPieces(Sha256(), bytes), test.digest);
  }
}

}  // namespace
