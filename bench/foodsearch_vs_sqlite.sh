#!/usr/bin/env bash
# The same substring search of the food table, REPEATS times, through the
# program's data module and through the sqlite3 shell, as whole processes.
#   bench/foodsearch_vs_sqlite.sh BUILD_DIR [TEXT] [REPEATS]
set -euo pipefail
build=${1:?build dir}; text=${2:-butter}; repeats=${3:-200}
store=$build/program/myworkouts.mdb
script=$(mktemp)
trap 'rm -f "$script"' EXIT
echo ".output /dev/null" > "$script"
for _ in $(seq "$repeats"); do
  echo "SELECT * FROM NFDB WHERE Shrt_Desc LIKE '%$text%';" >> "$script"
done
echo "data module:"; /usr/bin/time -f "  %e s wall, %M KB peak" "$build/bench/bench_foodsearch" "$build/program" "$text" "$repeats"
echo "sqlite3 shell:"; /usr/bin/time -f "  %e s wall, %M KB peak" sqlite3 "$store" < "$script"
