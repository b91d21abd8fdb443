#!/bin/sh
# Runs COMMAND with the accessibility bus of AT-SPI up, so that Qt's bridge
# is active and Qt sends its accessibility events.
#   tests/shell/with_atspi.sh AT-SPI-BUS-LAUNCHER COMMAND [ARGUMENT...]
set -u
launcher=$1
shift
"$launcher" --launch-immediately >/dev/null 2>&1 & bus=$!
trap 'kill $bus 2>/dev/null || true' EXIT
sleep 1
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 BQ_ACCESSIBILITY_BRIDGE=1 "$@"
