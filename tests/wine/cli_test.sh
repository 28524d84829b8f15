#!/usr/bin/env bash
# trovelin-cli.exe under Wine against the native virtual receiver, one case a run:
#
#   cli_test.sh CASE CLI_EXE NATIVE_BUILD_DIR
#
# The receiver (NATIVE_BUILD_DIR/trovelin-sim) runs on a pseudo-terminal that is mapped as a
# COM port of the Wine prefix in $WINEPREFIX; Wine runs with the modem-line shim preloaded, as
# a pseudo-terminal has no modem lines. Each case checks the program's exit status and log
# lines, and the bytes it stored, received or put on the line. Files hold CR LF and 0x1A bytes,
# which a text-mode file would change.
set -euo pipefail

case_name=$1
cli=$2
native=$3
wine=${TROVELIN_WINE:-/usr/lib/wine/wine64}
: "${WINEPREFIX:?WINEPREFIX must name the Wine prefix}"

work=$(mktemp -d /tmp/trovelin-wine-test.XXXXXX)
pids=()  # the receiver, and the program when it runs in the background
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL ($case_name): $*" >&2
    for f in out err events; do
        [ -f "$work/$f" ] && { echo "--- $f:" >&2; tr -d '\r' <"$work/$f" >&2; }
    done
    exit 1
}

# Each case has a port of its own, from COM100 up, so that cases can run side by side.
# A case that needs a second port takes the one 50 above its first.
cases=(ports unknown-port init erase restart load-update load-updb load-chdataimg load-nak
       load-stall load-ctrl-c receive receive-corrupt receive-half load-parallel state-folder
       receive-unicode receive-read-only receive-killed doctor language load-checks)
port=""
for i in "${!cases[@]}"; do
    [ "${cases[$i]}" = "$case_name" ] && { port=COM$((100 + i)); port2=COM$((150 + i)); }
done
[ -n "$port" ] || fail "unknown case"

# Starts the receiver with the given options on the case's port (on another port with
# --on PORT EVENTS_FILE first).
start_sim() {
    local on=$port events=$work/events
    [ "$1" = --on ] && { on=$2; events=$3; shift 3; }
    local link=$WINEPREFIX/dosdevices/${on,,}
    rm -f "$link"  # left by a run that was killed
    "$native/trovelin-sim" --link "$link" --time-limit 100 "$@" >"$events" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -L "$link" ] && return 0; sleep 0.1; done
    fail "the virtual receiver did not start"
}

# Runs trovelin-cli.exe with the arguments; its status in $status, output in out and err.
run_cli() {
    status=0
    LD_PRELOAD="$native/trovelin-modem-shim.so" "$wine" "$cli" "$@" \
        >"$work/out" 2>"$work/err" || status=$?
}

# Starts trovelin-cli.exe with the arguments in the background, its pid in $cli_pid.
start_cli() {
    LD_PRELOAD="$native/trovelin-modem-shim.so" "$wine" "$cli" "$@" >"$work/out" 2>"$work/err" &
    cli_pid=$!
    pids+=("$cli_pid")
}

# The program's standard output without the CR of Windows' line ends.
lines() { tr -d '\r' <"$work/out"; }

expect_status() { [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"; }
expect_lines() {
    local expected
    expected=$(printf '%s\n' "$@")
    [ "$(lines)" = "$expected" ] || fail "the log lines differ from:"$'\n'"$expected"
}
expect_line() { lines | grep -qxF -- "$1" || fail "no line \"$1\""; }
expect_count() { [ "$(lines | grep -cxF -- "$1")" -eq "$2" ] || fail "\"$1\" not $2 time(s)"; }
# Waits for the receiver's event line that starts with the text.
await_event() {
    for _ in $(seq 300); do grep -q "^$1" "$work/events" && return 0; sleep 0.1; done
    fail "no event \"$1\""
}
same_bytes() { cmp -s "$1" "$2" || fail "$(basename "$2") differs from $(basename "$1")"; }

# An image with every kind of byte a text-mode file would change, then random bytes.
make_image() {
    { printf 'a\r\nb\n\r\x1a\x00\x1a\r\n'; head -c "$2" /dev/urandom; } >"$1"
}

case $case_name in
ports)
    # Each port's line starts with its whole COM name and says what it is; the same as JSON.
    start_sim --esc 0
    run_cli ports
    expect_status 0
    lines | grep -qvE '^(COM[0-9]+  +[^ ].*|  +stable name: .*)$' &&
        fail "a line is neither a port nor its stable name"
    run_cli ports --json
    expect_status 0
    [ "$(lines | head -n 1)" = "[" ] && [ "$(lines | tail -n 1)" = "]" ] || fail "not a JSON list"
    ;;
doctor)
    # Wine shows no USB adapter and no problem code: the doctor runs, opens nothing, finds
    # nothing wrong and says what it could not see.
    start_sim --esc 0
    run_cli doctor
    expect_status 0
    expect_line "No USB serial adapter found."
    lines | grep -q '^Not seen here: ' || fail "does not say what it could not see"
    run_cli doctor --port "$port"
    expect_status 0
    run_cli doctor --json
    expect_status 0
    lines | grep -qF '"something_wrong": false' || fail "not the JSON report"
    ;;
unknown-port)
    run_cli init --port COM99
    expect_status 2
    grep -q 'Cannot open port "COM99": no such port' "$work/err" || fail "no reason given"
    ;;
init)
    start_sim --esc 3
    run_cli init --port "$port"
    expect_status 0
    expect_lines "PowerOn IRD" "Waiting 10sec to connect" "Connect OK :)"
    ;;
erase)
    # The answer comes after the program's 2 s pause, with room for a slow start of Wine.
    start_sim --esc 0 --erase-delay 6000 --log "$work/line"
    run_cli erase --port "$port"
    expect_status 0
    expect_lines "Wait max 30s.." "Erased"
    await_event erase-answered
    [ "$(cat "$work/line")" = $'ERASEALL\r' ] || fail "the line carried more than ERASEALL CR LF"
    ;;
restart)
    start_sim --esc 0 --log "$work/line"
    run_cli restart --port "$port"
    expect_status 0
    expect_lines "Restarting.."
    await_event restart
    [ "$(od -An -tx1 "$work/line" | tr -d ' \n')" = 524553544152540d0a ] ||
        fail "the line carried other bytes than RESTART CR LF"
    ;;
load-update | load-updb | load-chdataimg)
    # 301 blocks: the block number wraps.
    make_image "$work/image" 307200
    start_sim --esc 3 --out "$work/stored"
    options=()
    [ "$case_name" = load-updb ] && options=(--svec)
    [ "$case_name" = load-chdataimg ] && options=(--changhong 1FCE0000)
    run_cli load --port "$port" --init "${options[@]}" "$work/image"
    expect_status 0
    expect_line "Connect OK :)"
    case $case_name in
    load-update) expect_line "UPDATE 4B00B" ;;
    load-updb) expect_line "UPDB 4B00B" ;;
    load-chdataimg) expect_line "CHDATAIMG 1FCE0000 4B00B" ;;
    esac
    expect_line "Wait until flash write"
    [ "$(lines | tail -n 1)" = ">" ] || fail "the boot loader's closing prompt is missing"
    await_event stored
    same_bytes "$work/image" "$work/stored"
    ;;
language)
    # Russian and Ukrainian to a pipe or a file are UTF-8 bytes, whatever Wine's code page (a
    # console would be written in UTF-16 instead). The language from --lang, or the variable.
    LD_PRELOAD="$native/trovelin-modem-shim.so" "$wine" "$cli" --lang ru --help 2>"$work/err" |
        cat >"$work/out"
    grep -qF 'Использование: trovelin-cli [ПАРАМЕТРЫ] КОМАНДА' "$work/out" || fail "no Russian help in UTF-8"
    TROVELIN_LANG=uk run_cli restart --help
    expect_status 0
    grep -qF 'Використання: trovelin-cli restart [ПАРАМЕТРИ]' "$work/out" || fail "no Ukrainian help"
    make_image "$work/image" 3000
    start_sim --esc 0 --out "$work/stored"
    run_cli load --lang ru --port "$port" "$work/image"
    expect_status 0
    grep -qE '^Загружено 3011 из 3011 байт за [0-9]+\.[0-9] с, ' "$work/err" || fail "no Russian summary in UTF-8"
    run_cli init --port COM99 --lang uk
    expect_status 2
    ;;
load-nak)
    make_image "$work/image" 3000
    start_sim --esc 0 --nak-block 2 --out "$work/stored"
    run_cli load --port "$port" "$work/image"
    expect_status 0
    expect_count "ERROR in CRC.. Retrie" 1
    await_event stored
    same_bytes "$work/image" "$work/stored"
    ;;
load-stall)
    make_image "$work/image" 3000
    start_sim --esc 0 --stall-block 2
    run_cli load --port "$port" "$work/image"
    expect_status 1
    expect_line "No answer to block 2 for 10 s; transfer stopped"
    grep -q '^eot' "$work/events" && fail "EOT was sent after a stalled block"
    ;;
load-ctrl-c)
    # Wine turns SIGINT into the console's Ctrl-C event.
    make_image "$work/image" 307200
    start_sim --esc 0 --pace 115200
    start_cli load --port "$port" "$work/image"
    await_event "block 3 ack"
    kill -INT "$cli_pid"
    status=0
    wait "$cli_pid" || status=$?
    expect_status 1
    expect_line "Downloading Aborted"
    grep -q '^eot' "$work/events" && fail "EOT was sent after Ctrl-C"
    ;;
load-parallel)
    # Two receivers at once, one of which refuses every block: the other is loaded whole.
    make_image "$work/image" 30000
    start_sim --esc 0 --out "$work/stored"
    start_sim --on "$port2" "$work/events2" --esc 0 --nak-forever
    run_cli load --port "$port" --port "$port2" "$work/image"
    expect_status 1
    expect_line "$port: START"
    expect_line "$port2: Block 1 refused 10 times in a row (NAK); transfer stopped"
    lines | grep -qE "^$port +ok +$(stat -c %s "$work/image") " || fail "no table row for $port"
    lines | grep -qE "^$port2 +FAILED +0 .*  Block 1 refused" || fail "no table row for $port2"
    await_event stored
    same_bytes "$work/image" "$work/stored"
    ;;
receive | receive-corrupt | receive-half)
    make_image "$work/image" 307200
    options=()
    [ "$case_name" = receive-corrupt ] && options=(--corrupt-block 3)
    [ "$case_name" = receive-half ] && options=(--stall-in-block 3)
    start_sim --role source --once --in "$work/image" "${options[@]}"
    run_cli receive --port "$port" "$work/received"
    expect_status 0
    expect_line "Ack Tranfer SVEC mode: UPDATE 4B00B"
    expect_line "Done"
    if [ "$case_name" = receive ]; then
        expect_count "Retrie" 0
    else
        expect_count "Retrie" 1
    fi
    await_event RESULT
    grep -qx "RESULT OK" "$work/events" || fail "the source did not end OK"
    same_bytes "$work/image" "$work/received"
    ;;
state-folder)
    # A user whose profile folder is outside the ANSI code page: LOCALAPPDATA in Cyrillic.
    # Wine sets LOCALAPPDATA itself for a program started from Linux, so cmd sets it for the
    # program it starts, as a Windows session would.
    unset TROVELIN_STATE_DIR
    profile=$work/Профиль
    mkdir "$profile"
    windows_path() { echo "Z:${1//\//\\}"; }
    in_profile() {
        status=0
        LD_PRELOAD="$native/trovelin-modem-shim.so" "$wine" cmd /c \
            "set LOCALAPPDATA=$(windows_path "$profile")&& $(windows_path "$cli") $*" \
            >"$work/out" 2>"$work/err" || status=$?
    }
    start_sim --esc 0
    in_profile restart --port "$port"
    expect_status 0
    expect_lines "Restarting.."
    [ -s "$work/err" ] && fail "the log or the record was not kept"
    grep -q " $port Restarting\.\.\$" "$profile"/Trovelin/log/*.log || fail "no log in the profile"
    grep -q ",Restart,,$port,$port," "$profile/Trovelin/records.csv" || fail "no record in the profile"
    in_profile history --port "$port"
    expect_status 0
    lines | grep -qE "^[0-9T:+-]+  +Restart +$port +ok " || fail "history does not show the job"
    # --state-dir reaches the program in the ANSI code page: a name within it still works.
    mkdir "$work/Café"
    await_event port-closed
    run_cli restart --port "$port" --state-dir "$(windows_path "$work/Café")"
    expect_status 0
    [ -s "$work/err" ] && fail "the log or the record was not kept in --state-dir"
    grep -q ",Restart,,$port,$port," "$work/Café/records.csv" || fail "no record in --state-dir"
    ;;
receive-unicode)
    # A name outside the ANSI code pages, from the command line to the file.
    make_image "$work/image" 5000
    mkdir "$work/images"
    start_sim --role source --once --in "$work/image"
    run_cli receive --port "$port" "$work/images/приём-图.img"
    expect_status 0
    expect_line "Done"
    await_event RESULT
    same_bytes "$work/image" "$work/images/приём-图.img"
    [ "$(ls -A "$work/images")" = приём-图.img ] || fail "the folder holds $(ls -A "$work/images")"
    ;;
receive-read-only)
    # Refused before the port is opened; the file keeps what it held.
    printf 'an earlier image' >"$work/master.img"
    chmod 444 "$work/master.img"
    run_cli receive --port "$port" "$work/master.img"
    expect_status 2
    grep -q 'it is read-only' "$work/err" || fail "no reason given"
    [ "$(cat "$work/master.img")" = "an earlier image" ] || fail "the file was changed"
    ;;
load-checks)
    # A ZIP never reaches the line, not even the ESC of --init; --force loads it; history finds
    # its jobs by the file.
    { printf 'PK\x03\x04'; head -c 3000 /dev/urandom; } >"$work/fw.zip"
    start_sim --esc 0 --log "$work/line" --out "$work/stored"
    run_cli load --port "$port" --init --state-dir "$work/state" "$work/fw.zip"
    expect_status 2
    grep -qF 'is a ZIP archive: unpack it and choose the image inside' "$work/err" || fail "no reason given"
    grep -qF 'load it with --force' "$work/err" || fail "--force is not offered"
    run_cli load --port "$port" --state-dir "$work/state" --force "$work/fw.zip"
    expect_status 0
    lines | grep -qF 'is a ZIP archive: unpack it and choose the image inside; --force loads it all the same' ||
        fail "the forced load does not say what the file looked like"
    await_event stored
    same_bytes "$work/fw.zip" "$work/stored"
    [ "$(head -c 11 "$work/line")" = "UPDATE 0BBC" ] || fail "the refused load put bytes on the line"
    run_cli history --state-dir "$work/state" --sha256 "$work/fw.zip"
    expect_status 0
    lines | grep -qE "Load to IRD +UPDATE +$port +ok " || fail "history --sha256 does not show the load"
    ;;
receive-killed)
    # A receive killed in the middle leaves its part file; the next receive into the folder
    # removes it, and only it.
    make_image "$work/image" 20000
    mkdir "$work/images"
    start_sim --role source --in "$work/image" --hang-at-block 3
    start_cli receive --port "$port" "$work/images/first.img"
    await_event "hang 3"
    kill -KILL "$cli_pid"
    wait "$cli_pid" || true
    [ "$(ls -A "$work/images" | grep -c '\.part$')" -eq 1 ] || fail "no part file was left"
    start_sim --on "$port2" "$work/events2" --role source --once --in "$work/image"
    run_cli receive --port "$port2" "$work/images/second.img"
    expect_status 0
    expect_line "Done"
    same_bytes "$work/image" "$work/images/second.img"
    [ "$(ls -A "$work/images")" = second.img ] || fail "the folder holds $(ls -A "$work/images")"
    ;;
esac
echo "PASS ($case_name)"
