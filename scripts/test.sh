#!/usr/bin/env bash
# Sets everything up and runs every test: the g++ build, the clang build under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the Windows build of the
# Qt-free programs under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen

for preset in default asan; do
  echo "=== $preset build ==="
  scripts/setup.sh "$preset"
  ctest --preset "$preset" -j2
done
echo "=== Windows build ==="
scripts/test-windows.sh
