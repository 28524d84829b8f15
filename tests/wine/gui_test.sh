#!/usr/bin/env bash
# trovelin.exe under Wine on an X display against the native virtual receiver, driven as an
# operator drives it: clicks at the window's fixed places, names typed into its file dialogs and
# its port selector.
#
#   gui_test.sh TROVELIN_EXE NATIVE_BUILD_DIR [SCREENSHOT.png]
#
# Two receivers run on pseudo-terminals mapped as COM ports of the Wine prefix in $WINEPREFIX
# (set up by ./trovelin.sh windows): a boot loader on COM200, which the window opens from its
# command line, and a source receiver running "Transfer programm" on COM201, which the operator
# picks by typing its name into the selector. The test waits on the receivers' event lines, on
# the windows that appear and on what the screen shows: the port indicator's colour, and the
# buttons' captions black again once they are usable. It uses $DISPLAY, or a virtual X display
# of its own. The optional SCREENSHOT receives a picture of the window at the end.
set -euo pipefail

app=$1
native=$2
screenshot=${3:-}
wine=${TROVELIN_WINE:-/usr/lib/wine/wine64}
: "${WINEPREFIX:?WINEPREFIX must name the Wine prefix}"

work=$(mktemp -d /tmp/trovelin-wine-gui.XXXXXX)
pids=()  # the receivers, the program, a display of our own
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL (window): $*" >&2
    for f in boot.events source.events app.log; do
        [ -f "$work/$f" ] && { echo "--- $f:" >&2; tail -n 20 "$work/$f" >&2; }
    done
    # What the screen showed, for whoever looks into the failure.
    xwd -silent -root 2>/dev/null | xwdtopnm 2>/dev/null | pnmtopng >gui-test-failure.png || true
    echo "the screen at the failure: $PWD/gui-test-failure.png" >&2
    exit 1
}

# Polls COMMAND every tenth of a second until it succeeds; fails after SECONDS.
await() {
    local what=$1 deadline=$((SECONDS + $2))
    shift 2
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "timed out waiting for $what"
        sleep 0.1
    done
}

if [ -z "${DISPLAY:-}" ]; then
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    pids+=($!)
    await "the X display" 10 test -s "$work/display"
    export DISPLAY=:$(cat "$work/display")
fi

# A receiver on a COM port: the events go to FILE.
start_sim() {
    local port=$1 events=$2
    shift 2
    local link=$WINEPREFIX/dosdevices/${port,,}
    rm -f "$link"  # left by a run that was killed
    "$native/trovelin-sim" --link "$link" --time-limit 100 "$@" >"$events" 2>&1 &
    pids+=($!)
    await "the receiver on $port" 10 test -L "$link"
}
has_event() { grep -q "^$2" "$1"; }
await_event() { await "the event \"$2\"" 30 has_event "$work/$1" "$2"; }

# The window's place: its client area starts at (ox, oy) on the screen. Wine draws the frame,
# as wide on the left, right and bottom, with the caption on top; the client area is 244 x 314.
locate_window() {
    window=$(xdotool search --onlyvisible --name '^Trovelin$' | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
    border=$(((WIDTH - 244) / 2))
    caption=$((HEIGHT - 314 - border))
    ox=$((X + border))
    oy=$((Y + caption))
}
# A click at a place of the client area.
click() { xdotool mousemove $((ox + $1)) $((oy + $2)) click 1; }

# The pixels of a part of the client area (left, top, width, height), one "R G B" a line.
pixels() {
    xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmdepth 255 |
        pnmcut $((border + $1)) $((caption + $2)) "$3" "$4" | pnmtoplainpnm | tail -n +4 |
        tr -s ' \n' '\n' | paste -d ' ' - - -
}
# True when a control's caption (the inside of its place) has black pixels: a usable control
# shows its caption black, a disabled one grey.
usable() { [ "$(pixels $(($1 + 2)) $(($2 + 2)) $(($3 - 4)) $(($4 - 4)) | grep -cx '0 0 0')" -gt 0 ]; }
indicator_is() { [ "$(pixels 168 280 1 1)" = "$1" ]; }

# Types a file's name into the file dialog with this title, as Windows writes it, and confirms.
choose_file() {
    await "the dialog \"$1\"" 30 xdotool search --onlyvisible --name "^$1\$"
    local dialog
    dialog=$(xdotool search --onlyvisible --name "^$1\$" | head -n 1)
    await "the dialog to take the keyboard" 30 sh -c "[ \"\$(xdotool getwindowfocus)\" = $dialog ]"
    xdotool type --delay 20 "Z:${2//\//\\}"
    xdotool key Return
}

head -c 65536 /dev/urandom >"$work/image.img"
{ printf 'a\r\nb\n\r\x1a\x00\x1a\r\n'; head -c 70000 /dev/urandom; } >"$work/source.img"
start_sim COM200 "$work/boot.events" --esc 3 --out "$work/stored.img"
start_sim COM201 "$work/source.events" --role source --once --in "$work/source.img"

LD_PRELOAD="$native/trovelin-modem-shim.so" "$wine" "$app" COM200 >"$work/app.log" 2>&1 &
app_pid=$!
pids+=("$app_pid")
await "the window" 30 xdotool search --onlyvisible --name '^Trovelin$'
locate_window
[ "$border" -ge 0 ] && [ "$caption" -gt "$border" ] || fail "the window is ${WIDTH}x$HEIGHT"
await_event boot.events port-opened
await "the indicator to turn green" 10 indicator_is "0 128 0"

# Init boot: the boot loader shows its prompt; the buttons come back when the window has seen it.
click 28 189
await_event boot.events prompt
await "Load to IRD to be usable" 30 usable 60 177 65 25

# Load to IRD: the image chosen in the open dialog is stored byte for byte.
click 92 189
choose_file Open "$work/image.img"
await_event boot.events stored
cmp -s "$work/image.img" "$work/stored.img" || fail "the stored image differs from the one loaded"
await "Save as... to be usable" 30 usable 6 267 59 25

# Save as..., under a name Windows holds in UTF-16, then the source's port typed into the
# selector, then Load from IRD: the image received is the source's, byte for byte.
received=$work/приём.img
click 35 279
choose_file "Save As" "$received"
await "the file to receive into" 30 test -f "$received"
click 40 243
xdotool key End shift+Home
xdotool type --delay 10 COM201
xdotool key Return
await_event source.events port-opened
click 109 279
await_event source.events RESULT
grep -qx "RESULT OK" "$work/source.events" || fail "the source did not end OK"
await "Save as... to be usable" 30 usable 6 267 59 25
cmp -s "$work/source.img" "$received" || fail "the received image differs from the source's"

if [ -n "$screenshot" ]; then
    xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng >"$screenshot"
fi

# Closing the window by its close box ends the program.
xdotool mousemove $((X + WIDTH - border - (caption - border) / 2)) \
    $((Y + (border + caption) / 2)) click 1
await "the program to end" 30 sh -c "! kill -0 $app_pid"
status=0
wait "$app_pid" || status=$?
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS (window)"
