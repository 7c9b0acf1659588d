#!/usr/bin/env bash
# Kills rosterpatch.exe's apply under Wine at a few random moments of a
# 6,000-entry patch run on the demo game, each kill followed by another command
# that reads the game. Once that command has put back what the kill left, the
# game's files must be byte for byte as before the run or as after it, history
# must say which, and undo must take back the killed run alone, leaving an
# earlier run's changes. The Linux tests do the same with 40 kills
# (rosterpatch/tests/killed_runs_test.cpp).
# Needs the Windows build; scripts/test-windows.sh runs it with its Wine server up.
# Usage: scripts/test-windows-killed-runs.sh [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."

export WINEPREFIX="${WINEPREFIX:-$PWD/build/wine}" WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
rosterpatch="$PWD/build/windows/bin/rosterpatch.exe"
make_demo_game="$PWD/build/windows/bin/make_demo_game.exe"
# A fixed draw, so that a run can be repeated; another SEED draws other moments.
RANDOM="${1:-2024}"
kills=5
follow_ups=("history --tsv" clubs recover "check Long.rsp" undo)

work="$(mktemp -d "${TMPDIR:-/tmp}/roster-killed-runs.XXXXXX")"
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Windows programs end their lines with CR LF.
rp() { wine "$rosterpatch" "$@" | tr -d '\r'; }
now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }
copy_game() { cp -R "$1" "$2"; }

# The game, with its undo folder made beforehand so that every run takes the
# lock at once; the long patch moves players 0 to 1196 round the 47 clubs that
# have players, five times over, and the earlier one players 1197 to 1199.
wine "$make_demo_game" original >/dev/null
mkdir original/rosterstamp-undo
awk 'BEGIN { for (i = 0; i < 6000; i++) { p = (i * 7) % 1197; print p "," (p + int(i / 1197) + 1) % 47 } }' >long.csv
rp make Long.rsp --from long.csv --game original >/dev/null
rp make Earlier.rsp --move 1197:1 --move 1198:2 --move 1199:3 --game original >/dev/null
copy_game original earlier
rp apply Earlier.rsp --game earlier >/dev/null

# Whole runs on both games give the files after the run, and the run's length
# over which the kills are spread: the shorter of the two, as the first may
# meet a cold cache.
copy_game original whole-original
copy_game earlier whole-earlier
run_ms=
for game in whole-original whole-earlier; do
  start=$(now_ms)
  rp apply Long.rsp --game "$game" >/dev/null
  took=$(($(now_ms) - start))
  run_ms=$((${run_ms:-took} < took ? ${run_ms:-took} : took))
done
if [[ $(rp history --tsv --game whole-original | awk -F'\t' 'NR == 2 {print $5 "/" $6}') != "6000 of 6000/applied" ]]; then
  echo "test-windows-killed-runs: the whole run did not carry out the long patch" >&2
  exit 1
fi

# The name of the known state that a game's data files are in.
known=(original earlier whole-original whole-earlier)
names=("as before any run" "as after the earlier run" "as after the long run" "as after the earlier run and the long run")
state_of() {
  local i file same
  for i in "${!known[@]}"; do
    same=1
    for file in club.dat staff.dat first_names.dat second_names.dat common_names.dat; do
      cmp -s "$1/data/$file" "${known[$i]}/data/$file" || same=0
    done
    if ((same)); then
      echo "${names[$i]}"
      return
    fi
  done
  echo "part-way"
}
# The state history shows for the run that applied PATCH (an undo's row names
# the patch it took back), or "absent".
run_state() {
  awk -F'\t' -v patch="$2" 'NR > 1 && $3 == patch && $6 !~ /^undo of run / {state = $6} END {print state ? state : "absent"}' \
    <<<"$(rp history --tsv --game "$1")"
}

echo "Killing rosterpatch.exe apply at $kills moments of a ${run_ms} ms run:"
for ((n = 0; n < kills; ++n)); do
  follow_up="${follow_ups[n % ${#follow_ups[@]}]}"
  # One moment in each fifth of the run, so that a few kills still cover it all.
  delay_ms=$((run_ms * (n * 32768 + RANDOM) / (kills * 32768)))
  if [[ $follow_up == undo ]]; then
    base=earlier before="as after the earlier run" after="as after the earlier run and the long run"
  else
    base=original before="as before any run" after="as after the long run"
  fi
  # Named after this run's folder, so that no other program's command line holds it.
  game="game-${work##*.}-$n"
  copy_game "$base" "$game"
  # The killed run and the command after it name the game by a path that
  # begins with "/", which Windows takes from the current drive's root.
  game_path="$work/$game"

  # $! is the Windows process itself: the wine script execs the loader, which
  # runs the program in that same Linux process, so SIGKILL stops it as
  # abruptly as a crash or TerminateProcess would, and the Wine server frees
  # its lock.
  wine "$rosterpatch" apply Long.rsp --game "$game_path" >/dev/null 2>&1 &
  pid=$!
  sleep "$((delay_ms / 1000)).$(printf '%03d' $((delay_ms % 1000)))"
  kill -KILL "$pid" 2>/dev/null || true
  ended=0
  { wait "$pid"; } 2>/dev/null || ended=$?
  if ((ended != 137 && ended != 0)); then
    fail "kill $n: apply ended with status $ended, neither killed (137) nor done (0)"
  fi
  if pgrep -f -- "--game $game_path" >/dev/null; then
    fail "kill $n: rosterpatch.exe still runs after SIGKILL"
  fi
  killed_files="$(state_of "$game")"

  # shellcheck disable=SC2086 # the follow-up's words
  output="$(rp $follow_up --game "$game_path" 2>&1)" && status=0 || status=$?
  files="$(state_of "$game")"
  long="$(run_state "$game" Long.rsp)"
  earlier_state="$(run_state "$game" Earlier.rsp)"
  echo "  kill $n at ${delay_ms} ms ($( ((ended == 137)) && echo killed || echo "had ended"), files $killed_files)," \
    "then $follow_up: files $files; Long.rsp $long"

  # check passes over entries on the files after the run (status 1); what an
  # undo that only rolled back an interrupted run answers is left open.
  case "$follow_up" in
    check*) ((status <= 1)) || fail "kill $n: check ended with status $status: $output" ;;
    undo)
      [[ $status == 0 || $long == "interrupted, rolled back" ]] ||
        fail "kill $n: undo ended with status $status: $output"
      ;;
    *) ((status == 0)) || fail "kill $n: $follow_up ended with status $status: $output" ;;
  esac
  # A run whose record was written shows in history; only files the run had
  # not touched yet may come with none.
  if [[ $killed_files != "$before" && $killed_files != "$after" && $long == absent ]]; then
    fail "kill $n: the kill left the files part-way, yet history lists no Long.rsp run"
  fi
  if [[ $follow_up != undo ]]; then
    # The files are as before the run or as after it, and history says which.
    if [[ $files == "$after" ]]; then
      [[ $long == applied ]] || fail "kill $n: the files are as after the run, yet history says: $long"
    elif [[ $files == "$before" ]]; then
      [[ $long == "interrupted, rolled back" || $long == absent ]] ||
        fail "kill $n: the files are as before the run, yet history says: $long"
    else
      fail "kill $n: after $follow_up the files are $files"
    fi
  elif [[ $long == absent ]]; then
    # Killed before its record was written: the earlier run is the newest.
    [[ $files == "as before any run" && $earlier_state == "undone by run 2" ]] ||
      fail "kill $n: with no record of the killed run undo should take back the earlier run;" \
        "files $files, Earlier.rsp $earlier_state"
  else
    # undo takes back the killed run alone, rolled back or undone.
    [[ $files == "as after the earlier run" && $earlier_state == applied ]] ||
      fail "kill $n: undo after a killed run must take back that run alone, never the earlier one too;" \
        "files $files, Earlier.rsp $earlier_state, Long.rsp $long"
    [[ $long == "interrupted, rolled back" || $long == "undone by run 3" ]] ||
      fail "kill $n: after undo history says Long.rsp: $long"
  fi
done

if ((failures)); then
  echo "test-windows-killed-runs: $failures failed checks (seed ${1:-2024})" >&2
  exit 1
fi
echo "test-windows-killed-runs: passed"
