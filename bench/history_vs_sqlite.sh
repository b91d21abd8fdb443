#!/usr/bin/env bash
# The history tab's two queries on a ten-year store in the sqlite3 shell,
# beside the tab itself (bench_history) on a store made the same way.
#   bench/history_vs_sqlite.sh BUILD_DIR [REPEATS]
set -euo pipefail
build=${1:?build dir}; repeats=${2:-50}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$build/bench/make_tenyear_store" "$folder" 2026-12-20
script=$folder/queries.sql
{
  echo ".output /dev/null"
  echo ".timer on"
  for n in $(seq "$repeats"); do
    echo "SELECT ID, WorkOutDate, Description, Type, Complete FROM vwWorkOuts ORDER BY ID;"
  done
  for n in $(seq "$repeats"); do
    echo "SELECT \"MyWorkOuts.ID\", WorkOutDate, Description, Type, Reps, Weight FROM vwHistory WHERE WorkOutDate = date('2026-12-20', '-$((n * 60)) days');"
  done
} > "$script"
# Median of each query's real times, in ms.
median() { sort -n | awk '{ t[NR] = $1 } END { printf "%.3f", t[int((NR + 1) / 2)] }'; }
times=$(sqlite3 "$folder/myworkouts.mdb" < "$script" 2>&1 | awk '/^Run Time/ { print $4 * 1000 }')
echo "sqlite3 shell, all of vwWorkOuts: median $(echo "$times" | head -n "$repeats" | median) ms"
echo "sqlite3 shell, one day of vwHistory by date: median $(echo "$times" | tail -n "$repeats" | median) ms"
QT_QPA_PLATFORM=offscreen "$build/bench/bench_history" "$repeats"
