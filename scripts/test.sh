#!/usr/bin/env bash
# Sets everything up and runs every test: the g++ build, then the clang build
# under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen

for preset in default asan; do
  echo "=== $preset build ==="
  scripts/setup.sh "$preset"
  ctest --preset "$preset" -j2
done
