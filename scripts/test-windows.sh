#!/usr/bin/env bash
# Builds everything but the Qt windows for 64-bit Windows (mingw-w64), runs every
# test of that build under Wine, and packs rosterpatch.exe and make_demo_game.exe
# into build/windows/rosterpatch-windows-x86_64.zip.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh cmake ninja-build g++-mingw-w64-x86-64-posix wine wine64 googletest zip

# GoogleTest for the target, built once from Debian's sources.
googletest=build/windows-googletest
if [[ ! -f $googletest/lib/cmake/GTest/GTestConfig.cmake ]]; then
  echo "=== GoogleTest for Windows ==="
  cmake -S /usr/src/googletest -B "$googletest/build" -G Ninja --toolchain "$PWD/cmake/mingw-w64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=OFF -DCMAKE_INSTALL_PREFIX="$PWD/$googletest" >/dev/null
  cmake --build "$googletest/build"
  cmake --install "$googletest/build" >/dev/null
fi

# One Wine prefix inside the build folder (the same one the preset names), set
# up before the build runs the first test program, and one Wine server kept up
# for the whole run instead of one per program. Wine's background processes get
# no handle on this script's output, which ctest and CI wait on to close.
export WINEPREFIX="$PWD/build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
wineserver -k >/dev/null 2>&1 || true
wineserver -p >/dev/null 2>&1
trap 'wineserver -k' EXIT
wineboot --init >/dev/null 2>&1

echo "=== windows build ==="
cmake --preset windows >/dev/null
cmake --build --preset windows
ctest --preset windows -j2

zip -j -q -FS build/windows/rosterpatch-windows-x86_64.zip build/windows/bin/rosterpatch.exe \
  build/windows/bin/make_demo_game.exe
echo "Windows programs: build/windows/rosterpatch-windows-x86_64.zip"
