#!/bin/sh
# The shipped executable's start-up against a bare Qt window measured in the
# same run, the two started in turn, on the platform and session bus in use
# (bench/on_desktop.sh gives Xvfb, openbox and a bus; without a bus one is
# started here): process start to the start screen's first paint; to the main
# window's first paint for a day that already exists, the click on "Start
# today's workout" delivered as soon as the start screen has painted; the same
# click a second later, from its delivery to the main window's paint; how long
# a click waits while the program works after the start screen's paint; and
# the peak memory (VmHWM) with the main window on the workout tab, for a day
# that exists and after a new day's goal window and review, beside the bare
# window's. The program is driven by bench/program_probe preloaded into it.
#   bench/startup_vs_bare.sh BUILD_DIR [RUNS]
set -eu
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  exec dbus-run-session -- "$0" "$@"
fi
build=$(cd "${1:?build directory}" && pwd)
runs=${2:-31}
platform=${QT_QPA_PLATFORM:-xcb}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A desktop's opener that opens nothing: the Interactive tab starts it as a
# desktop would, and no browser comes up.
mkdir "$work/bin"
printf '#!/bin/sh\nexit 0\n' > "$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"
program=$build/program/brawnquest
bare=$build/bench/bench_barewindow
probe=$build/bench/libprogram_probe.so

# A program folder whose store has a workout day on $1 (today, yesterday).
folder_with_day() {
  mkdir "$work/$1"
  cp "$build/program/myworkouts.mdb" "$build/program/t1.csv" "$work/$1/"
  # No splash and no sign-up offer: the figure is the start screen itself.
  printf '[Settings]\nnoshow=1\n' > "$work/$1/settings.ini"
  printf '[WEBREG]\nSTATE=1\nATT=4\n' > "$work/$1/regkey1.ini"
  "$build/bench/prepare_day" "$work/$1" "$1"
}
folder_with_day today
folder_with_day yesterday
# The same day with German chosen, for the start-up in a translation.
cp -r "$work/today" "$work/german"
printf '[Language]\nCode=de\n' > "$work/german/options.ini"

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
largest() { sort -n | tail -n 1; }
# Tenths of a millisecond: a whole one is 3 % of the bare window's time.
ms() { start=$(date +%s%N); "$@" >/dev/null 2>&1 || true; end=$(date +%s%N); awk -v ns=$((end - start)) 'BEGIN { printf "%.1f\n", ns / 1e6 }'; }
ratio() { echo "$1 $2" | awk '{ printf "%.2f", $1 / $2 }'; }
# The program on the folder $1 driven through the probe's step $2. The probe
# ends the run at once, which leaves the folder's lock behind: a user's next
# start finds none.
probed() { rm -f "$work/$1/brawnquest.lock"; BQ_PROBE=$2 LD_PRELOAD=$probe "$program" --data-dir "$work/$1" 2>/dev/null; }
timed() { rm -f "$work/$1/brawnquest.lock"; ms env BQ_PROBE="$2" LD_PRELOAD="$probe" "$program" --data-dir "$work/$1"; }
# The bare window is started through env too, so both pay the same launch.
timed_bare() { ms env "$bare"; }
figure() { awk -v key="$1" '$1 == key { print $2 }'; }
# VmHWM is in KiB; MB are 10^6 bytes.
mb() { awk -v kb="$1" 'BEGIN { printf "%.1f MB (%.1f MiB)", kb * 1024 / 1e6, kb / 1024 }'; }
peak_kb() { for i in 1 2 3 4 5; do "$@" 2>/dev/null | figure peak_kb; done | median; }
# Each new day starts from yesterday's store afresh.
new_day() { rm -rf "$work/newday"; cp -r "$work/yesterday" "$work/newday"; probed newday newday; }

: > "$work/bare"; : > "$work/start"; : > "$work/start_de"; : > "$work/main"; : > "$work/late"; : > "$work/delay"
timed today start >/dev/null   # warm the caches
timed_bare >/dev/null
for i in $(seq "$runs"); do
  timed_bare >> "$work/bare"
  timed today start >> "$work/start"
  timed german start >> "$work/start_de"
  timed_bare >> "$work/bare"
  timed today main >> "$work/main"
  probed today late | figure click_ms >> "$work/late"
  # Clicks spread over the first 120 ms after the start screen's paint.
  probed today "delay:$(( (i - 1) * 4 % 124 ))" | figure delay_ms >> "$work/delay"
done
b=$(median < "$work/bare"); s=$(median < "$work/start"); g=$(median < "$work/start_de"); m=$(median < "$work/main")
echo "$platform: bare window ${b} ms; start screen ${s} ms (ratio $(ratio "$s" "$b"), goal <= 1.2); main window, existing day, clicked at the start screen's paint ${m} ms (ratio $(ratio "$m" "$b"), goal <= 1.5) ($runs runs each, medians)"
echo "$platform: start screen with German chosen ${g} ms beside English ${s} ms (ratio $(ratio "$g" "$s"), goal within noise; the translator's own load: bench_language)"
echo "$platform: clicked a second after the start screen's paint, to the main window painted: median $(median < "$work/late") ms (goal under 20 ms); a click in the first 120 ms after that paint waits at most $(largest < "$work/delay") ms, median $(median < "$work/delay") ms (goal at most 5 ms)"
pb=$(peak_kb "$bare"); pm=$(peak_kb probed today memory); pn=$(peak_kb new_day)
echo "$platform: peak memory (VmHWM, medians of 5) on the workout tab: existing day $(mb "$pm") (goal under 40 MB), after a new day's goal window and review $(mb "$pn") (goal under 42 MB); bare window $(mb "$pb")"
