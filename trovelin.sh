#!/usr/bin/env bash
# One entry point for every task: installs what is missing, builds, runs, tests.
# Usage: ./trovelin.sh [demo [--cli]|run [PORT...]|test|build|bench|package|setup|sim ARGS...|cli ARGS...]
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

# Debian packages the build, the tests and the demo need.
packages=(g++ cmake ninja-build pkgconf qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          xvfb xauth fonts-dejavu-core fonts-dejavu-extra fonts-liberation2 dpkg-dev file)

setup() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build DIR [extra cmake args...]
build() {
    local dir=$1; shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
    fi
    cmake --build "$dir" -j"$(nproc)"
}

run_tests() {
    local dir=$1
    (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j4 --timeout 300)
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
        cat <<TEXT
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

cmd=${1:-run}
[ $# -gt 0 ] && shift
case "$cmd" in
    setup) setup ;;
    build) setup; build build ;;
    test)
        setup
        build build
        build build-asan -DTROVELIN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
        echo "== tests (release build)"
        run_tests build
        echo "== tests (AddressSanitizer + UndefinedBehaviorSanitizer build)"
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
            LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0 \
            UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 run_tests build-asan
        ;;
    demo) setup; build build; demo "$@" ;;
    run) setup; build build; exec build/trovelin "$@" ;;
    bench) setup; build build; exec build/trovelin-bench "$@" ;;
    package) setup; build build; (cd build && cpack) ;;
    sim) setup; build build; exec build/trovelin-sim "$@" ;;
    cli) setup; build build; exec build/trovelin-cli "$@" ;;
    *) echo "usage: $0 [demo [--cli]|run [PORT...]|test|build|bench|package|setup|sim ARGS...|cli ARGS...]" >&2
       exit 2 ;;
esac
