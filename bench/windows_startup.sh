#!/usr/bin/env bash
# Start-up of the Windows program under Wine beside its floor, a bare Qt
# window built the same way (bench/bare_window.cpp): both as fresh processes
# in turn, offscreen, each to its first painted window (--screenshot). Wine's
# own start is in both. Writes one row for bench/run.sh.
# Usage: windows_startup.sh BUILD-WINDOWS ROWS-FILE [RUNS]
set -uo pipefail
build=$(realpath "${1:?usage: windows_startup.sh BUILD-WINDOWS ROWS-FILE [RUNS]}")
rows=${2:?usage: windows_startup.sh BUILD-WINDOWS ROWS-FILE [RUNS]}
runs=${3:-11}
wine=$build/wine-run
for f in "$wine" "$build/zelmor.exe" "$build/windows_bare_window.exe"; do
  [ -e "$f" ] || { echo "windows_startup: $f is missing (make build-windows)" >&2; exit 1; }
done
export WINEQT_QPA_PLATFORM=offscreen
coding=$(for i in $(seq 0 39); do printf '%02X' $(((i * 37 + 11) % 256)); done)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$build/zelmor.exe" "$build/windows_bare_window.exe" "$build"/*.dll "$build/Labels" "$work/"
cd "$work" || exit 1
# one Wine server for every run, stopped at the end
prefix=$(sed -n "s/^export WINEPREFIX='\([^']*\)'.*/\1/p" "$wine")
WINEPREFIX=$prefix wineserver -p </dev/null >/dev/null 2>&1
trap 'WINEPREFIX=$prefix wineserver -k 2>/dev/null; rm -rf "$work"' EXIT
"$wine" cmd /c exit </dev/null >/dev/null 2>&1
pngsize() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }
ms() { local t0 t1; t0=$(date +%s%N); "$@" >/dev/null 2>&1 || return 1; t1=$(date +%s%N); echo $(((t1 - t0) / 1000)); }
editor=("$wine" zelmor.exe --screenshot a.png "$coding" PN12345 CONTROLLER-UNIT-A)
ms "${editor[@]}" >/dev/null || { echo "windows_startup: zelmor.exe failed" >&2; exit 1; }
bare=("$wine" windows_bare_window.exe --screenshot b.png --coding "$coding" --size "$(pngsize a.png)")
ms "${bare[@]}" >/dev/null || { echo "windows_startup: the bare window failed" >&2; exit 1; }
: >times.txt
for i in $(seq 1 "$runs"); do
  a=$(ms "${editor[@]}") && b=$(ms "${bare[@]}") || exit 1
  echo "$a $b" >>times.txt
  awk -v i="$i" -v a="$a" -v b="$b" 'BEGIN { printf "run %2d  zelmor.exe %7.1f ms   bare window %7.1f ms\n", i, a / 1000, b / 1000 }'
done
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
a=$(cut -d' ' -f1 times.txt | median)
b=$(cut -d' ' -f2 times.txt | median)
awk -v a="$a" -v b="$b" -v n="$runs" 'BEGIN {
  printf "row\tStart-up under Wine\tzelmor.exe to first painted window, wall time (median of %d, A/B in turn, offscreen)\t%.1f ms\t%.1f ms\t%.2fx\t(Wine start in both; no target)\t-\n",
    n, a / 1000, b / 1000, a / b
}' >>"$rows"
tail -n 1 "$rows"
