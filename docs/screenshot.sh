#!/usr/bin/env bash
# Makes docs/trovelin-window.png again: the window with its frame, as a technician sees it, on a
# virtual X display, linked to the virtual receiver so that the port indicator is green. Given a
# language (ru, uk), the window in that language, into docs/trovelin-window-LANGUAGE.png.
#
# The frame comes from a small window manager (jwm), which honours the window's wishes: fixed
# size, minimise and close but no maximise button. Without one an X window has no frame at all.
# Needs the Debian packages xvfb, jwm, x11-apps (xwd), x11-utils (xwininfo) and netpbm
# (xwdtopnm, pnmtopng), and a build: ./trovelin.sh build.
# Usage: docs/screenshot.sh [BUILD_DIR [LANGUAGE]]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
language=${2:-en}
out=docs/trovelin-window.png
[ "$language" = en ] || out=docs/trovelin-window-$language.png

work=$(mktemp -d)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Polls COMMAND (quietly) every tenth of a second until it succeeds; gives up after 20 seconds.
await() {
    local what=$1; shift
    for _ in $(seq 200); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "screenshot: timed out waiting for $what" >&2
    exit 1
}

# A display of our own: Xvfb picks a free number and tells it through the descriptor.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
await "Xvfb" test -s "$work/display"
export DISPLAY=:$(cat "$work/display")
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

# A plain frame in the colours of a classic Windows title bar; no tray, menus or start-up programs.
cat >"$work/jwmrc" <<'EOF'
<?xml version="1.0"?>
<JWM>
    <WindowStyle decorations="flat">
        <Font>Liberation Sans-8:bold</Font>
        <Width>4</Width>
        <Height>20</Height>
        <Corner>0</Corner>
        <Foreground>#D4D0C8</Foreground>
        <Background>#808080</Background>
        <Active>
            <Foreground>#FFFFFF</Foreground>
            <Background>#0A246A</Background>
        </Active>
    </WindowStyle>
    <FocusModel>click</FocusModel>
</JWM>
EOF
jwm -f "$work/jwmrc" 2>"$work/jwm.log" &
pids+=($!)
await "the window manager" xprop -root _NET_SUPPORTING_WM_CHECK

"$build/trovelin-sim" --link "$work/trovelin-demo" >"$work/sim.log" 2>&1 &
pids+=($!)
await "the virtual receiver" test -L "$work/trovelin-demo"

# Its own settings: a language chosen in the user's window does not come in.
XDG_CONFIG_HOME=$work "$build/trovelin" --lang "$language" "$work/trovelin-demo" 2>"$work/trovelin.log" &
pids+=($!)
await "the window" sh -c 'xwininfo -name Trovelin | grep -q IsViewable'

# The frame is the window manager's parent of the program's window, a child of the root.
client=$(xwininfo -name Trovelin | awk '/Window id:/ {print $4}')
frame=$client
root=$(xwininfo -root | awk '/Window id:/ {print $4}')
while parent=$(xwininfo -tree -id "$frame" | awk '/Parent window id:/ {print $4}') &&
    [ "$parent" != "$root" ]; do
    frame=$parent
done

sleep 1  # lets the window paint after it is mapped
xwd -silent -id "$frame" | xwdtopnm 2>/dev/null | pnmtopng >"$out"
echo "wrote $out ($(file -b "$out" | cut -d, -f2 | tr -d ' '))"
