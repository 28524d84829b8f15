#!/usr/bin/env bash
# The Windows installer under Wine: it installs silently into the prefix's Program Files, the
# installed trovelin.exe shows its window and opens a port, and the uninstaller takes everything
# away again.
#
#   installer_test.sh SETUP_EXE NATIVE_BUILD_DIR
set -euo pipefail

setup=$1
native=$2
test_name=installer
source "$(dirname "$0")/window.sh"

folder=$WINEPREFIX/drive_c/Program\ Files/Trovelin
shortcut=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Trovelin.lnk
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Trovelin'
registered() { "$wine" reg query "$key" /v UninstallString >"$work/reg.log" 2>&1; }

"$wine" "$setup" /S >"$work/setup.log" 2>&1 || fail "the installer failed"
for file in trovelin.exe trovelin-cli.exe LICENSE.txt uninstall.exe; do
    [ -f "$folder/$file" ] || fail "$file was not installed"
done
cmp -s "$folder/LICENSE.txt" "$(dirname "$0")/../../LICENSE" || fail "the licence differs"
[ -f "$shortcut" ] || fail "no Start menu entry"
registered || fail "the uninstaller is not registered"

start_sim COM202 boot
start_window 'C:\Program Files\Trovelin\trovelin.exe' COM202
await_event boot port-opened
await "the indicator to turn green" 10 indicator_is "0 128 0"
close_window

# The uninstaller runs a copy of itself and returns at once: the files going are its end.
"$wine" "$folder/uninstall.exe" /S >"$work/uninstall.log" 2>&1 || fail "the uninstaller failed"
await "the uninstaller to take the folder away" 60 test ! -e "$folder"
[ ! -e "$shortcut" ] || fail "the Start menu entry is left"
! registered || fail "the uninstaller is still registered"
echo "PASS (installer)"
