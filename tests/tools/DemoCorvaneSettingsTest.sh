#!/usr/bin/env bash
# scripts/demo-corvane seeds Corvane's settings on the first run only: what the user changed in
# the window (here "Save ID/Password") is still there on the second run. Corvane and module-sim
# are stand-ins, so nothing opens a window or a port.
set -euo pipefail
demo="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"

cat > "$work/bin/module-sim" <<'SIM'
#!/bin/sh
echo ready
echo "serial /dev/null"
exec sleep 60
SIM
cat > "$work/bin/corvane" <<'APP'
#!/bin/sh
settings="$XDG_CONFIG_HOME/Vantori/WLAN Printer.conf"
grep -q '^CONNECT_MODE=1$' "$settings" || exit 3
# What this run found, then what the user does: tick "Save ID/Password", which Corvane writes.
grep '^SAVE%20ID_PASSWORD=' "$settings" >> "$XDG_CONFIG_HOME/runs"
sed -i 's/^SAVE%20ID_PASSWORD=0$/SAVE%20ID_PASSWORD=1/' "$settings"
APP
chmod +x "$work/bin/module-sim" "$work/bin/corvane"

for run in 1 2; do
    if ! DISPLAY=:test BIN="$work/bin" DEMO_HOME="$work/home" "$demo" > "$work/out.$run" 2>&1; then
        echo "run $run failed:"
        cat "$work/out.$run"
        exit 1
    fi
done

settings="$work/home/config/Vantori/WLAN Printer.conf"
runs="$work/home/config/runs"
[ -f "$runs" ] && [ "$(wc -l < "$runs")" -eq 2 ] || { echo "Corvane did not run twice"; exit 1; }
[ "$(sed -n 1p "$runs")" = "SAVE%20ID_PASSWORD=0" ] || { echo "the first run was not seeded"; exit 1; }
[ "$(sed -n 2p "$runs")" = "SAVE%20ID_PASSWORD=1" ] || {
    echo "the second run forgot what the first one saved:"
    cat "$settings"
    exit 1
}
grep -q '^IP=2130706433$' "$settings" || { echo "the seeded address is gone"; exit 1; }
echo "settings kept across two runs"
