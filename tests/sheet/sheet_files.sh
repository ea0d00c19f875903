#!/usr/bin/env bash
# zelmor --sheet -o OUT where OUT is no place for a sheet: a link (to the
# label file, to one of the program's files, to any file), the label file
# itself, a second name of one of the program's own files (from-rpk.txt,
# Zelmor.ini, the history and its journal, the program), a pipe, a device, a
# folder. Each is refused with its reason and exit status 2, and every file
# stays as it was. Names that are no UTF-8 are written exactly as given. The
# program runs from this folder, so that its folder's files are these.
set -u
labels=$2
dir=$(mktemp -d)
err=$(mktemp)
trap 'rm -rf "$dir" "$err"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export XDG_RUNTIME_DIR=$dir
cp "$1" "$dir/zelmor"
zelmor=$dir/zelmor
cd "$dir" || exit 1
cp "$labels" labels.xpl
printf '0A1B\r\nPN1\r\nCU\r\n' >from-rpk.txt
printf '[Software]\r\nHistory-file=records/h.sqlite\r\n' >Zelmor.ini
mkdir records
printf 'SQLite format 3\0' >records/h.sqlite
printf 'wal' >records/h.sqlite-wal

# every file with its kind and contents, to compare before and after
state() { find . -print0 | sort -z | xargs -0 stat -c '%n %F %s %i' ; find . -type f ! -name zelmor -print0 | sort -z | xargs -0 md5sum; }
refused() {  # OUT REASON: exit status 2, the reason named, nothing changed
  local out=$1 reason=$2 before after
  before=$(state)
  "$zelmor" --sheet 031005210580 --labels labels.xpl -o "$out" 2>"$err"
  local rc=$?
  [ "$rc" = 2 ] || fail "-o $out: exit status $rc, not 2"
  grep -qF -- "$reason" "$err" || fail "-o $out: the message lacks \"$reason\": $(cat "$err")"
  after=$(state)
  [ "$before" = "$after" ] || { diff <(echo "$before") <(echo "$after"); fail "-o $out changed files"; }
  echo "refused -o $out: $(cat "$err")"
}

ln -s labels.xpl to-labels.pdf
refused to-labels.pdf "it leads to the label file"
ln -s to-labels.pdf to-link.pdf
refused to-link.pdf "it leads to the label file"
ln labels.xpl hard-labels.pdf
refused hard-labels.pdf "it is the label file"

mkfifo pipe.pdf
ln -s pipe.pdf to-pipe.html
refused pipe.pdf "it is not a regular file"
refused to-pipe.html "it is a symbolic link, and files are not written through links"
[ -p pipe.pdf ] || fail "the pipe is no longer a pipe"

# a device: one made here as root, else the system's own (which only root could replace)
if mknod null.pdf c 1 3 2>/dev/null; then device=null.pdf; else device=/dev/null; fi
ln -s "$device" to-device.pdf
refused to-device.pdf "it is a symbolic link, and files are not written through links"
[ -c "$device" ] || fail "the device is no longer a device"
mkdir folder.pdf
refused folder.pdf "it is not a regular file"

# the program's own files, whatever name reaches them
ln -s from-rpk.txt to-exchange.pdf
refused to-exchange.pdf "it leads to the exchange file $dir/from-rpk.txt"
ln -s Zelmor.ini to-settings.html
refused to-settings.html "it leads to the settings file $dir/Zelmor.ini"
ln -s records/h.sqlite-wal to-wal.pdf
refused to-wal.pdf "it leads to a journal file of the history $dir/records/h.sqlite-wal"
ln Zelmor.ini hard-settings.pdf
refused hard-settings.pdf "it is the settings file $dir/Zelmor.ini"
mkdir -p sub
refused sub/../hard-settings.pdf "it is the settings file $dir/Zelmor.ini"
ln records/h.sqlite hard-history.html
refused hard-history.html "it is the history file $dir/records/h.sqlite"
ln zelmor hard-program.pdf
refused hard-program.pdf "it is the program $dir/zelmor"

# a link to any other file, or to none: never written through
echo old >target.pdf
ln -s target.pdf to-target.pdf
refused to-target.pdf "it is a symbolic link, and files are not written through links"
ln -s nowhere.pdf to-nowhere.pdf
refused to-nowhere.pdf "it is a symbolic link, and files are not written through links"
[ -e nowhere.pdf ] && fail "the dangling link's target was made"

# names that are no UTF-8, byte for byte: two of them are two files
"$zelmor" --sheet 031005210580 --labels labels.xpl -o $'\xff-sheet.html' || fail "a name of byte FF: exit status $?"
"$zelmor" --sheet 031005210580 --labels labels.xpl -o $'\xfe-sheet.html' || fail "a name of byte FE: exit status $?"
[ -f $'\xff-sheet.html' ] && [ -f $'\xfe-sheet.html' ] || { ls; fail "names that are no UTF-8 were not kept"; }
[ "$(ls | grep -c -- '-sheet.html$')" = 2 ] || { ls; fail "other files than the two names were written"; }
ls | grep -q '\.tmp' && fail "a temporary file was left behind"
echo "outputs that are no place for a sheet are refused; names are kept"
