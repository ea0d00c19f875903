#!/usr/bin/env bash
# The real program in a real X server: started as a host starts it, the
# coding typed over by the keyboard or a bit clicked, closed; a changed coding
# must come back in from-rpk.txt, an unchanged one must not.
# Usage: end_to_end.sh PROGRAM
set -u

program=${1:?usage: end_to_end.sh PROGRAM}

if [ -z "${ZELMOR_E2E_DISPLAY:-}" ]; then
    for tool in xvfb-run Xvfb xdotool; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "end_to_end: $tool is missing, skipped"
            exit 77
        fi
    done
    # The program must see the X server, not the offscreen platform of the other
    # GUI tests. Without -noreset the server resets each time its last client
    # leaves, and a program that connects during the reset is refused.
    # A loaded X server now and then drops an event: one more try, on a fresh
    # server, tells that apart from a program that fails every time.
    # An X server that cannot be had at all says nothing about the program: the
    # test is then skipped (77), loudly, rather than failed.
    started=$(mktemp)
    for try in 1 2; do
        : >"$started"
        env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY ZELMOR_E2E_DISPLAY="$started" \
            xvfb-run -a -s "-noreset -screen 0 1280x1024x24" bash "$0" "$@"
        status=$?
        if [ "$status" -eq 0 ] || [ "$status" -eq 77 ]; then
            rm -f "$started"
            exit "$status"
        fi
        if [ ! -s "$started" ]; then
            echo "end_to_end: the X server did not start, skipped"
            rm -f "$started"
            exit 77
        fi
        [ "$try" -eq 1 ] && echo "end_to_end: trying once more"
    done
    rm -f "$started"
    exit 1
fi
echo started >"$ZELMOR_E2E_DISPLAY"

# xvfb-run may hand over before the server takes connections
wait_for_display() {
    for _ in $(seq 1 50); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}
if ! wait_for_display; then
    echo "end_to_end: the X server does not answer, skipped"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The program directory is the executable's: a copy of it beside its own Labels folder.
setup() {
    dir="$work/$1"
    mkdir -p "$dir/Labels"
    cp "$program" "$dir/zelmor"
    printf 'LC,00,0,Heater on\r\nLC,00,1,Rear window defrost\r\nLC,01,0,Mirror fold\r\n; end\r\n' \
        >"$dir/Labels/PN12345-CONTROLLER-UNIT-A-3Byte.xpl"
}

# launch CASE ARG...: starts the program with the host's arguments and waits for its window.
launch() {
    local case=$1
    shift
    window=""
    # a program the X server refused never ran: that is the server's fault, so
    # it is started again once the server answers
    for _ in 1 2 3; do
        wait_for_display
        (cd "$dir" && exec ./zelmor "$@") >"$dir/out.txt" 2>&1 &
        pid=$!
        for _ in $(seq 1 100); do
            window=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
            [ -n "$window" ] && break
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        [ -n "$window" ] && break
        grep -q "could not connect to display" "$dir/out.txt" || break
        wait "$pid" 2>/dev/null
        sleep 0.5
    done
    if [ -z "$window" ]; then
        fail "$case: no window appeared"
        cat "$dir/out.txt"
        kill "$pid" 2>/dev/null
        return 1
    fi
    xdotool windowfocus --sync "$window" 2>/dev/null
    sleep 0.3
}

# Waits up to five seconds for the program to end; its exit status in $status.
await_exit() {
    for _ in $(seq 1 50); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            status=$?
            return 0
        fi
        sleep 0.1
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 1
}

# 1. The coding typed over and Escape: the window closes and returns the coding.
setup changed
if launch changed 0A1B2C PN12345 CONTROLLER-UNIT-A; then
    # the coding box lies right of its caption in the first row under the menu
    xdotool mousemove --window "$window" 200 38 click 1
    sleep 0.2
    xdotool key --clearmodifiers ctrl+a
    # digits only: a typed capital needs Shift, which a busy X server may drop
    xdotool type --clearmodifiers --delay 30 102030
    sleep 0.3
    xdotool key Escape
    if await_exit; then
        [ "$status" -eq 0 ] || fail "changed: exit status $status"
        if [ -f "$dir/from-rpk.txt" ]; then
            first=$(head -n 1 "$dir/from-rpk.txt" | tr -d '\r')
            [ "$first" = "102030" ] || fail "changed: from-rpk.txt begins with '$first', not 102030"
        else
            fail "changed: no from-rpk.txt after the coding was changed"
            cat "$dir/out.txt"
        fi
        [ -f "$dir/Zelmor.ini" ] || fail "changed: no Zelmor.ini written at close"
    else
        fail "changed: the program did not end after Escape"
        cat "$dir/out.txt"
    fi
fi

# 2. A click into the coding box, then the File menu and its Exit (x): nothing
#    changed, nothing returned.
setup unchanged
if launch unchanged 0A1B2C PN12345 CONTROLLER-UNIT-A; then
    xdotool mousemove --window "$window" 200 38 click 1
    sleep 0.2
    xdotool mousemove --window "$window" 18 10 click 1
    sleep 0.3
    xdotool key x
    if await_exit; then
        [ "$status" -eq 0 ] || fail "unchanged: exit status $status"
        [ ! -f "$dir/from-rpk.txt" ] || fail "unchanged: from-rpk.txt written for an unchanged coding"
        [ -f "$dir/Zelmor.ini" ] || fail "unchanged: no Zelmor.ini written at close"
    else
        fail "unchanged: the program did not end on Exit"
        cat "$dir/out.txt"
    fi
fi

# 3. A bit clicked: bit 1 of byte 0 (0A), the first labelled one (the label
#    file's first line is its header), is cleared, and closing returns 081B2C.
setup bit
if launch bit 0A1B2C PN12345 CONTROLLER-UNIT-A; then
    # the bit rows start under the binary view: bit 1's box, 23 pixels of menu above
    xdotool mousemove --window "$window" 24 141 click 1
    sleep 0.3
    xdotool key Escape
    if await_exit; then
        first=$(head -n 1 "$dir/from-rpk.txt" 2>/dev/null | tr -d '\r')
        [ "$first" = "081B2C" ] || fail "bit: from-rpk.txt begins with '$first', not 081B2C"
    else
        fail "bit: the program did not end after Escape"
        cat "$dir/out.txt"
    fi
fi

if [ "$failures" -ne 0 ]; then
    echo "end_to_end: $failures failure(s)"
    exit 1
fi
echo "end_to_end: passed"
