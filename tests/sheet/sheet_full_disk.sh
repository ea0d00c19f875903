#!/usr/bin/env bash
# zelmor --sheet on a full disk: a small tmpfs holds an old PDF and HTML
# sheet and is filled up to a few kilobytes; writing a new sheet over each
# fails with exit status 2 and the reason, and the old files stay whole.
# Mounting needs root: elsewhere the test is skipped (exit status 77) and
# says so.
set -u
zelmor=$1
labels=$2
fail() { echo "FAIL: $*"; exit 1; }
dir=$(mktemp -d)
disk=$dir/disk
mkdir "$disk"
cleanup() { mountpoint -q "$disk" && umount "$disk"; rm -rf "$dir"; }
trap cleanup EXIT
export XDG_RUNTIME_DIR=$dir
if [ "$(id -u)" != 0 ] || ! mount -t tmpfs -o size=128k tmpfs "$disk" 2>/dev/null; then
  echo "SKIPPED: a small tmpfs cannot be mounted here (needs root)"
  exit 77
fi

# the old sheets, made beside the disk and copied onto it
"$zelmor" --sheet 001005210000 --labels "$labels" -o "$dir/old.pdf" || fail "old.pdf: exit status $?"
"$zelmor" --sheet 001005210000 --labels "$labels" -o "$dir/old.html" || fail "old.html: exit status $?"
cp "$dir/old.pdf" "$disk/s.pdf" && cp "$dir/old.html" "$disk/s.html" || fail "the old sheets do not fit the disk"
printf '0A1B\r\nPN1\r\nX\r\n' >"$disk/from-rpk.txt"
# full but for a page or so
dd if=/dev/zero of="$disk/filler" bs=1k 2>/dev/null
truncate -s -4096 "$disk/filler"
echo "free on the disk: $(df -k --output=avail "$disk" | tail -1) KB; the sheets: $(stat -c %s "$dir/old.pdf") and $(stat -c %s "$dir/old.html") bytes"

for out in s.pdf s.html new.pdf; do
  "$zelmor" --sheet 031005210580 --labels "$labels" --received 001005210000 --module "PN12345 CONTROLLER-UNIT-A" \
    -o "$disk/$out" 2>"$dir/err"
  rc=$?
  [ "$rc" = 2 ] || fail "-o $out on a full disk: exit status $rc, not 2"
  grep -qF "No space left on device" "$dir/err" || fail "-o $out: the message lacks the reason: $(cat "$dir/err")"
  echo "-o $out: $(cat "$dir/err")"
done
cmp -s "$disk/s.pdf" "$dir/old.pdf" || fail "the old PDF was changed"
cmp -s "$disk/s.html" "$dir/old.html" || fail "the old HTML was changed"
[ ! -e "$disk/new.pdf" ] || fail "a cut new.pdf was left"
ls "$disk" | grep -q '\.tmp' && fail "a temporary file was left behind: $(ls "$disk")"
[ "$(cat "$disk/from-rpk.txt")" = $'0A1B\r\nPN1\r\nX\r' ] || fail "from-rpk.txt was changed"
echo "on a full disk every sheet write fails with exit status 2 and every file is kept"
