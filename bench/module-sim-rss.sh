#!/bin/sh
# module-sim's memory over a long run: module-sim --fleet 32, then ROLLOUTS roll-outs of a record
# field and a firmware image to all 32 modules with corvane-cli fleet; prints module-sim's
# resident size (VmRSS) after the first roll-out, halfway and after the last, from one run (the
# goal is flat: the last no larger than the first, give or take allocator noise).
#   bench/module-sim-rss.sh [BUILD_DIR] [ROLLOUTS] [IMAGE_KB]
# module-sim listens on fixed ports: the script runs itself in a network namespace of its own
# when it can (root or unprivileged user namespaces), else on the loopback as it is.
set -eu
build=$(cd "${1:-build}" && pwd)
rollouts=${2:-22}
kb=${3:-256}
cli="$build/bin/corvane-cli"
sim="$build/bin/module-sim"
. "$(dirname "$0")/common.sh"
need_programs "corvane-cli and module-sim" "$cli" "$sim"
in_own_network "$0" "$build" "$rollouts" "$kb"

fleet_scratch "$kb"

"$sim" --fleet 32 --listen-base 127.0.1.1 --aging-port 0 --user admin \
    --password-file "$scratch/pw" --firmware-out "$scratch/fw" >"$scratch/sim.out" &
simpid=$!
wait_started '^ready' "$scratch/sim.out" module-sim

# The simulator's resident size in KiB.
rss() { awk '/^VmRSS:/ {print $2}' "/proc/$simpid/status"; }
mib() { awk -v k="$1" 'BEGIN {printf "%.1f MB", k / 1024}'; }

start=$(rss)
run=1
while [ "$run" -le "$rollouts" ]; do
    "$cli" --user admin --password-file "$scratch/pw" fleet --hosts "$scratch/hosts32" \
        --set "printerName=Bench $run" --firmware "$scratch/WLAN_Mbench.bin" --parallel 32 \
        --report "$scratch/report.json" 2>"$scratch/err" || { cat "$scratch/err" >&2; exit 1; }
    [ "$run" -eq 1 ] && first=$(rss)
    [ "$run" -eq $(((rollouts + 1) / 2)) ] && half=$(rss)
    run=$((run + 1))
done
last=$(rss)
echo "module-sim --fleet 32, $rollouts roll-outs of printerName + ${kb} KiB firmware to 32 modules"
echo "started:              $(mib "$start")"
echo "after roll-out 1:     $(mib "$first")"
echo "after roll-out $(((rollouts + 1) / 2)):    $(mib "$half")"
echo "after roll-out $rollouts:    $(mib "$last")"
awk -v a="$first" -v b="$last" 'BEGIN {printf "growth first -> last: %.1f MB (%.2fx; goal: flat)\n", (b - a) / 1024, b / a}'
