#!/usr/bin/env bash
# zelmor --sheet ... --print [QUEUE] against a real CUPS server of the test's
# own: cupsd on a socket in a temporary folder (CUPS_SERVER names it), its
# queues printing through cups-pdf into that folder, all of it in a mount
# namespace of its own so that cups-pdf's settings in /etc/cups are the
# test's, not the system's. The sheet printed to the PDF queue arrives with
# the coding in it and the job's title naming module and coding; a queue
# that rejects jobs, a missing queue, a stopped queue, a queue name that
# tries to be more than a name and a server that has gone are each said, and
# only a job that was taken gives exit status 0. The window's print dialog,
# its options opened, stays on a 1024x600 screen at scale 2.
# ZELMOR_PRINTED_SHEET=FILE.pdf keeps the sheet as cups-pdf printed it.
# Skipped (exit status 77) where CUPS cannot start: not root (cups-pdf runs
# as root only), or no mount namespace.
set -u
zelmor=$1
labels=$2
dialog=$3  # tests/gui/print_dialog.cpp
for tool in cupsd lpadmin lpstat cupsreject cupsdisable unshare pdfinfo pdftoppm od; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/install-deps installs it"; exit 1; }
done
[ -x /usr/lib/cups/backend/cups-pdf ] || { echo "cups-pdf is missing: scripts/install-deps installs it"; exit 1; }
skip() { echo "SKIPPED: $*"; exit 77; }
if [ -z "${ZELMOR_PRINT_NAMESPACE:-}" ]; then
  [ "$(id -u)" = 0 ] || skip "CUPS cannot start here: cups-pdf prints only for a server run as root"
  unshare --mount --propagation private true 2>/dev/null || skip "CUPS cannot start here: no mount namespace"
  exec unshare --mount --propagation private env ZELMOR_PRINT_NAMESPACE=1 bash "$0" "$@"
fi

dir=$(mktemp -d)
chmod 755 "$dir"
cupsd_pid=""
stop_server() {
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null
    wait "$cupsd_pid" 2>/dev/null
    cupsd_pid=""
  fi
}
trap 'stop_server; umount /etc/cups 2>/dev/null; rm -rf "$dir"' EXIT
fail() {
  echo "FAIL: $*"
  [ -f "$dir/log/error_log" ] && tail -20 "$dir/log/error_log"
  exit 1
}

# /etc/cups as this namespace sees it: the test's own settings only
mkdir -p "$dir/etc/ppd" "$dir/etc/ssl" "$dir/spool/tmp" "$dir/state" "$dir/cache" "$dir/log" "$dir/out" \
  "$dir/pdf-spool" "$dir/run"
cp /etc/cups/raw.types /etc/cups/raw.convs "$dir/etc/" 2>/dev/null
chmod 1777 "$dir/spool/tmp" "$dir/out" "$dir/pdf-spool"
mount --bind "$dir/etc" /etc/cups || skip "CUPS cannot start here: /etc/cups cannot be bound in the namespace"
sock="$dir/run/cups.sock"
cat >/etc/cups/cups-files.conf <<EOF
ServerRoot /etc/cups
RequestRoot $dir/spool
TempDir $dir/spool/tmp
StateDir $dir/state
CacheDir $dir/cache
ServerBin /usr/lib/cups
DataDir /usr/share/cups
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
User lp
Group lp
SystemGroup root
FileDevice No
Sandboxing Relaxed
EOF
cat >/etc/cups/cupsd.conf <<EOF
Listen $sock
Browsing No
LogLevel info
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >/etc/cups/cups-pdf.conf <<EOF
Out $dir/out
Spool $dir/pdf-spool
AnonDirName $dir/out
Log $dir/log
Grp root
UserUMask 0022
EOF
export CUPS_SERVER=$sock
unset PRINTER LPDEST
cupsd -f -c /etc/cups/cupsd.conf -s /etc/cups/cups-files.conf &
cupsd_pid=$!
for _ in $(seq 1 50); do
  lpstat -r 2>/dev/null | grep -q "is running" && break
  kill -0 "$cupsd_pid" 2>/dev/null || skip "CUPS cannot start here: cupsd ended ($(tail -3 "$dir/log/error_log" 2>/dev/null))"
  sleep 0.2
done
lpstat -r 2>/dev/null | grep -q "is running" || skip "CUPS cannot start here: cupsd does not answer on its socket"
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
for queue in zelmor-pdf zelmor-rejects zelmor-stopped; do
  lpadmin -p "$queue" -E -v cups-pdf:/ -P "$ppd" || fail "lpadmin cannot make the queue $queue"
done
lpadmin -d zelmor-pdf || fail "lpadmin cannot make zelmor-pdf the default"
cupsreject -r "closed for the test" zelmor-rejects || fail "cupsreject failed"
cupsdisable -r "paper jam for the test" zelmor-stopped || fail "cupsdisable failed"
mkdir -m 700 "$dir/xdg"
export XDG_RUNTIME_DIR=$dir/xdg

sheet=(--sheet 031005210580 --labels "$labels" --received 001005210000 --module "PN12345 CONTROLLER-UNIT-A")
run() {  # run EXPECTED-STATUS ARGS...: the status, stdout in $dir/said, stderr in $dir/err
  local want=$1
  shift
  timeout 60 "$zelmor" "$@" >"$dir/said" 2>"$dir/err"
  local got=$?
  [ "$got" = "$want" ] || fail "zelmor $*: exit status $got, not $want: $(cat "$dir/said" "$dir/err")"
}
said() { grep -qF -- "$1" "$dir/said" "$dir/err" || fail "$2: not said \"$1\": $(cat "$dir/said" "$dir/err")"; }
arrived() {  # arrived N: waits for the Nth PDF from cups-pdf, written whole
  for _ in $(seq 1 150); do
    if [ "$(find "$dir/out" -name '*.pdf' -size +0 | wc -l)" -ge "$1" ] && [ -z "$(lpstat -o zelmor-pdf 2>/dev/null)" ]; then
      return 0
    fi
    sleep 0.2
  done
  fail "no PDF arrived from cups-pdf ($(lpstat -o 2>&1 | head -3))"
}

# to the queue by its name: the sheet arrives, its title names module and coding
run 0 "${sheet[@]}" --print zelmor-pdf
said "Sheet sent to the print queue zelmor-pdf as job" "a job taken"
arrived 1
out=$(find "$dir/out" -name '*.pdf' | head -1)
case "$(basename "$out")" in
  *PN12345*CONTROLLER-UNIT-A*031005210580*) ;;
  *) fail "the job's title does not name the module and the coding: $(basename "$out")" ;;
esac
# cups-pdf draws the job anew through PostScript (its text is no longer
# text): the page is checked as a page, A4 and drawn
pdfinfo "$out" >"$dir/info" 2>&1 || fail "the printed sheet is no PDF: $(cat "$dir/info")"
grep -q '^Page size: *595 x 842' "$dir/info" || fail "the printed sheet is not on A4: $(grep 'Page size' "$dir/info")"
pdftoppm -q -f 1 -l 1 -gray -r 40 -singlefile "$out" "$dir/page" || fail "pdftoppm cannot read the printed sheet"
dark=$(od -An -v -tu1 "$dir/page.pgm" | tr -s ' ' '\n' | awk '$1 != "" && $1 < 128 { n++ } END { print n + 0 }')
[ "$dark" -gt 2000 ] || fail "the printed page is blank ($dark dark pixels)"
[ -n "${ZELMOR_PRINTED_SHEET:-}" ] && cp "$out" "$ZELMOR_PRINTED_SHEET"
echo "printed: $(basename "$out")"

# the default queue when none is named
run 0 "${sheet[@]}" --print
said "Sheet sent to the print queue zelmor-pdf as job" "the default queue"
arrived 2

# each failure said, exit status 2, nothing printed; a stopped queue keeps the job and says so
jobs_before=$(grep -c . "$dir/log/page_log" 2>/dev/null || echo 0)
run 2 "${sheet[@]}" --print zelmor-rejects
said "The sheet was not printed: The print queue zelmor-rejects does not accept jobs" "a rejecting queue"
run 2 "${sheet[@]}" --print no-such-queue
said "The sheet was not printed: There is no print queue no-such-queue" "a missing queue"
run 0 "${sheet[@]}" --print zelmor-stopped
said "took the sheet as job" "a stopped queue"
said "but the queue is stopped: the job waits until the queue is started again" "a stopped queue"
# a name is a queue's name and nothing more: no instance, no other server, no path
for queue in "zelmor-pdf/x" "zelmor-pdf@localhost" "../zelmor-pdf" "zelmor-pdf?x=1"; do
  run 2 "${sheet[@]}" --print "$queue"
  said "--print $queue: a queue's name" "a queue name that is more than a name"
done
sleep 1
[ "$(find "$dir/out" -name '*.pdf' | wc -l)" = 2 ] || fail "a refused job was printed after all"
[ "$(grep -c . "$dir/log/page_log" 2>/dev/null || echo 0)" = "$jobs_before" ] || fail "a refused job reached a printer"

# the window's print dialog on a 1024x600 screen at scale 2, its options opened
cat >"$dir/screen.json" <<EOF
{ "screens": [ { "name": "small", "x": 0, "y": 0, "width": 1024, "height": 600, "logicalDpi": 96 } ] }
EOF
QT_QPA_PLATFORM="offscreen:configfile=$dir/screen.json" QT_SCALE_FACTOR=2 timeout 60 "$dialog" "$(dirname "$zelmor")" ||
  fail "the print dialog does not stay on a small screen"

# the server gone
stop_server
run 2 "${sheet[@]}" --print zelmor-pdf
said "The sheet was not printed: No print server answers at $sock" "no server"
echo "the sheet prints to a CUPS queue, and rejection, a missing queue, a stopped queue and no server are said"
