#!/usr/bin/env bash
# zelmor --sheet writes a PDF whose page is drawn (not blank) and whose text
# layer holds the coding, the received coding and a change; bad input is
# exit status 2 and writes nothing.
set -u
zelmor=$1
labels=$2
for tool in pdftoppm pdftotext od; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/install-deps installs poppler-utils"; exit 1; }
done
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$zelmor" --sheet 031005210580 --labels "$labels" --received 001005210000 --module "PN12345 CONTROLLER-UNIT-A" \
  -o "$dir/sheet.pdf" || fail "exit status $?"
[ -s "$dir/sheet.pdf" ] || fail "no PDF written"

# the first page in grey at 40 dpi: a drawn page has many dark pixels
pdftoppm -f 1 -l 1 -gray -r 40 -singlefile "$dir/sheet.pdf" "$dir/page" || fail "pdftoppm cannot read the PDF"
dark=$(od -An -v -tu1 "$dir/page.pgm" | tr -s ' ' '\n' | awk '$1 != "" && $1 < 128 { n++ } END { print n + 0 }')
echo "dark pixels on page 1: $dark"
[ "$dark" -gt 2000 ] || fail "page 1 is blank"

text=$(pdftotext -layout "$dir/sheet.pdf" -) || fail "pdftotext cannot read the PDF"
for want in "Coding sheet" "031005210580" "001005210000" "PN12345 CONTROLLER-UNIT-A" \
  'byte 0 bit 1 "Rear window defrost": off -> on' "Heater on"; do
  printf '%s\n' "$text" | grep -qF -- "$want" || { printf '%s\n' "$text" | head -30; fail "text layer lacks: $want"; }
done

# bad input: exit status 2, the message names it, no file
"$zelmor" --sheet 0310G5 --labels "$labels" -o "$dir/bad.pdf" 2>"$dir/err"
[ $? = 2 ] || fail "unreadable coding: exit status not 2"
grep -qF "0310G5" "$dir/err" || fail "the message does not name the coding: $(cat "$dir/err")"
[ ! -e "$dir/bad.pdf" ] || fail "a PDF was written for bad input"
"$zelmor" --sheet 0310 --labels "$dir/none.xpl" -o "$dir/bad.pdf" 2>/dev/null
[ $? = 2 ] || fail "missing label file: exit status not 2"
"$zelmor" --sheet 0310 --labels "$labels" -o "$dir/no-such-dir/sheet.pdf" 2>"$dir/err"
[ $? = 2 ] || fail "unwritable output: exit status not 2"
grep -qF "cannot write" "$dir/err" || fail "unwritable output: $(cat "$dir/err")"

# HTML by the name
"$zelmor" --sheet 031005210580 --labels "$labels" -o "$dir/sheet.html" || fail "html: exit status $?"
grep -qF "<tt>031005210580</tt>" "$dir/sheet.html" || fail "the HTML lacks the coding"
echo "sheet PDF and HTML hold the coding"
