# Shared by the benchmark scripts that run a simulator (sourced, POSIX sh).

# need_programs HINT PROGRAM...: stops with a message unless every program is built.
need_programs() {
    hint=$1
    shift
    for program in "$@"; do
        [ -x "$program" ] || { echo "missing $program: build $hint" >&2; exit 1; }
    done
}

# in_own_network SCRIPT ARGS...: the simulators listen on fixed ports, so the script runs itself
# again in a network namespace of its own when it can (root or unprivileged user namespaces),
# else it goes on on the loopback as it is.
in_own_network() {
    if [ -z "${BENCH_NETWORK_INSIDE:-}" ] && command -v unshare >/dev/null 2>&1; then
        if BENCH_NETWORK_INSIDE=1 unshare -n -r true 2>/dev/null || [ "$(id -u)" = 0 ]; then
            flags="-n"
            [ "$(id -u)" = 0 ] || flags="-n -r"
            exec env BENCH_NETWORK_INSIDE=1 unshare $flags \
                sh -c 'ip link set lo up && exec "$0" "$@"' "$@"
        fi
    fi
}

# make_scratch: a temporary folder in $scratch, removed at exit, when the simulator started in
# the background as $simpid is stopped too.
make_scratch() {
    scratch=$(mktemp -d)
    simpid=
    trap 'bench_cleanup' EXIT
}
bench_cleanup() {
    [ -n "$simpid" ] && kill "$simpid" 2>/dev/null && wait "$simpid" 2>/dev/null
    rm -rf "$scratch"
}

# fleet_scratch KB: make_scratch, then in it what a fleet run against module-sim --fleet 32 needs:
# the password in pw, a folder fw for the images received, a KB KiB image WLAN_Mbench.bin and
# hosts32, the 32 modules' addresses from 127.0.1.1, one a line.
fleet_scratch() {
    make_scratch
    echo pw >"$scratch/pw"
    mkdir "$scratch/fw"
    head -c $(($1 * 1024)) /dev/urandom >"$scratch/WLAN_Mbench.bin"
    : >"$scratch/hosts32"
    i=1
    while [ "$i" -le 32 ]; do
        echo "127.0.1.$i" >>"$scratch/hosts32"
        i=$((i + 1))
    done
}

# median FILE: the median of the numbers in FILE, one a line.
median() { sort -n "$1" | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# wait_started PATTERN FILE NAME: waits (at most 10 s) until the simulator NAME, started in the
# background with its output in FILE, has printed a line that matches PATTERN.
wait_started() {
    n=0
    until grep -qs "$1" "$2"; do
        n=$((n + 1))
        [ "$n" -lt 100 ] || { echo "$3 did not start" >&2; exit 1; }
        sleep 0.1
    done
}
