#!/bin/bash
# The day as a screen-reader user hears it: runs the program under Debian's
# Orca on a display of its own (Xvfb, openbox, a session bus), drives the
# steps by key with xdotool, and looks in Orca's debug log for the phrases it
# must speak. Prints found or missing for each, then every phrase Orca spoke
# at each step; exits non-zero when a phrase is missing. Not part of the test
# command: it installs what it needs and takes a little over a minute (the
# rest runs its full minute).
#   tools/screenreader_check.sh [BUILD_DIR]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
program=$build/program

needed=(orca speech-dispatcher xvfb openbox dbus-x11 at-spi2-core xdotool bsdutils)
missing=()
for p in "${needed[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=; [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A program folder with yesterday's workout waiting for its review, no splash
# and no sign-up offer.
data=$work/program
mkdir "$data"
cp -r "$program/myworkouts.mdb" "$program/t1.csv" "$program/regkey1.ini" "$program/help" "$data/"
sed -i 's/^STATE=.*/STATE=1/; s/^ATT=.*/ATT=4/' "$data/regkey1.ini"
printf '[Settings]\nnoshow=1\n' >"$data/settings.ini"
"$build/bench/prepare_day" "$data" yesterday

# Xvfb writes the number of its display once it takes connections.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids+=($!)
read -r number <"$work/display"
export DISPLAY=:$number
eval "$(dbus-launch --sh-syntax)"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
mkdir -m 700 "$XDG_RUNTIME_DIR" "$HOME"
openbox >/dev/null 2>&1 &
pids+=($!)

# Orca writes its log through a buffer; on a terminal it writes each line at
# once, so it gets one (script) and the log is read as it grows.
log=$work/orca.log
script -qfec "orca -u '$work/orca-prefs' --debug-file /dev/stdout" "$log" </dev/null >/dev/null 2>&1 &
orca=$!
pids+=($orca)

# The phrases spoken so far, one a line.
spoken() { grep -a "SPEECH OUTPUT: '" "$log" | sed "s/.*SPEECH OUTPUT: '//; s/' \\?{'established.*\$//"; }
mark() { spoken | wc -l; }
since() { spoken | tail -n +"$(($1 + 1))"; }
# heard MARK TEXT SECONDS: TEXT spoken after MARK within SECONDS.
heard() {
  local end=$((SECONDS + $3))
  while [ $SECONDS -le $end ]; do
    # Not grep -q: stopping at the first match would fail the pipe.
    since "$1" | grep -F -- "$2" >/dev/null && return 0
    sleep 0.2
  done
  return 1
}
key() { xdotool key --clearmodifiers "$@"; sleep 0.4; }
# tab_to TEXT [KEY]: KEY (Tab) until Orca says TEXT.
tab_to() {
  for _ in $(seq 40); do
    local at
    at=$(mark)
    xdotool key --clearmodifiers "${2:-Tab}"
    heard "$at" "$1" 1 && return 0
  done
  echo "could not reach \"$1\"" >&2
  return 1
}
# The page tabs: back to them, then to tab number $1 (0 is Today's Workout), shown.
show_page() {
  tab_to "page tab" shift+Tab || return 1
  key Home
  for _ in $(seq "$1"); do key Right; done
  key space
}

results=()
steps=()
# expect NAME MARK TEXT SECONDS
expect() {
  if heard "$2" "$3" "$4"; then results+=("found    $1: \"$3\""); else results+=("MISSING  $1: \"$3\""); fi
}
# step NAME MARK [PATTERN]: what Orca said since MARK (only the lines that
# match PATTERN), without the echo of the keys.
step() {
  steps+=("--- $1")
  while IFS= read -r line; do steps+=("    $line"); done < <(since "$2" | grep -Ev '^[a-z ]+ $' | grep -E "${3:-.}")
}

heard 0 "Screen reader on" 20 || { echo "Orca did not start:" >&2; tail -20 "$log" >&2; exit 1; }
at=$(mark)
"$program/brawnquest" --data-dir "$data" >"$work/program.out" 2>&1 &
pids+=($!)
expect "start screen" "$at" "BrawnQuest V3.0" 20
sleep 1; step "start screen opens" "$at"

# press_on NAME CONTROL KEY TEXT: KEY on CONTROL, reached by Tab, and Orca
# must then say TEXT.
press_on() {
  local at
  at=$(mark)
  tab_to "$2" && key "$3"
  expect "$1" "$at" "$4" 10
  sleep 1
  step "$1" "$at"
}

press_on "goal window" "Start today's workout" Return "Choose your goal"
press_on "review window" "Body Building" Return "YESTERDAY'S WORKOUT"
press_on "main window" "Yes, yesterday" Return "BrawnQuest v2.2"

at=$(mark)
key Home; key space
tab_to "START REST" && key space
rest=$(mark)
expect "rest start" "$at" "notification Rest started: 1:00" 5
step "START REST" "$at"

at=$(mark)
show_page 3
expect "print result" "$at" "notification No printer found: saved" 15
sleep 1; step "Print Workout tab" "$at"

at=$(mark)
show_page 7
tab_to "Food search" && xdotool type --delay 100 apple && key Return
tab_to "Add to Breakfast" && key space
expect "adding a food" "$at" "notification TOTAL CALORIES: " 5
step "a food added" "$at"

show_page 9
press_on "pulse counter" "Calculate push button" space "Calculate Your BPM"
key Escape

at=$(mark)
show_page 4
expect "free pass window" "$at" "Print Free Pass" 10
sleep 1; step "Print 7 Day Pass tab" "$at"
key Escape

expect "rest 0:30" "$rest" "notification Rest: 0:30 left" 70
expect "rest 0:10" "$rest" "notification Rest: 0:10 left" 25
expect "rest end" "$rest" "notification Rest over!" 15
sleep 1; step "every notification" 0 '^notification' 

printf '%s\n' "${results[@]}"
echo
printf '%s\n' "${steps[@]}"
! printf '%s\n' "${results[@]}" | grep -q '^MISSING'
