#!/usr/bin/env bash
# Checks a program's bash completion against the program itself: the commands
# that `PROGRAM --help` lists, the options that each command's help (or the
# program's, when it has no commands) names and no others, *.rsp files for a
# patch and folders for a game.
# Usage: check_completion.sh PROGRAM COMPLETION_SCRIPT
set -euo pipefail
program=$1
script=$2
name=$(basename "$script")

source /usr/share/bash-completion/bash_completion
source "$script"

# What completing the last of these words offers, sorted, one a line.
offered() {
  COMP_WORDS=("$name" "$@")
  COMP_CWORD=$#
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  "_$name"
  printf '%s\n' "${COMPREPLY[@]}" | sort
}

# The options that a help text lists in its table of options, sorted.
options_of() {
  sed -n -E 's/^  (-h, )?(--[a-z-]+).*/\2/p' | sort -u
}

fail() {
  echo "$name completion: $*" >&2
  exit 1
}

expect() {  # expect WANTED WORDS...
  local wanted=$1 got
  shift
  got=$(offered "$@")
  [[ "$got" == "$wanted" ]] || fail "after '$*' offers [$got], not [$wanted]"
}

commands=$("$program" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z]*\) .*/\1/p' | sort)
if [[ -n $commands ]]; then
  expect "$(printf '%s\n' $commands --help --version | sort)" ""
  for command in $commands; do
    expect "$("$program" "$command" --help | options_of)" "$command" "-"
  done
else
  expect "$( (
    "$program" --help | options_of
    echo --version
  ) | sort -u)" "-"
fi

# Files and folders, in a folder of its own.
cd "$(mktemp -d)"
trap 'rm -rf "$PWD"' EXIT
mkdir game other
touch Summer.rsp WINTER.RSP notes.txt
if [[ -n $commands ]]; then
  expect "$(printf '%s\n' Summer.rsp WINTER.RSP game other | sort)" apply ""
  expect "$(printf '%s\n' game other)" check Summer.rsp --game ""
  expect "$(printf '%s\n' game other)" diff ""
  expect "$(printf '%s\n' game other)" diff game --tsv ""
  expect "$(printf '%s\n' Summer.rsp WINTER.RSP game other | sort)" diff game other ""
  expect "" players --first ""
else
  expect "$(printf '%s\n' game other)" ""
  expect "" --seed ""
fi
echo "$name completion offers what $program takes."
