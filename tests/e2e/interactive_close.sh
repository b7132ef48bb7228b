#!/usr/bin/env bash
# Starts the launcher interactively in a real X11 window (a private Xvfb display), checks that it
# runs and shows its window, then clicks its close button as a user would and expects the
# program to end by itself with exit code 0, having written nothing.
#   interactive_close.sh PROGRAM
set -euo pipefail
program=$1
unset QT_QPA_PLATFORM
# xdotool matches and reads window titles in the locale's encoding; the title is UTF-8 (its
# middle dots), and a machine without a configured locale runs in plain ASCII. C.UTF-8 is built
# into the C library.
export LC_ALL=C.UTF-8

if [ -z "${CF_INSIDE_XVFB:-}" ]; then
    CF_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$program" &
pid=$!

# The window appears under its final title.
window=$(timeout 30 xdotool search --sync --onlyvisible --name "Corvane Quorvale · Ferrow · Preview" | head -n 1 || true)
[ -n "$window" ] || { echo "FAIL: no launcher window appeared"; kill "$pid"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window $window at $X,$Y size ${WIDTH}x${HEIGHT}"
[ "$WIDTH" -eq 960 ] && [ "$HEIGHT" -eq 640 ] || { echo "FAIL: window is ${WIDTH}x${HEIGHT}, not 960x640"; kill "$pid"; exit 1; }

sleep 1
kill -0 "$pid" 2>/dev/null || { echo "FAIL: the program ended on its own"; exit 1; }

# The close button sits at (876, 113), 24 x 24, in the window.
xdotool mousemove $((X + 888)) $((Y + 125)) click 1

status=0
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the close button did not end the program"
    kill "$pid"
    exit 1
fi
wait "$pid" || status=$?
[ "$status" -eq 0 ] || { echo "FAIL: exit code $status after closing"; exit 1; }

leftovers=$(ls -A "$work")
[ -z "$leftovers" ] || { echo "FAIL: the interactive run wrote files: $leftovers"; exit 1; }
echo "1 passed, 0 failed"
