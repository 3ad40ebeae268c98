#!/bin/sh
# The same change (a record field, read back, a firmware image, the report) on 1 module and 32
# modules with --parallel 32, over loopback against module-sim --fleet 32, alternated in one
# run; prints the median wall times and their ratio (the goal is at most 1.8), and corvane-cli's
# own CPU time (user + system) per module for 1 and for 32 modules.
#   bench/fleet.sh [BUILD_DIR] [RUNS] [IMAGE_KB] [ANSWER_MS]
# ANSWER_MS (default 0) makes every module answer that much later, as a module across a WLAN
# does; at 0 the modules answer at once and the run measures the two processes' CPU alone.
# module-sim listens on fixed ports: the script runs itself in a network namespace of its own
# when it can (root or unprivileged user namespaces), else on the loopback as it is.
set -eu
build=$(cd "${1:-build}" && pwd)
runs=${2:-7}
kb=${3:-256}
answer=${4:-0}
cli="$build/bin/corvane-cli"
sim="$build/bin/module-sim"
. "$(dirname "$0")/common.sh"
need_programs "corvane-cli and module-sim" "$cli" "$sim"
in_own_network "$0" "$build" "$runs" "$kb" "$answer"

fleet_scratch "$kb"
head -n 1 "$scratch/hosts32" >"$scratch/hosts1"

"$sim" --fleet 32 --listen-base 127.0.1.1 --aging-port 0 --user admin \
    --password-file "$scratch/pw" --firmware-out "$scratch/fw" --fault "slow=$answer" \
    >"$scratch/sim.out" &
simpid=$!
wait_started '^ready' "$scratch/sim.out" module-sim

# corvane-cli's CPU time comes from the shell's `times` (its children's user and system time),
# by bash when there is one, as it reads it to the millisecond (a POSIX sh to the tick).
timer=sh
command -v bash >/dev/null 2>&1 && timer=bash

# One rollout: prints its wall time in microseconds; fails unless every module was done. The
# CPU time corvane-cli used, in microseconds, is appended to $scratch/cpu-$1.
one() {
    start=$(date +%s%N)
    "$timer" -c '"$@" >/dev/null || exit 1; times' sh "$cli" --user admin \
        --password-file "$scratch/pw" fleet --hosts "$scratch/$1" --set "printerName=Bench $2" \
        --firmware "$scratch/WLAN_Mbench.bin" --parallel 32 --report "$scratch/report-$1.json" \
        2>"$scratch/err" >"$scratch/times" || { cat "$scratch/err" >&2; exit 1; }
    echo $((($(date +%s%N) - start) / 1000))
    # The second line of `times`: the children's user and system time, as 0m0.123s.
    sed -n 2p "$scratch/times" | awk '{
        t = 0
        for (i = 1; i <= 2; i++) { split($i, p, "m"); sub("s", "", p[2]); t += p[1] * 60 + p[2] }
        printf "%d\n", t * 1000000 }' >>"$scratch/cpu-$1"
}

one hosts1 warm >/dev/null
one hosts32 warm >/dev/null
: >"$scratch/cpu-hosts1"
: >"$scratch/cpu-hosts32"
run=0
while [ "$run" -lt "$runs" ]; do
    one hosts1 "$run" >>"$scratch/one"
    one hosts32 "$run" >>"$scratch/all"
    run=$((run + 1))
done
m1=$(median "$scratch/one")
m32=$(median "$scratch/all")
echo "change: printerName + read-back + ${kb} KiB firmware, modules answering after" \
    "${answer} ms, $runs runs each"
echo "1 module:   median $((m1 / 1000)) ms"
echo "32 modules: median $((m32 / 1000)) ms (--parallel 32)"
awk -v a="$m1" -v b="$m32" 'BEGIN {printf "ratio 32/1: %.2f (goal <= 1.8)\n", b / a}'
c1=$(median "$scratch/cpu-hosts1")
c32=$(median "$scratch/cpu-hosts32")
# The start-up is paid once per run: the 31 modules more are what each further module costs.
awk -v a="$c1" -v b="$c32" 'BEGIN {
    printf "corvane-cli CPU (user + system): 1 module %.1f ms, 32 modules %.1f ms\n",
        a / 1000, b / 1000
    printf "CPU per module: %.2f ms in the 32-module run, %.2f ms per module beyond the first\n",
        b / 32000, (b - a) / 31000 }'
