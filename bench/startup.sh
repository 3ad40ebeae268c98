#!/bin/sh
# Time from exec to first paint: Corvane's first window and its main window beside a bare
# QDialog program, started alternately in one run; prints the medians and the ratios.
#   bench/startup.sh [BUILD_DIR] [RUNS]
# Runs offscreen unless QT_QPA_PLATFORM says otherwise (e.g. xcb with a DISPLAY).
set -eu
build=${1:-build}
runs=${2:-21}
corvane="$build/bin/corvane"
bare="$build/bin/bench_bare_dialog"
for program in "$corvane" "$bare"; do
    [ -x "$program" ] || { echo "missing $program: build the targets corvane and bench_bare_dialog" >&2; exit 1; }
done

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Settings and the single-instance lock of their own, so nothing of the user's is touched.
export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/run" HOME="$scratch"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export CORVANE_FIRST_PAINT_PROBE=1 CORVANE_NO_SECRET_SERVICE=1

# One start: prints the microseconds from exec to the first paint of the first window and of
# the main window, then the process's CPU time at those two moments.
one() {
    start=$(date +%s%N)
    out=$("$1" 2>/dev/null)
    echo "$out" | awk -v s="$start" '
        /^first-window/ {fw = ($2 - s) / 1000; fc = $3 / 1000}
        /^main-window/ {mw = ($2 - s) / 1000; mc = $3 / 1000}
        END {printf "%d %d %d %d\n", fw, mw, fc, mc}'
}

one "$bare" >/dev/null # warm the caches for both
one "$corvane" >/dev/null
i=0
while [ "$i" -lt "$runs" ]; do
    one "$bare" >>"$scratch/bare"
    one "$corvane" >>"$scratch/corvane"
    i=$((i + 1))
done

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
col() { awk -v c="$1" '{print $c}' "$2" | median; }
awk -v b="$(col 1 "$scratch/bare")" -v f="$(col 1 "$scratch/corvane")" \
    -v m="$(col 2 "$scratch/corvane")" -v bc="$(col 3 "$scratch/bare")" \
    -v fc="$(col 3 "$scratch/corvane")" -v mc="$(col 4 "$scratch/corvane")" \
    -v n="$runs" -v p="$QT_QPA_PLATFORM" 'BEGIN {
    printf "exec to first paint, median of %d runs each (%s), microseconds\n", n, p
    printf "                           wall clock   ratio     CPU time   ratio\n"
    printf "  bare QDialog            %10d          %10d\n", b, bc
    printf "  Corvane, first window   %10d   %5.2f  %10d   %5.2f\n", f, f / b, fc, fc / bc
    printf "  Corvane, main window    %10d   %5.2f  %10d   %5.2f\n", m, m / b, mc, mc / bc
    printf "(the main window comes after the hub'"'"'s 30 ms start timer)\n"
}'
