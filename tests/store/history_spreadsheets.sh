#!/usr/bin/env bash
# zelmor --history as a workshop opens it: the XLSX read back by openpyxl
# (codings text, times date-times, widths set), and both XLSX and CSV read
# by LibreOffice Calc headless: 0531 and 3E52 stay text, UTF-8 stays UTF-8,
# a formula stays text, a time stored without an offset is still read.
# Exit 77 (skipped) when neither reader is installed.
# Usage: history_spreadsheets.sh ZELMOR ZELMOR-DRIVE
set -u
zelmor=$1
drive=$2
python=/usr/bin/python3
have_openpyxl=0
have_calc=0
"$python" -c 'import openpyxl' 2>/dev/null && have_openpyxl=1
command -v soffice >/dev/null && have_calc=1
if [ $have_openpyxl = 0 ] && [ $have_calc = 0 ]; then
  echo "skipped: neither python3-openpyxl nor LibreOffice Calc (libreoffice-calc-nogui) is installed"
  exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/zelmor-sheets-XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
prog=$work/prog
mkdir -p "$prog"
cp "$zelmor" "$prog/zelmor" || exit 2
export TZ=Europe/Berlin

printf '%s\n' 'history add 0531 3E52 0531 0533 "byte 0 bit 1 \"Grüße\": off -> on" 2026-01-10T10:00:00Z' \
  'history add "=1+1" CU 0A1B 0B1B "" 2026-07-10T10:00:00Z' \
  'history add OLD RECORD 01 02 "" "2025-12-01 08:00:00"' | "$drive" --dir "$prog" - >/dev/null || exit 1
"$prog/zelmor" --history --format xlsx -o "$work/returns.xlsx" || { echo "FAIL --format xlsx"; exit 1; }
"$prog/zelmor" --history --format csv -o "$work/returns.csv" || { echo "FAIL --format csv"; exit 1; }

# each row: the cells of columns id .. returned, as a reader gives them
expected="id|time|time_local|id1|id2|window_tag|label_file|label_sha256|received|returned
3|2025-12-01T08:00:00|2025-12-01T09:00:00|OLD|RECORD||||01|02
2|2026-07-10T10:00:00|2026-07-10T12:00:00|=1+1|CU||||0A1B|0B1B
1|2026-01-10T10:00:00|2026-01-10T11:00:00|0531|3E52||||0531|0533"
failures=0
compare() {  # NAME GOT
  if [ "$2" != "$expected" ]; then
    echo "FAIL $1: got"
    printf '%s\n' "$2"
    echo "expected"
    printf '%s\n' "$expected"
    failures=$((failures + 1))
  fi
}
# cells as text: a date-time in ISO 8601, a number without ".0", None empty;
# a cell that is no text, date-time or whole number is marked
read_cells='
import datetime, sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
def cell(c):
    v = c.value
    if v is None: return ""
    if isinstance(v, datetime.datetime): return v.isoformat()
    if isinstance(v, (int, float)) and c.column == 1: return str(int(v))
    if isinstance(v, str): return v.replace("\n", "\\n")
    return "<%s %r>" % (type(v).__name__, v)
for row in sheet.iter_rows(max_col=10):
    print("|".join(cell(c) for c in row))
'

if [ $have_openpyxl = 1 ]; then
  compare "openpyxl" "$("$python" -c "$read_cells" "$work/returns.xlsx")"
  got=$("$python" -c '
import sys, openpyxl
s = openpyxl.load_workbook(sys.argv[1]).active
print(s.title, s.freeze_panes, s.auto_filter.ref, s["D4"].number_format, s["B4"].number_format, s["C4"].number_format,
      s["C2"].number_format, s["K4"].value, s.column_dimensions["H"].width >= 64)' "$work/returns.xlsx")
  want='Returns A2 A1:K4 @ yyyy-mm-dd"T"hh:mm:ss"Z" yyyy-mm-dd"T"hh:mm:ss"+01:00" yyyy-mm-dd"T"hh:mm:ss"+01:00" byte 0 bit 1 "Grüße": off -> on True'
  [ "$got" = "$want" ] || { echo "FAIL the workbook's form: $got"; failures=$((failures + 1)); }
else
  echo "openpyxl (python3-openpyxl) is not installed: the XLSX is read by Calc only"
fi

if [ $have_calc = 1 ]; then
  # Calc takes the workbook as it is, and the CSV with its import set to
  # UTF-8 and quoted fields as text (CSV filter options: separator 44, quote
  # 34, character set 76 = UTF-8, from line 1, quoted field as text)
  export HOME=$work/home
  (cd "$work" && soffice --headless --convert-to xlsx:"Calc MS Excel 2007 XML" --outdir calc-xlsx returns.xlsx \
    && soffice --headless --infilter="CSV:44,34,76,1,,1033,true,false" --convert-to xlsx --outdir calc-csv returns.csv) \
    >"$work/soffice.log" 2>&1 || { cat "$work/soffice.log"; echo "FAIL soffice"; exit 1; }
  if [ $have_openpyxl = 1 ]; then
    compare "Calc's reading of the XLSX" "$("$python" -c "$read_cells" "$work/calc-xlsx/returns.xlsx")"
    # the CSV holds texts: the times as ISO 8601 texts, the formula neutralised
    expected=${expected//T08:00:00|2025-12-01T09:00:00|/T08:00:00Z|2025-12-01T09:00:00+01:00|}
    expected=${expected//T10:00:00|2026-07-10T12:00:00|=1+1/T10:00:00Z|2026-07-10T12:00:00+02:00|\'=1+1}
    expected=${expected//T10:00:00|2026-01-10T11:00:00|/T10:00:00Z|2026-01-10T11:00:00+01:00|}
    compare "Calc's reading of the CSV" "$("$python" -c "$read_cells" "$work/calc-csv/returns.xlsx")"
    got=$("$python" -c 'import sys, openpyxl; print(openpyxl.load_workbook(sys.argv[1]).active["K4"].value)' \
      "$work/calc-csv/returns.xlsx")
    [ "$got" = 'byte 0 bit 1 "Grüße": off -> on' ] || { echo "FAIL UTF-8 through Calc: $got"; failures=$((failures + 1)); }
  fi
else
  echo "LibreOffice Calc (libreoffice-calc-nogui) is not installed: the files are read by openpyxl only"
fi

[ $failures = 0 ] && echo "the history's XLSX and CSV read back as written"
exit $((failures > 0))
