#!/usr/bin/env bash
# The host's arguments reach the editor untouched: Qt takes none of them
# (-platform, -style, -reverse ...), and after "--" nothing is an option, not
# even --lint. The program runs from a folder of its own with one label file,
# found only when all four arguments arrive as given.
set -u
zelmor=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cp "$zelmor" "$dir/zelmor"
mkdir "$dir/Labels"
printf 'LC,00,0,Heater on\r\n; end\r\n' > "$dir/Labels/PN1--style.xpl"
export QT_QPA_PLATFORM=offscreen
fail=0
run() {
  out=$("$dir/zelmor" --screenshot "$dir/shot.png" "$@" 2>&1)
  rc=$?
  if [ "$rc" != 0 ] || printf '%s\n' "$out" | grep -qF "No label file was found"; then
    echo "zelmor $*: exit status $rc"
    printf '%s\n' "$out"
    fail=1
  fi
}
# the label file's name is made of the second and third argument
run 0A PN1 -style X
run 0A PN1 -style -platform
run -- 0A PN1 -style bogus
# after "--" the host's arguments are never a command of ours
run -- 0A PN1 -style --lint
out=$("$dir/zelmor" --screenshot "$dir/shot.png" -platform bogus 2>&1)
rc=$?
if [ "$rc" != 0 ]; then
  echo "zelmor -platform bogus: exit status $rc"
  printf '%s\n' "$out"
  fail=1
fi
exit $fail
