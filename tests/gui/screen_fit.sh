#!/usr/bin/env bash
# The real program on a small real screen (1024x600), once at scale 1 and once
# at QT_SCALE_FACTOR=2, started as a host starts it: the whole window lies on
# the screen, its status bar and the "Return coding" button show in a
# screenshot, and a click where the button shows returns the coding. Then
# the byte boxes' colours as drawn: one selected byte alone is yellow. Then
# every other window, opened by the keyboard as a user opens it (overview,
# map, review, export, print, open labels, the start-up message box), at
# scale 1, 1.5 and 2, lies wholly on the screen; at scale 2 once more under
# a window manager (openbox) where one is installed. An open menu is drawn
# on the screen. Then, on X servers of laptop sizes (1024x600 and 1366x768
# at scale 2, 1280x800 at scale 1), with and without the window manager,
# PLACEMENT_TEST checks every control of the window can be reached: Tab
# scrolls each into view, each of forty bytes shows its box when selected,
# nothing shown stands beyond what scrolls.
# Usage: screen_fit.sh PROGRAM [PLACEMENT_TEST]
# ZELMOR_SCREEN_SHOTS=DIR keeps the screenshots there (xwd files; of the
# windows beside the main one, one file for each window shown).
set -u

# screen_fit.sh --reach PLACEMENT_TEST SCALE: on the X server it was given
if [ "${1:-}" = "--reach" ]; then
    reach_test=$2 scale=$3 status=0
    for _ in $(seq 1 50); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && break
        sleep 0.1
    done
    echo "screen_fit: $(xdotool getdisplaygeometry | tr ' ' x) at scale $scale, without a window manager"
    env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" ZELMOR_FIT_REAL_SCREEN=1 \
        "$reach_test" everyControlInViewOnALaptopScreen || status=1
    if command -v openbox >/dev/null 2>&1; then
        openbox >/dev/null 2>&1 &
        wm=$!
        sleep 1
        echo "screen_fit: $(xdotool getdisplaygeometry | tr ' ' x) at scale $scale, under openbox"
        env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" ZELMOR_FIT_REAL_SCREEN=1 \
            "$reach_test" everyControlInViewOnALaptopScreen || status=1
        kill "$wm" 2>/dev/null
        wait "$wm" 2>/dev/null
    fi
    exit "$status"
fi

program=${1:?usage: screen_fit.sh PROGRAM [PLACEMENT_TEST]}
reach_test=${2:-}
screen_w=1024
screen_h=600

if [ -z "${ZELMOR_FIT_DISPLAY:-}" ]; then
    for tool in xvfb-run Xvfb xdotool xwd od; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "screen_fit: $tool is missing, skipped"
            exit 77
        fi
    done
    # As in end_to_end.sh: the X server, not the offscreen platform; -noreset
    # so that a program connecting while the last one leaves is not refused;
    # one more try on a fresh server for an event a loaded server dropped; no
    # server at all skips the test instead of failing it.
    started=$(mktemp)
    for try in 1 2; do
        : >"$started"
        env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR ZELMOR_FIT_DISPLAY="$started" \
            xvfb-run -a -s "-noreset -screen 0 ${screen_w}x${screen_h}x24" bash "$0" "$@"
        status=$?
        if [ "$status" -eq 0 ] || [ "$status" -eq 77 ]; then
            rm -f "$started"
            exit "$status"
        fi
        if [ ! -s "$started" ]; then
            echo "screen_fit: the X server did not start, skipped"
            rm -f "$started"
            exit 77
        fi
        [ "$try" -eq 1 ] && echo "screen_fit: trying once more"
    done
    rm -f "$started"
    exit 1
fi
echo started >"$ZELMOR_FIT_DISPLAY"

wait_for_display() {
    for _ in $(seq 1 50); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}
if ! wait_for_display; then
    echo "screen_fit: the X server does not answer, skipped"
    exit 77
fi
if [ "$(xdotool getdisplaygeometry)" != "$screen_w $screen_h" ]; then
    echo "screen_fit: the X server's screen is $(xdotool getdisplaygeometry), not ${screen_w}x${screen_h}, skipped"
    exit 77
fi

work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# ---- pixels of an xwd screenshot (a ZPixmap, least significant byte first)

# u32 FILE OFFSET: a header field (big-endian)
u32() {
    od -A n -t u1 -j "$2" -N 4 "$1" | awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }'
}

# read_header FILE [WIDTH]: where the pixels start and how they are laid
# out; the picture is WIDTH (the screen's) wide
read_header() {
    local header colours
    header=$(u32 "$1" 0)
    shot_bytes=$(($(u32 "$1" 44) / 8))
    shot_line=$(u32 "$1" 48)
    colours=$(u32 "$1" 76)
    shot_data=$((header + colours * 12))
    [ "$(u32 "$1" 16)" -eq "${2:-$screen_w}" ] && [ "$(u32 "$1" 28)" -eq 0 ] && [ "$shot_bytes" -ge 3 ]
}

# brightness FILE X Y: red + green + blue of a pixel; Xvfb's bare root is black
brightness() {
    od -A n -t u1 -j $((shot_data + $3 * shot_line + $2 * shot_bytes)) -N 3 "$1" | awk '{ print $1 + $2 + $3 }'
}

# painted CASE WHAT FILE X Y: the pixel at X,Y is on the screen and not black
painted() {
    if [ "$4" -lt 0 ] || [ "$5" -lt 0 ] || [ "$4" -ge "$screen_w" ] || [ "$5" -ge "$screen_h" ]; then
        fail "$1: $2 at $4,$5 is off the ${screen_w}x${screen_h} screen"
        return 1
    fi
    local b
    b=$(brightness "$3" "$4" "$5")
    if [ "$b" -lt 150 ]; then
        fail "$1: $2 at $4,$5 is not drawn (brightness $b)"
        return 1
    fi
}

# The program directory is the executable's: a copy of it beside its own Labels folder.
setup() {
    dir="$work/$1"
    mkdir -p "$dir/Labels"
    cp "$program" "$dir/zelmor"
    # printing is a module beside the program
    local module
    module="$(dirname "$program")/libzelmor-print.so"
    [ -f "$module" ] && cp "$module" "$dir/"
    printf 'LC,00,0,Heater on\r\nLC,00,1,Rear window defrost\r\nLC,01,0,Mirror fold\r\n; end\r\n' \
        >"$dir/Labels/PN12345-CONTROLLER-UNIT-A-3Byte.xpl"
}

# launch CASE SCALE ARG...: starts the program and waits until its window shows
launch() {
    local case=$1 scale=$2
    shift 2
    window=""
    for _ in 1 2 3; do
        wait_for_display
        (cd "$dir" && QT_SCALE_FACTOR=$scale exec ./zelmor "$@") >"$dir/out.txt" 2>&1 &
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
        return 1
    fi
}

# geometry: the window's place and size in screen pixels into wx wy ww wh
geometry() {
    eval "$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=\([0-9-]*\)$/g_\1=\2/p')"
    wx=${g_X:-} wy=${g_Y:-} ww=${g_WIDTH:-} wh=${g_HEIGHT:-}
    [ -n "$wx" ] && [ -n "$wy" ] && [ -n "$ww" ] && [ -n "$wh" ]
}

# check CASE SCALE BUTTON_X BUTTON_Y [fills]: one start at a scale; the
# button's centre given in the window's logical pixels, negative X counted
# from its right edge; "fills": the window takes the whole screen
check() {
    local case=$1 scale=$2 bx=$3 by=$4 fills=${5:-}
    setup "$case"
    launch "$case" "$scale" 0A1B2C PN12345 CONTROLLER-UNIT-A || return
    # the window settles (placed, sized, painted) before it is measured
    local last="" now=""
    for _ in $(seq 1 30); do
        sleep 0.2
        geometry || continue
        now="$wx $wy $ww $wh"
        [ "$now" = "$last" ] && break
        last=$now
    done
    if ! geometry; then
        fail "$case: the window's geometry could not be read"
        return
    fi
    echo "$case: window at $wx,$wy, ${ww}x${wh}"
    if [ "$wx" -lt 0 ] || [ "$wy" -lt 0 ] || [ $((wx + ww)) -gt "$screen_w" ] || [ $((wy + wh)) -gt "$screen_h" ]; then
        fail "$case: the window ($wx,$wy ${ww}x${wh}) runs off the ${screen_w}x${screen_h} screen"
    fi
    if [ -n "$fills" ] && [ "$ww" -ne "$screen_w" -o "$wh" -ne "$screen_h" ]; then
        fail "$case: the window (${ww}x${wh}) leaves room unused on the ${screen_w}x${screen_h} screen"
    fi

    local shot="$work/$case.xwd"
    sleep 0.3
    xwd -root -silent >"$shot" 2>/dev/null
    if ! read_header "$shot"; then
        fail "$case: the screenshot cannot be read"
        return
    fi
    [ -n "${ZELMOR_SCREEN_SHOTS:-}" ] && cp "$shot" "$ZELMOR_SCREEN_SHOTS/screen-fit-$case.xwd"
    # the status bar: the window's last rows, left, middle and right
    local bottom=$((wy + wh - 4 * scale))
    painted "$case" "the status bar" "$shot" $((wx + 20 * scale)) "$bottom"
    painted "$case" "the status bar" "$shot" $((wx + ww / 2)) "$bottom"
    painted "$case" "the status bar" "$shot" $((wx + ww - 30 * scale)) "$bottom"
    # the button, where it must show, then clicked there
    local x=$((bx * scale)) y=$((by * scale))
    [ "$bx" -lt 0 ] && x=$((ww + bx * scale))
    painted "$case" "the Return button" "$shot" $((wx + x)) $((wy + y)) || return
    xdotool mousemove --window "$window" "$x" "$y" click 1
    for _ in $(seq 1 50); do
        [ -s "$dir/from-rpk.txt" ] && break
        sleep 0.1
    done
    local first
    first=$(head -n 1 "$dir/from-rpk.txt" 2>/dev/null | tr -d '\r')
    [ "$first" = "0A1B2C" ] || fail "$case: a click at the Return button's place returned '$first', not 0A1B2C"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=""
}

# count_colour FILE X Y W H yellow|lime: the pixels of that colour in a box
# (blue, green, red as xwd keeps them)
count_colour() {
    local file=$1 x=$2 y=$3 w=$4 h=$5 colour=$6 row
    for row in $(seq "$y" $((y + h - 1))); do
        od -A n -t u1 -v -w$((w * shot_bytes)) -j $((shot_data + row * shot_line + x * shot_bytes)) \
            -N $((w * shot_bytes)) "$file"
    done | awk -v n="$shot_bytes" -v colour="$colour" '{
        for (i = 1; i + 2 <= NF; i += n) {
            b = $i; g = $(i + 1); r = $(i + 2)
            if (colour == "yellow" && r > 200 && g > 200 && b < 80) count++
            if (colour == "lime" && r < 80 && g > 200 && b < 80) count++
        }
    } END { print count + 0 }'
}

# A byte selected, a bit clicked, another byte selected: one byte box alone
# is drawn yellow, the one selected before is lime again, as the form has it.
selection() {
    local case=selection
    setup "$case"
    launch "$case" 1 0A1B2C PN12345 CONTROLLER-UNIT-A || return
    sleep 0.5
    geometry || return
    # byte boxes 0 and 1 in the strip under the coding row; bit 0's box under the binary view
    xdotool mousemove --window "$window" 18 59 click 1
    sleep 0.3
    xdotool mousemove --window "$window" 23 121 click 1
    sleep 0.3
    xdotool mousemove --window "$window" 41 59 click 1
    sleep 0.5
    local shot="$work/$case.xwd"
    xwd -root -silent >"$shot" 2>/dev/null
    if ! read_header "$shot"; then
        fail "$case: the screenshot cannot be read"
        return
    fi
    [ -n "${ZELMOR_SCREEN_SHOTS:-}" ] && cp "$shot" "$ZELMOR_SCREEN_SHOTS/screen-fit-$case.xwd"
    local first_yellow first_lime second_yellow
    first_yellow=$(count_colour "$shot" $((wx + 10)) $((wy + 50)) 18 18 yellow)
    first_lime=$(count_colour "$shot" $((wx + 10)) $((wy + 50)) 18 18 lime)
    second_yellow=$(count_colour "$shot" $((wx + 33)) $((wy + 50)) 18 18 yellow)
    [ "$second_yellow" -gt 0 ] || fail "$case: the selected byte 1 is not drawn yellow"
    [ "$first_lime" -gt 0 ] || fail "$case: byte 0 is not drawn lime after byte 1 was selected"
    [ "$first_yellow" -eq 0 ] || fail "$case: byte 0 is still drawn yellow ($first_yellow pixels) after byte 1 was selected"
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=""
}

# outer WINDOW: its place and size with a window manager's frame into v_X
# v_Y v_WIDTH v_HEIGHT (xwininfo's absolute place; xdotool's counts a
# reparenting manager's frame twice), the frame from _NET_FRAME_EXTENTS
outer() {
    if command -v xwininfo >/dev/null 2>&1; then
        eval "$(xwininfo -id "$1" 2>/dev/null | sed -n \
            -e 's/^ *Absolute upper-left X: *\(-\{0,1\}[0-9]*\)$/v_X=\1/p' \
            -e 's/^ *Absolute upper-left Y: *\(-\{0,1\}[0-9]*\)$/v_Y=\1/p' \
            -e 's/^ *Width: *\([0-9]*\)$/v_WIDTH=\1/p' -e 's/^ *Height: *\([0-9]*\)$/v_HEIGHT=\1/p')"
    else
        eval "$(xdotool getwindowgeometry --shell "$1" | sed -n 's/^\(X\|Y\|WIDTH\|HEIGHT\)=\([0-9-]*\)$/v_\1=\2/p')"
    fi
    [ -n "${v_X:-}" ] && [ -n "${v_WIDTH:-}" ] || return 1
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\)$/\1 \2 \3 \4/p')
    if [ -n "$extents" ]; then
        set -- $extents
        v_X=$((v_X - $1)) v_Y=$((v_Y - $3)) v_WIDTH=$((v_WIDTH + $1 + $2)) v_HEIGHT=$((v_HEIGHT + $3 + $4))
    fi
}

# all_on_screen CASE: every shown window of the program lies on the screen;
# "more" of them than the main window alone when $2 says so
all_on_screen() {
    local case=$1 want=${2:-1} shown=0 w
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        outer "$w" || continue
        # Qt's small helper windows are no windows a user sees
        [ "${v_WIDTH:-0}" -le 2 ] && continue
        shown=$((shown + 1))
        echo "$case: window $(xdotool getwindowname "$w" 2>/dev/null) at $v_X,$v_Y, ${v_WIDTH}x${v_HEIGHT} with its frame"
        if [ "$v_X" -lt 0 ] || [ "$v_Y" -lt 0 ] || [ $((v_X + v_WIDTH)) -gt "$screen_w" ] ||
            [ $((v_Y + v_HEIGHT)) -gt "$screen_h" ]; then
            fail "$case: the window '$(xdotool getwindowname "$w")' ($v_X,$v_Y ${v_WIDTH}x${v_HEIGHT}) runs off the ${screen_w}x${screen_h} screen"
        fi
    done
    [ "$shown" -ge "$want" ] || fail "$case: $shown window(s) shown, $want expected"
}

# view CASE SCALE ARGS -- KEY...: starts the program as ARGS say, presses the
# keys that open one more window, and checks every window on the screen
view() {
    local case=$1 scale=$2
    shift 2
    local args=()
    while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do
        args+=("$1")
        shift
    done
    shift
    setup "$case"
    launch "$case" "$scale" "${args[@]}" || return
    sleep 0.8
    local k
    for k in "$@"; do
        xdotool key --clearmodifiers "$k"
        sleep 0.4
    done
    sleep 1
    all_on_screen "$case" 2
    if [ -n "${ZELMOR_SCREEN_SHOTS:-}" ]; then
        # each window as the screen shows it: xwd -root leaves a window of
        # the program over another black (see menu_drawn)
        local w n=0
        for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
            outer "$w" && [ "${v_WIDTH:-0}" -gt 2 ] || continue
            n=$((n + 1))
            xwd -id "$w" -screen -silent >"$ZELMOR_SCREEN_SHOTS/screen-fit-$case-$n.xwd" 2>/dev/null
        done
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=""
}

# An open menu as the screen shows it: where the menu stands over the
# window, its pixels are the menu's, not black. xwd -root builds its picture
# window by window when windows have colormaps of their own, as Qt gives
# them, and leaves a menu over a window of the same program black; the
# screen's pixels read through the window (xwd -id WINDOW -screen) hold it.
menu_drawn() {
    local case=menu
    setup "$case"
    launch "$case" 1 0A1B2C PN12345 CONTROLLER-UNIT-A || return
    sleep 0.8
    xdotool key --clearmodifiers alt+f
    sleep 0.8
    local w menu=""
    for w in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
        [ "$w" = "$window" ] && continue
        outer "$w" || continue
        [ "${v_WIDTH:-0}" -gt 20 ] && [ "${v_HEIGHT:-0}" -gt 20 ] && menu="$v_X $v_Y $v_WIDTH $v_HEIGHT"
    done
    if [ -z "$menu" ] || ! outer "$window"; then
        fail "$case: no menu opened with Alt+F"
    else
        set -- $menu
        local shot="$work/$case.xwd"
        xwd -id "$window" -screen -silent >"$shot" 2>/dev/null
        if ! read_header "$shot" "$v_WIDTH"; then
            fail "$case: the screenshot cannot be read"
        else
            [ -n "${ZELMOR_SCREEN_SHOTS:-}" ] && cp "$shot" "$ZELMOR_SCREEN_SHOTS/screen-fit-$case.xwd"
            # the menu's left margin, down its height, where it lies over the window
            local x=$(($1 - v_X + 3)) y
            for y in $(($2 + 4)) $(($2 + $4 / 2)) $(($2 + $4 - 4)); do
                [ "$y" -lt $((v_Y + v_HEIGHT)) ] && [ "$x" -ge 0 ] || continue
                local b
                b=$(brightness "$shot" "$x" $((y - v_Y)))
                [ "$b" -ge 150 ] || fail "$case: the open menu at $1,$2 ${3}x$4 is not drawn at $(($1 + 3)),$y (brightness $b)"
            done
        fi
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=""
}

views_at() {
    local scale=$1 tag=$2
    local coding=(0A1B2C PN12345 CONTROLLER-UNIT-A)
    view "overview-$tag" "$scale" "${coding[@]}" -- ctrl+l
    # each by its menu and its letter there
    view "map-$tag" "$scale" "${coding[@]}" -- alt+v m
    view "review-$tag" "$scale" "${coding[@]}" -- alt+v c
    view "export-$tag" "$scale" "${coding[@]}" -- alt+f e
    view "print-$tag" "$scale" "${coding[@]}" -- alt+f p
    # no host: the coding box has the focus, Open labels... is the next stop
    view "open-labels-$tag" "$scale" -- Tab Return
    # a module without a label file: the message box at start-up
    view "message-$tag" "$scale" 0A1B PN99999 NO-SUCH-MODULE --
}

# At scale 1 the whole layout fits: the button stands at its place in the
# first row (600..702 across, 3..27 down, under a menu bar of about 23).
check scale1 1 651 38
# At scale 2 (512x300 logical) it does not: the button stands at the right
# end of the menu bar, and the window, larger than the screen and without a
# window manager's frame here, takes all of the screen.
check scale2 2 -30 11 fills
selection
menu_drawn
views_at 1 scale1
views_at 1.5 scale1.5
views_at 2 scale2
# the same under a window manager, which frames and places the windows itself
if command -v openbox >/dev/null 2>&1; then
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
    views_at 2 scale2-wm
    kill "$wm" 2>/dev/null
    wait "$wm" 2>/dev/null
else
    echo "screen_fit: no window manager (openbox) installed, the windows were tried without one only"
fi

# every control reached on laptop screens, each on an X server of its own size
if [ -n "$reach_test" ]; then
    for screen in 1024x600:2 1366x768:2 1280x800:1; do
        env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR xvfb-run -a -s "-noreset -screen 0 ${screen%:*}x24" \
            bash "$0" --reach "$reach_test" "${screen#*:}" ||
            fail "every control reached on ${screen%:*} at scale ${screen#*:}"
    done
else
    echo "screen_fit: no placement test given, the laptop screens were not tried"
fi

if [ "$failures" -ne 0 ]; then
    echo "screen_fit: $failures failure(s)"
    exit 1
fi
echo "screen_fit: passed"
