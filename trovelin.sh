#!/usr/bin/env bash
# One entry point for every task: installs what is missing, builds, runs, tests.
# Usage: ./trovelin.sh [demo [--cli]|run [PORT...]|test [--linux] [--repeat N]|windows|vm|fuzz [TARGET] [SECONDS]|build|bench|package|translations|setup|sim ARGS...|cli ARGS...]
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

# Debian packages the build, the tests and the demo need (stress-ng: test --repeat's load;
# nettle-dev: SHA-256 of images; libudev-dev: the port watch; python3: the pages' link
# checker and the catalogue of translations; appstream: the check of the AppStream file;
# qt6-l10n-tools: lupdate and lrelease for translations/*.ts; qt6-translations-l10n: Qt's own
# dialogs in the user's language).
packages=(g++ cmake ninja-build pkgconf qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          xvfb xauth fonts-dejavu-core fonts-dejavu-extra fonts-liberation2 dpkg-dev file
          gzip lintian libcli11-dev libudev-dev stress-ng nettle-dev python3 appstream
          qt6-l10n-tools qt6-translations-l10n)
# What the Windows build and its tests need beside them: the cross compiler, Wine and its fonts,
# GoogleTest's sources to build with the cross compiler, the installer's compiler, what draws
# the program's icon, and what drives and reads the window on the virtual display (xdotool,
# xmodmap, xwd, netpbm).
windows_packages=(g++-mingw-w64-x86-64-posix wine64 fonts-wine googletest nsis librsvg2-bin
                  icoutils xdotool x11-apps x11-xserver-utils netpbm)
# What the test bed on the kernel's own serial drivers needs: the emulated machine, what packs
# its initramfs and what unpacks its kernel. That kernel and busybox are downloaded, not
# installed (tests/vm/bed.sh).
vm_packages=(qemu-system-x86 cpio xz-utils)
# What the fuzz targets need: clang with libFuzzer and the sanitizers' run-time libraries.
fuzz_packages=(clang-14 libclang-rt-14-dev libfuzzer-14-dev)

# setup [PACKAGE...]: installs what is missing of the packages given (default: the list above).
setup() {
    local wanted=("$@")
    [ ${#wanted[@]} -eq 0 ] && wanted=("${packages[@]}")
    local missing=()
    for p in "${wanted[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build DIR [extra cmake args...] [--target TARGET...]
build() {
    local dir=$1; shift
    local args=() targets=()
    while [ $# -gt 0 ]; do
        if [ "$1" = --target ]; then targets=("$@"); break; fi
        args+=("$1"); shift
    done
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S . -B "$dir" -G Ninja "${args[@]}" >/dev/null
    fi
    cmake --build "$dir" -j"$(nproc)" "${targets[@]}"
}

# run_tests DIR [CTEST ARGS...]
run_tests() {
    local dir=$1; shift
    (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j4 --timeout 300 -LE vm "$@")
}

# Runs the command given while a CPU hog keeps every core busy beside it, the way a loaded
# build machine does: a test that fails only then leans on timing it does not control.
under_load() {
    stress-ng --cpu "$(nproc)" --quiet &
    local hog=$!
    trap "kill $hog 2>/dev/null || true" EXIT  # not left running when the run is interrupted
    local status=0
    "$@" || status=$?
    trap - EXIT
    kill "$hog" 2>/dev/null || true
    wait "$hog" 2>/dev/null || true
    return $status
}

# Waits until the virtual receiver has made its link.
await_link() {
    for _ in $(seq 100); do [ -e "$1" ] && return 0; sleep 0.1; done
    echo "the virtual receiver did not start" >&2
    return 1
}

# The whole job without hardware: two virtual receivers, paced like a real 115200-baud line,
# one a boot loader to load, erase and restart, one a source receiver running "Transfer
# programm". With a display, the window opens on them; without one (or with --cli), the
# command line does the job and compares every byte. Exit status 0 when everything matched.
# The body runs in a subshell, so that its exit trap still knows the sims and the folder
# (in $TMPDIR, else /tmp) when it ends: normally, on a failure, or on Ctrl-C.
demo() (
    dir=$(mktemp -d -t trovelin-demo.XXXXXX)
    pids=()
    cleanup() {
        [ ${#pids[@]} -eq 0 ] || kill "${pids[@]}" 2>/dev/null || true
        wait
        rm -rf "$dir"
    }
    trap cleanup EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    local size=65536
    [ "${1:-}" != "--cli" ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && size=262144
    # The demo's jobs are not the bench's: their log and records stay in its folder and go with
    # it.
    export TROVELIN_STATE_DIR=$dir/state
    head -c "$size" /dev/urandom >"$dir/firmware.img"
    head -c "$size" /dev/urandom >"$dir/source.img"

    build/trovelin-sim --pace 115200 --link "$dir/ird" --out "$dir/stored.img" \
        >"$dir/ird.events" &
    pids+=($!)
    build/trovelin-sim --role source --pace 115200 --link "$dir/source" --in "$dir/source.img" \
        >"$dir/source.events" &
    pids+=($!)
    await_link "$dir/ird" && await_link "$dir/source"

    if [ "${1:-}" != "--cli" ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
        # In the language the window will speak when nothing was chosen in it: TROVELIN_LANG,
        # then the machine's; the captions are the window's in that language.
        local speaks=${TROVELIN_LANG:-${LC_ALL:-${LC_MESSAGES:-${LANG:-}}}}
        case "${speaks,,}" in
        ru*) cat <<TEXT
Работают два виртуальных ресивера со скоростью линии 115200 бод:
  $dir/ird      загрузчик ресивера (открыт в окне)
  $dir/source   рабочий ресивер в режиме «Transfer programm»
В окне:
  В бут           загрузчик выдаёт приглашение после 3 ESC: «Connect OK :)»
  В ресивер       выберите $dir/firmware.img (отметьте «Для SVEC» или «Для CHANGHONG» для других видов)
  Снести          ресивер отвечает через 5 с: «Erased»
  Рестарт         ресивер выходит из бут-режима; «В бут» возвращает его
  Стоп            прерывает загрузку или чтение
  Файл...         выберите файл, затем $dir/source в списке портов
                  и нажмите «Из ресивера»
Закройте окно, чтобы закончить демонстрацию; папка удаляется вместе с ним.
TEXT
        ;;
        uk*) cat <<TEXT
Працюють два віртуальні ресивери зі швидкістю лінії 115200 бод:
  $dir/ird      завантажувач ресивера (відкритий у вікні)
  $dir/source   робочий ресивер у режимі «Transfer programm»
У вікні:
  У бут           завантажувач видає запрошення після 3 ESC: «Connect OK :)»
  У ресивер       виберіть $dir/firmware.img (позначте «Для SVEC» або «Для CHANGHONG» для інших видів)
  Стерти          ресивер відповідає через 5 с: «Erased»
  Рестарт         ресивер виходить із бут-режиму; «У бут» повертає його
  Стоп            перериває завантаження або зчитування
  Файл...         виберіть файл, потім $dir/source у списку портів
                  і натисніть «З ресивера»
Закрийте вікно, щоб завершити демонстрацію; тека видаляється разом із ним.
TEXT
        ;;
        *) cat <<TEXT
Two virtual receivers are running, paced like a 115200-baud line:
  $dir/ird      a receiver's boot loader (opened in the window)
  $dir/source   a working receiver running "Transfer programm"
In the window:
  Init boot       the boot loader shows its prompt after 3 ESC: "Connect OK :)"
  Load to IRD     choose $dir/firmware.img (tick "SVEC Data" or "CHANGHONG Data" for the other forms)
  ERASE           the receiver answers after 5 s: "Erased"
  Restart         the receiver leaves boot mode; "Init boot" brings it back
  Abort           stops a running load or receive
  Save as...      choose a file, then pick $dir/source in the port selector
                  and click "Load from IRD"
Close the window to end the demo; the folder goes with it.
TEXT
        ;;
        esac
        build/trovelin "$dir/ird" "$dir/source"
        exit
    fi

    echo "== Init boot"
    build/trovelin-cli init --port "$dir/ird"
    echo "== Load to IRD: $size bytes"
    build/trovelin-cli load --port "$dir/ird" "$dir/firmware.img"
    echo "== Load from IRD: the source receiver's image"
    build/trovelin-cli receive --port "$dir/source" "$dir/received.img"
    echo "=="
    if cmp -s "$dir/firmware.img" "$dir/stored.img" && cmp -s "$dir/source.img" "$dir/received.img"; then
        echo "Everything matched: the boot loader stored all $size bytes loaded, and all $size bytes received equal the source's image."
    else
        echo "MISMATCH: the images differ:"
        cmp "$dir/firmware.img" "$dir/stored.img" || true
        cmp "$dir/source.img" "$dir/received.img" || true
        exit 1
    fi
)

# The Windows programs: cross-builds trovelin.exe, trovelin-cli.exe and their tests into
# build-windows/, runs the tests under Wine (the port tests against a native peer,
# trovelin-cli.exe and the window against the native virtual receiver, each on a
# pseudo-terminal mapped as a COM port, the installer), and leaves the zip and the installer for
# Windows users in build-windows/. The native helpers come from build/.
windows() {
    local start=$SECONDS
    build build --target trovelin-sim trovelin-modem-shim trovelin-line-peer
    build build-windows -DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows-mingw.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DTROVELIN_NATIVE_DIR="$root/build"

    # One Wine prefix and one wineserver for the whole run: a program then starts in a tenth of
    # a second instead of seconds. Wine's own output goes to files, since its background
    # services would keep a pipe open after the program that started them has ended.
    export WINEPREFIX=$root/build-windows/wine WINEDEBUG=-all
    # Shortcuts that Wine would put into the desktop's menus too stay in the prefix.
    export WINEDLLOVERRIDES=winemenubuilder.exe=d
    local wineserver=/usr/lib/wine/wineserver64 wine=/usr/lib/wine/wine64 init=()
    [ -f "$WINEPREFIX/system.reg" ] || { init=(--init); echo "== Wine prefix (once)"; }
    mkdir -p "$WINEPREFIX"
    # Windows appear on a virtual X display of the run's own, which Wine's desktop takes from
    # the first program the server starts: a server left by an interrupted run goes first. The
    # display keeps the keys that tests map when the last program leaves it (-noreset).
    "$wineserver" --kill 2>/dev/null || true
    local display=$root/build-windows/display
    rm -f "$display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$display" \
        2>"$root/build-windows/xvfb.log" &
    local xvfb=$!
    trap "$wineserver --kill 2>/dev/null || true; kill $xvfb 2>/dev/null || true" EXIT
    for _ in $(seq 100); do [ -s "$display" ] && break; sleep 0.1; done
    [ -s "$display" ] || { echo "the virtual X display did not start" >&2; return 1; }
    export DISPLAY=:$(cat "$display")
    "$wineserver" --persistent >"$root/build-windows/wineserver.log" 2>&1
    "$wine" wineboot "${init[@]}" >"$root/build-windows/wineboot.log" 2>&1
    # Wine's own fonts (MS Sans Serif among them) come in Debian's fonts-wine, which this Wine
    # finds only in the prefix. Without a window manager Wine draws the windows' frames itself.
    ln -sf /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
    "$wine" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f \
        >>"$root/build-windows/wineboot.log" 2>&1
    # COM ports that tests of an interrupted run mapped.
    find "$WINEPREFIX/dosdevices" -maxdepth 1 -type l -name 'com[1-9][0-9]*' -delete

    echo "== tests (Windows build, under Wine)"
    local status=0
    (cd build-windows && ctest --output-on-failure -j4 --timeout 300) || status=$?
    echo "== Windows part: $((SECONDS - start)) s"
    ls build-windows/trovelin-cli-*-windows-x64.zip build-windows/trovelin-setup-*.exe
    return $status
}

# The test bed on the kernel's own serial drivers (tests/vm): a QEMU guest runs trovelin-cli on
# ftdi_sio and 8250 against trovelin-sim on the host, one boot for each group of scenarios. The
# scenarios are CTest tests labelled "vm", run one at a time, with nothing else beside them.
vm() {
    local start=$SECONDS status=0
    build build --target trovelin-cli trovelin-sim trovelin-vm-udevd
    echo "== the test bed on the kernel's own serial drivers (QEMU)"
    (cd build && ctest -L vm --output-on-failure) || status=$?
    tests/vm/bed.sh report build
    echo "== the bed: $((SECONDS - start)) s"
    return $status
}

# fuzz [TARGET] [SECONDS]: runs each fuzz target (fuzz/NAME.cpp), or the one named, for SECONDS
# (default 60), one after the other, niced, from build-fuzz/ (clang, libFuzzer, AddressSanitizer
# and UndefinedBehaviorSanitizer). What a target learns stays in build-fuzz/corpus/NAME for the
# next run, beside the seeds of fuzz/corpus/NAME and the inputs of fuzz/regressions/NAME; an
# input that breaks it is kept in build-fuzz/found/NAME and ends the run with status 1. One line
# a target: its runs, its coverage (cov: edges, ft: features) and its corpus; the whole output
# of each is in build-fuzz/log/NAME.log.
fuzz() {
    local only="" seconds=60
    [[ "${1:-}" =~ ^[a-z_]+$ ]] && { only=$1; shift; }
    [[ "${1:-}" =~ ^[1-9][0-9]*$ ]] && { seconds=$1; shift; }
    [ $# -eq 0 ] || { echo "usage: $0 fuzz [TARGET] [SECONDS]" >&2; return 2; }
    local targets=()
    for source in fuzz/*.cpp; do
        grep -q 'LLVMFuzzerTestOneInput(.*{$' "$source" && targets+=("$(basename "$source" .cpp)")
    done
    if [ -n "$only" ]; then
        [[ " ${targets[*]} " == *" $only "* ]] || { echo "no fuzz target $only (${targets[*]})" >&2; return 2; }
        targets=("$only")
    fi
    build build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DTROVELIN_FUZZ=ON -DTROVELIN_TESTS=OFF \
        --target "${targets[@]/#/fuzz-}"
    local status=0 out=$root/build-fuzz
    # The files the targets write (a received image, records.csv, a device tree) go to memory
    # where there is a place for them: a receive that succeeds waits for its flush to the disk.
    local scratch=${TMPDIR:-/tmp}
    [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ] && scratch=/dev/shm
    for t in "${targets[@]}"; do
        mkdir -p "$out/corpus/$t" "$out/found/$t" "$out/log"
        # Absolute paths: a target may work in a folder of its own.
        local flags=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1
                     -artifact_prefix="$out/found/$t/") extra=()
        [ -f "fuzz/$t.dict" ] && flags+=(-dict="$root/fuzz/$t.dict")
        [ -f "fuzz/$t.options" ] && read -ra extra <"fuzz/$t.options"
        local corpora=("$out/corpus/$t" "$root/fuzz/corpus/$t")
        [ -d "fuzz/regressions/$t" ] && corpora+=("$root/fuzz/regressions/$t")
        local result=ok
        TMPDIR=$scratch nice "$out/fuzz/fuzz-$t" "${flags[@]}" "${extra[@]}" "${corpora[@]}" </dev/null \
            >"$out/log/$t.log" 2>&1 || { result=FAILED; status=1; }
        local summary
        summary=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$out/log/$t.log" | tail -1 | tr -s ' \t' ' ' || true)
        printf '%-14s %s %s\n' "$t" "$result" "${summary:-(see $out/log/$t.log)}"
        if [ $result = FAILED ]; then
            grep -E 'ERROR|does not hold|SUMMARY|Test unit written' "$out/log/$t.log" | head -5 >&2 || true
        fi
    done
    return $status
}

# The .deb in build/, which Debian's own checker must pass without an error or a warning, with
# the AppStream file and the udev rule where software centres and udev look for them.
package() {
    rm -f build/trovelin_*.deb
    (cd build && cpack >cpack.log) || { cat build/cpack.log; return 1; }
    lintian --fail-on error,warning build/trovelin_*.deb
    local contents
    contents=$(dpkg-deb -c build/trovelin_*.deb)
    for file in ./usr/share/metainfo/example.trovelin.Trovelin.metainfo.xml \
                ./lib/udev/rules.d/70-trovelin-serial.rules; do
        grep -q " $file\$" <<<"$contents" || { echo "the .deb lacks $file" >&2; return 1; }
    done
    ls build/trovelin_*.deb
}

# translations: brings translations/trovelin_*.ts up to date with the texts in the sources
# (lupdate: a new text comes in unfinished, a text gone from the sources goes). Then translate
# what is unfinished (Qt Linguist, or by hand) and run it again; the test Translations.Complete
# fails while anything is missing or unfinished.
translation_sources=(serial doctor console transfer journal cli ui text app)
translations() {
    local lupdate=/usr/lib/qt6/bin/lupdate
    local common=(-locations none -no-obsolete -no-ui-lines -source-language en -extensions cpp,h
                  -tr-function-alias translate+=Tr,translate+=TrN,QT_TRANSLATE_NOOP+=TrNoop)
    for ts in translations/trovelin_*.ts; do
        local code=${ts#translations/trovelin_}; code=${code%.ts}
        local only=()
        # English is the source: its file holds only the plural forms.
        [ "$code" = en ] && only=(-pluralonly)
        "$lupdate" "${translation_sources[@]}" "${common[@]}" "${only[@]}" -target-language "$code" -ts "$ts"
    done
}

cmd=${1:-run}
[ $# -gt 0 ] && shift
case "$cmd" in
    setup) setup ;;
    build) setup; build build ;;
    test)
        # --linux leaves out the Windows programs' tests under Wine; --repeat N runs each
        # Linux test up to N times under load and stops a test at its first failure.
        linux_only=0 repeat=()
        while [ $# -gt 0 ]; do
            case "$1" in
                --linux) linux_only=1 ;;
                --repeat)
                    [[ "${2:-}" =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 test [--linux] [--repeat N]" >&2; exit 2; }
                    repeat=(--repeat "until-fail:$2"); shift ;;
                *) echo "usage: $0 test [--linux] [--repeat N]" >&2; exit 2 ;;
            esac
            shift
        done
        load=()
        [ ${#repeat[@]} -gt 0 ] && load=(under_load)
        setup
        build build
        build build-asan -DTROVELIN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
        echo "== tests (release build)"
        "${load[@]}" run_tests build "${repeat[@]}"
        echo "== tests (AddressSanitizer + UndefinedBehaviorSanitizer build)"
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
            LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0 \
            UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 "${load[@]}" run_tests build-asan "${repeat[@]}"
        echo "== the fuzz targets, 8 s each"
        setup "${fuzz_packages[@]}"
        fuzz 8
        echo "== the .deb, checked by lintian"
        package
        setup "${vm_packages[@]}"
        vm
        if [ $linux_only -eq 0 ]; then
            setup "${windows_packages[@]}"
            windows
        fi
        ;;
    windows) setup; setup "${windows_packages[@]}"; windows ;;
    vm) setup; setup "${vm_packages[@]}"; vm ;;
    fuzz) setup; setup "${fuzz_packages[@]}"; fuzz "$@" ;;
    demo) setup; build build; demo "$@" ;;
    run) setup; build build; exec build/trovelin "$@" ;;
    bench) setup; build build; exec build/trovelin-bench "$@" ;;
    package) setup; build build; package ;;
    translations) setup; translations ;;
    sim) setup; build build; exec build/trovelin-sim "$@" ;;
    cli) setup; build build; exec build/trovelin-cli "$@" ;;
    *) echo "usage: $0 [demo [--cli]|run [PORT...]|test [--linux] [--repeat N]|windows|vm|fuzz [TARGET] [SECONDS]|build|bench|package|translations|setup|sim ARGS...|cli ARGS...]" >&2
       exit 2 ;;
esac
