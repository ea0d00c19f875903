#!/usr/bin/env bash
# The keyboard alone, in a real X server at scale 2 on a 1024x600 screen,
# without a window manager and with one (openbox): after a modal dialog (the
# About box from Help, the open dialog from Ctrl+O) the keys work in the
# window again, and the help (F1) keeps Tab and Space off the bits it covers.
# Each case ends with Escape; what the window returns tells what the keys did.
# Usage: keyboard_reach.sh PROGRAM
set -u

program=${1:?usage: keyboard_reach.sh PROGRAM}

if [ -z "${ZELMOR_KEYS_DISPLAY:-}" ]; then
    for tool in xvfb-run Xvfb xdotool; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "keyboard_reach: $tool is missing, skipped"
            exit 77
        fi
    done
    # a loaded X server now and then drops an event: one more try on a fresh one
    started=$(mktemp)
    for try in 1 2; do
        : >"$started"
        env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY ZELMOR_KEYS_DISPLAY="$started" \
            xvfb-run -a -s "-noreset -screen 0 1024x600x24" bash "$0" "$@"
        status=$?
        if [ "$status" -eq 0 ] || [ "$status" -eq 77 ]; then
            rm -f "$started"
            exit "$status"
        fi
        if [ ! -s "$started" ]; then
            echo "keyboard_reach: the X server did not start, skipped"
            rm -f "$started"
            exit 77
        fi
        [ "$try" -eq 1 ] && echo "keyboard_reach: trying once more"
    done
    rm -f "$started"
    exit 1
fi
echo started >"$ZELMOR_KEYS_DISPLAY"

for _ in $(seq 1 50); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "keyboard_reach: the X server does not answer, skipped"; exit 77; }

work=$(mktemp -d)
wm=""
trap 'rm -rf "$work"; [ -n "$wm" ] && kill "$wm" 2>/dev/null' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# A program folder with a label file for byte 0 and byte 1 (bits of their own).
setup() {
    dir="$work/$1"
    mkdir -p "$dir/Labels"
    cp "$program" "$dir/zelmor"
    printf '; keys\r\nLC,00,0,Heater on\r\nLC,01,0,Mirror fold\r\nLC,01,1,Seat heating\r\n; end\r\n' \
        >"$dir/Labels/PN12345-CONTROLLER-UNIT-A-3Byte.xpl"
}

# launch ARG...: the program as a host starts it; waits for its window to take the keyboard
launch() {
    (cd "$dir" && exec env QT_SCALE_FACTOR=2 ./zelmor "$@") >"$dir/out.txt" 2>&1 &
    pid=$!
    window=""
    for _ in $(seq 1 100); do
        window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { fail "$case: no window appeared"; cat "$dir/out.txt"; kill "$pid" 2>/dev/null; return 1; }
    sleep 0.8
}

keys() {
    for key in "$@"; do
        xdotool key --clearmodifiers "$key"
        sleep 0.35
    done
}

# returned EXPECTED: the program ends (within 5 s of the Escape sent last) and
# returned EXPECTED ("" for nothing).
returned() {
    for _ in $(seq 1 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
        fail "$case: the window did not close on Escape (the keyboard went nowhere)"
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        return
    fi
    wait "$pid" 2>/dev/null
    local got=""
    [ -f "$dir/from-rpk.txt" ] && got=$(head -n 1 "$dir/from-rpk.txt" | tr -d '\r')
    [ "$got" = "$1" ] || fail "$case: returned '$got', not '$1'"
}

run_cases() {
    local where=$1
    # Help > About, closed by Enter: Page Down, Tab, Tab and Space then switch bit 0 of byte 1
    case="about-$where"
    setup "$case"
    if launch 0A1B2C PN12345 CONTROLLER-UNIT-A; then
        keys alt+h a Return Next Tab Tab space Escape
        returned 0A1A2C
    fi
    # Ctrl+O in a host's window without its label file, the dialog closed by Escape
    case="open-$where"
    setup "$case"
    rm -f "$dir/Labels/"*
    if launch 0A1B2C PN404 NOT-THERE; then
        keys Return ctrl+o Escape Next Tab Tab space Escape
        returned 0A1A2C
    fi
    # F1, then Tab round the stops and Space: no bit the help covers changes
    # (the stops are the help, the coding box, Return coding and the byte);
    # Escape hides the help, the next closes the window
    case="help-$where"
    setup "$case"
    if launch 0A1B2C PN12345 CONTROLLER-UNIT-A; then
        keys F1 Tab Tab Tab Tab space Escape Escape
        returned ""
    fi
}

run_cases bare
if command -v openbox >/dev/null 2>&1; then
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
    run_cases openbox
else
    echo "keyboard_reach: no window manager (openbox) installed, tried without one only"
fi

if [ "$failures" -ne 0 ]; then
    echo "keyboard_reach: $failures failure(s)"
    exit 1
fi
echo "keyboard_reach: passed"
