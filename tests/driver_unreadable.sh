#!/usr/bin/env bash
# A scenario that cannot be read (a folder, a closed standard input) is exit 2
# with the reason, and the summary still ends the output.
# Usage: driver_unreadable.sh DRIVE
drive=$1
dir=$(mktemp -d)
trap 'rmdir "$dir"' EXIT
out=$("$drive" "$dir" 2>&1); rc=$?
printf '%s\n' "$out"
[ "$rc" = 2 ] || { echo "folder: exit status $rc, wanted 2"; exit 1; }
printf '%s\n' "$out" | grep -qF "$dir: cannot read the scenario: Is a directory" || exit 1
printf '%s\n' "$out" | grep -qxF "0 passed, 1 failed" || exit 1
out=$("$drive" - <&- 2>&1); rc=$?
printf '%s\n' "$out"
[ "$rc" = 2 ] || { echo "closed stdin: exit status $rc, wanted 2"; exit 1; }
printf '%s\n' "$out" | grep -qF "<stdin>: cannot read the scenario" || exit 1
