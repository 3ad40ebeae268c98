#!/usr/bin/env bash
# The Debian package, unpacked into a scratch root as dpkg would lay it out: the command-line
# tools answer, and both windowed programs (offscreen) find their skin and language packs there
# and not in the build tree. Then the same checks must fail once those files are gone.
#   package-install.sh BUILD_DIR VERSION [PACKAGE.deb]
# Without a package, one is made from BUILD_DIR with cpack into the scratch folder.
set -euo pipefail

build="$1"
version="$2"
deb="${3:-${PACKAGE_DEB:-}}"

scratch="$(mktemp -d /tmp/package-install-XXXXXX)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if [ -z "$deb" ]; then
    # Its own output folder, so a package made by scripts/package is left alone.
    if ! "${CPACK:-cpack}" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/package" \
        >"$scratch/cpack.log" 2>&1; then
        cat "$scratch/cpack.log" >&2
        echo "FAIL: cpack could not make the package" >&2
        exit 1
    fi
    deb="$(ls "$scratch"/package/*.deb)"
fi
echo "package: $deb"
root="$scratch/root"
dpkg-deb -x "$deb" "$root"
bin="$root/usr/bin"

# Nothing from the build tree may help: no settings, no display, a home of its own.
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config"
export XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY

# expect STATUS TEXT COMMAND...: COMMAND exits with STATUS and prints a line holding TEXT.
expect() {
    local status="$1" text="$2"
    shift 2
    local out rc=0
    out="$("$@" 2>&1)" || rc=$?
    if [ "$rc" -ne "$status" ]; then
        fail "$* exited $rc, not $status: $out"
    elif ! grep -qF -- "$text" <<<"$out"; then
        fail "$* did not say \"$text\": $out"
    fi
}

for tool in corvane-cli halvery-cli; do
    expect 0 "$tool" "$bin/$tool" --help
done
for program in corvane halvery corvane-cli halvery-cli module-sim printer-sim; do
    expect 0 "$program $version" "$bin/$program" --version
done
expect 0 "Usage: corvane" "$bin/corvane" --help
expect 0 "Usage: halvery" "$bin/halvery" --help

skin="$root/usr/share/corvane/skin"
languages="$root/usr/share/halvery/translations"
expect 0 "skin: $skin" "$bin/corvane" --check-resources
expect 0 "skin pictures: 21 of 21" "$bin/corvane" --check-resources
expect 0 "skin icons: 14 of 14" "$bin/corvane" --check-resources
expect 0 "languages: $languages" "$bin/halvery" --check-resources
expect 0 "language packs: 11 of 11" "$bin/halvery" --check-resources
expect 0 "language: Russian (loaded)" env HALVERY_LANG=Russian "$bin/halvery" --check-resources
expect 0 "language: English (built in)" env HALVERY_LANG=English "$bin/halvery" --check-resources

# The Ansible collection where Ansible looks for collections installed system-wide; Ansible
# itself is only suggested, so its check runs where it is installed.
collections="$root/usr/share/ansible/collections"
for module in corvane_info corvane_config corvane_firmware corvane_discover; do
    [ -f "$collections/ansible_collections/vantori/printers/plugins/modules/$module.py" ] ||
        fail "the package lacks the Ansible module $module"
    if command -v ansible-doc >/dev/null; then
        expect 0 "VANTORI.PRINTERS.${module^^}" env ANSIBLE_COLLECTIONS_PATH="$collections" \
            ansible-doc "vantori.printers.$module"
    fi
done
[ -f "$collections/ansible_collections/vantori/printers/galaxy.yml" ] ||
    fail "the package lacks the collection's galaxy.yml"
dpkg-deb -f "$deb" Suggests | grep -qw ansible-core || fail "the package does not suggest ansible-core"
if dpkg-deb -f "$deb" Depends | grep -qw ansible; then
    fail "the package depends on Ansible"
fi

# One picture or one pack gone is noticed; all of them gone too.
rm "$skin/btn_base.bmp"
expect 1 "skin pictures: 20 of 21" "$bin/corvane" --check-resources
rm -r "$skin"
expect 1 "the skin is missing" "$bin/corvane" --check-resources
rm "$languages/German.qm"
expect 1 "language pack German is missing" "$bin/halvery" --check-resources
expect 1 "language: German (not found)" env HALVERY_LANG=German "$bin/halvery" --check-resources
rm -r "$languages"
expect 1 "language packs: 0 of 11" "$bin/halvery" --check-resources

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "the unpacked package runs and finds its files"
