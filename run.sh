#!/usr/bin/env bash
# Installs what is missing, builds the release build in build/ and runs the launcher with ARGS.
#   ./run.sh                       the interactive window (needs a display)
#   ./run.sh --verify              an unattended mode; without a display it runs offscreen;
#                                  its files go to the current working directory
# The exit code is the program's, or 5 when setting up, building or starting it failed (the
# line on stderr says which step).
set -euo pipefail
caller=$PWD
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
source tools/setup.sh

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    unattended=no
    for argument in "$@"; do
        case "$argument" in
            --verify|--animation-frames|--snapshot|--tessary-review) unattended=yes ;;
        esac
    done
    if [ "$unattended" = yes ]; then
        export QT_QPA_PLATFORM=offscreen
    else
        {
            echo "$CF_SCRIPT: cannot start the launcher window: it needs a display, and none is set (DISPLAY is empty)."
            echo "Run it on a desktop, or in a virtual one (Debian's xvfb and xauth):  xvfb-run -a $0 $*"
            echo "Unattended modes (--verify, --animation-frames, --snapshot, --tessary-review) run without one."
        } >&2
        exit "$CF_SETUP_FAILED"
    fi
fi

cf_lock build.lock build/ build_lock
cf_install_packages "${CF_RUN_PACKAGES[@]}"
cf_build build -DCMAKE_BUILD_TYPE=Release -DCORVANE_BUILD_TESTS=OFF

# The program is opened while the build is ours, and run from that open file: a run.sh that
# builds after the lock is given up writes a new file and leaves this one as it was.
program=$here/build/app/corvane_ferrow_preview
exec {program_fd}<"$program" || cf_fail "cannot start: the build left no program at $program"
cf_unlock "$build_lock"

# The modes write their files into the working directory the command was started from.
cd "$caller"
shopt -s execfail
exec -a "$program" "/proc/self/fd/$program_fd" "$@"
cf_fail "cannot start $program"
