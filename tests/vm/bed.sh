#!/usr/bin/env bash
# The test bed on the kernel's own serial drivers. A QEMU guest (software emulation, one CPU)
# boots Debian's kernel with a small initramfs: busybox, the USB and serial modules, 9p for a
# shared folder, and trovelin-cli. On the host, trovelin-sim plays the receiver at the far end
# of QEMU's emulated FTDI adapter (ftdi_sio, /dev/ttyUSB0) or of its 16550 UART (8250,
# /dev/ttyS1). The guest runs the group of scenarios named on the kernel's command line
# (tests/vm/scenarios.sh) and writes one result line per scenario into the shared folder.
#
# The guest asks the host for what only QEMU can do (pull the adapter out, plug it back, put
# the other receiver at the far end): it writes a request file of monitor commands into the
# share's req/ folder, the host runs them on QEMU's monitor and marks the request done, or failed
# with the reason when QEMU refused a command or did not answer. A scenario times what the
# driver does from the guest's own kernel log, so that the host's share of the time does not
# count.
#
# The usb-twins group has two adapters of one model with one serial number, and udev's
# /dev/serial links, which the guest makes with a stand-in for udev's daemon (udevd.cpp and
# serial-links).
#
# Usage: bed.sh prepare BUILD_DIR             fetch the kernel and busybox (once), make the initramfs
#        bed.sh run BUILD_DIR GROUP           boot once for GROUP's scenarios (listed in plan)
#        bed.sh result BUILD_DIR GROUP NAME   the scenario's result line; exit 0 when it passed
#        bed.sh report BUILD_DIR              every result line of the last runs, and the count
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# The modules the guest loads, with what they need (resolved from each module's own
# dependency record, since the package ships no modules.dep).
modules=(xhci_pci usbserial ftdi_sio virtio_pci 9pnet_virtio 9p)

fail() { echo "bed: $*" >&2; exit 1; }

# The versioned kernel package that linux-image-amd64 points at in the apt lists.
kernel_package() {
    apt-cache depends linux-image-amd64 2>/dev/null |
        sed -n 's/^ *Depends: \(linux-image-[0-9][^ ]*-amd64\)$/\1/p' | head -n1
}

# fetch PACKAGE DIR: the package's files unpacked into DIR (not installed).
fetch() {
    local tmp
    tmp=$(mktemp -d "$2.XXXXXX")
    (cd "$tmp" && apt-get download -q -o APT::Sandbox::User=root "$1" >/dev/null) ||
        { rm -rf "$tmp"; fail "cannot download $1"; }
    dpkg-deb -x "$tmp"/*.deb "$tmp/root"
    echo "$tmp"
}

# The kernel and the modules' files, kept in $cache/linux-VERSION so that a second run does not
# download again; only what the guest needs stays (the whole tree is some 400 MB).
prepare_kernel() {
    local package
    package=$(kernel_package)
    if [ -z "$package" ]; then
        apt-get update -qq
        package=$(kernel_package)
    fi
    [ -n "$package" ] || fail "apt does not know linux-image-amd64"
    kernel=$cache/${package#linux-image-}
    [ -f "$kernel/vmlinuz" ] && return 0
    echo "bed: fetching $package"
    local tmp tree
    tmp=$(fetch "$package" "$cache/download")
    tree=$(echo "$tmp"/root/lib/modules/*)
    rm -rf "$kernel.new" && mkdir -p "$kernel.new/modules"
    cp "$tmp"/root/boot/vmlinuz-* "$kernel.new/vmlinuz"
    # Each module after what it depends on: the order insmod needs.
    declare -A path=() seen=()
    local ko name
    while IFS= read -r ko; do
        name=$(basename "$ko" .ko); path[${name//-/_}]=$ko
    done < <(find "$tree/kernel" -name '*.ko')
    add() {
        local name=${1//-/_} dep
        [ -n "${seen[$name]:-}" ] && return 0
        seen[$name]=1
        [ -n "${path[$name]:-}" ] || fail "no module $name in $package"
        for dep in $(tr '\0' '\n' <"${path[$name]}" | sed -n 's/^depends=//p' | tr ',' ' '); do
            add "$dep"
        done
        cp "${path[$name]}" "$kernel.new/modules/$name.ko"
        echo "$name.ko" >>"$kernel.new/modules.list"
    }
    for ko in "${modules[@]}"; do add "$ko"; done
    rm -rf "$tmp"
    mv "$kernel.new" "$kernel"
}

# The kernel unpacked from its self-extracting image: QEMU starts the bare ELF (PVH) at once,
# where the emulated CPU spends some 10 s unpacking the image itself. Any other image than an
# xz-packed one boots as it is.
kernel_to_boot() {
    if [ ! -f "$kernel/vmlinux" ]; then
        local at
        at=$(grep -abo -m1 $'\xfd7zXZ' "$kernel/vmlinuz" | head -n1 | cut -d: -f1)
        if [ -n "$at" ]; then
            # The packed kernel is followed by more of the image: xz ends with a complaint.
            tail -c +$((at + 1)) "$kernel/vmlinuz" | xz -dc >"$kernel/vmlinux.new" 2>/dev/null || true
            if [ "$(head -c 4 "$kernel/vmlinux.new")" = $'\x7fELF' ]; then
                mv "$kernel/vmlinux.new" "$kernel/vmlinux"
            else
                rm -f "$kernel/vmlinux.new"
            fi
        fi
    fi
    if [ -f "$kernel/vmlinux" ]; then echo "$kernel/vmlinux"; else echo "$kernel/vmlinuz"; fi
}

prepare_busybox() {
    local version
    version=$(apt-cache policy busybox-static 2>/dev/null | sed -n 's/^ *Candidate: //p')
    [ -n "$version" ] && [ "$version" != "(none)" ] || fail "apt does not know busybox-static"
    busybox=$cache/busybox-${version//:/_}
    [ -x "$busybox/busybox" ] && return 0
    echo "bed: fetching busybox-static $version"
    local tmp
    tmp=$(fetch busybox-static "$cache/download")
    mkdir -p "$busybox"
    cp "$tmp/root/bin/busybox" "$busybox/busybox"
    rm -rf "$tmp"
}

# The initramfs: busybox, the modules, trovelin-cli with the libraries it links, the init
# script and the scenarios.
make_initramfs() {
    local root=$vm/initramfs cli=$build/trovelin-cli udevd=$build/trovelin-vm-udevd
    local hold=$build/trovelin-vm-hold claim=$build/trovelin-vm-claim lib
    [ -x "$cli" ] || fail "$cli is not built"
    [ -x "$udevd" ] || fail "$udevd is not built"
    [ -x "$hold" ] || fail "$hold is not built"
    [ -x "$claim" ] || fail "$claim is not built"
    rm -rf "$root"
    mkdir -p "$root"/{bin,dev,proc,sys,share,tmp,etc,lib/modules}
    cp "$busybox/busybox" "$root/bin/busybox"
    cp "$kernel"/modules/*.ko "$root/lib/modules/"
    cp "$kernel/modules.list" "$root/lib/modules/order"
    cp "$cli" "$root/bin/trovelin-cli"
    cp "$udevd" "$root/bin/trovelin-vm-udevd"
    cp "$hold" "$root/bin/trovelin-vm-hold"
    cp "$claim" "$root/bin/trovelin-vm-claim"
    cp "$here/serial-links" "$root/bin/serial-links"
    for lib in $( (ldd "$cli"; ldd "$udevd"; ldd "$hold"; ldd "$claim") | grep -o '/[^ ]*' | sort -u); do
        mkdir -p "$root$(dirname "$lib")"
        cp -L "$lib" "$root$lib"
    done
    cp "$here/init" "$root/init"
    cp "$here/scenarios.sh" "$root/scenarios.sh"
    cp "$here/plan" "$root/plan"
    chmod 755 "$root/init" "$root/bin/serial-links"
    (cd "$root" && find . | cpio -o -H newc --quiet | gzip -1) >"$vm/initramfs.gz.new"
    mv "$vm/initramfs.gz.new" "$vm/initramfs.gz"
}

prepare() {
    mkdir -p "$cache"
    prepare_kernel
    prepare_busybox
    make_initramfs
    kernel_to_boot >"$vm/kernel"
}

prompts() { grep -a -o '(qemu)' "$work/monitor.log" | wc -l; }

# Sends one monitor command and waits for QEMU's next prompt, which comes when it is done. When
# QEMU refuses the command or does not answer, says why and fails. QEMU answers within
# milliseconds even on a loaded machine (the monitor does not wait for the emulated CPU): 30 s
# only bounds a QEMU that hangs.
monitor() {
    local before size end answer
    before=$(prompts)
    size=$(stat -c %s "$work/monitor.log")
    echo "$1" >>"$work/monitor.in"
    end=$((SECONDS + 30))
    until [ "$(prompts)" -gt "$before" ]; do
        [ $SECONDS -lt $end ] || { echo "QEMU did not answer \"$1\""; return 1; }
        sleep 0.01
    done
    # The answer follows the command's echo; an error is a line of its own.
    answer=$(tail -c +$((size + 1)) "$work/monitor.log" | tr -d '\r' | grep -a -m1 '^Error' || true)
    [ -z "$answer" ] || { echo "QEMU refused \"$1\": $answer"; return 1; }
}

# Runs the guest's requests until QEMU ends. {ird} and {source} in a request stand for the
# receivers' terminals, {line} for a file in the shared folder that keeps what the guest sent
# (share/line.out). A request whose command fails stops there and is marked failed, with
# the reason, which the guest's scenario reports.
serve_requests() {
    local request line why
    while kill -0 "$qemu" 2>/dev/null; do
        for request in "$work"/share/req/*.cmd; do
            [ -e "$request" ] || continue
            why=
            while IFS= read -r line; do
                line=${line//\{ird\}/$work/ird}
                line=${line//\{source\}/$work/source}
                line=${line//\{line\}/$work/share/line.out}
                echo "$(date +%T.%3N) $line" >>"$work/requests.log"
                why=$(monitor "$line") || break
            done <"$request"
            if [ -n "$why" ]; then
                echo "$(date +%T.%3N) failed: $why" >>"$work/requests.log"
                echo "$why" >"${request%.cmd}.tmp"
                mv "${request%.cmd}.tmp" "${request%.cmd}.failed"
                rm "$request"
            else
                mv "$request" "${request%.cmd}.done"
            fi
        done
        sleep 0.02
    done
}

run() {
    local group=$1 adapter
    work=$vm/run/$group
    case "$group" in
        # Twins: A in USB port 1 with the boot loader at its far end; B plugged in by the
        # scenarios, with a file at its far end (QEMU attaches an adapter only once its chardev is
        # open, which a null one never is). Without serial= QEMU numbers each by its USB port.
        usb-twins) adapter=(-device qemu-xhci,id=xhci -chardev "file,id=twin,path=$work/twin.out"
                -device usb-serial,id=twinA,bus=xhci.0,port=1,serial=1,chardev=dut) ;;
        usb-*) adapter=(-device qemu-xhci,id=xhci -device usb-serial,id=ftdi,bus=xhci.0,serial=TRV0001,chardev=dut) ;;
        uart-*) adapter=(-device isa-serial,index=1,chardev=dut) ;;
        *) fail "no group $group" ;;
    esac
    [ -s "$vm/initramfs.gz" ] || fail "no initramfs: run 'bed.sh prepare $build' first"
    rm -rf "$work" && mkdir -p "$work/share/req"
    pids=()
    trap 'kill "${pids[@]}" 2>/dev/null || true; wait 2>/dev/null || true' EXIT

    # The images: a short one for plain transfers, a long one (some 12 s at 115200 baud) that an
    # adapter can be pulled out of, or a twin plugged in and pulled out beside.
    head -c 16384 /dev/urandom >"$work/share/firmware.img"
    head -c 131072 /dev/urandom >"$work/share/long.img"
    head -c 16384 /dev/urandom >"$work/share/source.img"
    head -c 65536 /dev/urandom >"$work/share/long-source.img"
    "$build/trovelin-sim" --pace 115200 --time-limit 600 --link "$work/ird" \
        --out "$work/share/stored.img" >"$work/ird.events" &
    pids+=($!)
    # The source sends the long image: a receive can be cut in it, and the guest's plain receive
    # asks for it by name (the sim sends one image, so each group picks one).
    local in=$work/share/source.img
    [ "$group" = usb-unplug ] && in=$work/share/long-source.img
    "$build/trovelin-sim" --role source --pace 115200 --time-limit 600 --link "$work/source" \
        --in "$in" >"$work/source.events" &
    pids+=($!)
    for _ in $(seq 100); do [ -e "$work/ird" ] && [ -e "$work/source" ] && break; sleep 0.05; done
    [ -e "$work/ird" ] && [ -e "$work/source" ] || fail "the virtual receivers did not start"

    # The monitor on a pair of named pipes: QEMU reads monitor.in, answers into monitor.out.
    mkfifo "$work/monitor.in" "$work/monitor.out"
    : >"$work/monitor.log"
    local start=$SECONDS
    # The guest has six minutes at most: a hung guest fails the group instead of the run. The
    # longest group took 2.5 minutes on a machine loaded with builds and stress-ng.
    # no_timer_check: on a loaded host the emulated timer's first ticks can come later than the
    # kernel's boot-time check of them waits, and the kernel then panics ("IO-APIC + timer
    # doesn't work!"); the check is for broken hardware, which an emulated machine is not.
    timeout 360 qemu-system-x86_64 -accel tcg -smp 1 -m 256 -nodefaults -no-reboot \
        -display none -kernel "$(cat "$vm/kernel")" -initrd "$vm/initramfs.gz" \
        -append "console=ttyS0 quiet panic=-1 no_timer_check trovelin=$group" \
        -serial "file:$work/console.log" \
        -chardev "pipe,id=monitor,path=$work/monitor" -mon chardev=monitor,mode=readline \
        -fsdev "local,id=share,path=$work/share,security_model=none" \
        -device virtio-9p-pci,fsdev=share,mount_tag=share \
        -chardev "serial,id=dut,path=$work/ird" "${adapter[@]}" &
    qemu=$!
    pids+=($qemu)
    cat "$work/monitor.out" >>"$work/monitor.log" &
    pids+=($!)
    serve_requests
    local status=0
    wait "$qemu" || status=$?
    # QEMU 7.2 itself has been seen to crash (SIGSEGV) in a device_del of the USB adapter while
    # bytes were flowing, after the guest had passed every scenario so far. That is the
    # emulator's fault, not the guest's result: the crashed run is kept, and the group boots
    # once more. A second crash fails it.
    case $status in
        134 | 135 | 139)
            if [ -z "${rebooted:-}" ] && ! grep -qs '^end$' "$work/share/results"; then
                echo "bed: $group: QEMU crashed (status $status); its run is kept in" \
                     "$work.crashed, and the group boots once more" >&2
                kill "${pids[@]}" 2>/dev/null || true
                wait 2>/dev/null || true
                rm -rf "$work.crashed" && mv "$work" "$work.crashed"
                rebooted=1 run "$group"
                return
            fi ;;
    esac
    [ -f "$work/share/results" ] || fail "$group: the guest wrote no results (QEMU status $status); see $work/console.log"
    echo "$group: the whole boot took $((SECONDS - start)) s" >>"$work/share/results"
    cat "$work/share/results"
    grep -q '^end$' "$work/share/results" || fail "$group: the guest did not finish; see $work/console.log"
}

result() {
    local results=$vm/run/$1/share/results
    [ -f "$results" ] || fail "$1 did not run"
    grep "^[A-Z]* $2 " "$results" || fail "$1 did not get to $2; see $vm/run/$1/share/guest.log"
    grep -q "^PASS $2 " "$results"
}

report() {
    local group passed=0 failed=0 line
    while read -r group _; do
        [ -f "$vm/run/$group/share/results" ] || continue
        echo "== $group"
        while read -r line; do
            case "$line" in
                PASS*) passed=$((passed + 1)); echo "  $line" ;;
                FAIL*) failed=$((failed + 1)); echo "  $line" ;;
                end) ;;
                *) echo "  $line" ;;
            esac
        done <"$vm/run/$group/share/results"
    done < <(grep -o '^[a-z][^ ]*' "$here/plan" | uniq)
    echo "the bed: $passed passed, $failed failed"
}

build=${2:?usage: bed.sh prepare|run|result|report BUILD_DIR [GROUP [NAME]]}
build=$(cd "$build" && pwd)
vm=$build/vm
cache=$vm/cache
case "$1" in
    prepare) prepare ;;
    run) run "${3:?a group}" ;;
    result) result "${3:?a group}" "${4:?a scenario}" ;;
    report) report ;;
    *) fail "usage: bed.sh prepare|run|result|report BUILD_DIR [GROUP [NAME]]" ;;
esac
