# Sourced by the screen-reader checks: installs what they need, starts Orca
# on a display of its own (Xvfb, openbox, a session bus) and gives the steps'
# helpers. Sets build, program, work (removed on exit) and log.
#   [SPOKEN=FILE] [ORCA_LOG=FILE] . tools/screenreader_session.sh [BUILD_DIR]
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
  # SPOKEN=FILE keeps every phrase Orca spoke, ORCA_LOG=FILE its whole log.
  [ -z "${SPOKEN:-}" ] || spoken >"$SPOKEN" || true
  [ -z "${ORCA_LOG:-}" ] || cp "$log" "$ORCA_LOG" || true
  rm -rf "$work"
}
trap cleanup EXIT
trap "exit 1" INT TERM

# A program folder with no splash and no sign-up offer; the store's day is
# yesterday's (waiting for its review) or today's (straight to the main window).
#   program_folder DIR yesterday|today
program_folder() {
  mkdir "$1"
  cp -r "$program/myworkouts.mdb" "$program/t1.csv" "$program/regkey1.ini" "$program/help" "$1/"
  sed -i 's/^STATE=.*/STATE=1/; s/^ATT=.*/ATT=4/' "$1/regkey1.ini"
  printf '[Settings]\nnoshow=1\n' >"$1/settings.ini"
  "$build/bench/prepare_day" "$1" "$2"
}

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
pids+=($!)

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

# start_program NAME DIR TEXT: the program on DIR, and Orca must say TEXT.
start_program() {
  local at
  at=$(mark)
  "$program/brawnquest" --data-dir "$2" >>"$work/program.out" 2>&1 &
  pids+=($!)
  expect "$1" "$at" "$3" 20
  sleep 1; step "$1 opens" "$at"
}

# Every check found or missing, then what Orca said at each step; fails when
# a phrase is missing.
report() {
  printf '%s\n' "${results[@]}"
  echo
  printf '%s\n' "${steps[@]}"
  ! printf '%s\n' "${results[@]}" | grep -q '^MISSING'
}

heard 0 "Screen reader on" 20 || { echo "Orca did not start:" >&2; tail -20 "$log" >&2; exit 1; }
