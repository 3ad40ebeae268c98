#!/bin/sh
# Time from exec until the window is drawn on a real X server: Corvane's first window, Corvane's
# main window and Halvery's main dialog beside a bare QDialog program, started alternately in
# one run on an Xvfb of its own; prints the medians, the ratios and the goals.
#   bench/xstartup.sh [BUILD_DIR] [RUNS]
# BUILD_DIR (default build) holds the programs timed, corvane and halvery. The watcher
# (bench_x_drawn) and the references (bench_bare_dialog) come from BUILD_DIR when it has them,
# else from the build folder beside this script (BENCH_TOOLS=folder names another), so an older
# build is timed against the same references:
#   bench/xstartup.sh /path/to/older/build 21
# The watcher is an X client outside the programs: a window counts as drawn when the server
# reports (DAMAGE extension) the first rendering into it after it was mapped, that is when the
# program's first picture of it has reached the server, not only when its paint event ran.
# Beside the bare QDialog the same dialog with one line of text is shown for information: it
# pays for the font database, which every window with a text does and the bare one does not.
# bench/startup.sh times the paint event offscreen instead.
set -eu
build=${1:-build}
runs=${2:-21}
here=$(cd "$(dirname "$0")" && pwd)
tools=${BENCH_TOOLS:-}
if [ -z "$tools" ]; then
    tools="$build/bin"
    [ -x "$tools/bench_x_drawn" ] || tools="$here/../build/bin"
fi
watcher="$tools/bench_x_drawn"
bare="$tools/bench_bare_dialog"
corvane="$build/bin/corvane"
halvery="$build/bin/halvery"
for program in "$corvane" "$halvery"; do
    [ -x "$program" ] || { echo "missing $program: build corvane and halvery" >&2; exit 1; }
done
for program in "$watcher" "$bare"; do
    [ -x "$program" ] || { echo "missing $program: build bench_x_drawn (needs libxcb-damage0-dev) and bench_bare_dialog" >&2; exit 1; }
done
command -v Xvfb >/dev/null 2>&1 || { echo "missing Xvfb (Debian package xvfb)" >&2; exit 1; }

scratch=$(mktemp -d)
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# An X server of its own, on a display number it picks free itself; local connections only.
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 \
    3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb=$!
n=0
until [ -s "$scratch/display" ]; do
    n=$((n + 1))
    if [ "$n" -ge 100 ] || ! kill -0 "$xvfb" 2>/dev/null; then
        echo "Xvfb did not start:" >&2
        cat "$scratch/xvfb.log" >&2
        exit 1
    fi
    sleep 0.1
done
export DISPLAY=":$(cat "$scratch/display")"
unset WAYLAND_DISPLAY XAUTHORITY
export QT_QPA_PLATFORM=xcb

# Settings and the single-instance lock of their own, so nothing of the user's is touched.
export XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/run" HOME="$scratch"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export CORVANE_NO_SECRET_SERVICE=1

# One start: FILE WINDOWS PROGRAM [ARGUMENTS...] waits for the program's first WINDOWS windows
# and appends to FILE one line: the microseconds from exec until the first window was drawn
# and the program's CPU time then, the same for the last of the windows. A slow start of Corvane
# may take its first window down before drawing it; its main window is then the first drawn.
one() {
    file=$1
    windows=$2
    shift 2
    out=$("$watcher" "$windows" 10000 "$@") || { echo "$1 failed under the watcher" >&2; exit 1; }
    echo "$out" | awk '
        /^drawn/ && !first {first = $2 " " $5}
        /^(un)?drawn/ {last = $1 == "drawn" ? $2 " " $5 : ""}
        END {
            if (first == "" || last == "") exit 1
            print first, last
        }' >>"$file" || { echo "$1: its last window was never drawn" >&2; exit 1; }
}

# Warm the caches for all of them first.
one "$scratch/warm" 1 "$bare" --stay
one "$scratch/warm" 1 "$bare" --stay --text
one "$scratch/warm" 2 "$corvane"
one "$scratch/warm" 1 "$halvery"
i=0
while [ "$i" -lt "$runs" ]; do
    one "$scratch/bare" 1 "$bare" --stay
    one "$scratch/corvane" 2 "$corvane"
    one "$scratch/text" 1 "$bare" --stay --text
    one "$scratch/halvery" 1 "$halvery"
    i=$((i + 1))
done

. "$here/common.sh"
# col N FILE: the median of the Nth column of FILE.
col() {
    awk -v c="$1" '{print $c}' "$2" >"$scratch/column"
    median "$scratch/column"
}
awk -v b="$(col 1 "$scratch/bare")" -v t="$(col 1 "$scratch/text")" \
    -v f="$(col 1 "$scratch/corvane")" -v m="$(col 3 "$scratch/corvane")" \
    -v h="$(col 1 "$scratch/halvery")" -v bc="$(col 2 "$scratch/bare")" \
    -v tc="$(col 2 "$scratch/text")" -v fc="$(col 2 "$scratch/corvane")" \
    -v mc="$(col 4 "$scratch/corvane")" -v hc="$(col 2 "$scratch/halvery")" -v n="$runs" \
    -v load="$(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null || echo '?')" '
function row(name, v, c, goal, met) {
    printf "  %-24s %8.1f  %5.2f  %8.1f  %5.2f   %s%s\n", name, v / 1000, v / b, c / 1000,
        c / bc, goal, goal == "" || met ? "" : "  (missed)"
}
BEGIN {
    printf "exec until drawn on Xvfb, median of %d runs each, milliseconds (load %s)\n", n, load
    printf "                            drawn  ratio       CPU  ratio   goal (drawn)\n"
    printf "  %-24s %8.1f         %8.1f\n", "bare QDialog", b / 1000, bc / 1000
    row("the same with a text", t, tc, "", 1)
    row("Corvane, first window", f, fc, "<= 1.30 x bare", f <= 1.3 * b)
    row("Corvane, main window", m, mc,
        sprintf("<= 1.30 x bare + 30 ms = %.2f x bare", (1.3 * b + 30000) / b),
        m <= 1.3 * b + 30000)
    row("Halvery, main dialog", h, hc, "<= 1.30 x bare", h <= 1.3 * b)
    printf "(the main window comes after the hub'"'"'s 30 ms start timer; CPU: all the program'"'"'s\n"
    printf "threads until then; the text row is for information)\n"
}'
