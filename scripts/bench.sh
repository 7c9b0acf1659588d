#!/usr/bin/env bash
# Sets up, builds in Release and runs the benchmarks on a large made-up game
# written to a temporary folder (removed afterwards). Prints one table with
# every figure, its ratio to its floor and PASS/FAIL against each target.
# Exit status: 0 every target met, 1 a target missed, 2 an error.
# Usage: scripts/bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."

if ! log="$(scripts/setup.sh bench 2>&1)"; then
  echo "$log" >&2
  exit 2
fi
folder="$(mktemp -d "${TMPDIR:-/tmp}/roster-bench.XXXXXX")"
trap 'rm -rf "$folder"' EXIT

echo "Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), $(nproc) cores," \
  "$(free -g | awk '/^Mem:/ {print $2}') GB memory; load average $(cut -d' ' -f1-3 /proc/loadavg)"
build/bench/bin/roster_bench "$folder"
