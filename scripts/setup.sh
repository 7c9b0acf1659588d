#!/usr/bin/env bash
# Installs what the build needs (Debian 12 packages) and builds everything.
# Usage: scripts/setup.sh [preset]   (default: "default"; also "clang", "asan", "fuzz", "bench")
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh \
  g++ clang libclang-rt-14-dev clang-format cmake ninja-build \
  qt6-base-dev libgl-dev \
  libgtest-dev \
  xvfb xauth fonts-dejavu-core

preset="${1:-default}"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
