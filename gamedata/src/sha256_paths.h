#pragma once
// The two compressions behind Sha256, for the tests that compare them; the
// program itself always uses the one chosen for its CPU.

#include "gamedata/sha256.h"

namespace gamedata::detail {

struct Sha256Paths {
  // Whether this CPU has the SHA instructions that Accelerated() needs.
  static bool HasAccelerated();
  static Sha256 Portable();
  // Only when HasAccelerated().
  static Sha256 Accelerated();
};

}  // namespace gamedata::detail
