#!/usr/bin/env bash
# The Ansible collection as users run it: built and installed with ansible-galaxy, then
# ansible-playbook against three "sites" (each a local-connection host with its own subnet
# and a module-sim fleet of 4 modules), inside a private network namespace.
#   run.sh BIN_DIR SOURCE_DIR
set -euo pipefail

bin="$(cd "$1" && pwd)"
src="$(cd "$2" && pwd)"
here="$src/tests/ansible"

# Everything below talks only inside a network namespace of its own.
if [ -z "${ANSIBLE_TEST_IN_NETNS:-}" ]; then
    userns=()
    [ "$(id -u)" -eq 0 ] || userns=(-r)
    exec env ANSIBLE_TEST_IN_NETNS=1 unshare "${userns[@]}" -n bash "$0" "$@"
fi
ip link set lo up

scratch="$(mktemp -d /tmp/ansible-test-XXXXXX)"
sims=()
cleanup() {
    local pid
    for pid in "${sims[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

password="site-pw-4471"
wlan_key="Warehouse-Key-2291"
printf '%s\n' "$password" >"$scratch/pw"
head -c 3000 /dev/urandom >"$scratch/WLAN_M0240.bin"

# A site: a /24 of its own on loopback (so its broadcast address reaches every module) and a
# fleet of 4 modules logging their requests.   start_site N [module-sim options...]
declare -A site_pid
start_site() {
    local n="$1"
    shift
    ip addr add "127.0.$n.254/24" brd + dev lo 2>/dev/null || true
    mkdir -p "$scratch/fw$n"
    "$bin/module-sim" --fleet 4 --listen-base "127.0.$n.1" --discovery-address "127.0.$n.255" \
        --user admin --password-file "$scratch/pw" --version-after-firmware V2.40 \
        --firmware-out "$scratch/fw$n" --request-log "$scratch/requests$n" --aging-port 0 \
        "$@" >"$scratch/sim$n.log" 2>&1 &
    site_pid[$n]=$!
    sims+=($!)
    local i
    for i in $(seq 100); do
        grep -q '^ready' "$scratch/sim$n.log" && return 0
        sleep 0.05
    done
    cat "$scratch/sim$n.log" >&2
    echo "FAIL: site $n did not start" >&2
    exit 1
}
stop_site() {
    kill "${site_pid[$1]}"
    wait "${site_pid[$1]}" 2>/dev/null || true
}
for n in 1 2 3; do start_site "$n"; done

# The collection as the package ships it: the tarball ansible-galaxy builds, installed.
export ANSIBLE_COLLECTIONS_PATH="$scratch/collections" HOME="$scratch/home"
ansible-galaxy collection build "$src/dist/ansible" --output-path "$scratch" >"$scratch/build.log"
ansible-galaxy collection install -p "$scratch/collections" "$scratch"/vantori-printers-*.tar.gz \
    >"$scratch/install.log"
export ANSIBLE_LOCAL_TEMP="$scratch/tmp" ANSIBLE_REMOTE_TEMP="$scratch/tmp"
export ANSIBLE_NOCOLOR=1 ANSIBLE_FORCE_COLOR=0 ANSIBLE_RETRY_FILES_ENABLED=0
export ANSIBLE_HOST_KEY_CHECKING=0 ANSIBLE_DEPRECATION_WARNINGS=0 ANSIBLE_PIPELINING=1
mkdir -p "$HOME"

for module in corvane_info corvane_config corvane_firmware corvane_discover; do
    out="$(ansible-doc "vantori.printers.$module" 2>&1)" || fail "ansible-doc $module: $out"
    grep -q "OPTIONS" <<<"$out" || fail "ansible-doc $module shows no options: $out"
    grep -q "EXAMPLES" <<<"$out" || fail "ansible-doc $module shows no examples"
    grep -q "RETURN VALUES" <<<"$out" || fail "ansible-doc $module shows no return values"
done

cat >"$scratch/inventory.yml" <<INV
sites:
  hosts:
    site_a: {site_broadcast: 127.0.1.255, site: 1}
    site_b: {site_broadcast: 127.0.2.255, site: 2}
    site_c: {site_broadcast: 127.0.3.255, site: 3}
  vars:
    ansible_connection: local
    ansible_python_interpreter: "{{ ansible_playbook_python }}"
    site_printers: 4
    corvane_cli: $bin/corvane-cli
    printer_password: $password
    wlan_key: $wlan_key
    backup_root: $scratch/backups
    firmware_image: $scratch/WLAN_M0240.bin
INV

# playbook NAME [ansible-playbook options...]: runs the roll-out, output in NAME.log.
playbook() {
    local name="$1"
    shift
    : >"$scratch/requests1" && : >"$scratch/requests2" && : >"$scratch/requests3"
    ansible-playbook -i "$scratch/inventory.yml" "$here/rollout.yml" "$@" \
        >"$scratch/$name.log" 2>&1 || true
}
# recap NAME HOST KEY: the number PLAY RECAP shows for HOST (empty when HOST is not listed).
recap() {
    sed -n '/^PLAY RECAP/,$p' "$scratch/$1.log" |
        awk -v host="$2" -v key="$3" '$1 == host { for (i = 3; i <= NF; i++) { split($i, kv, "=");
            if (kv[1] == key) print kv[2] } }'
}
expect_recap() {
    local name="$1" host="$2" key="$3" want="$4" got
    got="$(recap "$name" "$host" "$key")"
    if ! [[ "$got" =~ ^$want$ ]]; then
        fail "$name: $host $key=$got, expected $want"
        sed -n '/^PLAY RECAP/,$p' "$scratch/$name.log" >&2
    fi
}
# field ADDRESS NAME: the module's field as corvane-cli read shows it (info fields too).
field() {
    "$bin/corvane-cli" --host "$1" --user admin --password-stdin --json read --show-secrets \
        <"$scratch/pw" 2>/dev/null |
        python3 -c 'import json,sys; d=json.load(sys.stdin); k=sys.argv[1];
print(d["config"].get(k, d["info"].get(k)))' "$2"
}
# expect_site N FIELD VALUE: every module of site N holds VALUE.
expect_site() {
    local m got
    for m in 1 2 3 4; do
        got="$(field "127.0.$1.$m" "$2")"
        [ "$got" = "$3" ] || fail "$4: 127.0.$1.$m holds $2=$got, expected $3"
    done
}
sent_count() { cat "$scratch"/requests[123] | grep -c -- "$1" || true; }
no_password_shown() {
    if grep -qF -e "$password" -e "$wlan_key" "$scratch/$1.log"; then
        fail "$1: the output shows a password"
    fi
}

# adhoc SITE MODULE ARGS_JSON: one module run as "ansible -o" prints it, on one line.
adhoc() {
    ansible "$1" -i "$scratch/inventory.yml" -o -m "vantori.printers.$2" -a "$3" 2>&1 || true
}
# Refusals and failures, each with what the task says; none of them sends a write.
login='"user": "admin", "cli": "'"$bin"'/corvane-cli"'
cases=(
    "corvane_config|{\"host\": \"127.0.1.1\", $login, \"password\": \"nope\", \"config\": {\"inactivityTime\": 600}}|wrong password: Incorrect User password"
    "corvane_config|{\"host\": \"127.0.1.1\", $login, \"password\": \"$password\", \"config\": {\"inactivityTime\": \"abc\"}}|inactivityTime: not a decimal number"
    "corvane_config|{\"host\": \"127.0.1.1\", $login, \"password\": \"$password\", \"config\": {}}|config names no field"
    "corvane_config|{\"host\": \"127.0.1.1\", $login, \"password\": \"$password\", \"config\": {\"ssid\": [\"a\"]}}|ssid: a record field takes one value"
    "corvane_info|{\"host\": \"127.0.1.1\", \"cli\": \"$scratch/no-such-cli\"}|cannot run $scratch/no-such-cli"
    "corvane_firmware|{\"host\": \"127.0.1.1\", $login, \"password\": \"$password\", \"image\": \"$scratch/pw\", \"version\": \"V2.40\"}|\"rc\": 2"
    "corvane_discover|{\"broadcast\": \"127.0.9.255\", \"window\": 200, \"cli\": \"$bin/corvane-cli\"}|Failed to a printer search"
)
ip addr add 127.0.9.254/24 brd + dev lo
: >"$scratch/requests1"
for case in "${cases[@]}"; do
    IFS='|' read -r module args want <<<"$case"
    out="$(adhoc site_a "$module" "$args")"
    grep -q "FAILED" <<<"$out" || fail "$module $args did not fail: $out"
    grep -qF -- "$want" <<<"$out" || fail "$module $args did not say $want: $out"
    if grep -qF -e "$password" <<<"$out"; then fail "$module: the output shows the password"; fi
done
[ "$(sent_count 'IF__SET\|FW_')" -eq 0 ] || fail "a refused task sent a write or an image"

# A dry run with diffs: it reports what would change and sends no write and no image.
playbook check --check --diff
for host in site_a site_b site_c; do
    expect_recap check "$host" failed 0
    expect_recap check "$host" changed '[1-9][0-9]*'
done
grep -qE '^\+.*"inactivityTime": 600' "$scratch/check.log" ||
    fail "check: no diff of inactivityTime"
grep -qE '^-.*"inactivityTime": 300' "$scratch/check.log" ||
    fail "check: the diff does not show the value held"
grep -qE '^\+.*"pskKey": "differs"' "$scratch/check.log" ||
    fail "check: the secret's diff is not \"differs\""
no_password_shown check
[ "$(sent_count 'IF__SET\|FW_')" -eq 0 ] || fail "check: a write or image was sent"
for n in 1 2 3; do expect_site "$n" inactivityTime 300 check; done
[ -z "$(find "$scratch"/fw[123] -type f)" ] || fail "check: an image arrived"

# The real run changes every module of every site, backs each up and sends each the image.
playbook apply --diff
for host in site_a site_b site_c; do
    expect_recap apply "$host" failed 0
    expect_recap apply "$host" changed 2
done
no_password_shown apply
for n in 1 2 3; do
    expect_site "$n" inactivityTime 600 apply
    expect_site "$n" pskKey "$wlan_key" apply
    expect_site "$n" firmwareVersion V2.40 apply
    [ "$(ls "$scratch/fw$n" | wc -l)" -eq 4 ] || fail "apply: site $n did not get 4 images"
done
for host in site_a site_b site_c; do
    [ "$(ls "$scratch/backups/$host"/*.json 2>/dev/null | wc -l)" -eq 4 ] ||
        fail "apply: $host has not 4 backups"
done

# Run again: nothing differs, so nothing is written and no image is sent.
rm -f "$scratch"/fw[123]/*
playbook again
for host in site_a site_b site_c; do
    expect_recap again "$host" failed 0
    expect_recap again "$host" changed 0
done
[ "$(sent_count 'IF__SET\|FW_')" -eq 0 ] || fail "again: a write or image was sent"
[ -z "$(find "$scratch"/fw[123] -type f)" ] || fail "again: an image was sent"

# A module of site_b keeps its old record though it answers the write: its task fails with the
# read-back's message, and max_fail_percentage stops the batch of site_c.
stop_site 2
start_site 2 --fleet-fault 2:lose-write
playbook fault -e inactivity_time=900
expect_recap fault site_a failed 0
expect_recap fault site_a changed '[1-9][0-9]*'
expect_recap fault site_b failed 1
[ -z "$(recap fault site_c ok)" ] || fail "fault: site_c ran after site_b failed"
grep -qE '"msg": "verify: [A-Za-z]+ differs \(sent' "$scratch/fault.log" ||
    fail "fault: the verify message is not shown"
grep -q 'NO MORE HOSTS LEFT' "$scratch/fault.log" || fail "fault: the play did not stop"
expect_site 1 inactivityTime 900 fault
expect_site 3 inactivityTime 600 fault
[ "$(field 127.0.2.3 inactivityTime)" = 300 ] || fail "fault: the lossy module changed"

if [ "$failures" -ne 0 ]; then
    for log in check apply again fault; do
        echo "----- $log" >&2
        cat "$scratch/$log.log" >&2
    done
    echo "$failures failure(s)" >&2
    exit 1
fi
for log in apply again fault; do echo "----- $log"; sed -n "/^PLAY RECAP/,\$p" "$scratch/$log.log"; done
echo "ansible: all checks passed"
