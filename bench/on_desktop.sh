#!/bin/sh
# Runs COMMAND as on a desktop: on its own Xvfb (on a display number Xvfb
# picks free, so that runs side by side never meet) with openbox and a
# session bus, Qt on xcb. BQ_SCREEN sets the screen's size (1280x1024).
#   bench/on_desktop.sh COMMAND [ARGUMENT...]
set -eu
fifo=$(mktemp -d)/display
trap 'kill ${wm:-} ${xvfb:-} 2>/dev/null || true; rm -rf "$(dirname "$fifo")"' EXIT
mkfifo "$fifo"
# Xvfb writes the number of its display once it takes connections.
Xvfb -displayfd 3 -screen 0 "${BQ_SCREEN:-1280x1024}x24" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 & xvfb=$!
number=
read -r number <"$fifo" || true
[ -n "$number" ] || { echo "on_desktop.sh: Xvfb did not start" >&2; exit 1; }
display=:$number
DISPLAY=$display openbox >/dev/null 2>&1 & wm=$!
sleep 1
DISPLAY=$display QT_QPA_PLATFORM=xcb dbus-run-session -- "$@"
