#!/usr/bin/env bash
# Measures Rosterwright's Windows window under Wine on the large made-up bench
# game, beside its Qt window on the same X server (an Xvfb of its own with
# openbox, Qt on xcb) in the same run: start to READY, and the player search
# with every box empty at the largest hit limit. Prints PASS/FAIL rows.
# Not part of CI: a timing depends on the machine and its load.
# Exit status: 0 every target met, 1 a target missed, 2 an error.
# Usage: scripts/bench-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh xvfb openbox >/dev/null
if ! log="$(scripts/setup.sh bench 2>&1)"; then
  echo "$log" >&2
  exit 2
fi
# The Windows build, with the GoogleTest that its configuration wants.
if [[ ! -f build/windows/build.ninja ]] && ! log="$(scripts/test-windows.sh 2>&1)"; then
  echo "$log" >&2
  exit 2
fi
cmake --build --preset windows --target roster_win32_window_bench >/dev/null

folder="$(mktemp -d "${TMPDIR:-/tmp}/roster-bench-windows.XXXXXX")"
export WINEPREFIX="$PWD/build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$folder/display" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'wineserver -k 2>/dev/null; kill "${openbox_pid:-}" "$xvfb_pid" 2>/dev/null; rm -rf "$folder"' EXIT
for _ in $(seq 100); do
  [[ -s $folder/display ]] && break
  sleep 0.1
done
export DISPLAY=":$(head -n 1 "$folder/display")"
openbox >/dev/null 2>&1 &
openbox_pid=$!
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
  export XDG_RUNTIME_DIR="$folder/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi
wineserver -p >/dev/null 2>&1
wineboot --init >/dev/null 2>&1

build/bench/bin/make_demo_game --clubs 3000 --players 180000 --staff-after-marker 20000 --names 40000 \
  --squad-min 20 --squad-max 51 "$folder/game" >/dev/null

echo "Machine: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//'), $(nproc) cores;" \
  "load average $(cut -d' ' -f1-3 /proc/loadavg); Wine $(wine --version)"
# The Qt window's rows, and its two figures (milliseconds) for the ratios.
qt_rows="$(QT_QPA_PLATFORM=xcb build/bench/bin/roster_window_bench "$folder/game" || true)"
echo "$qt_rows"
figure() { awk -v what="$1" 'index($0, what) == 1 {split(substr($0, length(what) + 1), f, " "); print f[1]; exit}' <<<"$qt_rows"; }
qt_start="$(figure "start: window built to READY")"
qt_search="$(figure "search: all boxes empty, limit 32767")"
if [[ -z $qt_start || -z $qt_search ]]; then
  echo "bench-windows: the Qt window's benchmark gave no figures" >&2
  exit 2
fi

status=0
wine build/windows/bin/roster_win32_window_bench.exe "$folder/game" "$qt_start" "$qt_search" || status=$?
if ((status == 0)); then
  printf '\nAll targets met.\n'
elif ((status == 1)); then
  printf '\nA target missed.\n'
fi
exit "$status"
