#!/usr/bin/env bash
# Writes the seed inputs of the fuzz corpora (fuzz/corpus/<target>/seed-*): a
# few small, made-up records, name entries and patch files that start the
# fuzzers on the shapes the programs meet. Inputs that a fuzzer once broke are
# kept beside them as regress-* files and are not touched here.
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
