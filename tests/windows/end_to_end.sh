#!/usr/bin/env bash
# The real Windows program under Wine in an X server: started as a host
# starts it, Page Down to the second byte, a byte typed, Tab, Escape; the
# changed coding must come back in from-rpk.txt with Windows' line ends, and
# zelmor.exe --history must list that return.
# Usage: end_to_end.sh WINE PROGRAM.EXE
#   WINE runs a Windows program (the build's wine-run, or wine-run-bare for
#   a folder that must hold every DLL itself); the program's folder is
#   copied: the program, the DLLs and the folders of plugins and fonts.
set -u
wine=${1:?usage: end_to_end.sh WINE PROGRAM.EXE}
program=${2:?usage: end_to_end.sh WINE PROGRAM.EXE}
case $wine in */*) wine=$(realpath "$wine") ;; esac

if [ -z "${ZELMOR_E2E_DISPLAY:-}" ]; then
    for tool in xvfb-run Xvfb xdotool; do
        command -v "$tool" >/dev/null 2>&1 || { echo "end_to_end: $tool is missing, skipped"; exit 77; }
    done
    # the window must go to the X server, not to the offscreen platform
    env -u QT_QPA_PLATFORM -u WINEQT_QPA_PLATFORM -u WAYLAND_DISPLAY ZELMOR_E2E_DISPLAY=1 \
        xvfb-run -a -s "-noreset -screen 0 1280x1024x24" bash "$0" "$@"
    exit $?
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dir=$work/prog
mkdir -p "$dir/Labels"
from=$(dirname "$program")
cp "$program" "$dir/zelmor.exe"
cp "$from"/*.dll "$dir/"
for sub in platforms styles fonts; do
    [ -d "$from/$sub" ] && cp -r "$from/$sub" "$dir/"
done
printf 'LC,00,0,Heater on\r\nLC,00,1,Rear window defrost\r\nLC,01,0,Mirror fold\r\n; end\r\n' \
    >"$dir/Labels/PN12345-CONTROLLER-UNIT-A-3Byte.xpl"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Wine's desktop belongs to the X display of the program that made it: one
# made by a test offscreen, with no display, makes no window here. This test
# runs alone, so the prefix's Wine server is ended and the desktop made anew.
prefix=$("$wine" cmd /c echo %WINEPREFIX% 2>/dev/null | tr -d '\r')
[ -d "$prefix" ] && WINEPREFIX=$prefix wineserver -k 2>/dev/null && WINEPREFIX=$prefix wineserver -w 2>/dev/null

# Wine's first start of a Qt program takes seconds; on a loaded machine Wine
# now and then fails to make the window at all, so that is tried once more
launch() {
    (cd "$dir" && exec "$wine" zelmor.exe 0A1B2C PN12345 CONTROLLER-UNIT-A) >"$work/out.txt" 2>&1 &
    pid=$!
    window=""
    for _ in $(seq 1 600); do
        window=$(xdotool search --onlyvisible --classname zelmor.exe 2>/dev/null | head -n 1)
        [ -n "$window" ] && return 0
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 1
}
if ! launch; then
    echo "end_to_end: no window appeared, trying once more:"
    cat "$work/out.txt"
    if ! launch; then
        echo "FAIL: no window appeared"
        cat "$work/out.txt"
        exit 1
    fi
fi
sleep 1
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window" 2>/dev/null
sleep 0.5
# the start selects the first byte: Page Down goes to the second
xdotool key --clearmodifiers Next
sleep 0.3
xdotool type --clearmodifiers --delay 50 3c
sleep 0.3
xdotool key --clearmodifiers Tab
sleep 0.3
xdotool key --clearmodifiers Escape
ended=""
for _ in $(seq 1 200); do
    kill -0 "$pid" 2>/dev/null || { ended=1; break; }
    sleep 0.1
done
if [ -z "$ended" ]; then
    fail "the program did not end after Escape"
    kill "$pid" 2>/dev/null
fi
wait "$pid" 2>/dev/null
want=$(printf '0A3C2C\r\nPN12345\r\nCONTROLLER-UNIT-A\r\n' | od -An -c)
if [ ! -f "$dir/from-rpk.txt" ]; then
    fail "no from-rpk.txt after the coding was changed"
    cat "$work/out.txt"
else
    got=$(od -An -c <"$dir/from-rpk.txt")
    [ "$got" = "$want" ] || fail "from-rpk.txt holds$got, not$want"
fi
history=$(cd "$dir" && "$wine" zelmor.exe --history 2>&1)
printf '%s\n' "$history" | grep -q 'PN12345 CONTROLLER-UNIT-A: 0A1B2C -> 0A3C2C' \
    || fail "zelmor.exe --history does not list the return: $history"
# found along PATH from another folder, it still reads its own folder's history
windir="Z:$(printf '%s' "$dir" | tr / '\\')"
history=$(cd "$dir/Labels" && "$wine" cmd /c "set PATH=$windir;%PATH%&& zelmor --history" 2>&1)
printf '%s\n' "$history" | grep -q 'PN12345 CONTROLLER-UNIT-A: 0A1B2C -> 0A3C2C' \
    || fail "zelmor --history found along PATH does not list the return: $history"

[ "$failures" -eq 0 ] || { echo "end_to_end (Windows): $failures failure(s)"; exit 1; }
echo "end_to_end (Windows): passed"
