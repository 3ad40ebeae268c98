# Shared by scripts/run and scripts/test: installs the Debian packages a fresh machine lacks.
# Quiet and quick when everything is already there.

PROJECT_PACKAGES=(
    cmake ninja-build g++ clang pkg-config git
    qt6-base-dev qt6-serialport-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-svg-dev qtkeychain-qt6-dev libsodium-dev libgl-dev
    # The aging test's chart; Debian's Qt Charts CMake package needs Qt OpenGL's, which
    # qt6-charts-dev does not pull in.
    qt6-charts-dev libqt6opengl6-dev
    # Qt's own texts (message box buttons, the file chooser) in Halvery's languages.
    qt6-translations-l10n
    # Packaging and the checks of the desktop entries and metainfo.
    dpkg-dev file desktop-file-utils appstream
    libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
    clang-format
    # Arial resolves to the metric-compatible Liberation Sans; Nanum draws Hangul; Halvery's
    # Chinese and Japanese packs need CJK glyphs, its Russian one Cyrillic.
    fonts-liberation2 fonts-nanum fonts-droid-fallback fonts-dejavu-core fontconfig
    # The Ansible collection: its tests run ansible-playbook, scripts/package builds its tarball.
    ansible-core
    # A virtual display for the windows when there is no desktop, and for screenshots.
    xvfb xauth
    # bench/xstartup.sh's watcher: when the X server has drawn a window (DAMAGE extension).
    libxcb-damage0-dev
)

install_missing_packages() {
    local missing=()
    local pkg
    for pkg in "${PROJECT_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "ok installed"; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    echo "Installing: ${missing[*]}"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# configure_and_build <build-dir> [cmake options...]
configure_and_build() {
    local dir="$1"
    shift
    # Rebuilds of a second tree (a sanitizer build, a worktree) reuse objects when ccache is here.
    if command -v ccache >/dev/null 2>&1; then
        set -- "$@" -DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache
    fi
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    else
        cmake -S "$ROOT" -B "$dir" "$@" >/dev/null
    fi
    # BUILD_TARGETS (optional, space separated): build just these.
    local targets=()
    for t in ${BUILD_TARGETS:-}; do targets+=(--target "$t"); done
    cmake --build "$dir" "${targets[@]}"
}
