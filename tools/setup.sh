# Shared by run.sh and test.sh: installs what the build needs on Debian and builds the project.
# Source it; it defines functions only.

CF_PACKAGES=(
    cmake g++ make pkg-config
    qtbase5-dev qtbase5-dev-tools libqt5webkit5-dev
    fonts-liberation2 fonts-dejavu-core fontconfig
    xvfb xauth xdotool
    binutils-mingw-w64-x86-64
)

cf_install_packages() {
    local missing=()
    local package
    for package in "${CF_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# cf_build BUILD_DIR [CMAKE_ARGS...]
cf_build() {
    local dir=$1
    shift
    cmake -S . -B "$dir" "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}
