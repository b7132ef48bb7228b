# Shared by run.sh and test.sh: installs what is missing on Debian, keeps one build folder to
# one script at a time and builds the project. Source it; it defines functions and variables.
#
# Any number of run.sh and test.sh may run at once on one checkout. Each takes the lock of its
# build folder (BUILD_DIR.lock, beside it) before it installs or builds anything; test.sh keeps
# it until its tests have run, run.sh until the build is finished and the program is open.
# Installing packages takes packages.lock as well, which the scripts of other build folders share.

# The exit code of run.sh and test.sh when setting up, building or starting the program fails.
# The program's modes use 0 to 4, the shell 126 and 127 and 128 + a signal.
CF_SETUP_FAILED=5

# What building and running the program needs.
CF_RUN_PACKAGES=(
    cmake g++ make pkg-config
    qtbase5-dev qtbase5-dev-tools libqt5webkit5-dev
    fonts-liberation2 fonts-dejavu-core fontconfig
)
# What the tests need beside it: a virtual X display and a way to click in it, and MinGW's
# windres for the Windows resource script.
CF_TEST_PACKAGES=(
    xvfb xauth xdotool
    binutils-mingw-w64-x86-64
)

CF_SCRIPT=$(basename "$0")
CF_HELD_LOCKS=() # descriptors of the locks this script holds

# cf_fail MESSAGE: says on stderr what failed and ends the script with CF_SETUP_FAILED.
cf_fail() {
    echo "$CF_SCRIPT: $*" >&2
    exit "$CF_SETUP_FAILED"
}

# cf_lock FILE WHAT VARIABLE: waits until this script alone holds the lock FILE, saying once on
# stderr what it waits for (WHAT names what the lock keeps), and stores the descriptor that
# holds it in VARIABLE. The lock lasts until cf_unlock or the end of the script.
cf_lock() {
    local file=$1 what=$2 fd
    command -v flock >/dev/null || cf_fail "set-up failed: flock (util-linux) is missing"
    exec {fd}>>"$file" || cf_fail "set-up failed: cannot open the lock file $file"
    if ! flock -n "$fd"; then
        local holder
        holder=$(head -n 1 "$file" 2>/dev/null || true)
        echo "$CF_SCRIPT: waiting for ${holder:-another run.sh or test.sh} to finish with $what ..." >&2
        flock "$fd" || cf_fail "set-up failed: cannot lock $file"
    fi
    # Who holds it, for the message of the next one that waits.
    echo "$CF_SCRIPT (pid $$)" >"$file" || true
    CF_HELD_LOCKS+=("$fd")
    printf -v "$3" '%s' "$fd"
}

# cf_unlock FD: gives up the lock held on FD.
cf_unlock() {
    local fd=$1 kept=() held
    for held in "${CF_HELD_LOCKS[@]}"; do
        [ "$held" = "$fd" ] || kept+=("$held")
    done
    CF_HELD_LOCKS=("${kept[@]}")
    exec {fd}>&-
}

# cf_unlocked COMMAND...: runs COMMAND without the descriptors of this script's locks, so that
# nothing it leaves running (a compiler server, a daemon started by a package) keeps a lock.
cf_unlocked() {
    (
        for fd in "${CF_HELD_LOCKS[@]}"; do
            exec {fd}>&-
        done
        exec "$@"
    )
}

# cf_install_packages PACKAGE...: installs those that are missing, through sudo when not root.
cf_install_packages() {
    command -v dpkg-query >/dev/null && command -v apt-get >/dev/null \
        || cf_fail "set-up failed: this is not a Debian system (no dpkg-query or apt-get); install by hand: $*"
    local missing=() package
    for package in "$@"; do
        cf_package_installed "$package" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0

    local packages_lock
    cf_lock packages.lock "the Debian packages" packages_lock
    # Another script may have installed them while this one waited.
    local still=()
    for package in "${missing[@]}"; do
        cf_package_installed "$package" || still+=("$package")
    done
    [ ${#still[@]} -eq 0 ] || cf_apt_install "${still[@]}"
    cf_unlock "$packages_lock"
}

cf_package_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

cf_apt_install() {
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            {
                echo "$CF_SCRIPT: set-up failed: these Debian packages are missing: $*"
                echo "$CF_SCRIPT: install them as root, then run $CF_SCRIPT again:"
                echo "    apt-get install --no-install-recommends $*"
            } >&2
            exit "$CF_SETUP_FAILED"
        fi
        as_root=(sudo)
    fi
    echo "$CF_SCRIPT: installing $*" >&2
    # sudo resets the environment, so the variable is set by env on the far side of it. apt
    # waits for a dpkg lock that another installation holds.
    local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
    # Outdated package lists may still do; a failed update is only a warning.
    cf_unlocked "${apt[@]}" update -qq \
        || echo "$CF_SCRIPT: apt-get update failed; trying the package lists at hand" >&2
    cf_unlocked "${apt[@]}" install -y -qq --no-install-recommends "$@" \
        || cf_fail "set-up failed: apt-get could not install: $* (apt's messages are above)"
}

# cf_build BUILD_DIR [CMAKE_ARGS...]: configures and builds BUILD_DIR.
cf_build() {
    local dir=$1
    shift
    cf_unlocked cmake -S . -B "$dir" "$@" >/dev/null \
        || cf_fail "configuring $dir/ failed (cmake; its messages are above)"
    cf_unlocked cmake --build "$dir" --parallel "$(nproc)" \
        || cf_fail "building $dir/ failed (the compiler's messages are above)"
}
