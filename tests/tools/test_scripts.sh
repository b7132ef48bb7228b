#!/usr/bin/env bash
# run.sh, test.sh and their set-up, each case in a scratch checkout that holds only the three
# scripts, with stand-ins for cmake, ctest, dpkg-query, apt-get, id and sudo: what they install
# and as whom, the exit code and message of every failed step, and runs started together.
# The real checkout, its build folders and its locks are never touched.
#   test_scripts.sh SOURCE_DIR
set -uo pipefail
source_dir=$(cd "$1" && pwd)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
passes=0

check() {
    local description=$1
    shift
    if "$@"; then
        passes=$((passes + 1))
    else
        echo "FAIL: $description"
        failures=$((failures + 1))
    fi
}

run_packages="cmake g++ make pkg-config qtbase5-dev qtbase5-dev-tools libqt5webkit5-dev fonts-liberation2 fonts-dejavu-core fontconfig"
test_packages="xvfb xauth xdotool binutils-mingw-w64-x86-64"

# --- the stand-ins -----------------------------------------------------------------------
# Every stand-in appends what it did to $FAKE_STATE/events; packages listed in
# $FAKE_STATE/missing count as not installed until apt-get installs them.
bin=$scratch/bin
sudo_bin=$scratch/sudo-bin
system=$scratch/system
mkdir -p "$bin" "$sudo_bin" "$system"

cat >"$bin/dpkg-query" <<'EOF'
#!/bin/bash
package=${!#}
grep -qx -- "$package" "$FAKE_STATE/missing" 2>/dev/null && exit 1
printf 'install ok installed'
EOF
cat >"$bin/apt-get" <<'EOF'
#!/bin/bash
echo "apt-get uid=$(id -u) DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-unset} $*" >>"$FAKE_STATE/events"
case " $* " in
    *" install "*)
        [ -z "${FAKE_APT_FAILS:-}" ] || { echo "E: Unable to locate package" >&2; exit 100; }
        for package in "$@"; do
            sed -i "/^$package\$/d" "$FAKE_STATE/missing" 2>/dev/null
        done ;;
esac
exit 0
EOF
cat >"$bin/id" <<'EOF'
#!/bin/bash
[ "${1:-}" = -u ] && echo "${FAKE_UID:-0}"
EOF
# Like the real one, it resets the environment.
cat >"$sudo_bin/sudo" <<'EOF'
#!/bin/bash
exec env -i PATH="$PATH" FAKE_STATE="$FAKE_STATE" FAKE_UID=0 "$@"
EOF
cat >"$bin/cmake" <<'EOF'
#!/bin/bash
if [ "$1" = --build ]; then
    dir=$2
    echo "build start $dir" >>"$FAKE_STATE/events"
    sleep "${FAKE_BUILD_SECONDS:-0}"
    if [ -n "${FAKE_BUILD_FAILS:-}" ]; then
        echo "waitms.cpp:12: error: expected ';'" >&2
        echo "build failed $dir" >>"$FAKE_STATE/events"
        exit 2
    fi
    mkdir -p "$dir/app"
    # As a linker does: a new file in place of the old one.
    rm -f "$dir/app/corvane_ferrow_preview"
    cat >"$dir/app/corvane_ferrow_preview" <<'PROGRAM'
#!/bin/bash
echo "program $$ in $PWD with $* QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-unset}" >>"$FAKE_STATE/events"
exit "${FAKE_EXIT:-0}"
PROGRAM
    chmod +x "$dir/app/corvane_ferrow_preview"
    echo "build end $dir" >>"$FAKE_STATE/events"
else
    [ -z "${FAKE_CONFIGURE_FAILS:-}" ] || { echo "CMake Error: Qt5 not found" >&2; exit 1; }
    while [ $# -gt 0 ]; do
        [ "$1" = -B ] && mkdir -p "$2"
        shift
    done
fi
EOF
cat >"$bin/ctest" <<'EOF'
#!/bin/bash
echo "ctest start $(basename "$PWD")" >>"$FAKE_STATE/events"
sleep "${FAKE_CTEST_SECONDS:-0}"
echo "ctest end $(basename "$PWD")" >>"$FAKE_STATE/events"
exit "${FAKE_CTEST_EXIT:-0}"
EOF
chmod +x "$bin"/* "$sudo_bin"/*
for tool in bash env cat grep head sed sleep mkdir rm chmod basename dirname flock nproc; do
    real=$(command -v "$tool") || { echo "FAIL: $tool is missing on this machine"; exit 1; }
    ln -s "$real" "$system/$tool"
done

# A scratch checkout with the three scripts and an empty state.
checkout() {
    local repo=$scratch/$1
    mkdir -p "$repo/tools" "$repo/state" "$repo/work"
    cp "$source_dir/run.sh" "$source_dir/test.sh" "$repo/"
    cp "$source_dir/tools/setup.sh" "$repo/tools/"
    : >"$repo/state/events"
    : >"$repo/state/missing"
    echo "$repo"
}

# inside REPO [VARIABLE=VALUE...] -- COMMAND...: runs COMMAND in REPO/work with only the stand-ins,
# the listed system tools and the given variables; its stderr goes to REPO/state/stderr.
inside() {
    local repo=$1
    shift
    local variables=()
    while [ "$1" != -- ]; do
        variables+=("$1")
        shift
    done
    shift
    (cd "$repo/work" && env -i PATH="$bin:$system" HOME="$repo" FAKE_STATE="$repo/state" "${variables[@]}" \
        "$@" 2>>"$repo/state/stderr" >/dev/null)
}

events() { cat "$1/state/events"; }
has_line() { grep -qx -- "$2" <<<"$1"; }
has_text() { grep -qF -- "$2" <<<"$1"; }
count_lines() { grep -c -- "$2" <<<"$1"; }

# --- a missing package for a user who is not root, on a Debian without sudo ---------------
repo=$(checkout no-sudo)
printf '%s\n' fonts-liberation2 xvfb >"$repo/state/missing"
inside "$repo" FAKE_UID=1000 -- "$repo/run.sh" --verify
code=$?
stderr=$(cat "$repo/state/stderr")
check "no sudo: run.sh exits 5 (got $code)" [ "$code" -eq 5 ]
check "no sudo: run.sh names the missing package" has_text "$stderr" "missing: fonts-liberation2"
check "no sudo: run.sh gives the command to run as root" \
    has_text "$stderr" "apt-get install --no-install-recommends fonts-liberation2"
check "no sudo: run.sh does not ask for the tests' packages" eval '! has_text "$stderr" xvfb'
check "no sudo: nothing was installed or built" [ -z "$(events "$repo")" ]
: >"$repo/state/stderr"
inside "$repo" FAKE_UID=1000 -- "$repo/test.sh"
code=$?
stderr=$(cat "$repo/state/stderr")
check "no sudo: test.sh exits 5 (got $code)" [ "$code" -eq 5 ]
check "no sudo: test.sh names both missing packages" \
    has_text "$stderr" "apt-get install --no-install-recommends fonts-liberation2 xvfb"

# --- not root, with sudo: the installation gets its non-interactive front end -------------
repo=$(checkout with-sudo)
printf '%s\n' xdotool >"$repo/state/missing"
inside "$repo" FAKE_UID=1000 PATH="$sudo_bin:$bin:$system" -- "$repo/test.sh"
code=$?
log=$(events "$repo")
check "sudo: test.sh passes (got $code)" [ "$code" -eq 0 ]
check "sudo: apt-get runs as root with DEBIAN_FRONTEND=noninteractive" \
    has_text "$log" "apt-get uid=0 DEBIAN_FRONTEND=noninteractive -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends xdotool"
check "sudo: the package is installed" [ ! -s "$repo/state/missing" ]

# --- run.sh installs what the program needs, test.sh the rest -----------------------------
repo=$(checkout packages)
printf '%s\n' $run_packages $test_packages >"$repo/state/missing"
inside "$repo" -- "$repo/run.sh" --snapshot
code=$?
install=$(grep ' install ' "$repo/state/events")
check "packages: run.sh runs the program (got $code)" [ "$code" -eq 0 ]
check "packages: run.sh installs the program's packages" \
    has_text "$install" "install -y -qq --no-install-recommends $run_packages"
for package in $test_packages; do
    check "packages: run.sh leaves $package to the tests" eval '! has_text "$install" " $package"'
done
: >"$repo/state/events"
inside "$repo" -- "$repo/test.sh"
install=$(grep ' install ' "$repo/state/events")
check "packages: test.sh installs only the tests' packages left" \
    has_line "$install" "apt-get uid=0 DEBIAN_FRONTEND=noninteractive -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends $test_packages"

# --- failed steps: exit 5 and a line that names the step -----------------------------------
failed_step() {
    local name=$1 variable=$2 script=$3 expected=$4
    local repo
    repo=$(checkout "failed-$name")
    [ "$variable" != FAKE_APT_FAILS=1 ] || echo fontconfig >"$repo/state/missing"
    inside "$repo" "$variable" -- "$repo/$script" --verify
    local code=$?
    check "$name: $script exits 5 (got $code)" [ "$code" -eq 5 ]
    check "$name: $script says which step failed" has_line "$(tail -n 1 "$repo/state/stderr")" "$expected"
    check "$name: $script starts nothing after it" eval '! grep -q "program\|ctest" "$repo/state/events"'
}
failed_step build FAKE_BUILD_FAILS=1 run.sh "run.sh: building build/ failed (the compiler's messages are above)"
failed_step build FAKE_BUILD_FAILS=1 test.sh "test.sh: building build/ failed (the compiler's messages are above)"
failed_step configure FAKE_CONFIGURE_FAILS=1 run.sh "run.sh: configuring build/ failed (cmake; its messages are above)"
failed_step install FAKE_APT_FAILS=1 run.sh \
    "run.sh: set-up failed: apt-get could not install: fontconfig (apt's messages are above)"

# --- the program's own exit code, working directory and platform ---------------------------
repo=$(checkout program)
inside "$repo" FAKE_EXIT=3 -- "$repo/run.sh" --animation-frames extra
code=$?
check "program: run.sh exits with the program's code (got $code)" [ "$code" -eq 3 ]
check "program: runs in the caller's folder, offscreen without a display" \
    has_text "$(events "$repo")" "in $repo/work with --animation-frames extra QT_QPA_PLATFORM=offscreen"
inside "$repo" -- "$repo/run.sh"
code=$?
check "no display: run.sh exits 5 (got $code)" [ "$code" -eq 5 ]
check "no display: run.sh says why" has_text "$(cat "$repo/state/stderr")" "it needs a display"
check "no display: the window is not started" [ "$(count_lines "$(events "$repo")" '^program')" -eq 1 ]

# --- runs started together -----------------------------------------------------------------
# test.sh holds build/ through its tests; three run.sh started meanwhile wait, build one at a
# time and each start the program; test.sh --sanitize works on its own folder meanwhile.
repo=$(checkout together)
inside "$repo" FAKE_CTEST_SECONDS=2 -- "$repo/test.sh" &
tests=$!
for _ in $(seq 1 100); do
    grep -q "ctest start" "$repo/state/events" && break
    sleep 0.05
done
pids=()
for i in 1 2 3; do
    inside "$repo" FAKE_BUILD_SECONDS=0.3 -- "$repo/run.sh" --verify &
    pids+=($!)
done
inside "$repo" -- "$repo/test.sh" --sanitize &
sanitize=$!
codes=""
for pid in "$tests" "${pids[@]}" "$sanitize"; do
    wait "$pid"
    codes+="$? "
done
log=$(events "$repo")
stderr=$(cat "$repo/state/stderr")
check "together: every script succeeds (got $codes)" [ "$codes" = "0 0 0 0 0 " ]
check "together: the program ran three times" [ "$(count_lines "$log" '^program')" -eq 3 ]
check "together: each waiting run.sh said so once" [ "$(count_lines "$stderr" 'waiting for')" -eq 3 ]
check "together: a run.sh names the tests it waits for" \
    grep -qE '^run\.sh: waiting for test\.sh \(pid [0-9]+\) to finish with build/ \.\.\.$' <<<"$stderr"
# In build/, nothing built while the tests ran, and no two builds overlapped.
sequence=$(grep -E '^(build|ctest) (start|end) build$' <<<"$log" | awk '
    / start / { if (busy) { print "overlap"; exit } busy = 1 }
    / end / { busy = 0 }
    END { print "sequential" }' | head -n 1)
check "together: builds and tests of build/ never overlap" [ "$sequence" = sequential ]
check "together: build/ was built three times after the tests" \
    [ "$(grep -A 100 '^ctest end build$' <<<"$log" | grep -c '^build end build$')" -eq 3 ]
check "together: build-sanitize/ was built and tested beside it" has_line "$log" "ctest end build-sanitize"

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
