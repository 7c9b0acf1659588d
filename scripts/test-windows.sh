#!/usr/bin/env bash
# Builds everything but the Qt windows for 64-bit Windows (mingw-w64), with the
# two window programs on the Windows API, runs every test of that build under
# Wine, checks that each program needs no DLL but the system's, and packs the
# four programs and a README.txt into build/windows/rostertools-windows-x86_64.zip.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh cmake ninja-build g++-mingw-w64-x86-64-posix wine wine64 googletest zip xvfb fonts-wine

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
# The window tests make real windows, so the run has an X server of its own
# (on the first free display), which the Wine server keeps for its windows.
export WINEPREFIX="$PWD/build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
wineserver -k >/dev/null 2>&1 || true
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'wineserver -k; kill "$xvfb_pid"; rm -f "$display_file"' EXIT
for _ in $(seq 100); do
  [[ -s $display_file ]] && break
  sleep 0.1
done
export DISPLAY=":$(head -n 1 "$display_file")"
wineserver -p >/dev/null 2>&1
wineboot --init >/dev/null 2>&1
# Wine's own fonts (the dialog faces a Windows user sees: MS Sans Serif,
# Tahoma), where a Windows system keeps its fonts: Debian's Wine does not read
# them from their package's folder and would draw DejaVu Sans instead.
cp -u /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"

echo "=== windows build ==="
cmake --preset windows >/dev/null
cmake --build --preset windows
# The window tests share one Wine desktop, held up from here on (see the program).
wine build/windows/bin/hold_wine_desktop.exe >/dev/null 2>&1 &
ctest --preset windows -j2
# rosterpatch.exe's apply killed part-way under Wine, with what the next command finds.
scripts/test-windows-killed-runs.sh

# Each program is one file for a bare Windows: it may import the system's DLLs only.
programs=(rosterwright rosterstamp rosterpatch make_demo_game)
system_dlls=" kernel32.dll user32.dll gdi32.dll comctl32.dll comdlg32.dll shell32.dll ole32.dll msvcrt.dll advapi32.dll "
for program in "${programs[@]}"; do
  for dll in $(x86_64-w64-mingw32-objdump -p "build/windows/bin/$program.exe" | awk '/DLL Name:/ {print tolower($3)}'); do
    if [[ $system_dlls != *" $dll "* ]]; then
      echo "$program.exe imports $dll, which is no system DLL" >&2
      exit 1
    fi
  done
  # Windows lets a program open paths longer than 260 characters only when its
  # manifest says it may.
  if ! grep -q '<longPathAware[^>]*>true<' "build/windows/bin/$program.exe"; then
    echo "$program.exe does not declare itself long-path aware" >&2
    exit 1
  fi
done

sed 's/$/\r/' packaging/windows/README.txt >build/windows/README.txt
rm -f build/windows/rostertools-windows-x86_64.zip
(cd build/windows/bin && zip -q ../rostertools-windows-x86_64.zip "${programs[@]/%/.exe}")
zip -j -q build/windows/rostertools-windows-x86_64.zip build/windows/README.txt
echo "Windows programs: build/windows/rostertools-windows-x86_64.zip"
