#!/usr/bin/env bash
# zelmor --sheet -o OUT where OUT is no place for a sheet: a link to the
# label file, the label file itself (or a second name of it), a pipe, a
# device, a folder, or a link to one of them. Each is refused with its
# reason and exit status 2, and every file stays as it was. A link to a
# plain file is written through, and names that are no UTF-8 are written
# exactly as given.
set -u
zelmor=$1
labels=$2
dir=$(mktemp -d)
err=$(mktemp)
trap 'rm -rf "$dir" "$err"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export XDG_RUNTIME_DIR=$dir
cd "$dir" || exit 1
cp "$labels" labels.xpl

# every file with its kind and contents, to compare before and after
state() { find . -print0 | sort -z | xargs -0 stat -c '%n %F %s %i' ; md5sum labels.* 2>/dev/null; }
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
refused to-pipe.html "it is not a regular file"
[ -p pipe.pdf ] || fail "the pipe is no longer a pipe"

# a device: one made here as root, else the system's own (which only root could replace)
if mknod null.pdf c 1 3 2>/dev/null; then device=null.pdf; else device=/dev/null; fi
ln -s "$device" to-device.pdf
refused to-device.pdf "it is not a regular file"
[ -c "$device" ] || fail "the device is no longer a device"
mkdir folder.pdf
refused folder.pdf "it is not a regular file"

# a link to a plain file: written through, the link stays a link
echo old >target.pdf
ln -s target.pdf to-target.pdf
"$zelmor" --sheet 031005210580 --labels labels.xpl -o to-target.pdf || fail "through a link: exit status $?"
[ -L to-target.pdf ] || fail "the link was replaced"
head -c 5 target.pdf | grep -q '%PDF-' || fail "the file behind the link holds no PDF"

# names that are no UTF-8, byte for byte: two of them are two files
"$zelmor" --sheet 031005210580 --labels labels.xpl -o $'\xff-sheet.html' || fail "a name of byte FF: exit status $?"
"$zelmor" --sheet 031005210580 --labels labels.xpl -o $'\xfe-sheet.html' || fail "a name of byte FE: exit status $?"
[ -f $'\xff-sheet.html' ] && [ -f $'\xfe-sheet.html' ] || { ls; fail "names that are no UTF-8 were not kept"; }
[ "$(ls | grep -c -- '-sheet.html$')" = 2 ] || { ls; fail "other files than the two names were written"; }
ls | grep -q '\.tmp' && fail "a temporary file was left behind"
echo "outputs that are no place for a sheet are refused; names are kept"
