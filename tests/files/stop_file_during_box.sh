#!/usr/bin/env bash
# The host's stop file closes the editor while a start-up message box (here:
# no label file for the module) waits for the user. The "minimal" platform
# shows real boxes without a display; nobody presses OK. Waits at most 60 s
# for the program to end: a program still running then has ignored the request.
set -u
zelmor=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$zelmor" "$dir/zelmor"
mkdir "$dir/Labels"
QT_QPA_PLATFORM=minimal "$dir/zelmor" 0A1B PN-NONE MODULE > "$dir/out.txt" 2>&1 &
pid=$!
# start-up deletes a stop file it finds, so the host's request is made again
# until the program ends
for _ in $(seq 600); do
  kill -0 "$pid" 2>/dev/null || break
  : > "$dir/stop-rpk.txt"
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  kill "$pid"
  echo "the stop file was not honoured while the message box was open"
  cat "$dir/out.txt"
  exit 1
fi
wait "$pid"
rc=$?
[ "$rc" = 0 ] || { echo "exit status $rc"; cat "$dir/out.txt"; exit 1; }
grep -qF "No label file" "$dir/out.txt" && { echo "the box's text went to the terminal, no box was shown"; exit 1; }
exit 0
