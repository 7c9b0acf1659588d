#!/usr/bin/env bash
# Applies .clang-format to every C++ source of the tree, in place; with
# --check, changes nothing and fails on any file that it would change.
# Usage: scripts/format.sh [--check] [file...]   (default: every tracked .cpp and .h)
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
if [[ ${1-} == --check ]]; then
  mode=(--dry-run --Werror)
  shift
fi
if (($#)); then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi
clang-format "${mode[@]}" --style=file "${files[@]}"
