#!/usr/bin/env bash
# The Windows installer under Wine: it installs silently into the prefix's Program Files, the
# installed trovelin.exe shows its window and opens a port, installing again in Russian and then
# in Ukrainian replaces the Start menu entry with that language's, the uninstaller speaks the
# language last chosen, and it takes everything away again; then the installer asks for its
# language.
#
#   installer_test.sh SETUP_EXE NATIVE_BUILD_DIR
set -euo pipefail

setup=$1
native=$2
test_name=installer
source "$(dirname "$0")/window.sh"

folder=$WINEPREFIX/drive_c/Program\ Files/Trovelin
programs=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Trovelin'
settings='HKLM\Software\Trovelin'
registered() { "$wine" reg query "$key" /v UninstallString >"$work/reg.log" 2>&1; }
# The language the installer keeps for the uninstaller (a Windows language id).
kept_language() { "$wine" reg query "$settings" /v "Installer Language" 2>/dev/null | tr -d '\r' |
                  awk '$1 == "Installer" { print $NF }'; }
# The Start menu entries that are Trovelin's, one a line.
entries() { find "$programs" -maxdepth 1 -name 'Trovelin*.lnk' -printf '%f\n'; }

# Each language the installer speaks: its Windows language id, its Start menu entry, and the
# uninstaller's title. The language is chosen as the installer's language dialog keeps it, since
# a silent install shows no dialog and this Wine has no Russian or Ukrainian locale to follow.
languages=("1033|Trovelin|Trovelin Uninstall"
           "1049|Trovelin (сервис ресиверов)|Удаление Trovelin"
           "1058|Trovelin (сервіс ресиверів)|Trovelin Видалення")
for language in "${languages[@]}"; do
    IFS='|' read -r id entry title <<<"$language"
    "$wine" reg add "$settings" /v "Installer Language" /d "$id" /f >"$work/reg.log" 2>&1 ||
        fail "cannot choose the language $id"
    "$wine" "$setup" /S >"$work/setup.log" 2>&1 || fail "the installer ($id) failed"
    for file in trovelin.exe trovelin-cli.exe LICENSE.txt uninstall.exe; do
        [ -f "$folder/$file" ] || fail "$file was not installed ($id)"
    done
    [ "$(entries)" = "$entry.lnk" ] || fail "Start menu entries in $id: $(entries | paste -sd '|')"
    registered || fail "the uninstaller is not registered ($id)"
    if [ "$id" = 1033 ]; then
        cmp -s "$folder/LICENSE.txt" "$(dirname "$0")/../../LICENSE" || fail "the licence differs"
        start_sim COM202 boot
        start_window 'C:\Program Files\Trovelin\trovelin.exe' COM202
        await_event boot port-opened
        await "the indicator to turn green" 10 indicator_is "0 128 0"
        close_window
    fi
done

# The uninstaller with its pages speaks the language of the last install; it is closed there.
# It runs a copy of itself and returns at once: its window is found by its title.
"$wine" "$folder/uninstall.exe" >"$work/uninstall-pages.log" 2>&1 || fail "the uninstaller failed"
# xdotool matches a title in Cyrillic only in a UTF-8 locale; NSIS ends some titles with a space.
export LC_ALL=C.UTF-8
await "the uninstaller's window \"$title\"" 30 find_visible "$title ?"
uninstaller=$(xdotool getwindowpid "$found") || fail "the uninstaller's window has no process"
kill "$uninstaller"
await "the uninstaller's window to go" 30 none_visible "$title ?"

# The uninstaller runs a copy of itself and returns at once: the files going are its end.
"$wine" "$folder/uninstall.exe" /S >"$work/uninstall.log" 2>&1 || fail "the uninstaller failed"
await "the uninstaller to take the folder away" 60 test ! -e "$folder"
[ -z "$(entries)" ] || fail "Start menu entries left: $(entries | paste -sd '|')"
! registered || fail "the uninstaller is still registered"
[ -z "$(kept_language)" ] || fail "the language kept is left"

# With no language kept, the installer asks: English, Russian, Ukrainian in this order; the third
# one chosen, its pages speak Ukrainian. It is closed there.
"$wine" "$setup" >"$work/setup-pages.log" 2>&1 &
pids+=($!)
await "the language dialog" 30 find_visible "Language / Язык / Мова"
# Keys go where the display's focus is, which Wine does not always give a window of its own
# when there is no window manager.
xdotool windowfocus --sync "$found"
xdotool key Down Down Return
await "the installer's window in Ukrainian" 30 find_visible "Trovelin Встановлення ?"
kill "$(xdotool getwindowpid "$found")"
await "the installer's window to go" 30 none_visible "Trovelin Встановлення ?"
echo "PASS (installer)"
