#!/bin/sh
# Runs COMMAND as on a desktop: on its own Xvfb (display :$BQ_BENCH_DISPLAY,
# 97 by default) with openbox and a session bus, Qt on xcb.
#   bench/on_desktop.sh COMMAND [ARGUMENT...]
set -eu
display=:${BQ_BENCH_DISPLAY:-97}
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
trap 'kill ${wm:-} "$xvfb" 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display openbox >/dev/null 2>&1 & wm=$!
sleep 1
DISPLAY=$display QT_QPA_PLATFORM=xcb dbus-run-session -- "$@"
