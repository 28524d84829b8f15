#!/usr/bin/env bash
# One entry point for every task: installs what is missing, builds, runs, tests.
# Usage: ./trovelin.sh [demo|run [PORT]|test|build|setup|sim ARGS...|cli ARGS...]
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
    run) setup; build build; exec build/trovelin "$@" ;;
    sim) setup; build build; exec build/trovelin-sim "$@" ;;
    cli) setup; build build; exec build/trovelin-cli "$@" ;;
    *) echo "usage: $0 [demo|run [PORT]|test|build|setup|sim ARGS...|cli ARGS...]" >&2; exit 2 ;;
esac
