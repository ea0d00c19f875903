#!/usr/bin/env bash
# The history file on a disk that is read-only or full (as root, on a small
# tmpfs; skipped elsewhere): the return goes on, the status bar names the
# cause, and the records already there stay.
# Usage: history_disk.sh ZELMOR-DRIVE
set -u
drive=$1
dir=$(mktemp -d "${TMPDIR:-/tmp}/zelmor-history-disk-XXXXXX") || exit 2
disk=$dir/disk
prog=$dir/prog
mkdir -p "$disk" "$prog"
cleanup() { mountpoint -q "$disk" && umount "$disk"; rm -rf "$dir"; }
trap cleanup EXIT
if [ "$(id -u)" != 0 ] || ! mount -t tmpfs -o size=256k tmpfs "$disk" 2>/dev/null; then
  echo "SKIPPED: a small tmpfs cannot be mounted here (needs root)"
  exit 77
fi
failures=0
printf '[Software]\r\nHistory-file=%s/h.sqlite\r\n' "$disk" >"$prog/Zelmor.ini"
# SCENARIO-LINES: one return of CODING, then what the status bar must hold
returns() {
  printf 'start 0A1B PN12345 CU\npaste Edit2 "%s"\nclick SendAS\nexpect status.0 %s\n' "$1" "$2"
}
run() {  # NAME, the scenario in $dir/s.zs
  local out
  if ! out=$("$drive" --dir "$prog" "$dir/s.zs" 2>&1); then
    echo "FAIL $1:"
    printf '%s\n' "$out"
    failures=$((failures + 1))
  fi
}

returns 0A1C '= "Coding returned"' >"$dir/s.zs"
run "first return"

mount -o remount,ro "$disk" || exit 2
returns 0A1D '~ "it is on a read-only disk"' >"$dir/s.zs"
run "read-only disk"
mount -o remount,rw "$disk" || exit 2

# full but for a few bytes
dd if=/dev/zero of="$disk/filler" bs=1k 2>/dev/null
truncate -s -512 "$disk/filler"
{
  returns 0A1E '~ "the disk is full"'
  echo 'expect history.count = "1"'
} >"$dir/s.zs"
run "full disk"

[ $failures = 0 ] && echo "history on a read-only and a full disk: all cases hold"
exit $((failures > 0))
