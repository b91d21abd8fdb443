#!/bin/sh
# A user's click on the Calorie History and My Workouts tabs of the shipped
# executable, against a click on the Heart Rate tab in the same run, on the
# shipped store and on generated ten- and thirty-year stores: from the click's
# delivery, a second after the main window has painted, to the page painted.
# Each click is the first of its run. Run it on a display (bench/on_desktop.sh).
#   bench/tabclicks_vs_cheap.sh BUILD_DIR [RUNS]
set -eu
build=$(cd "${1:?build directory}" && pwd)
runs=${2:-11}
. "$(dirname "$0")/program_folders.sh"

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
# The probe ends the run at once, which leaves the folder's lock behind.
click() {
  rm -f "$work/$1/brawnquest.lock"
  BQ_PROBE="tab:$2" LD_PRELOAD="$build/bench/libprogram_probe.so" "$build/program/brawnquest" --data-dir "$work/$1" 2>/dev/null |
    awk '$1 == "click_ms" { print $2 }'
}

for store in "shipped 0 -" "ten-year 10 50" "thirty-year 30 100"; do
  set -- $store
  program_folder "$1" "$2"
  : > "$work/cheap"; : > "$work/calories"; : > "$work/workouts"
  for i in $(seq "$runs"); do
    click "$1" "Heart Rate" >> "$work/cheap"
    click "$1" "Calorie History" >> "$work/calories"
    click "$1" "My Workouts" >> "$work/workouts"
  done
  cheap=$(median < "$work/cheap"); calories=$(median < "$work/calories"); workouts=$(median < "$work/workouts")
  goal=$([ "$3" = - ] && echo "" || echo ", goal under $3 ms")
  echo "$1 store: Heart Rate ${cheap} ms; Calorie History ${calories} ms (ratio $(ratio "$calories" "$cheap")$goal); My Workouts ${workouts} ms (ratio $(ratio "$workouts" "$cheap")$goal) ($runs runs each, medians)"
done
