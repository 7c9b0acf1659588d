#!/usr/bin/env bash
# Applies .clang-format to every C++ source of the tree, in place.
# Usage: scripts/format.sh [file...]   (default: every tracked .cpp and .h)
set -euo pipefail
cd "$(dirname "$0")/.."

if (($#)); then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi
clang-format -i --style=file "${files[@]}"
