#!/usr/bin/env bash
# The editor with a real screen reader: Orca listens on the accessibility bus
# of an X server while orca_walk.py walks the core task (the window opened on
# a coding and its label file, an option chosen from a list, the coding
# returned) and the overview's search by keyboard alone, and fails on a step
# Orca does not say. Skipped, and said so, where Orca, the X server or the
# bus cannot be started.
# Usage: orca_speech.sh PROGRAM
#   ZELMOR_ORCA_SPEECH=FILE keeps the core task's SPEECH OUTPUT lines as Orca
#   logged them; ZELMOR_ORCA_WAIT=SECONDS waits longer for each step (8).
set -u

program=${1:?usage: orca_speech.sh PROGRAM}
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher

if [ -z "${ZELMOR_ORCA_INSIDE:-}" ]; then
    for tool in xvfb-run dbus-run-session xdotool orca "$python" "$launcher"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "orca_speech: $tool is missing, skipped"
            exit 77
        fi
    done
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS \
        ZELMOR_ORCA_INSIDE=1 xvfb-run -a -s "-noreset -screen 0 1280x800x24" dbus-run-session -- bash "$0" "$@"
    exit $?
fi

work=$(mktemp -d)
pids=()
# a process that does not end on TERM within two seconds is killed
stop_all() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    for _ in $(seq 1 20); do
        alive=0
        for p in "${pids[@]}"; do kill -0 "$p" 2>/dev/null && alive=1; done
        [ "$alive" -eq 0 ] && break
        sleep 0.1
    done
    for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap stop_all EXIT

# Orca's settings and the desktop's go to a home of the test's own
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
    XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/run" GSETTINGS_BACKEND=memory
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

"$launcher" --launch-immediately >"$work/bus.txt" 2>&1 &
pids+=($!)
bus=""
for _ in $(seq 1 50); do
    bus=$(dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null |
        sed -n 's/^ *string "\(.*\)"$/\1/p')
    [ -n "$bus" ] && break
    sleep 0.1
done
if [ -z "$bus" ]; then
    echo "orca_speech: the accessibility bus did not start, skipped"
    cat "$work/bus.txt"
    exit 77
fi
# what a desktop sets when the user turns the screen reader on
gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true 2>/dev/null
dbus-send --session --dest=org.a11y.Bus --type=method_call /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true 2>/dev/null

# speech and braille off: Orca still logs what it would say
log="$work/orca.log"
"$python" "$here/orca_line_log.py" "$log" -d speech -d braille -u "$work/orca-settings" >"$work/orca.txt" 2>&1 &
orca=$!
pids+=("$orca")
for _ in $(seq 1 200); do
    grep -q "ORCA: Starting ATSPI registry" "$log" 2>/dev/null && break
    kill -0 "$orca" 2>/dev/null || break
    sleep 0.1
done
if ! grep -q "ORCA: Starting ATSPI registry" "$log" 2>/dev/null; then
    echo "orca_speech: Orca did not start, skipped"
    tail -n 20 "$work/orca.txt"
    exit 77
fi

mkdir -p "$work/app/Labels"
cp "$program" "$work/app/zelmor"
cp "$here/../../samples/Labels/"* "$work/app/Labels/"
(cd "$work/app" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb exec ./zelmor 0A1B2C3D0580 PN12345 \
    CONTROLLER-UNIT-A) >"$work/out.txt" 2>&1 &
pid=$!
pids+=("$pid")

"$python" "$here/orca_walk.py" "$log" "$pid" "$work/speech.txt"
status=$?
if [ -n "${ZELMOR_ORCA_SPEECH:-}" ]; then
    cp "$work/speech.txt" "$ZELMOR_ORCA_SPEECH"
fi
if [ "$status" -eq 2 ]; then
    echo "orca_speech: the editor's window did not show"
    cat "$work/out.txt"
    exit 1
fi
[ "$status" -eq 0 ] && echo "orca_speech: passed"
exit "$status"
