#!/bin/sh
# Start-up against a bare Qt window measured in the same run, the two started
# in turn: process start to the start screen's first paint, to the main
# window's first paint for a day that already exists, and the peak memory
# (VmHWM) with the main window on the workout tab beside the bare window's.
# Usage: bench/startup_vs_bare.sh BUILD_DIR [RUNS] [xcb|offscreen|both]
# xcb runs on its own Xvfb with openbox, display :$BQ_BENCH_DISPLAY (97).
set -eu
build=$(cd "${1:?build directory}" && pwd)
runs=${2:-31}
platforms=${3:-both}
[ "$platforms" = both ] && platforms="xcb offscreen"
folder=$(mktemp -d)
display=:${BQ_BENCH_DISPLAY:-97}
cleanup() {
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$folder"
}
trap cleanup EXIT
cp "$build/program/myworkouts.mdb" "$build/program/t1.csv" "$folder/"
# No splash and no sign-up offer: the figure is the start screen itself.
printf '[Settings]\nnoshow=1\n' > "$folder/settings.ini"
printf '[WEBREG]\nSTATE=1\nATT=4\n' > "$folder/regkey1.ini"
program=$build/bench/startup_probe
bare=$build/bench/bench_barewindow
"$program" "$folder" prepare

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
ms() { start=$(date +%s%N); "$@" >/dev/null 2>&1 || true; end=$(date +%s%N); echo $(( (end - start) / 1000000 )); }
peak() { "$@" 2>/dev/null | awk '/^peak_kb/ { printf "%.1f", $2 / 1024 }'; }
ratio() { echo "$1 $2" | awk '{ printf "%.2f", $1 / $2 }'; }

measure() {
  : > "$folder/bare" ; : > "$folder/start" ; : > "$folder/main"
  "$program" "$folder" start >/dev/null 2>&1 || true   # warm the caches
  "$bare" >/dev/null 2>&1 || true
  for i in $(seq "$runs"); do
    ms "$bare" >> "$folder/bare"
    ms "$program" "$folder" start >> "$folder/start"
    ms "$bare" >> "$folder/bare"
    ms "$program" "$folder" main >> "$folder/main"
  done
  b=$(median < "$folder/bare"); s=$(median < "$folder/start"); m=$(median < "$folder/main")
  pb=$(peak "$bare"); pm=$(peak "$program" "$folder" memory)
  echo "$1: bare window ${b} ms; start screen ${s} ms (ratio $(ratio "$s" "$b")); main window, existing day ${m} ms (ratio $(ratio "$m" "$b")); peak memory on the workout tab ${pm} MB, bare window ${pb} MB ($runs runs each, medians)"
}

for platform in $platforms; do
  if [ "$platform" = xcb ]; then
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
    sleep 1
    DISPLAY=$display openbox >/dev/null 2>&1 & wm=$!
    sleep 1
    export DISPLAY="$display" QT_QPA_PLATFORM=xcb
    measure xcb
    kill "$wm" "$xvfb"; wm=; xvfb=
  else
    export QT_QPA_PLATFORM=offscreen
    measure offscreen
  fi
done
