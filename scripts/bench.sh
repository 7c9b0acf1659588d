#!/usr/bin/env bash
# Sets up, builds in Release and runs the benchmarks on a large made-up game
# written to a temporary folder (removed afterwards): first the logic's, then
# Rosterwright's real window on the offscreen platform. Prints one table with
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
report="$folder/report.txt"
# Qt wants a private runtime folder; a shell without a desktop session has none.
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
  export XDG_RUNTIME_DIR="$folder/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

# Runs a benchmark program, its rows also kept in the report; answers its exit status.
run() {
  "$@" | tee -a "$report"
  return "${PIPESTATUS[0]}"
}

echo "Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), $(nproc) cores," \
  "$(free -g | awk '/^Mem:/ {print $2}') GB memory; load average $(cut -d' ' -f1-3 /proc/loadavg)"
status=0
run build/bench/bin/roster_bench "$folder" || status=$?
((status < 2)) || exit 2
# The game that roster_bench wrote, in a folder of its own.
run env QT_QPA_PLATFORM=offscreen build/bench/bin/roster_window_bench "$folder/game" || status=$?
((status < 2)) || exit 2

# A comparison that fills its column leaves a single space before the verdict.
missed="$(grep -c ' FAIL  target' "$report" || true)"
if ((missed == 0)); then
  printf '\nAll targets met.\n'
  exit 0
fi
printf '\n%d target(s) missed.\n' "$missed"
exit 1
