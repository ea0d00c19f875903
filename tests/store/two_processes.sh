#!/usr/bin/env bash
# Two editors (untagged and tagged X) in one program folder return 200 codings
# each at the same time; every return must be in the history exactly once.
# Usage: two_processes.sh ZELMOR-DRIVE
set -u
drive=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/zelmor-two-XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
prog=$work/prog
mkdir -p "$prog"

# 200 returns, each of its own coding: PREFIX and four hexadecimal digits
returns() {
  echo "start $1 PN12345 CU"
  for i in $(seq 1 200); do
    printf 'paste Edit2 "%s%04X"\nclick SendAS\nexpect status.0 = "Coding returned"\n' "$2" "$i"
  done
}
returns 0A1B2C 01 >"$work/a.zs"
returns X0A1B2C 02 >"$work/b.zs"

"$drive" --dir "$prog" "$work/a.zs" >"$work/a.out" 2>&1 &
a=$!
"$drive" --dir "$prog" "$work/b.zs" >"$work/b.out" 2>&1 &
b=$!
status=0
wait $a || { echo "first editor failed:"; cat "$work/a.out"; status=1; }
wait $b || { echo "second editor failed:"; cat "$work/b.out"; status=1; }
[ $status = 0 ] || exit 1

# 400 rows, and each of the 400 codings among them: each once
{
  echo "start 0A1B2C PN12345 CU"
  echo 'expect history.count = "400"'
  echo "history all"
  # all 400 in one page, so that each can be looked for
  echo "history page 400"
  echo 'expect history.total = "400"'
  for i in $(seq 1 200); do
    printf 'expect history ~ ": 0A1B2C -> 01%04X"\n' "$i"
    printf 'expect history ~ " (X): 0A1B2C -> 02%04X"\n' "$i"
  done
} >"$work/check.zs"
"$drive" --dir "$prog" "$work/check.zs" || exit 1
echo "400 returns from two editors, each recorded once"
