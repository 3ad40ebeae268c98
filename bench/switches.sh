#!/bin/sh
# halvery-cli against printer-sim over loopback: `switches read` with the reads that go on as
# soon as the answer is whole, beside the same with --fixed-pauses, alternated in one run; then
# an NV download and a firmware download both ways, to show they are not slower. Prints the
# median wall times and their ratios (the goal for `switches read` is at most 0.35 s).
#   bench/switches.sh [BUILD_DIR] [RUNS] [FIRMWARE_KB]
# printer-sim listens on a fixed port: the script runs itself in a network namespace of its own
# when it can (root or unprivileged user namespaces), else on the loopback as it is.
set -eu
build=$(cd "${1:-build}" && pwd)
runs=${2:-5}
kb=${3:-64}
cli="$build/bin/halvery-cli"
sim="$build/bin/printer-sim"
. "$(dirname "$0")/common.sh"
need_programs "halvery-cli and printer-sim" "$cli" "$sim"
in_own_network "$0" "$build" "$runs" "$kb"

make_scratch
# Settings and the communication log stay in the scratch folder.
export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"

# A 64 x 32 one-bit BMP (a diagonal pattern) for the NV download.
{
    printf 'BM'
    printf '\076\001\000\000\000\000\000\000\076\000\000\000'
    printf '\050\000\000\000\100\000\000\000\040\000\000\000\001\000\001\000'
    printf '\000\000\000\000\000\001\000\000\000\000\000\000\000\000\000\000'
    printf '\000\000\000\000\000\000\000\000'
    printf '\377\377\377\000\000\000\000\000'
    row=0
    while [ "$row" -lt 32 ]; do
        printf '\252\125\252\125\252\125\252\125'
        row=$((row + 1))
    done
} >"$scratch/logo.bmp"
head -c $((kb * 1024)) /dev/urandom >"$scratch/printer.fls"

"$sim" --model K600 --listen 127.0.0.1 --tcp-port 0 >"$scratch/sim.out" 2>&1 &
simpid=$!
wait_started '^tcp: ' "$scratch/sim.out" printer-sim
port=$(sed -n 's/^tcp: .*:\([0-9]*\)$/\1/p' "$scratch/sim.out")

# One command: prints its wall time in microseconds; fails when the command fails.
one() {
    start=$(date +%s%N)
    "$cli" --port NET127.0.0.1 --speed "$port" "$@" >/dev/null 2>"$scratch/err" ||
        { cat "$scratch/err" >&2; exit 1; }
    echo $((($(date +%s%N) - start) / 1000))
}

one switches read >/dev/null # warm the caches
run=0
while [ "$run" -lt "$runs" ]; do
    one switches read >>"$scratch/read"
    one --fixed-pauses switches read >>"$scratch/read-fixed"
    one nv download --auto "$scratch/logo.bmp" >>"$scratch/nv"
    one --fixed-pauses nv download --auto "$scratch/logo.bmp" >>"$scratch/nv-fixed"
    one firmware "$scratch/printer.fls" >>"$scratch/fw"
    one --fixed-pauses firmware "$scratch/printer.fls" >>"$scratch/fw-fixed"
    run=$((run + 1))
done
echo "halvery-cli against printer-sim (K600, TCP loopback), median of $runs runs each, seconds"
echo "                     reads   fixed pauses   ratio"
for kind in read nv fw; do
    case $kind in
    read) label="switches read" ;;
    nv) label="nv download" ;;
    fw) label="firmware ${kb} KiB" ;;
    esac
    awk -v l="$label" -v a="$(median "$scratch/$kind")" -v b="$(median "$scratch/$kind-fixed")" \
        'BEGIN {printf "  %-17s %6.3f   %12.3f   %5.2f\n", l, a / 1e6, b / 1e6, a / b}'
done
