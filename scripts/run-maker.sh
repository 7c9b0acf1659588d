#!/usr/bin/env bash
# Sets everything up, writes a made-up demo game into ./game with both programs
# beside its data folder, and starts Rosterwright there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh default

game="$PWD/game"
if [[ ! -d "$game/data" ]]; then
  build/default/bin/make_demo_game "$game"
fi
for program in rosterwright rosterstamp rosterpatch; do
  if [[ -x "build/default/bin/$program" ]]; then cp "build/default/bin/$program" "$game/"; fi
done

echo "Demo game in $game; starting Rosterwright there."
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "No display found: Rosterwright runs on a virtual X display (Xvfb) instead. Press Ctrl+C to end it."
  exec xvfb-run -a "$game/rosterwright"
fi
exec "$game/rosterwright"
