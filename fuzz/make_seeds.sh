#!/usr/bin/env bash
# Writes the seed inputs of the fuzz corpora (fuzz/corpus/<target>/seed-*): a
# few small, made-up records, name entries, patch files and undo records that
# start the fuzzers on the shapes the programs meet. Inputs that a fuzzer once
# broke are kept beside them as regress-* files and are not touched here.
set -euo pipefail
cd "$(dirname "$0")"

# Little-endian signed 32-bit values.
int32() {
  local v
  for v in "$@"; do
    v=$((v & 0xFFFFFFFF))
    printf "\\x$(printf %02x $((v & 255)))\\x$(printf %02x $((v >> 8 & 255)))"
    printf "\\x$(printf %02x $((v >> 16 & 255)))\\x$(printf %02x $((v >> 24 & 255)))"
  done
}
# COUNT copies of the byte HEX.
repeat() { head -c "$1" /dev/zero | tr '\0' "\\$(printf %03o "0x$2")"; }
# TEXT filled with blanks to WIDTH characters.
text() { printf "%-$2s" "$1"; }

# staff ID FIRST SECOND COMMON CLUB: a 157-byte staff record.
staff() {
  int32 "$1" "$2" "$3" "$4"
  repeat 41 5a
  int32 "$5"
  text "Goalkeeper, left-footed" 96
}
# club NAME SLOT...: a 459-byte club record, its squad filled up with empty slots.
club() {
  local name=$1
  shift
  repeat 4 01
  text "$name" 52
  repeat 159 33
  int32 "$@"
  local s
  for ((s = $#; s < 61; s++)); do int32 -1; done
}
# header VERSION STAFF OLD NEW: a 13-byte patch header.
header() { printf "\\x$(printf %02x "$1")"; int32 "$2" "$3" "$4"; }
# entry VERSION STAFF OLD NEW: a 170-byte patch entry for that player.
entry() { header "$@"; staff "$2" 3 4 0 "$4"; }
# name TEXT: a 60-byte name entry, NUL-ended, its last bytes not part of the name.
name() { printf '%s\0' "$1"; repeat $((59 - ${#1})) ee; }

seeds() {
  local target=$1
  mkdir -p "corpus/$target"
  rm -f "corpus/$target"/seed-*
}

seeds records
cd corpus/records
: >seed-empty
repeat 459 00 >seed-zeros
repeat 459 ff >seed-ones
staff 815 3 4 0 87 >seed-staff-in-club
staff 9 1 2 5 -1 >seed-staff-no-club
club "Northbridge Athletic" 815 9 >seed-club-two-players
header 1 815 12 87 >seed-header
{ name Smith; name ""; name "$(printf 'A%.0s' {1..49})"; } >seed-names
{ printf 'B%.0s' {1..50}; repeat 10 00; } >seed-name-without-nul
cd ../..

seeds patch_reader
cd corpus/patch_reader
: >seed-empty
entry 1 815 12 87 >seed-one-entry
{ entry 1 815 12 87; entry 1 9 -3 0; } >seed-two-entries
{ entry 1 815 12 87; entry 1 9 -3 0; entry 2 4 1 2; } >seed-version-2-third
entry 1 815 12 87 | head -c 169 >seed-one-byte-short
{ entry 1 815 12 87; printf '\x01'; } >seed-one-byte-over
{ entry 1 815 12 87; entry 1 9 -3 0; header 1 7 0 1; } >seed-header-tail
cd ../..

# Little-endian unsigned 16-bit value.
uint16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))"; }
# Standard input announced by its length, as the game-folder targets cut their input.
announced() {
  local bytes
  bytes=$(mktemp)
  cat >"$bytes"
  uint16 "$(stat -c %s "$bytes")"
  cat "$bytes"
  rm -f "$bytes"
}
# A 581-byte record of club.dat: club NAME SLOT... and the game's 122 bytes behind it.
club_record() { club "$@"; repeat 122 7a; }
# The staff record that holds the end marker.
marker() { int32 0 -1 1 -1; repeat 141 00; }
names() { local n; for n in "$@"; do name "$n"; done; }
# The same value COUNT times: squads that fill every slot.
times() { local i; for ((i = 0; i < $1; i++)); do echo "$2"; done; }

seeds maker_load
cd corpus/maker_load
# A league of three clubs and a free-agents club; six players, one of them in
# two squads and one in none, then the marker and a record behind it.
league() {
  names "" "" Tom Carlos Anna Jo "" | announced
  names Hale Dawson Ellison Sondberg Ramos "" "" | announced
  names "" Carlito "" "" | announced
  { club_record "Northam Rovers" 0 5 -1 3; club_record "Eastwick Town" 1 4 5
    club_record "Westby United"; club_record "Free Agents"; } | announced
  { staff 0 2 0 0 0; staff 1 3 4 1 1; staff 2 4 1 0 -1; staff 3 5 2 0 0; staff 4 2 3 0 1
    staff 5 4 0 0 1; marker; staff 7 2 2 0 2; } | announced
}
{ printf '\x00'; league; printf 'town\n20\n\n\n\n\n'; } >seed-league-everyone
{ printf '\x00'; league; printf 'NOR\n2\nTom\nHale\n\nNo Team\nAnna'; } >seed-league-criteria
{ printf '\x00'; league; printf '\n12abc\n\n\nCarl\n\n'; } >seed-league-lenient-limit
{ printf '\x00'; league; printf 'x\n0\n'; } >seed-league-no-limit
# Indexes outside every table, a squad naming players beyond the last one, a
# negative club and a club index beyond the clubs.
{ printf '\x00'
  names "" "" Tom | announced
  names Hale | announced
  names "" | announced
  { club_record "Far Club" 40 -2 2147483647 1 -2147483648; club_record "Nobody"; } | announced
  { staff 0 99 -7 1000000 5; staff 1 -1 2147483647 3 -9; marker; } | announced
  printf '\n20\n\n\n\nNo Team\n'
} >seed-indexes-outside
# staff.dat without a marker, ending in a cut-off record.
{ printf '\x00'; names "" "" Tom Jo | announced; names Hale Ellison | announced; names "" "" | announced
  { club_record "Only Club" 0 1; club_record "Free"; } | announced
  { staff 0 2 0 0 0; staff 1 3 1 0 0; staff 2 2 1 0 -1 | head -c 100; } | announced
  printf '\n20\n\n\n\n\n'
} >seed-no-marker
# The marker across the first 500000-byte chunk's end: 3184 blank records and
# 102 bytes (flags 205 = 1 + 2 * 102) before staff.dat's own bytes.
{ printf '\xcd'; names "" "" Tom | announced; names Hale | announced; names "" | announced
  { club_record "Border Club" 0 3184 3185; club_record "Free"; } | announced
  { marker; staff 9 2 0 0 0; } | announced
  printf 'b\n5\n\n\n\n\n'
} >seed-marker-at-chunk-border
# Files too short to load.
{ printf '\x00'; names "" | announced; names "" | announced; names "" | announced
  repeat 580 00 | announced; : | announced; } >seed-short-files
: >seed-empty
cd ../..

seeds apply_patch
cd corpus/apply_patch
# Clubs 0 to 2 with squads; club 3 has no free slot among 0 to 50 but free
# slots 51 to 60; players 0 to 5 (player 5's record says 50).
game() {
  { club_record "Northam Rovers" 0 1 0; club_record "Eastwick Town" 2 -2 -1 3
    club_record "Westby United" $(times 50 900) -1; club_record "Full House" $(times 51 900); } | announced
  { staff 0 2 0 0 0; staff 1 3 1 0 0; staff 2 4 2 0 1; staff 3 5 3 0 1; staff 4 2 4 0 -1; staff 50 3 0 0 -1; } |
    announced
}
{ game
  entry 1 1 0 1       # moved: out of slot 1 of club 0, into the first free slot of club 1
  entry 1 0 0 0       # the same club, listing him twice: out of slot 0, still in slot 2
  entry 1 4 -3 2      # no old club: into slot 50 of club 2
  entry 1 2 0 1       # not in club 0's squad
  entry 1 3 -3 1      # already listed by club 1
  entry 1 2 1 3       # club 3 full (free slots only from 51)
  entry 1 5 -3 0      # staff ids 5 and 50 differ
  entry 1 7 -3 0      # player 7 beyond staff.dat
  entry 1 0 4 1       # old club 4 beyond club.dat
  entry 1 0 0 -1      # a negative new club
  entry 2 1 1 0       # another version: the run ends here
  entry 1 1 1 0
} >seed-every-fate
{ game; entry 1 1 0 1; entry 1 1 1 0; entry 1 1 0 1; } >seed-back-and-forth
{ game; entry 0 1 0 1; } >seed-version-0-first
{ game; entry 1 1 0 1 | head -c 169; } >seed-one-byte-short
{ game; } >seed-empty-patch
{ club_record "Lonely" 0 | head -c 600 | announced; staff 0 1 1 0 0 | announced; entry 1 0 0 0; } >seed-cut-off-club-file
cd ../..

# Undo records are the applier's own: a program on the library writes them, on
# the game that the target builds.
seeds undo_folder
(cd .. && cmake --preset default >/dev/null && cmake --build --preset default --target make_undo_folder_seeds >/dev/null)
../build/default/bin/make_undo_folder_seeds write corpus/undo_folder
