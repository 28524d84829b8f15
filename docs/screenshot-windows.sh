#!/usr/bin/env bash
# Makes docs/trovelin-window-windows.png again: trovelin.exe's window under Wine, with the frame
# Wine draws, as the end-to-end test of the window leaves it after a load and a receive against
# the virtual receiver (tests/wine/gui_test.sh), on a virtual X display of its own.
#
# Needs a run of ./trovelin.sh windows first: the Windows build, the Linux helpers in build/
# and the Wine prefix. Given ru, the window as a Russian Windows shows it, into
# docs/trovelin-window-windows-ru.png: Wine speaks the language of LANG (the locale ru_RU.UTF-8
# must exist), and the program takes it as the user's interface language.
# Usage: docs/screenshot-windows.sh [ru]
set -euo pipefail
cd "$(dirname "$0")/.."
out=docs/trovelin-window-windows.png
case "${1:-en}" in
    en) export LANG=C.UTF-8 ;;
    ru)
        out=docs/trovelin-window-windows-ru.png
        # Wine's own dialogs, as its Russian translation names them.
        export LANG=ru_RU.UTF-8 OPEN_TITLE=Открыть SAVE_TITLE="Сохранить как" ;;
    *) echo "usage: $0 [ru]" >&2; exit 2 ;;
esac
unset LC_ALL LC_MESSAGES TROVELIN_LANG

export WINEPREFIX=$PWD/build-windows/wine WINEDEBUG=-all
unset DISPLAY  # the test's own display
bash tests/wine/gui_test.sh build-windows/trovelin.exe "$PWD/build" "$out"
echo "wrote $out ($(file -b "$out" | cut -d, -f2 | tr -d ' '))"
