# The scenarios the guest runs, sourced by its init. Each writes one line into /share/results,
# "PASS NAME SECONDS: WHAT (what it measured)" or "FAIL NAME SECONDS: WHAT: why"; "end" follows
# the last.
# The host's virtual receivers sit at the far end of the adapter: the boot loader at first,
# the source once a scenario asks the host to attach it. Every wait has a generous bound, so
# that a hung program fails its scenario instead of the whole boot.

results=/share/results
# The adapter's serial number, as the bed's QEMU gives it: a real adapter keeps its own across
# plugging, which is how a returning adapter is known again.
adapter_serial=TRV0001
requests=0
chardev=dut
swaps=0

# The bounds on what the guest's kernel saw first and the program after. The emulated CPU is what
# a loaded host starves first: what takes 0.1 s on an idle machine took up to 0.9 s on this one
# with builds and stress-ng on both cores.
# A transfer whose adapter is pulled out ends, "went away", within this many seconds of the
# kernel's disconnect: on the loss itself, not when a 10 s wait for the receiver runs out.
gone_within=5
# ports --watch shows an adapter pulled out or plugged in within this many seconds of the
# kernel's event: it follows the events, where a watch that read the list on a timer would be
# late by its period.
watch_within=5

# wait_until SECONDS COMMAND...: runs COMMAND until it succeeds; fails after SECONDS.
wait_until() {
    local end=$(($(date +%s) + $1))
    shift
    until "$@"; do
        [ "$(date +%s)" -ge "$end" ] && return 1
        sleep 0.05
    done
}

ended() { ! kill -0 "$1" 2>/dev/null; }
uptime_now() { cut -d' ' -f1 /proc/uptime; }

# host LINE...: has the host run each line on QEMU's monitor, and waits until it has. When QEMU
# refused a line or did not answer, the scenario fails with the host's reason. The host answers
# within a second; two minutes only bound a host that hangs.
host() {
    local request=/share/req/$((requests += 1))
    printf '%s\n' "$@" >$request.tmp
    mv $request.tmp $request.cmd
    if ! wait_until 120 answered $request; then
        failure=${failure:-"the host did not answer: $*"}
        return 1
    fi
    [ -e $request.failed ] || return 0
    failure=${failure:-"the host: $(cat $request.failed)"}
    return 1
}
answered() { [ -e $1.done ] || [ -e $1.failed ]; }

# The adapter's device, ready for anyone to open (devtmpfs makes it for root only).
port_ready() {
    wait_until 30 test -c "$port" && chmod 666 "$port"
}

# How often the kernel has attached the adapter's driver since boot; a plug-in is complete when
# this count has grown (the device node of the adapter pulled out may still be there before).
attachments() { dmesg | grep -c 'now attached to ttyUSB'; }
attached_since() { [ "$(attachments)" -gt "$1" ]; }
plugged_in() {
    wait_until 30 attached_since "$1" && port_ready
}

# attach ird|source: puts that receiver at the far end of the adapter. The USB adapter is
# pulled out and plugged in again around the swap, since its chardev cannot change under it;
# the new chardev needs a name of its own. The old one stays, idle: QEMU lets go of it only a
# moment after the adapter is pulled out, so that removing it at once fails as busy.
attach() {
    case "$port" in
        /dev/ttyUSB*)
            local before
            before=$(attachments)
            swaps=$((swaps + 1))
            host "device_del ftdi" "chardev-add serial,id=dut$swaps,path={$1}" \
                "device_add usb-serial,id=ftdi,bus=xhci.0,serial=$adapter_serial,chardev=dut$swaps" ||
                return
            chardev=dut$swaps
            check "the adapter did not come back with the $1 at its far end" plugged_in "$before" ;;
        *) host "chardev-change dut serial,path={$1}" ;;
    esac
}

# check WHY COMMAND...: runs COMMAND; when it fails, the scenario fails with WHY (unless it has
# failed already: the first reason is the cause).
check() {
    local why=$1
    shift
    "$@" && return 0
    failure=${failure:-$why}
    return 1
}

# scenario NAME WHAT: runs the function NAME and records its outcome and time. The function says
# what it measured in $measured, and why it failed in $failure; a function that fails without
# saying why fails the scenario all the same.
scenario() {
    local start seconds status=0
    failure= measured=
    start=$(uptime_now)
    echo "== $1: $2"
    "$1" || status=$?
    [ $status -eq 0 ] || failure=${failure:-"ended with status $status"}
    seconds=$(awk "BEGIN { printf \"%.1f\", $(uptime_now) - $start }")
    if [ -z "$failure" ]; then
        echo "PASS $1 ${seconds}s: $2${measured:+ ($measured)}" >>$results
    else
        echo "FAIL $1 ${seconds}s: $2: $failure${measured:+ ($measured)}" >>$results
    fi
}

# The first program: a receive that waits for its source holds the port until it is stopped.
hold() {
    trovelin-cli receive --port "$port" /tmp/held.img >/tmp/holder.out 2>&1 &
    holder=$!
    check "the first program did not open $port" \
        wait_until 30 grep -q 'Transfer programm' /tmp/holder.out
}

# Stops the first program as Ctrl-C does; it closes the port on its way out.
release() {
    kill -INT "$holder" 2>/dev/null
    wait_until 20 ended "$holder" || { kill -KILL "$holder"; failure=${failure:-"the first program did not stop on Ctrl-C"}; }
    wait "$holder" 2>/dev/null
    cat /tmp/holder.out
}

as_user() { su -s /bin/sh tech -c "$*"; }

# refused WHO COMMAND...: a second program on the held port ends at once with "in use".
refused() {
    local who=$1 status=0
    shift
    "$@" >/tmp/second.out 2>&1 || status=$?
    cat /tmp/second.out
    check "a second program ($who) was not refused (status $status)" \
        grep -q "in use by another program" /tmp/second.out
}

# The modem lines of the 8250's port 1, as the driver shows them without an open.
lines() { sed -n 's/^1: .* \([A-Z|]*\)$/\1/p; s/^1: .*rx:[0-9]*$/none/p' /proc/tty/driver/serial; }
dtr_on_rts_off() {
    local now
    now=$(lines)
    seen="$seen $1:${now:-none}"
    case "|$now|" in *"|DTR|"*) ;; *) return 1 ;; esac
    case "|$now|" in *"|RTS|"*) return 1 ;; esac
}

# started_cli OUT ARGS...: trovelin-cli in the background; the kernel's log gets a line the
# moment it ends, beside the driver's own lines, so that the two can be timed on one clock.
started_cli() {
    local out=$1
    shift
    ( trovelin-cli "$@" >"$out" 2>&1; status=$?
      echo "trovelin: ended $status" >/dev/kmsg; exit $status ) &
    cli=$!
}

# Seconds from the kernel's "USB disconnect" after the mark to the program's end.
disconnect_to_end() {
    dmesg | awk -v mark="$1" '
        function stamp(line) { sub(/^\[ */, "", line); sub(/\].*/, "", line); return line + 0 }
        index($0, mark) { on = 1; next }
        on && /USB disconnect/ && gone == "" { gone = stamp($0) }
        on && /trovelin: ended/ && gone != "" { printf "%.3f", stamp($0) - gone; exit }'
}

# within BOUND VALUE...: each measured VALUE is there, and BOUND seconds at most.
within() {
    local bound=$1 value
    shift
    for value in "$@"; do
        awk -v value="$value" -v bound="$bound" 'BEGIN { exit !(value != "" && value + 0 <= bound) }' ||
            return 1
    done
}

# pull OUT ARGS...: starts a transfer, pulls the adapter out once its blocks flow, and checks
# that the transfer ends with the "went away" line within $gone_within s of the driver seeing it go.
pulls=0
pull() {
    local out=$1 status=0 took
    shift
    pulls=$((pulls + 1))
    started_cli "$out" "$@"
    check "the transfer did not start" wait_until 60 grep -q '^START' "$out" || return
    echo "trovelin: pull $pulls" >/dev/kmsg
    host "device_del ftdi" || return
    check "the transfer did not end within 20 s of the pull" wait_until 20 ended "$cli" ||
        { kill -KILL "$cli"; return; }
    wait "$cli" || status=$?
    cat "$out"
    check "no \"went away\" line" grep -q "The serial port went away" "$out" || return
    check "the transfer ended with status $status, not 1" test "$status" -eq 1 || return
    took=$(disconnect_to_end "trovelin: pull $pulls")
    measured="ended ${took:-?} s after the disconnect"
    check "the transfer ended ${took:-?} s after the disconnect, not within $gone_within s" \
        within $gone_within "$took"
}

plug_in() {
    local before
    before=$(attachments)
    host "device_add usb-serial,id=ftdi,bus=xhci.0,serial=$adapter_serial,chardev=$chardev" || return
    check "the adapter did not come back" plugged_in "$before"
}

# --- the scenarios ---

load() {
    rm -f /share/stored.img
    check "the load failed" trovelin-cli load --init --timeout 30 --port "$port" /share/firmware.img || return
    check "the boot loader stored other bytes than the image" cmp /share/firmware.img /share/stored.img
}

receive() {
    attach source || return
    check "the receive failed" trovelin-cli receive --timeout 30 --port "$port" /share/received.img || return
    check "the received file differs from the source's image" cmp /share/source.img /share/received.img
}

latency_timer() {
    local timer=/sys/bus/usb-serial/devices/ttyUSB0/latency_timer held after
    echo 16 >$timer
    hold || return
    held=$(cat $timer)
    release
    after=$(cat $timer)
    measured="16 before, $held held, $after after"
    check "the latency timer read $held while held (not 1), $after after (not 16)" \
        test "$held" = 1 -a "$after" = 16
}

second_instance() {
    hold || return
    refused root trovelin-cli init --port "$port" &&
        refused "a user" as_user trovelin-cli init --port "$port"
    release
}

pull_during_load() {
    pull /tmp/pulled-load.out load --init --timeout 30 --port "$port" /share/long.img
}

load_after_plug_in() {
    plug_in && load
}

pull_during_receive() {
    attach source || return
    pull /tmp/pulled-receive.out receive --timeout 30 --port "$port" /tmp/pulled.img
}

# Seconds from the kernel's line matching PATTERN after the mark to the line SEEN after it.
kernel_to_seen() {
    dmesg | awk -v mark="$1" -v pattern="$2" -v seen="$3" '
        function stamp(line) { sub(/^\[ */, "", line); sub(/\].*/, "", line); return line + 0 }
        index($0, mark) { on = 1; next }
        on && $0 ~ pattern && at == "" { at = stamp($0) }
        on && index($0, seen) && at != "" { printf "%.3f", stamp($0) - at; exit }'
}

# ports --watch sees the adapter pulled out and plugged back, each within $watch_within s of the
# kernel, with what it is; it ends with 130 on Ctrl-C. The guest runs no udev: the watch has the
# kernel's own events.
watch_pull_and_plug() {
    local out=/tmp/watch.out status=0 gone back before
    test -e "$port" || plug_in || return
    trovelin-cli ports --watch >"$out" 2>&1 &  # itself, so that Ctrl-C reaches it
    cli=$!
    check "ports --watch did not list $port" wait_until 30 grep -q "^$port " "$out" || return
    echo "trovelin: watch pull" >/dev/kmsg
    host "device_del ftdi" || return
    check "no \"- $port\" line within 30 s of the pull" \
        wait_until 30 grep -q "^- $port .*serial number $adapter_serial, USB id 0403:6001" "$out" || return
    echo "trovelin: watch saw it go" >/dev/kmsg
    before=$(attachments)
    echo "trovelin: watch plug" >/dev/kmsg
    host "device_add usb-serial,id=ftdi,bus=xhci.0,serial=$adapter_serial,chardev=$chardev" || return
    check "no \"+ $port\" line within 30 s of the plug-in" \
        wait_until 30 grep -q "^+ $port .*serial number $adapter_serial, USB id 0403:6001" "$out" || return
    echo "trovelin: watch saw it come" >/dev/kmsg
    check "the adapter did not come back" plugged_in "$before" || return
    kill -INT "$cli"
    check "ports --watch did not end on Ctrl-C" wait_until 20 ended "$cli" ||
        { kill -KILL "$cli"; return; }
    wait "$cli" || status=$?
    cat "$out"
    gone=$(kernel_to_seen "trovelin: watch pull" "USB disconnect" "trovelin: watch saw it go")
    back=$(kernel_to_seen "trovelin: watch plug" "now attached to ttyUSB" "trovelin: watch saw it come")
    measured="gone seen ${gone:-?} s after the disconnect, back ${back:-?} s after the attach"
    check "ports --watch ended with $status, not 130" test "$status" -eq 130 &&
        check "seen ${gone:-?} s and ${back:-?} s after the kernel, not within $watch_within s" \
            within $watch_within "$gone" "$back"
}

listing_leaves_lines() {
    seen=
    hold || return
    check "DTR on and RTS off not so while held" dtr_on_rts_off held &&
        check "trovelin-cli ports failed" trovelin-cli ports &&
        check "a listing changed the held port's lines" dtr_on_rts_off "after ports"
    measured="lines:$seen"
    release
}

second_program_leaves_lines() {
    seen=
    hold || return
    check "DTR on and RTS off not so while held" dtr_on_rts_off held &&
        refused root trovelin-cli init --port "$port" &&
        check "a second program (root) changed the held port's lines" dtr_on_rts_off "after root" &&
        refused "a user" as_user trovelin-cli init --port "$port" &&
        check "a second program (a user) changed the held port's lines" dtr_on_rts_off "after a user"
    measured="lines:$seen"
    release
}

# Runs the group's scenarios as /plan lists them.
run_group() {
    case "$1" in
        usb-*) port=/dev/ttyUSB0 ;;
        uart-*) port=/dev/ttyS1 ;;
    esac
    echo "boot $(uptime_now)s to the scenarios" >>$results
    if port_ready; then
        grep "^$1 " /plan >/tmp/plan
        while read -r group name what <&3; do
            scenario "$name" "$what" </dev/null
        done 3</tmp/plan
    else
        echo "FAIL $1: no $port" >>$results
    fi
    dmesg >/share/dmesg.log
    echo end >>$results
}
