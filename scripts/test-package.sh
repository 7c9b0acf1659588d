#!/usr/bin/env bash
# Builds as a packager would and tries what the package installs: a plain
# Release configure (no preset, warnings not fatal), its tests, `cpack -G DEB`,
# `apt install` of the .deb, the installed programs on a demo game that the
# installed make_demo_game writes (with a patch that rosterpatch makes), and the
# validators on the installed menu entries and metadata. The package is removed
# again at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh build desktop-file-utils appstream dpkg-dev file groff-base bash-completion pkgconf
sudo_cmd=()
[[ $(id -u) -ne 0 ]] && sudo_cmd=(sudo)

build="$PWD/build/package"
rm -rf "$build"
echo "=== plain Release build ==="
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest -j2 --output-on-failure)

echo "=== .deb ==="
(cd "$build" && cpack -G DEB)
deb=("$build"/rostertools_*.deb)
dpkg-deb --info "${deb[0]}"
work="$(mktemp -d)"
trap 'cd /; rm -rf "$work"; DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get remove -y -qq rostertools' EXIT
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${deb[0]}"
cd "$work"  # away from the build: only installed programs are found

echo "=== installed programs ==="
for program in rosterwright rosterstamp rosterpatch make_demo_game; do
  [[ "$(command -v "$program")" == "/usr/bin/$program" ]] || { echo "$program is not installed in /usr/bin"; exit 1; }
done
rosterpatch --help
make_demo_game game

# A one-entry patch: player 0 moves to club 1.
rosterpatch make game/Patch.rsp --move 0:1 --game game
[[ $(stat -c %s game/Patch.rsp) -eq 170 ]]

before="$(md5sum game/data/*)"
rosterpatch show game/Patch.rsp --game game | tee show.txt
grep -q '^entry 1: .*staff index 0, .*new club 1, player "' show.txt
rosterpatch check game/Patch.rsp --game game | tee check.txt
grep -q "check: 1 carried out, 0 passed over; no file was changed." check.txt
[[ "$(md5sum game/data/*)" == "$before" ]]

# The window programs start (offscreen) and keep running until stopped: their
# libraries and Qt's platform plugin are all there.
for program in rosterwright rosterstamp; do
  status=0
  QT_QPA_PLATFORM=offscreen timeout 5 "$program" || status=$?
  [[ $status -eq 124 ]] || { echo "$program ended with status $status instead of running"; exit 1; }
done

echo "=== validators ==="
desktop_files=(/usr/share/applications/org.rostertools.*.desktop)
metainfo_files=(/usr/share/metainfo/org.rostertools.*.metainfo.xml)
[[ ${#desktop_files[@]} -eq 2 && ${#metainfo_files[@]} -eq 2 ]]
findings="$(desktop-file-validate "${desktop_files[@]}")"
[[ -z "$findings" ]] || { echo "$findings"; exit 1; }
appstreamcli validate --no-net "${metainfo_files[@]}"
for size in 32x32 128x128; do
  for id in org.rostertools.Rosterwright org.rostertools.Rosterstamp; do
    [[ -s "/usr/share/icons/hicolor/$size/apps/$id.png" ]] || { echo "no $size icon for $id"; exit 1; }
  done
done
for page in rosterpatch make_demo_game; do
  findings="$(groff -man -ww -z "/usr/share/man/man1/$page.1" 2>&1)"
  [[ -z "$findings" ]] || { echo "$findings"; exit 1; }
done

echo "=== bash completion ==="
# Where bash-completion looks, and what a new shell gets when it completes there.
completions="$(pkg-config --variable=completionsdir bash-completion)"
for program in rosterpatch make_demo_game; do
  [[ -s "$completions/$program" ]] || { echo "no bash completion for $program in $completions"; exit 1; }
  # The loader answers 124 ("try again") once it has loaded a completion.
  bash -c "source /usr/share/bash-completion/bash_completion; _completion_loader $program;
           complete -p $program" | grep -q "_$program $program" || { echo "bash does not load $program's completion"; exit 1; }
done
mkdir -p patches/game && touch patches/Summer.rsp patches/notes.txt
offered="$(cd patches && bash -c 'source /usr/share/bash-completion/bash_completion; _completion_loader rosterpatch;
  COMP_WORDS=(rosterpatch apply ""); COMP_CWORD=2; COMP_LINE="rosterpatch apply "; COMP_POINT=${#COMP_LINE};
  _rosterpatch; printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "')"
[[ "$offered" == "Summer.rsp game " ]] || { echo "rosterpatch apply completes [$offered]"; exit 1; }
echo "Package built, installed, run and validated."
