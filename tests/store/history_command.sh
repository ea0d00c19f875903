#!/usr/bin/env bash
# zelmor --history in a program folder of its own: the returns recorded there,
# as text, JSON and CSV (UTF-8 with a byte order mark, every text quoted,
# formulas kept as text), into a file with -o but never over the program's
# own files, one module's with --module;
# bad input, a damaged file, a link, a device and a name out of the folder
# give exit status 2; reading makes no file, writes nothing into an empty one
# and leaves no side files of the journal.
# Usage: history_command.sh ZELMOR ZELMOR-DRIVE
set -u
zelmor=$1
drive=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/zelmor-history-XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
prog=$work/prog
mkdir -p "$prog"
cp "$zelmor" "$prog/zelmor" || exit 2
failures=0
check() {  # NAME EXPECTED-STATUS PATTERN-OF-OUTPUT ARGS...
  local name=$1 want=$2 pattern=$3
  shift 3
  local out status
  out=$("$prog/zelmor" "$@" 2>&1)
  status=$?
  if [ "$status" != "$want" ] || ! printf '%s' "$out" | grep -qE -- "$pattern"; then
    echo "FAIL $name: status $status (want $want), output:"
    printf '%s\n' "$out"
    failures=$((failures + 1))
  fi
}

check "none yet" 0 "no returns recorded" --history
[ -e "$prog/Zelmor-history.sqlite" ] && { echo "FAIL reading made a history file"; failures=$((failures + 1)); }

printf '%s\n' 'history add PN12345 CU 0A1B 0B1B "byte 0 bit 0 \"Heater on\": off -> on" 2026-01-10T10:00:00Z' \
  'history add PN20000 SEAT 0531 0533 "" 2026-02-10T10:00:00Z' | "$drive" --dir "$prog" - >/dev/null || exit 1

check "text" 0 '^2026-02-10 .*PN20000 SEAT: 0531 -> 0533' --history
check "text changes" 0 '  byte 0 bit 0 "Heater on": off -> on' --history
check "module" 0 '^[^\n]*PN12345 CU: 0A1B -> 0B1B' --history --module "PN12345 CU"
out=$("$prog/zelmor" --history --module "PN12345 CU")
printf '%s' "$out" | grep -q SEAT && { echo "FAIL --module listed another module"; failures=$((failures + 1)); }
check "json" 0 '"id1": "PN12345", "id2": "CU", "window_tag": "", "label_file": "", "label_sha256": "", "received": "0A1B", "returned": "0B1B", "changes": \["byte 0 bit 0 \\"Heater on\\": off -> on"\]' --history --format json
check "json times" 0 '"time": "2026-01-10T10:00:00Z", "time_local": "2026-01-10T[0-9:]{8}[+-][0-9]{2}:[0-9]{2}"' --history --format json
check "text offset" 0 '^2026-01-10 [0-9:]{8} [+-][0-9]{2}:[0-9]{2}  PN12345 CU' --history
check "csv" 0 $'^\xEF\xBB\xBFid,time,time_local,id1,id2,window_tag,label_file,label_sha256,received,returned,changes\r$' --history --format csv
check "csv quoting" 0 ',"0A1B","0B1B","byte 0 bit 0 ""Heater on"": off -> on"' --history --format csv
check "bad format" 2 "--format is text, json, csv or xlsx" --history --format xml
check "xlsx to a terminal" 2 "--format xlsx needs -o FILE.xlsx" --history --format xlsx
check "over the history" 2 "it is the history file" --history --format csv -o "$prog/Zelmor-history.sqlite"
check "over the settings" 2 "it is the settings file" --history -o "$prog/Zelmor.ini"
check "into a folder" 2 "Cannot write" --history --format csv -o "$prog"
out=$("$prog/zelmor" --history --format json -o "$work/listing.json" 2>&1) || { echo "FAIL -o: $out"; failures=$((failures + 1)); }
grep -q '"id1": "PN20000"' "$work/listing.json" || { echo "FAIL -o wrote no listing"; failures=$((failures + 1)); }
check "one part" 0 "no returns recorded" --history --module PN12345
check "unknown option" 2 "--history takes" --history --labels x

# looking writes nothing: no side files of the journal stay behind
check "read again" 0 "PN20000 SEAT" --history
for side in -wal -shm -journal; do
  [ -e "$prog/Zelmor-history.sqlite$side" ] && { echo "FAIL reading left Zelmor-history.sqlite$side"; failures=$((failures + 1)); }
done

# cells a spreadsheet would run as formulas are kept as text
printf '%s\n' 'history add "=1+1" "@SUM(A1)" "-2" "+3" "" 2026-03-10T10:00:00Z' | "$drive" --dir "$prog" - >/dev/null || exit 1
check "csv formulas" 0 ",\"'=1\+1\",\"'@SUM\(A1\)\",\"\",\"\",\"\",\"'-2\",\"'\+3\"," --history --format csv --module "=1+1 @SUM(A1)"

mv "$prog/Zelmor-history.sqlite" "$prog/kept.sqlite"
: >"$prog/Zelmor-history.sqlite"
check "empty file" 0 "no returns recorded" --history
[ -s "$prog/Zelmor-history.sqlite" ] && { echo "FAIL reading wrote into an empty file"; failures=$((failures + 1)); }
for side in -wal -shm -journal; do
  [ -e "$prog/Zelmor-history.sqlite$side" ] && { echo "FAIL reading an empty file left$side"; failures=$((failures + 1)); }
done
rm "$prog/Zelmor-history.sqlite"
ln -s kept.sqlite "$prog/Zelmor-history.sqlite"
check "link" 2 "it is a link, not a regular file" --history
rm "$prog/Zelmor-history.sqlite"

printf '[Software]\r\nHistory-file=../escaped.sqlite\r\n' >"$prog/Zelmor.ini"
check "leads out" 2 "leads out of the program's folder" --history
printf '[Software]\r\nHistory-file=/dev/null\r\n' >"$prog/Zelmor.ini"
check "device" 2 "/dev/null: it is not a regular file" --history
[ -e /dev/null-journal ] && { echo "FAIL a journal beside /dev/null"; failures=$((failures + 1)); }
rm "$prog/Zelmor.ini"

printf 'not a database at all\n' >"$prog/Zelmor-history.sqlite"
check "damaged" 2 "it is no SQLite database: damaged, or another program.s file" --history
printf '[Software]\r\nHistory-file=\r\n' >"$prog/Zelmor.ini"
check "turned off" 0 "turned off" --history

[ $failures = 0 ] && echo "zelmor --history: all cases hold"
exit $((failures > 0))
