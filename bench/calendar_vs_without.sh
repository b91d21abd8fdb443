#!/bin/sh
# The shipped executable's peak memory (VmHWM) with the calendar shown, as a
# user opens it: the main window, the My Workouts tab, then "Calendar..." from
# the Tools menu; against the same run without the calendar, ended once the
# My Workouts page has painted. On the shipped store and on a generated
# thirty-year store, the two runs in turn. Run it on a display
# (bench/on_desktop.sh).
#   bench/calendar_vs_without.sh BUILD_DIR [RUNS]
set -eu
build=$(cd "${1:?build directory}" && pwd)
runs=${2:-15}
. "$(dirname "$0")/program_folders.sh"

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
largest() { sort -n | tail -n 1; }
# VmHWM is in KiB; MB are 10^6 bytes.
mb() { awk -v kb="$1" 'BEGIN { printf "%.2f MB (%.2f MiB)", kb * 1024 / 1e6, kb / 1024 }'; }
# The probe ends the run at once, which leaves the folder's lock behind.
peak_kb() {
  rm -f "$work/$1/brawnquest.lock"
  BQ_PROBE=$2 LD_PRELOAD="$build/bench/libprogram_probe.so" "$build/program/brawnquest" --data-dir "$work/$1" 2>/dev/null |
    awk '$1 == "peak_kb" { print $2 }'
}

for store in "shipped 0" "thirty-year 30"; do
  set -- $store
  program_folder "$1" "$2"
  : > "$work/without"; : > "$work/calendar"
  for i in $(seq "$runs"); do
    peak_kb "$1" workouts >> "$work/without"
    peak_kb "$1" calendar >> "$work/calendar"
  done
  [ "$(wc -l < "$work/calendar")" -eq "$runs" ] && [ "$(wc -l < "$work/without")" -eq "$runs" ] ||
    { echo "calendar_vs_without.sh: a run printed no peak" >&2; exit 1; }
  w=$(median < "$work/without"); c=$(median < "$work/calendar")
  echo "$1 store: peak with the calendar shown $(mb "$c"), largest $(mb "$(largest < "$work/calendar")"); baseline: without the calendar $(mb "$w"), largest $(mb "$(largest < "$work/without")"); the calendar adds $(mb $((c - w))) (goal within 1 MB) ($runs runs each, medians)"
done
