#!/usr/bin/env bash
# zelmor --sheet writes a PDF whose page is drawn (not blank) and whose text
# layer holds the coding, the received coding and a change; bad input is
# exit status 2 and writes nothing. Tools no one here wrote check the files:
# the HTML by tidy, the PDF by qpdf --check, pdffonts and its PDF/A-1b
# metadata, and by the word boxes of
# pdftotext -bbox (no word beyond the right or bottom margin, the header on
# every page, every row of a forty-byte sheet whole on one page), on A4 and
# on Letter pages.
# ZELMOR_SHEET_SHOTS=DIR keeps pages 1 and 2 of the forty-byte sheet as PNG.
set -u
zelmor=$1
labels=$2
for tool in pdftoppm pdftotext pdffonts od tidy qpdf; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/install-deps installs it"; exit 1; }
done
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export XDG_RUNTIME_DIR=$dir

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
  'byte 0 bit 1 "Rear window defrost": off -> on' "Heater on" "Label file:" "differs from the received"; do
  printf '%s\n' "$text" | grep -qF -- "$want" || { printf '%s\n' "$text" | head -30; fail "text layer lacks: $want"; }
done
qpdf --check "$dir/sheet.pdf" >"$dir/qpdf" 2>&1 || { cat "$dir/qpdf"; fail "qpdf --check finds faults"; }

# PDF/A-1b by its metadata, as an archive reads it: PDF 1.4, the XMP packet
# says part 1 conformance B, an sRGB output intent with its ICC profile,
# every font embedded (pdffonts), no encryption, a file ID, no transparency
head -c 8 "$dir/sheet.pdf" | grep -qF '%PDF-1.4' || fail "PDF/A-1 is PDF 1.4: $(head -c 8 "$dir/sheet.pdf")"
qpdf --qdf --object-streams=disable "$dir/sheet.pdf" "$dir/open.pdf" || fail "qpdf cannot open the PDF up"
open=$(LC_ALL=C tr -d '\000' <"$dir/open.pdf")
for want in 'pdfaid:part="1"' 'pdfaid:conformance="B"' '/S /GTS_PDFA1' '/DestOutputProfile' '/Metadata' \
  '<rdf:li xml:lang="x-default">Coding sheet PN12345 CONTROLLER-UNIT-A</rdf:li>' '/ID ['; do
  printf '%s' "$open" | grep -qF -- "$want" || fail "not PDF/A-1b: the file lacks $want"
done
for unwanted in '/Encrypt' '/S /Transparency' '/SMask <<'; do
  printf '%s' "$open" | grep -qF -- "$unwanted" && fail "not PDF/A-1b: the file holds $unwanted"
done
pdffonts "$dir/sheet.pdf" >"$dir/fonts" || fail "pdffonts cannot read the PDF"
fonts=$(tail -n +3 "$dir/fonts" | wc -l)
[ "$fonts" -ge 1 ] || fail "pdffonts lists no font"
tail -n +3 "$dir/fonts" | awk '$(NF-4) != "yes" { bad = 1; print "not embedded: " $1 } END { exit bad }' ||
  fail "a font is not embedded"

# bad input: exit status 2, the message names it, no file
"$zelmor" --sheet 0310G5 --labels "$labels" -o "$dir/bad.pdf" 2>"$dir/err"
[ $? = 2 ] || fail "unreadable coding: exit status not 2"
grep -qF "0310G5" "$dir/err" || fail "the message does not name the coding: $(cat "$dir/err")"
[ ! -e "$dir/bad.pdf" ] || fail "a PDF was written for bad input"
"$zelmor" --sheet 0310 --labels "$dir/none.xpl" -o "$dir/bad.pdf" 2>/dev/null
[ $? = 2 ] || fail "missing label file: exit status not 2"
"$zelmor" --sheet 0310 --labels "$labels" -o "$dir/no-such-dir/sheet.pdf" 2>"$dir/err"
[ $? = 2 ] || fail "unwritable output: exit status not 2"
grep -qF "Cannot write" "$dir/err" || fail "unwritable output: $(cat "$dir/err")"

# HTML by the name, valid by tidy (no warning either), control bytes as '?'
"$zelmor" --sheet 031005210580 --labels "$labels" --received 001005210000 --module $'PN\e[31m\a BELL' \
  -o "$dir/sheet.html" || fail "html: exit status $?"
grep -qF "<code>031005210580</code>" "$dir/sheet.html" || fail "the HTML lacks the coding"
grep -qF "PN?[31m? BELL" "$dir/sheet.html" || fail "control bytes of --module are not shown as ?"
LC_ALL=C grep -q $'[\x01-\x08\x0b\x0c\x0e-\x1f\x7f]' "$dir/sheet.html" && fail "the HTML holds control bytes"
tidy -q -e -utf8 "$dir/sheet.html" 2>"$dir/tidy" || { cat "$dir/tidy"; fail "tidy finds faults in the HTML"; }

# ---- a sheet of forty bytes, with long labels, fields and overrides
big="$dir/forty.xpl"
{
  echo "; forty bytes"
  for b in $(seq 0 39); do
    n=$(printf %02d "$b")
    echo "LC,$n,0,Heater on in zone $b with a label long enough to wrap inside its cell of the table"
    echo "LC,$n,1,Rear window defrost"
    echo "LC,$n,2=1,Service mode[[Set by the workshop tool only]]"
    echo "LC,$n,4~7,00,Region Europe"
    echo "LC,$n,4~7,10,Region America and the islands of the Caribbean sea"
    echo "LC,$n,4~7,20,Region Asia"
  done
} >"$big"
coding=$(for i in $(seq 1 40); do printf '%02X' $(((i * 37) % 256)); done)
received=$(for i in $(seq 1 40); do printf '%02X' $(((i * 13) % 256)); done)
module="PN40000 FORTY-BYTE-MODULE"

for paper in a4 letter; do
  pdf="$dir/forty-$paper.pdf"
  "$zelmor" --sheet "$coding" --labels "$big" --received "$received" --module "$module" --paper "$paper" \
    -o "$pdf" || fail "$paper: exit status $?"
  qpdf --check "$pdf" >"$dir/qpdf" 2>&1 || { cat "$dir/qpdf"; fail "$paper: qpdf --check finds faults"; }
  pdftotext -raw -bbox "$pdf" "$dir/words.html" || fail "$paper: pdftotext -bbox cannot read it"
  # one line per page: its size, then its words in the order they are drawn
  awk '
    /<page / { if (page) print line; page++; match($0, /width="[0-9.]+"/); w = substr($0, RSTART + 7, RLENGTH - 8)
               match($0, /height="[0-9.]+"/); h = substr($0, RSTART + 8, RLENGTH - 9); line = w " " h " |" }
    /<word / { match($0, />[^<]*</); word = substr($0, RSTART + 1, RLENGTH - 2)
               gsub(/&quot;/, "\"", word); gsub(/&lt;/, "<", word); gsub(/&gt;/, ">", word); gsub(/&amp;/, "\\&", word)
               match($0, /xMax="[0-9.]+"/); x = substr($0, RSTART + 6, RLENGTH - 7)
               match($0, /yMax="[0-9.]+"/); y = substr($0, RSTART + 6, RLENGTH - 7)
               line = line " " word
               # the margins are 15 mm (42.52 pt); half a point for rounding
               if (x + 0 > w - 42.0 || y + 0 > h - 42.0) print "OUTSIDE page " page ": " word " at " x "," y > "/dev/stderr" }
    END { print line }' "$dir/words.html" >"$dir/pages" 2>"$dir/outside"
  [ -s "$dir/outside" ] && { head -5 "$dir/outside"; fail "$paper: words beyond the margin"; }
  pages=$(wc -l <"$dir/pages")
  echo "$paper: $pages pages, $(head -1 "$dir/pages" | cut -d' ' -f1-2) pt"
  [ "$pages" -ge 2 ] || fail "$paper: a forty-byte sheet on one page"
  case $paper in
    a4) head -1 "$dir/pages" | grep -q '^595\.[0-9]* 842\.' || fail "a4: pages are not A4" ;;
    letter) head -1 "$dir/pages" | grep -q '^612\.[0-9]* 792\.' || fail "letter: pages are not Letter" ;;
  esac
  # the header on every page: module, label file, date, coding, page N of M
  day=$(date +%Y-%m-%d)
  n=0
  while IFS= read -r page; do
    n=$((n + 1))
    for want in "Coding sheet: $module" "forty.xpl" "Date: $day" "Coding: $coding" "page $n of $pages"; do
      case "$page" in *"$want"*) ;; *) fail "$paper: page $n lacks the header's \"$want\"" ;; esac
    done
  done <"$dir/pages"
  # every row whole on one page, its words whole: each long label, each
  # change line, each field's option, is found entire on a page
  for b in $(seq 0 39); do
    want="Heater on in zone $b with a label long enough to wrap inside its cell of the table"
    grep -qF -- "$want" "$dir/pages" || fail "$paper: the label of byte $b is broken or split: $want"
  done
  grep -qF '"Region America and the islands of the Caribbean sea"' "$dir/pages" ||
    fail "$paper: a long option is broken or split"
  for word in Byte Bits Label Value Received Changed; do
    grep -qF " $word " "$dir/pages" || fail "$paper: the column head $word is broken"
  done
  # the changes, wrapped and never clipped
  grep -qF 'byte 1 field bits 4-7: 10 "Region America and the islands of the Caribbean sea" -> no option for bits 0100' \
    "$dir/pages" || fail "$paper: a long change line is clipped"
done
if [ -n "${ZELMOR_SHEET_SHOTS:-}" ]; then
  mkdir -p "$ZELMOR_SHEET_SHOTS"
  pdftoppm -png -r 80 -f 1 -l 2 "$dir/forty-a4.pdf" "$ZELMOR_SHEET_SHOTS/sheet-40-bytes-a4"
  pdftoppm -png -r 80 -f 1 -l 2 "$dir/forty-letter.pdf" "$ZELMOR_SHEET_SHOTS/sheet-40-bytes-letter"
  echo "pages 1 and 2 in $ZELMOR_SHEET_SHOTS"
fi

# the forty-byte sheet as HTML is valid too
"$zelmor" --sheet "$coding" --labels "$big" --received "$received" --module "$module" -o "$dir/forty.html" ||
  fail "forty.html: exit status $?"
tidy -q -e -utf8 "$dir/forty.html" 2>"$dir/tidy" || { cat "$dir/tidy"; fail "tidy finds faults in forty.html"; }
echo "sheet PDF and HTML hold the coding and pass tidy, qpdf and the margins"
