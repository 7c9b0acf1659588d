#!/usr/bin/env bash
# Installs those of the named Debian 12 packages that are missing, with apt-get
# as root or through sudo. The name "build" stands for every package that the
# build and its tests need.
# Usage: scripts/install-packages.sh [build] [PACKAGE...]
set -euo pipefail

build_packages=(
  g++ clang libclang-rt-14-dev clang-format cmake ninja-build
  qt6-base-dev libgl-dev
  libgtest-dev libcli11-dev
  xvfb xauth fonts-dejavu-core
)
wanted=()
for p in "$@"; do
  if [[ $p == build ]]; then wanted+=("${build_packages[@]}"); else wanted+=("$p"); fi
done

missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
