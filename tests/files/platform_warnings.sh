#!/usr/bin/env bash
# Without XDG_RUNTIME_DIR the window, the screenshot and every command-line
# door say nothing of Qt's runtime folder on the error stream: the folder Qt
# would fall back to is made private (0700) and named for it. A runtime
# folder the desktop names is used as it is.
set -u
zelmor=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
labels=$dir/labels.xpl
printf 'LC,00,0,Heater on\r\n; end\r\n' > "$labels"
mkdir "$dir/tmp"
fail=0
check() {
  err=$(env -u XDG_RUNTIME_DIR TMPDIR="$dir/tmp" QT_QPA_PLATFORM=offscreen "$zelmor" "$@" 2>&1 >/dev/null)
  if printf '%s' "$err" | grep -qE 'QStandardPaths|XDG_RUNTIME_DIR'; then
    echo "zelmor $*: $err"
    fail=1
  fi
}
check --screenshot "$dir/shot.png" 0A
check --sheet 0A --labels "$labels" -o "$dir/sheet.pdf"
check --explain 0A --labels "$labels"
check --history
check --help
runtime=$(find "$dir/tmp" -mindepth 1 -maxdepth 1 -name 'runtime-*')
if [ -z "$runtime" ] || [ "$(stat -c %a "$runtime")" != 700 ]; then
  echo "the runtime folder is not private: ${runtime:-none}"
  fail=1
fi
# a runtime folder of the desktop's is left as it is, and none is made
rm -rf "$dir/tmp"/runtime-*
mkdir -m 700 "$dir/desktop"
XDG_RUNTIME_DIR=$dir/desktop TMPDIR="$dir/tmp" QT_QPA_PLATFORM=offscreen "$zelmor" --screenshot "$dir/shot.png" 0A >/dev/null 2>&1
if [ -n "$(find "$dir/tmp" -mindepth 1 -maxdepth 1 -name 'runtime-*')" ]; then
  echo "a runtime folder was made although XDG_RUNTIME_DIR names one"
  fail=1
fi
exit $fail
