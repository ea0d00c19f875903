#!/usr/bin/env bash
# A module coded in three starts of the editor: the fourth start lists all
# three returns with their changes, puts the first back and undoes that.
# Usage: three_starts.sh ZELMOR-DRIVE
set -u
drive=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/zelmor-three-XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
prog=$work/prog
mkdir -p "$prog/Labels"
printf '; module labels\r\nLC,00,0,Heater on\r\nLC,01,1,Mirror fold\r\n; end\r\n' >"$prog/Labels/PN12345-CU-2Byte.xpl"

run() {
  printf '%s\n' "$@" >"$work/step.zs"
  "$drive" --dir "$prog" "$work/step.zs" || exit 1
}
run 'start 0A1B PN12345 CU' 'click CB0' 'close' 'expect file.from-rpk.txt ^ "0B1B"'
run 'start 0B1B PN12345 CU' 'click E_Byte1' 'click CB1' 'close' 'expect file.from-rpk.txt ^ "0B19"'
run 'start 0B19 PN12345 CU' 'click CB0' 'close' 'expect file.from-rpk.txt ^ "0A19"'
run 'start 0A19 PN12345 CU' \
  'expect history = "PN12345 CU: 0B19 -> 0A19 (byte 0 bit 0 \"Heater on\": on -> off)|PN12345 CU: 0B1B -> 0B19 (byte 1 bit 1 \"Mirror fold\": on -> off)|PN12345 CU: 0A1B -> 0B1B (byte 0 bit 0 \"Heater on\": off -> on)"' \
  'history use 2' 'expect Edit2.text = "0B1B"' \
  'expect changes = "byte 0 bit 0 \"Heater on\": off -> on\nbyte 1 bit 1 \"Mirror fold\": off -> on\n"' \
  'key 90 ctrl' 'expect Edit2.text = "0A19"' 'expect changes = ""' \
  'close' 'expect history.count = "3"'
echo "three starts listed, the first put back and undone"
