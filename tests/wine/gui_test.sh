#!/usr/bin/env bash
# trovelin.exe under Wine on an X display against the native virtual receiver, driven as an
# operator drives it: clicks at the window's fixed places, names typed into its file dialogs and
# its port selector.
#
#   gui_test.sh TROVELIN_EXE NATIVE_BUILD_DIR [SCREENSHOT.png]
#
# Two receivers run on pseudo-terminals mapped as COM ports of the Wine prefix (set up by
# ./trovelin.sh windows): a boot loader on COM200, which the window opens from its command line,
# and a source receiver running "Transfer programm" on COM201, which the operator picks by
# typing its name into the selector. The test waits on the receivers' event lines, on the
# windows that appear and on what the window shows: the port indicator's colour, and the
# buttons' captions black again once they are usable. The optional SCREENSHOT receives a
# picture of the window at the end. The file dialogs are found by their titles, which are Wine's
# in its interface language: OPEN_TITLE and SAVE_TITLE name them when it is not English.
set -euo pipefail

app=$1
native=$2
screenshot=${3:-}
test_name=window
source "$(dirname "$0")/window.sh"

# Types a file's name into the file dialog with this title, as Windows writes it, and confirms.
choose_file() {
    await "the dialog \"$1\"" 30 find_visible "$1"
    local dialog=$found
    # On a loaded machine the click that opened the dialog can leave the X focus on the window
    # behind it, which would take the typing: the dialog gets it, as a click into it would.
    xdotool windowfocus "$dialog"
    await "the dialog to take the keyboard" 30 sh -c "[ \"\$(xdotool getwindowfocus)\" = $dialog ]"
    xdotool type --delay 20 "Z:${2//\//\\}"
    xdotool key Return
}

head -c 65536 /dev/urandom >"$work/image.img"
{ printf 'a\r\nb\n\r\x1a\x00\x1a\r\n'; head -c 70000 /dev/urandom; } >"$work/source.img"
start_sim COM200 boot --esc 3 --out "$work/stored.img"
start_sim COM201 source --role source --once --in "$work/source.img"

# The Cyrillic letters of a file name get free keys of their own before the program starts:
# Wine learns the keys when a program starts, and a key that xdotool maps to a letter only
# while it types it comes too late for Wine.
for letter in Cyrillic_pe Cyrillic_er Cyrillic_i Cyrillic_io Cyrillic_em; do  # приём
    keys=$(xmodmap -pke)
    grep -qw "$letter" <<<"$keys" && continue  # from an earlier run
    key=$(awk 'NF == 3 { print $2; exit }' <<<"$keys")
    [ -n "$key" ] || fail "no free key for $letter"
    xmodmap -e "keycode $key = $letter"
done

start_window "$app" COM200
await_event boot port-opened
await "the indicator to turn green" 10 indicator_is "0 128 0"

# Init boot: the boot loader shows its prompt; the buttons come back when the window has seen it.
click 28 189
await_event boot prompt
await "Load to IRD to be usable" 30 usable 60 177 65 25

# Load to IRD with a ZIP chosen: the question comes (a second window with the program's name),
# Enter answers its default, "Do not load", and the boot loader hears nothing of the file.
{ printf 'PK\003\004\024\000\000\000'; head -c 2000 /dev/urandom; } >"$work/firmware.zip"
question_open() {
    found=$(xdotool search --onlyvisible --name '^trovelin$' 2>/dev/null | grep -vx "$window" | head -n 1)
    [ -n "$found" ]
}
click 92 189
choose_file "${OPEN_TITLE:-Open}" "$work/firmware.zip"
await "the question on the ZIP" 30 question_open
question=$found
xdotool windowfocus "$question"
await "the question to take the keyboard" 30 sh -c "[ \"\$(xdotool getwindowfocus)\" = $question ]"
xdotool key Return
await "the question to close" 30 sh -c "! xdotool search --onlyvisible --name '^trovelin\$' 2>/dev/null | grep -qvx $window"
await "Load to IRD to be usable" 30 usable 60 177 65 25
! grep -q '^load' "$work/boot.events" || fail "the boot loader heard of the ZIP"

# Load to IRD: the image chosen in the open dialog is stored byte for byte.
click 92 189
choose_file "${OPEN_TITLE:-Open}" "$work/image.img"
await_event boot stored
cmp -s "$work/image.img" "$work/stored.img" || fail "the stored image differs from the one loaded"
await "Save as... to be usable" 30 usable 6 267 59 25

# Save as..., under a name Windows holds in UTF-16 (choosing it makes no file), then the
# source's port typed into the selector, then Load from IRD: the image received is the
# source's, byte for byte.
received=$work/приём.img
click 35 279
choose_file "${SAVE_TITLE:-Save As}" "$received"
await "the dialog \"${SAVE_TITLE:-Save As}\" to close" 30 none_visible "${SAVE_TITLE:-Save As}"
click 40 243
xdotool key End shift+Home
xdotool type --delay 20 COM201
xdotool key Return
await_event source port-opened
# The window handles one event after the other: Save as... has ended once the port is open.
[ ! -e "$received" ] || fail "Save as... made the file"
click 109 279
await_event source RESULT
has_event source "RESULT OK" || fail "the source did not end OK"
await "Save as... to be usable" 30 usable 6 267 59 25
cmp -s "$work/source.img" "$received" || fail "the received image differs from the source's"

if [ -n "$screenshot" ]; then
    xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng >"$screenshot"
fi
close_window
echo "PASS (window)"
