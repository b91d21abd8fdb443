#!/bin/sh
# What the high-density pictures and each language's pictures cost, beside
# the English 1x pictures measured in the same run: the bytes each set adds
# to the program and how many pictures it holds (from the generator's output
# that the build compiles in); the shipped executable's peak memory (VmHWM)
# on the workout tab in each language and at a screen ratio of 2; its
# start-up to the start screen's first paint at ratio 2 and in German beside
# English at 1; a bare Qt window's peak at both ratios, for the part of the
# growth at ratio 2 that the window buffers take. On a desktop, give it a
# screen of twice the usual size (BQ_SCREEN=2560x2048 bench/on_desktop.sh ...),
# so that the windows at ratio 2 have the room they have at 1. Runs on the platform in use (bench/on_desktop.sh gives a desktop).
#   bench/pictures_by_language.sh BUILD_DIR [RUNS]
set -eu
build=$(cd "${1:?build directory}" && pwd)
runs=${2:-21}
. "$(dirname "$0")/program_folders.sh"
art=$build/art
languages="de es fr"

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
mb() { awk -v bytes="$1" 'BEGIN { printf "%.2f MB", bytes / 1e6 }'; }
kb_mb() { awk -v kb="$1" 'BEGIN { printf "%.2f MB (%.2f MiB)", kb * 1024 / 1e6, kb / 1024 }'; }
# Bytes and count of the pictures in folder $1 matching $2.
bytes_of() { find "$1" -maxdepth 1 -name "$2" -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }'; }
count_of() { find "$1" -maxdepth 1 -name "$2" | wc -l; }
set_line() {
  printf '%s: %d pictures, %s\n' "$1" "$(count_of "$2" "$3")" "$(mb "$(bytes_of "$2" "$3")")"
}

one_x='*[!x].jpg'
echo "executable: $(mb "$(stat -c %s "$build/program/brawnquest")")"
echo "baseline: English 1x: $(count_of "$art" "$one_x") pictures, $(mb "$(bytes_of "$art" "$one_x")")"
set_line "English 2x (every picture)" "$art" '*@2x.jpg'
for language in $languages; do
  set_line "$language 1x (pictures with words)" "$art/$language" "$one_x"
  set_line "$language 2x (pictures with words)" "$art/$language" '*@2x.jpg'
done

program_folder today 0
# The program on the shipped folder under the environment given first.
run_probe() {
  environment=$1; step=$2
  rm -f "$work/today/brawnquest.lock"
  env $environment BQ_PROBE="$step" LD_PRELOAD="$build/bench/libprogram_probe.so" \
    "$build/program/brawnquest" --data-dir "$work/today" 2>/dev/null
}
peak_kb() { for i in 1 2 3 4 5; do run_probe "$1" memory | awk '$1 == "peak_kb" { print $2 }'; done | median; }
start_ms() {
  for i in $(seq "$runs"); do
    s=$(date +%s%N); run_probe "$1" start >/dev/null || true; e=$(date +%s%N)
    awk -v ns=$((e - s)) 'BEGIN { printf "%.1f\n", ns / 1e6 }'
  done | median
}

# Named as the other languages are, so that all take the same way through the C library.
english="LC_ALL=en_US.UTF-8"
base=$(peak_kb "$english")
echo "baseline: peak on the workout tab in English at ratio 1: $(kb_mb "$base") (medians of 5)"
for language in $languages; do
  p=$(peak_kb "LC_ALL=${language}_$(echo "$language" | tr a-z A-Z).UTF-8")
  echo "peak in $language: $(kb_mb "$p"), $(kb_mb $((p - base))) beside English (goal under 1 MB)"
done
p=$(peak_kb "$english QT_SCALE_FACTOR=2")
# A bare window's buffers grow at ratio 2 as well: its growth is the part no picture adds.
bare_peak() { for i in 1 2 3 4 5; do env $1 "$build/bench/bench_barewindow" 2>/dev/null | awk '$1 == "peak_kb" { print $2 }'; done | median; }
b1=$(bare_peak "$english"); b2=$(bare_peak "$english QT_SCALE_FACTOR=2")
echo "peak at ratio 2: $(kb_mb "$p"), $(kb_mb $((p - base))) beside ratio 1; a bare window's peak grows by $(kb_mb $((b2 - b1))) at ratio 2"

run_probe "$english" start >/dev/null || true   # warm the caches
s1=$(start_ms "$english"); s2=$(start_ms "$english QT_SCALE_FACTOR=2"); sde=$(start_ms "LC_ALL=de_DE.UTF-8")
echo "start screen painted: ratio 2 ${s2} ms, German ${sde} ms; baseline: English at ratio 1 ${s1} ms ($runs runs each, medians)"
