#!/usr/bin/env bash
# Installs what is missing, builds the release build in build/ and runs the launcher with ARGS.
#   ./run.sh                       the interactive window (needs a display)
#   ./run.sh --verify              an unattended mode; without a display it runs offscreen;
#                                  its files go to the current working directory
set -euo pipefail
caller=$PWD
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
source tools/setup.sh

cf_install_packages
cf_build build -DCMAKE_BUILD_TYPE=Release -DCORVANE_BUILD_TESTS=OFF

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
        echo "The launcher window needs a display, and none is set (DISPLAY is empty)." >&2
        echo "Run it on a desktop, or in a virtual one:  xvfb-run -a $0 $*" >&2
        echo "Unattended modes (--verify, --animation-frames, --snapshot, --tessary-review) run without one." >&2
        exit 1
    fi
fi
# The modes write their files into the working directory the command was started from.
cd "$caller"
exec "$here/build/app/corvane_ferrow_preview" "$@"
