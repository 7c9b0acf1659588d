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

if [[ ! -x "$game/rosterwright" ]]; then
  echo "Demo game ready in $game (Rosterwright's window is not built yet)."
  exit 0
fi
exec "$game/rosterwright"
