#!/usr/bin/env bash
# On Windows the history loads sqlite3.dll from the program's own folder
# only: one in the current folder is never loaded (anyone may put a DLL
# there), and without one the coding is still returned, the status saying
# why it was not recorded.
# Usage: sqlite_beside_program.sh WINE ZELMOR-DRIVE.EXE SQLITE3.DLL
set -u
wine=${1:?usage: sqlite_beside_program.sh WINE ZELMOR-DRIVE.EXE SQLITE3.DLL}
drive=${2:?}
dll=${3:?}
case $wine in */*) wine=$(realpath "$wine") ;; esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/prog" "$work/here"
cp "$drive" "$work/prog/zelmor-drive.exe"
cp "$dll" "$work/here/sqlite3.dll"
scenario() {  # STATUS-EXPECTATION ONE-MORE-LINE
  cat <<END
start 0A1B PN12345 CU
expect messages ~ "No label file"
paste Edit2 "0B1B"
click SendAS
expect file.from-rpk.txt = "0B1B\r\nPN12345\r\nCU\r\n"
expect status.0 $1
$2
END
}
failures=0
scenario '~ "not recorded in the history: History file "' 'expect status.0 ~ "SQLite cannot be loaded: sqlite3.dll"' >"$work/here/none.zs"
(cd "$work/here" && "$wine" "$work/prog/zelmor-drive.exe" none.zs) \
  || { echo "FAIL: with sqlite3.dll only in the current folder"; failures=$((failures + 1)); }
cp "$dll" "$work/prog/sqlite3.dll"
scenario '= "Coding returned"' 'expect history.count = "1"' >"$work/here/beside.zs"
(cd "$work/here" && "$wine" "$work/prog/zelmor-drive.exe" beside.zs) \
  || { echo "FAIL: with sqlite3.dll beside the program"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] && echo "sqlite3.dll: loaded from the program's folder only"
exit $((failures > 0))
