#!/usr/bin/env bash
# Every benchmark, each figure printed beside its baseline measured in the
# same run: the shipped executable's start-up and peak memory against a bare
# Qt window (xcb under Xvfb with openbox and a session bus, as on a desktop,
# and offscreen), its tab clicks against a cheap tab's on the shipped, a
# 10-year and a 30-year store, its peak with the calendar shown against the
# same run without it, the store actions on the shipped and on a
# 10-year store against a one-row commit, today's sheet, the food search
# against the sqlite3 shell, and every other benchmark in bench/.
#   bench/run.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

needed=()
for p in time xvfb xauth openbox dbus-daemon sqlite3; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || needed+=("$p")
done
if [ ${#needed[@]} -gt 0 ]; then
  as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
  as_root apt-get update >/dev/null
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${needed[@]}" >/dev/null
fi
[ -d "$build" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bench=$build/bench
program=$build/program
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
section() { printf '\n== %s\n' "$1"; }
# Offscreen has no window manager to ask, and a session bus started as root
# may not raise its file limit: their notices say only that.
quiet() { "$@" 2> >(grep -v -e "^This plugin does not support" -e "Failed to set fd limit" >&2); }

echo "BrawnQuest benchmarks, $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) cores, build $build"
mkdir -p "$work/tenyear"
"$bench/make_tenyear_store" "$work/tenyear" | sed "s|$work/tenyear/|10-year |"
# Benchmarks that want the 10-year store find it here.
export BQ_TENYEAR_STORE=$work/tenyear/myworkouts.mdb

section "Start-up and peak memory of the shipped executable against a bare Qt window"
quiet bench/on_desktop.sh bench/startup_vs_bare.sh "$build" 31
QT_QPA_PLATFORM=offscreen quiet bench/startup_vs_bare.sh "$build" 31

section "Tab clicks on the shipped executable, to the page painted, against a Heart Rate click"
quiet bench/on_desktop.sh bench/tabclicks_vs_cheap.sh "$build" 11

section "Peak memory of the shipped executable with the calendar shown against the same run without it (goal: within 1 MB)"
quiet bench/on_desktop.sh bench/calendar_vs_without.sh "$build" 15

section "The high-density pictures and each language's pictures: program size, peak memory and start-up beside English at 1x"
# A screen twice the usual size, so that at ratio 2 the windows have the room they have at 1.
BQ_SCREEN=2560x2048 quiet bench/on_desktop.sh bench/pictures_by_language.sh "$build" 21

section "Store actions (medians; baseline: a commit of one changed row on the same store)"
echo "shipped store:"; "$bench/bench_newday" 300 | sed 's/^/  /'
echo "10-year store:"; "$bench/bench_newday" 100 "$BQ_TENYEAR_STORE" | sed 's/^/  /'

section "Today's sheet"
"$bench/bench_sheet"

section "Food search: the page's model and grid against the same query in the sqlite3 shell (goal: search and grid painted under 16 ms)"
for text in raw butter ""; do
  bench/foodsearch_vs_sqlite.sh "$build" "$text" "$([ -n "$text" ] && echo 200 || echo 30)"
done

section "Calorie history over the 10-year diary against the same query in the sqlite3 shell (goal: rebuild under 50 ms)"
quiet bench/caloriehistory_vs_sqlite.sh "$build" 30

# The other benchmarks run with their own defaults and print their own baselines.
known=" bench_barewindow bench_newday bench_sheet bench_foodsearch bench_caloriehistory "
for other in "$bench"/bench_*; do
  name=$(basename "$other")
  [ -f "$other" ] && [ -x "$other" ] && [ "${known#* $name }" = "$known" ] || continue
  section "$name"
  quiet "$other" || echo "failed"
done
