#!/usr/bin/env bash
# Installs what the build needs (Debian 12 packages) and builds everything.
# Usage: scripts/setup.sh [preset]   (default: "default"; also "clang", "asan", "fuzz", "bench")
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh build

preset="${1:-default}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
