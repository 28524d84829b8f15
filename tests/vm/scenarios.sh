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
# a loaded host starves first: what takes 0.1 s on an idle machine took up to 1.06 s on this one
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

# attach ird|source|line: puts that receiver at the far end of the adapter, or a file that keeps
# every byte the guest sends (/share/line.out). The USB adapter is pulled out and plugged in
# again around the swap, since its chardev cannot change under it; the new chardev needs a name
# of its own. The old one stays, idle: QEMU lets go of it only a moment after the adapter is
# pulled out, so that removing it at once fails as busy.
attach() {
    local backend=serial
    [ "$1" = line ] && backend=file
    case "$port" in
        /dev/ttyUSB*)
            local before
            before=$(attachments)
            swaps=$((swaps + 1))
            host "device_del ftdi" "chardev-add $backend,id=dut$swaps,path={$1}" \
                "device_add usb-serial,id=ftdi,bus=xhci.0,serial=$adapter_serial,chardev=dut$swaps" ||
                return
            chardev=dut$swaps
            check "the adapter did not come back with the $1 at its far end" plugged_in "$before" ;;
        *) host "chardev-change dut $backend,path={$1}" ;;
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
not() { ! "$@"; }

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
# that the transfer ends with the "went away" line within $gone_within s of the driver seeing it
# go.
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

# Another program holds the port with the exclusive-open flag and no lock file, as many terminal
# programs do; the flag does not stop root. trovelin-cli init run as root is refused, naming that
# program, with the status of a port that cannot be opened, and sends not one byte: the far end
# is a file that keeps what the guest sends. Then a byte written on the released port arrives in
# that file, so that an empty file means nothing was sent.
held_without_lock() {
    local status=0 other name sent
    attach line || return
    trovelin-vm-hold "$port" >/tmp/hold.out 2>&1 &
    other=$!
    if ! check "the other program did not take $port" wait_until 30 grep -q '^holding' /tmp/hold.out; then
        kill "$other"
        return 1
    fi
    name=$(cat /proc/$other/comm)
    # Bounded: the init that is not refused waits for a boot loader that never answers.
    timeout 10 trovelin-cli init --port "$port" >/tmp/second.out 2>&1 || status=$?
    cat /tmp/second.out
    sent=$(stat -c %s /share/line.out)
    measured="status $status, $sent bytes on the line"
    check "trovelin-cli init was not refused with status 2 (status $status)" test "$status" -eq 2 &&
        check "the refusal does not name the holder, $name (process $other)" \
            grep -qF "Cannot open port \"$port\": in use by $name (process $other)" /tmp/second.out &&
        check "${sent:-?} bytes went onto the line" test "$sent" = 0 &&
        check "the other program lost the port" not ended "$other"
    kill "$other"
    wait "$other" 2>/dev/null
    [ -z "$failure" ] || return 1
    echo trovelin >"$port"
    check "a byte written on the released port did not reach the file at the far end" \
        wait_until 10 grep -q trovelin /share/line.out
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

# --- Twin adapters: one model with one serial number (QEMU's serial=1 on both), udev's links ---
# A sits in USB port 1 with the boot loader at its far end; B (a file at its far end) is plugged
# into port 2, pulled out and plugged back; then A moves to port 3. ports --watch runs through
# them all; the last scenario reads everything it printed. How soon the watch shows B is printed,
# not bound: on this path it includes the stand-in for udev's rules, a shell script.
twin_id=/dev/serial/by-id/usb-QEMU_QEMU_USB_SERIAL_1-if00-port0
twin_watch=/tmp/twin-watch.out

# twin_in A|B PORT, twin_out A|B: that twin plugged into a USB port of the host controller, or
# pulled out.
twin_in() {
    local chardev=twin
    [ "$1" = A ] && chardev=dut
    host "device_add usb-serial,id=twin$1,bus=xhci.0,port=$2,serial=1,chardev=$chardev"
}
twin_out() { host "device_del twin$1"; }

leads_to() { [ "$(readlink -f "$1")" = "$2" ]; }

# The by-path name of a USB port of the host controller, as udev names it.
by_path() { ls -d /dev/serial/by-path/pci-*-usb-0:$1:1.0-port0 2>/dev/null; }

# watch_mark, then watch_printed LINE: ports --watch has printed a line that starts with LINE
# since the mark.
watch_mark() { watched=$(wc -l <$twin_watch); }
watch_printed() { tail -n +$((watched + 1)) $twin_watch | grep -q "^$1 "; }

# The stable name that trovelin-cli ports gives the port, from its listing in /tmp/ports.out.
stable_name() {
    awk -v port="$1" '$1 == port { on = 1; next }
        on && /^\// { exit }
        on && /stable name:/ { print $NF; exit }' /tmp/ports.out
}

# told_apart DEV=PORT...: trovelin-cli ports lists each device by the by-path name of the USB port
# it sits in: the by-id name of twins leads to one of them only.
told_apart() {
    local pair dev usb name status=0
    trovelin-cli ports >/tmp/ports.out 2>&1 || status=$?
    cat /tmp/ports.out
    check "trovelin-cli ports ended with status $status" test $status -eq 0 || return
    for pair in "$@"; do
        dev=${pair%=*} usb=${pair#*=}
        name=$(stable_name "$dev")
        check "$dev (in USB port $usb) is listed with ${name:-no stable name}, not $(by_path "$usb")" \
            test -n "$name" -a "$name" = "$(by_path "$usb")" || return
    done
}

twin_in_during_load() {
    local seen
    trovelin-cli ports --watch >$twin_watch 2>&1 &  # itself, so that Ctrl-C reaches it
    watcher=$!
    check "ports --watch did not list /dev/ttyUSB0" wait_until 30 grep -q '^/dev/ttyUSB0 ' $twin_watch &&
        check "the bed: udev's by-id link does not lead to A" leads_to $twin_id /dev/ttyUSB0 || return
    rm -f /share/stored.img
    # A by the name a technician would give it, the one that moves.
    started_cli /tmp/twin-load.out load --init --timeout 30 --port $twin_id /share/long.img
    twin_load=$cli
    check "A's load did not start" wait_until 60 grep -q '^START' /tmp/twin-load.out || return
    watch_mark
    echo "trovelin: twin in" >/dev/kmsg
    twin_in B 2 || return
    check "ports --watch printed no \"+ /dev/ttyUSB1\" line within 30 s of the plug-in" \
        wait_until 30 watch_printed "+ /dev/ttyUSB1" || return
    echo "trovelin: twin seen" >/dev/kmsg
    seen=$(kernel_to_seen "trovelin: twin in" "now attached to ttyUSB1" "trovelin: twin seen")
    measured="ports --watch showed B ${seen:-?} s after the kernel attached it"
    check "the bed: udev's by-id link did not move to B" wait_until 10 leads_to $twin_id /dev/ttyUSB1 &&
        check "A's load ended when B came in" not ended $twin_load
}

twin_out_during_load() {
    local status=0 going
    watch_mark
    twin_out B || return
    check "ports --watch printed no \"- /dev/ttyUSB1\" line within 30 s of the pull" \
        wait_until 30 watch_printed "- /dev/ttyUSB1" &&
        check "the bed: udev's by-id link did not move back to A" \
            wait_until 10 leads_to $twin_id /dev/ttyUSB0 || return
    not ended $twin_load && going=1
    check "A's load did not end within 60 s" wait_until 60 ended $twin_load ||
        { kill -KILL $twin_load; return; }
    wait $twin_load || status=$?
    cat /tmp/twin-load.out
    check "A's load said its adapter went away" not grep -q "went away" /tmp/twin-load.out &&
        check "A's load ended with status $status, not 0" test $status -eq 0 &&
        check "the boot loader stored other bytes than the image" cmp /share/long.img /share/stored.img &&
        check "A's load was over before B was out: too short a load to show it" test -n "$going"
}

twins_told_apart() {
    watch_mark
    twin_in B 2 || return
    check "ports --watch printed no \"+ /dev/ttyUSB1\" line within 30 s of the plug-in" \
        wait_until 30 watch_printed "+ /dev/ttyUSB1" &&
        told_apart /dev/ttyUSB0=1 /dev/ttyUSB1=2
}

twin_in_another_port() {
    watch_mark
    twin_out A || return
    check "ports --watch printed no \"- /dev/ttyUSB0\" line within 30 s of the pull" \
        wait_until 30 watch_printed "- /dev/ttyUSB0" &&
        check "the bed: udev's by-id link did not move to B" wait_until 10 leads_to $twin_id /dev/ttyUSB1 ||
        return
    watch_mark
    twin_in A 3 || return
    check "ports --watch printed no \"+ /dev/ttyUSB0\" line within 30 s of the plug-in" \
        wait_until 30 watch_printed "+ /dev/ttyUSB0" &&
        check "the bed: udev's by-id link did not move to A" wait_until 10 leads_to $twin_id /dev/ttyUSB0 &&
        told_apart /dev/ttyUSB0=3 /dev/ttyUSB1=2
}

# Everything ports --watch printed since it started: a line for each adapter that came or went,
# in that order, and none for the by-id link that moved at each plug-in and pull.
watch_twins() {
    local status=0 lines expected
    expected="+ /dev/ttyUSB1, - /dev/ttyUSB1, + /dev/ttyUSB1, - /dev/ttyUSB0, + /dev/ttyUSB0"
    kill -INT $watcher
    check "ports --watch did not end on Ctrl-C" wait_until 20 ended $watcher ||
        { kill -KILL $watcher; return; }
    wait $watcher || status=$?
    cat $twin_watch
    lines=$(awk '/^[-+] / { printf "%s%s %s", sep, $1, $2; sep = ", " }' $twin_watch)
    measured="printed: $lines"
    check "ports --watch ended with $status, not 130" test $status -eq 130 &&
        check "ports --watch printed other lines than \"$expected\"" test "$lines" = "$expected"
}

# --- The doctor on the kernel's own driver: why the adapter has no port, or may not be opened ---

# The adapter's USB device node, /dev/bus/usb/BBB/DDD, from its sysfs numbers.
adapter_node() {
    local device
    for device in /sys/bus/usb/devices/*; do
        [ "$(cat "$device/idVendor" 2>/dev/null)" = 0403 ] || continue
        printf '/dev/bus/usb/%03d/%03d' "$(cat "$device/busnum")" "$(cat "$device/devnum")"
        return
    done
    return 1
}

# says WHO FILE TEXT: what WHO printed into FILE holds TEXT.
says() { check "$1 did not say \"$3\"" grep -qF -- "$3" "$2"; }

# The three places a finding shows: doctor (exit 1), the line after the failed open of the port,
# and ports (for an adapter without a port). Each prints into /tmp/doctor.out, /tmp/open.out and
# /tmp/ports.out; RUN runs them (as root, or as_user).
doctor_status=0
look() {
    local run=$1
    doctor_status=0
    $run trovelin-cli doctor $2 >/tmp/doctor.out 2>&1 || doctor_status=$?
    $run trovelin-cli init --port "$port" >/tmp/open.out 2>&1
    $run trovelin-cli ports >/tmp/ports.out 2>&1
    cat /tmp/doctor.out /tmp/open.out /tmp/ports.out
}
as_root() { "$@"; }

doctor_claimed() {
    local node claimer what back=no
    node=$(adapter_node)
    check "no USB device node for the adapter" test -c "$node" || return
    trovelin-cli ports --watch >/tmp/claim-watch.out 2>&1 &  # itself, so that Ctrl-C reaches it
    watcher=$!
    check "ports --watch did not list $port" wait_until 30 grep -q "^$port " /tmp/claim-watch.out ||
        { kill $watcher; return; }
    ln -sf trovelin-vm-claim /bin/brltty
    brltty "$node" >/tmp/claim.out 2>&1 &
    claimer=$!
    check "the claim did not take: $(cat /tmp/claim.out)" wait_until 30 grep -q claimed /tmp/claim.out &&
        check "$port did not go when the adapter was taken over" wait_until 30 not test -e "$port" ||
        { kill $claimer $watcher; return; }
    what="brltty (process $claimer) took it over through $node, which unbinds its serial driver."
    # ports --watch: the "-" line, then why.
    check "ports --watch did not say why $port went" \
        wait_until 30 grep -qF "$what" /tmp/claim-watch.out
    kill -INT $watcher
    wait_until 20 ended $watcher || kill -KILL $watcher
    wait $watcher 2>/dev/null
    cat /tmp/claim-watch.out
    check "ports --watch did not follow the \"- $port\" line with why" \
        awk -v port="$port" -v what="$what" '
            found { exit !index($0, what) } $1 == "-" && $2 == port { found = 1 } END { exit !found }' \
        /tmp/claim-watch.out || { kill $claimer; return; }
    look as_root
    check "doctor ended with $doctor_status, not 1" test $doctor_status -eq 1 &&
        says doctor /tmp/doctor.out "Problem (claimed-by-program): The FTDI FT232R (USB id 0403:6001) in USB port" &&
        says doctor /tmp/doctor.out "$what" &&
        says doctor /tmp/doctor.out "sudo apt remove brltty" &&
        says "the failed open" /tmp/open.out "trovelin-cli: There is no $port." &&
        says "the failed open" /tmp/open.out "$what" &&
        says ports /tmp/ports.out "no port  FTDI FT232R (USB id 0403:6001)" &&
        says ports /tmp/ports.out "$what"
    kill $claimer
    wait $claimer 2>/dev/null
    # The kernel's driver does not take the adapter back when the program lets go: the mend
    # ends with plugging it in again. Whether it came back by itself is measured, not bound.
    wait_until 3 test -e "$port" && back=yes
    measured="the port came back by itself when the program ended: $back"
    host "device_del ftdi" && plug_in
}

doctor_no_module() {
    check "rmmod ftdi_sio failed" rmmod ftdi_sio &&
        check "$port did not go with its driver" wait_until 30 not test -e "$port" || return
    look as_root
    check "doctor ended with $doctor_status, not 1" test $doctor_status -eq 1 &&
        says doctor /tmp/doctor.out "Problem (no-driver): The FTDI FT232R (USB id 0403:6001) in USB port" &&
        says doctor /tmp/doctor.out "no driver has taken it; its module ftdi_sio is not loaded." &&
        says doctor /tmp/doctor.out "Mend: sudo modprobe ftdi_sio" &&
        says "the failed open" /tmp/open.out "its module ftdi_sio is not loaded. Mend: sudo modprobe ftdi_sio" &&
        says ports /tmp/ports.out "no port  FTDI FT232R (USB id 0403:6001)" &&
        says ports /tmp/ports.out "Mend: sudo modprobe ftdi_sio"
    insmod /lib/modules/ftdi_sio.ko
    check "$port did not come back with its driver" port_ready
}

doctor_no_access() {
    grep -q '^dialout:' /etc/group || echo 'dialout:x:20:' >>/etc/group
    chgrp 20 "$port" && chmod 660 "$port"
    look as_user "--port $port"
    check "doctor ended with $doctor_status, not 1" test $doctor_status -eq 1 &&
        says doctor /tmp/doctor.out "$port belongs to group dialout (crw-rw----), and tech is not in that group." &&
        says doctor /tmp/doctor.out "Mend: sudo usermod -aG dialout tech, then log out and in again." &&
        says "the failed open" /tmp/open.out "trovelin-cli: $port belongs to group dialout (crw-rw----), and tech is not in that group. Mend: sudo usermod -aG dialout tech"
    chmod 666 "$port"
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

# The lines under port in the text of trovelin-cli ports (in /tmp/ports.out), up to the next port.
lines_under() {
    awk -v port="$1" '$1 == port { on = 1; next } on && /^\// { exit } on' /tmp/ports.out
}

# The guest's console (console=ttyS0 on its kernel command line) is marked as such in ports and
# in ports --json; the bed's own port, ttyS1, is not. Both built-in UARTs are told by their type.
console_marked() {
    local status=0 json=0
    trovelin-cli ports >/tmp/ports.out 2>&1 || status=$?
    trovelin-cli ports --json >/tmp/ports.json 2>&1 || json=$?
    cat /tmp/ports.out /tmp/ports.json
    measured=$(awk '/^\/dev\/ttyS/ { gsub(/  +/, " "); printf "%s%s", sep, $0; sep = "; " }' /tmp/ports.out)
    check "trovelin-cli ports ended with status $status, --json with $json" \
        test $status -eq 0 -a $json -eq 0 &&
        check "the UARTs are not listed as \"serial port (16550A)\"" \
            test "$(grep -c '^/dev/ttyS[01]  *serial port (16550A)$' /tmp/ports.out)" -eq 2 &&
        check "/dev/ttyS0 is not marked as the console" \
            eval 'lines_under /dev/ttyS0 | grep -q "the system.s console"' &&
        check "/dev/ttyS1 is marked as the console" \
            not eval 'lines_under /dev/ttyS1 | grep -q "console"' &&
        check "--json does not give /dev/ttyS0 \"console\": true" \
            grep -q '"path": "/dev/ttyS0".*"console": true' /tmp/ports.json &&
        check "--json does not give /dev/ttyS1 \"console\": false" \
            grep -q '"path": "/dev/ttyS1".*"console": false' /tmp/ports.json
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
