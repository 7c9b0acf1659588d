#!/usr/bin/env bash
# Runs one fuzzer for a given time: scripts/fuzz.sh TARGET SECONDS
# TARGET is a fuzz/<target>.cpp (records, patch_reader, ...). The fuzzer starts
# from the committed corpus fuzz/corpus/TARGET/ and keeps what it learns in
# build/fuzz/corpus/TARGET/ (scratch, never committed); an input that breaks a
# property lands in build/fuzz/findings/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."

if [[ $# -ne 2 || $1 == replay_main || ! -f "fuzz/$1.cpp" || ! "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS" >&2
  echo "targets: $(cd fuzz && ls -- *.cpp | grep -v '^replay_main.cpp$' | sed 's/\.cpp$//' | xargs)" >&2
  exit 2
fi
target=$1
seconds=$2

scripts/setup.sh fuzz
scratch=build/fuzz/corpus/$target
findings=build/fuzz/findings/$target
mkdir -p "$scratch" "$findings"

# One process on one core: the machine is shared.
if ! "build/fuzz/bin/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$findings/" "$scratch" "fuzz/corpus/$target"; then
  echo "fuzz_$target found a fault; its input is in $findings/." >&2
  echo "Once fixed, add the input to fuzz/corpus/$target/ as regress-<what> so every build replays it." >&2
  exit 1
fi
