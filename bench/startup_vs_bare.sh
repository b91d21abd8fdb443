#!/bin/sh
# Process start to the start screen's first paint, against a bare Qt window,
# each started the same way (warm, on the display in $DISPLAY or offscreen).
# Usage: bench/startup_vs_bare.sh BUILD_DIR [RUNS]
set -eu
build=${1:?build directory}
runs=${2:-11}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$build/program/myworkouts.mdb" "$build/program/t1.csv" "$folder/"
# No splash and no sign-up offer: the figure is the start screen itself.
printf '[Settings]\nnoshow=1\n' > "$folder/settings.ini"
printf '[WEBREG]\nSTATE=1\nATT=4\n' > "$folder/regkey1.ini"
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
timed() {
  for i in $(seq "$runs"); do
    start=$(date +%s%N); "$@" >/dev/null 2>&1 || true; end=$(date +%s%N)
    echo $(( (end - start) / 1000000 ))
  done | median
}
"$build/program/brawnquest" --data-dir "$folder" --quit-after-show >/dev/null 2>&1 || true
program=$(timed "$build/program/brawnquest" --data-dir "$folder" --quit-after-show)
bare=$(timed "$build/bench/bench_barewindow")
echo "start screen: median ${program} ms; bare window: median ${bare} ms; ratio $(echo "$program $bare" | awk '{ printf "%.2f", $1 / $2 }')"
