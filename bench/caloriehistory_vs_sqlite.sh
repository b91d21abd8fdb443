#!/usr/bin/env bash
# The calorie history over ten years of diary, through the program's page
# beside the same grouped query in the sqlite3 shell, on the 10-year store
# in $BQ_TENYEAR_STORE or on one made for the run.
#   QT_QPA_PLATFORM=offscreen bench/caloriehistory_vs_sqlite.sh BUILD_DIR [REPEATS]
set -euo pipefail
build=${1:?build dir}; repeats=${2:-50}
if [ -n "${BQ_TENYEAR_STORE:-}" ]; then
  folder=$(dirname "$BQ_TENYEAR_STORE")
else
  folder=$(mktemp -d)
  trap 'rm -rf "$folder"' EXIT
  "$build/bench/make_tenyear_store" "$folder" 2026-12-20
fi
sql="SELECT Itemdate, SUM(Calories) FILTER (WHERE Type = 'BREAKFAST'), SUM(Calories) FILTER (WHERE Type = 'LUNCH'),
 SUM(Calories) FILTER (WHERE Type = 'DINNER'), SUM(Calories) FILTER (WHERE Type = 'SNACKS')
 FROM CalCounter GROUP BY Itemdate ORDER BY Itemdate;"
median() { sort -n | awk '{ a[NR] = $1 } END { printf "median %.3f ms, slowest %.3f ms\n", a[int((NR + 1) / 2)], a[NR] }'; }

"$build/bench/bench_caloriehistory" "$folder" "$repeats"
{ echo ".output /dev/null"; echo ".timer on"; for _ in $(seq "$repeats"); do echo "$sql"; done; } \
  | sqlite3 "$folder/myworkouts.mdb" 2>&1 | awk '/^Run Time/ { print $4 * 1000 }' | median | sed "s/^/sqlite3 shell, same query: /"
