#!/usr/bin/env bash
# Files in the program folder that are links, pipes or folders where the
# editor writes from-rpk.txt and Zelmor.ini (in a shared folder anybody may
# put them there). Nothing is ever written through a link: the exchange file,
# which the host reads by name, replaces the link itself with a file of its
# own (the status bar says so) and leaves the link's file untouched; the
# settings file is not written, and the reason goes to the error stream. A
# pipe is never opened, so nothing hangs. Runs zelmor-drive from beside the
# program.
set -u
zelmor=$1
drive=$(dirname "$zelmor")/zelmor-drive
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
labels='LC,00,0,Heater on'
fresh() {  # a program folder with the module's label file and a history
  prog=$work/prog
  rm -rf "$prog"
  mkdir -p "$prog/Labels" "$prog/shared"
  printf '%s\r\n' "$labels" >"$prog/Labels/PN12345-CU-2Byte.xpl"
  printf '[Software]\r\nScreen-x=5\r\n' >"$prog/shared/Zelmor.ini"
  # the history file, made by a first return
  "$drive" --dir "$prog" "$work/return.zs" >"$work/out" 2>&1 || { cat "$work/out"; fail "the first return failed"; }
  rm "$prog/from-rpk.txt"
}
# a return; each run is bounded in time, as a pipe opened for writing would wait for ever
cat >"$work/return.zs" <<'END'
start 0A1B PN12345 CU
type Edit2 "0A1C"
click SendAS
expect clipboard = "0A1C"
END
exchange_is_a_file() {  # WHAT
  [ -f "$prog/from-rpk.txt" ] && [ ! -L "$prog/from-rpk.txt" ] || fail "$1: from-rpk.txt is no file of its own"
  [ "$(cat "$prog/from-rpk.txt")" = $'0A1C\r\nPN12345\r\nCU\r' ] || fail "$1: from-rpk.txt holds $(od -c "$prog/from-rpk.txt")"
}
replaced='from-rpk.txt was a symbolic link: it is now a file of its own'

# links to the label file, to the history, to nowhere, to a pipe: replaced by a file
for target in Labels/PN12345-CU-2Byte.xpl Zelmor-history.sqlite nowhere/none.txt pipe; do
  fresh
  [ "$target" = pipe ] && mkfifo "$prog/pipe"
  ln -s "$target" "$prog/from-rpk.txt"
  printf 'expect status.0 ~ "%s"\n' "$replaced" >"$work/said.zs"
  cat "$work/return.zs" "$work/said.zs" >"$work/both.zs"
  timeout 60 "$drive" --dir "$prog" "$work/both.zs" >"$work/out" 2>&1 || { cat "$work/out"; fail "a link to $target: the return failed"; }
  exchange_is_a_file "a link to $target"
  [ "$(cat "$prog/Labels/PN12345-CU-2Byte.xpl")" = "$labels"$'\r' ] || fail "a link to $target: the label file changed"
  head -c 16 "$prog/Zelmor-history.sqlite" | grep -q 'SQLite format 3' || fail "a link to $target: the history is no SQLite file"
  [ -e "$prog/nowhere" ] && fail "a link to $target: the link's target was made"
  [ "$target" = pipe ] && { [ -p "$prog/pipe" ] || fail "the pipe is no pipe"; }
  echo "a link to $target: replaced by a file, its target untouched"
done

# a pipe or a folder at the name: refused with the reason, never opened
for kind in pipe folder; do
  fresh
  if [ $kind = pipe ]; then mkfifo "$prog/from-rpk.txt"; else mkdir "$prog/from-rpk.txt"; fi
  printf 'start 0A1B PN12345 CU\ntype Edit2 "0A1C"\nclick SendAS\nexpect messages ~ "from-rpk.txt: it is not a regular file"\n' >"$work/refused.zs"
  timeout 60 "$drive" --dir "$prog" "$work/refused.zs" >"$work/out" 2>&1 || { cat "$work/out"; fail "a $kind at from-rpk.txt"; }
  { [ $kind = pipe ] && [ -p "$prog/from-rpk.txt" ]; } || { [ $kind = folder ] && [ -d "$prog/from-rpk.txt" ]; } ||
    fail "the $kind at from-rpk.txt was replaced"
  echo "a $kind at from-rpk.txt: refused"
done

# the settings file as a link: read, but not written through at close
fresh
ln -s shared/Zelmor.ini "$prog/Zelmor.ini"
printf 'start 0A1B PN12345 CU\nexpect window.left = "5"\nclose\n' >"$work/close.zs"
timeout 60 "$drive" --dir "$prog" "$work/close.zs" >"$work/out" 2>"$work/err" || { cat "$work/out" "$work/err"; fail "closing with a linked settings file"; }
[ -L "$prog/Zelmor.ini" ] || fail "the settings link was replaced"
[ "$(cat "$prog/shared/Zelmor.ini")" = $'[Software]\r\nScreen-x=5\r' ] || fail "the settings were written through the link: $(cat "$prog/shared/Zelmor.ini")"
grep -qF "Zelmor.ini: it is a symbolic link, and files are not written through links; the settings are not saved" "$work/err" ||
  fail "the error stream does not say why the settings were not saved: $(cat "$work/err")"
echo "a settings file that is a link: not written through, and said so"
