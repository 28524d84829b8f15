# What the tests that show trovelin.exe's window share; sourced by them, with $native naming the
# Linux build (trovelin-sim, the modem-line shim) and $test_name the test. It makes a scratch
# directory $work, ends what the test started, and offers: waiting with a bound, the virtual
# receiver on a COM port of the Wine prefix in $WINEPREFIX, starting the window, clicks at places
# of its client area, and reading its pixels. It uses $DISPLAY, or a virtual X display of its own.
wine=${TROVELIN_WINE:-/usr/lib/wine/wine64}
: "${WINEPREFIX:?WINEPREFIX must name the Wine prefix}"
# Shortcuts that Wine would also put into the desktop's menus stay in the prefix.
export WINEDLLOVERRIDES="winemenubuilder.exe=d"

work=$(mktemp -d /tmp/trovelin-wine-window.XXXXXX)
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
    echo "FAIL ($test_name): $*" >&2
    for f in "$work"/*.events "$work"/*.log; do
        [ -f "$f" ] && { echo "--- $(basename "$f"):" >&2; tail -n 20 "$f" >&2; }
    done
    # What the screen showed, for whoever looks into the failure.
    xwd -silent -root 2>/dev/null | xwdtopnm 2>/dev/null | pnmtopng >"$test_name-failure.png" &&
        echo "the screen at the failure: $PWD/$test_name-failure.png" >&2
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
    # -noreset: the keys a test maps stay when the last program leaves the display.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
        2>/dev/null &
    pids+=($!)
    await "the X display" 10 test -s "$work/display"
    export DISPLAY=:$(cat "$work/display")
fi

# A virtual receiver on a COM port; its event lines go to $work/NAME.events.
start_sim() {
    local port=$1 name=$2
    shift 2
    local link=$WINEPREFIX/dosdevices/${port,,}
    rm -f "$link"  # left by a run that was killed
    "$native/trovelin-sim" --link "$link" --time-limit 100 "$@" >"$work/$name.events" 2>&1 &
    pids+=($!)
    await "the receiver on $port" 10 test -L "$link"
}
has_event() { grep -q "^$2" "$work/$1.events"; }
await_event() { await "the event \"$2\" of $1" 30 has_event "$1" "$2"; }

# Sets $found to the first visible window with the title; fails while there is none. A search
# fails now and then when one of Wine's passing windows vanishes under it: that is asked again.
find_visible() {
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$found" ]
}
# Whether no visible window has the title: a search that ends in an X error proves nothing.
none_visible() {
    local out
    out=$(xdotool search --onlyvisible --name "^$1\$" 2>&1) && return 1
    [ -z "$out" ]
}

# Starts the window program with the arguments, in $app_pid, and finds its window.
start_window() {
    LD_PRELOAD="$native/trovelin-modem-shim.so" "$wine" "$@" >"$work/window.log" 2>&1 &
    app_pid=$!
    pids+=("$app_pid")
    locate_window
}

# The window's place: its client area starts at (ox, oy) on the screen. Wine draws the frame,
# as wide on the left, right and bottom, with the caption on top; the client area is 244 x 314.
locate_window() {
    await "the window" 30 find_visible Trovelin
    window=$found
    eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
    border=$(((WIDTH - 244) / 2))
    caption=$((HEIGHT - 314 - border))
    ox=$((X + border))
    oy=$((Y + caption))
    [ "$border" -ge 0 ] && [ "$caption" -gt "$border" ] || fail "the window is ${WIDTH}x$HEIGHT"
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
# The port indicator Con shows the colour "R G B".
indicator_is() { [ "$(pixels 168 280 1 1)" = "$1" ]; }

# Closes the window by its close box; the program must end with status 0.
close_window() {
    xdotool mousemove $((X + WIDTH - border - (caption - border) / 2)) \
        $((Y + (border + caption) / 2)) click 1
    await "the program to end" 30 sh -c "! kill -0 $app_pid"
    local status=0
    wait "$app_pid" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}
