#!/usr/bin/env bash
# Makes docs/trovelin-window-windows.png again: trovelin.exe's window under Wine, with the frame
# Wine draws, as the end-to-end test of the window leaves it after a load and a receive against
# the virtual receiver (tests/wine/gui_test.sh), on a virtual X display of its own.
#
# Needs a run of ./trovelin.sh windows first: the Windows build, the Linux helpers in build/
# and the Wine prefix. Usage: docs/screenshot-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."
out=docs/trovelin-window-windows.png

export WINEPREFIX=$PWD/build-windows/wine WINEDEBUG=-all
unset DISPLAY  # the test's own display
bash tests/wine/gui_test.sh build-windows/trovelin.exe "$PWD/build" "$out"
echo "wrote $out ($(file -b "$out" | cut -d, -f2 | tr -d ' '))"
