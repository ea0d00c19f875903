#!/usr/bin/env bash
# The editor as a screen reader sees it: the real program on an X server
# with the accessibility bus, its main window, overview and coding map walked
# through AT-SPI (accessible_tree.py); every control that takes the focus
# must have a name. Skipped, and said so, where no X server or bus can be
# started or the AT-SPI Python bindings are missing.
# Usage: accessibility.sh PROGRAM
set -u

program=${1:?usage: accessibility.sh PROGRAM}
here=$(cd "$(dirname "$0")" && pwd)
# Debian's bindings live with the system's Python
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher

if [ -z "${ZELMOR_A11Y_INSIDE:-}" ]; then
    for tool in xvfb-run dbus-run-session "$python" "$launcher"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "accessibility: $tool is missing, skipped"
            exit 77
        fi
    done
    if ! "$python" -c 'import pyatspi' 2>/dev/null; then
        echo "accessibility: the AT-SPI Python bindings (python3-pyatspi) are missing, skipped"
        exit 77
    fi
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS \
        ZELMOR_A11Y_INSIDE=1 xvfb-run -a -s "-noreset -screen 0 1280x800x24" dbus-run-session -- bash "$0" "$@"
    exit $?
fi

work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done; rm -rf "$work"' EXIT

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
    echo "accessibility: the accessibility bus did not start, skipped"
    cat "$work/bus.txt"
    exit 77
fi

mkdir -p "$work/Labels"
cp "$program" "$work/zelmor"
cp "$here/../../samples/Labels/"* "$work/Labels/"
(cd "$work" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 exec ./zelmor 0A1B2C3D0580 PN12345 \
    CONTROLLER-UNIT-A) >"$work/out.txt" 2>&1 &
pid=$!
pids+=("$pid")

"$python" "$here/accessible_tree.py" "$pid"
status=$?
if [ "$status" -eq 2 ]; then
    echo "accessibility: the editor's window was not found on the bus"
    cat "$work/out.txt"
    exit 1
fi
[ "$status" -eq 0 ] && echo "accessibility: passed"
exit "$status"
