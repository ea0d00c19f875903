#!/usr/bin/env bash
# Six editors in one new program folder return their first coding at the same
# moment, and so make the history file together, twenty times over: every
# return is recorded, none is turned away because another editor was making
# the file. (Before, about one round in five lost a record.)
# Usage: first_returns_at_once.sh ZELMOR-DRIVE
set -u
drive=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/zelmor-first-XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
editors=6
for k in $(seq 1 $editors); do
  printf 'start 0A1B2C PN12345 CU\npaste Edit2 "0%d1B2C"\nclick SendAS\nexpect status.0 = "Coding returned"\n' "$k" \
    >"$work/e$k.zs"
done
printf 'start 0A1B2C PN12345 CU\nexpect history.count = "%d"\n' "$editors" >"$work/count.zs"
for round in $(seq 1 20); do
  prog=$work/prog$round
  mkdir -p "$prog"
  pids=()
  for k in $(seq 1 $editors); do
    "$drive" --dir "$prog" "$work/e$k.zs" >"$work/e$k.out" 2>&1 &
    pids+=($!)
  done
  for k in $(seq 1 $editors); do
    wait "${pids[$((k - 1))]}" || { echo "round $round, editor $k:"; cat "$work/e$k.out"; exit 1; }
  done
  "$drive" --dir "$prog" "$work/count.zs" >"$work/count.out" 2>&1 ||
    { echo "round $round: not every return recorded"; cat "$work/count.out"; exit 1; }
done
echo "20 rounds of $editors first returns at once, each recorded"
