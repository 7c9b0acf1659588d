#!/usr/bin/env bash
# Draws the README's window pictures into docs/screenshots/, each by a small
# screenshot program of ours that opens one window on a made-up demo game.
# Usage: scripts/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh default >/dev/null

bin="$PWD/build/default/bin"
out="$PWD/docs/screenshots"
mkdir -p "$out"
# No display is needed: Qt draws the window off screen.
export QT_QPA_PLATFORM=offscreen

shoot_applier() {
  "$bin/rosterstamp_screenshot" "$out/rosterstamp.png"
}

shoot_maker() {
  # The window's folder tree shows where the demo game lies: a quiet place.
  local place="$PWD/build/screenshot-game"
  rm -rf "$place" && mkdir -p "$place"
  TMPDIR="$place" "$bin/rosterwright_screenshot" "$out/rosterwright.png"
  rm -rf "$place"
}

shoot_maker
shoot_applier
echo "Pictures written to $out"
