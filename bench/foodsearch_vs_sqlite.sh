#!/usr/bin/env bash
# The calorie counter's food search, through the program's model and grid,
# beside the same query in the sqlite3 shell: every row printed to nowhere,
# and only counted (the scan alone).
#   QT_QPA_PLATFORM=offscreen bench/foodsearch_vs_sqlite.sh BUILD_DIR [TEXT] [REPEATS]
set -euo pipefail
build=${1:?build dir}; text=${2-raw}; repeats=${3:-200}
store=$build/program/myworkouts.mdb
quoted=${text//\'/\'\'}
sql="SELECT * FROM NFDB WHERE instr(lower(Shrt_Desc), lower('$quoted')) > 0 ORDER BY rowid;"
median() { sort -n | awk '{ a[NR] = $1 } END { printf "median %.3f ms, slowest %.3f ms\n", a[int((NR + 1) / 2)], a[NR] }'; }

shell() {  # LABEL SQL: the shell's own timer over REPEATS runs
  { echo ".output /dev/null"; echo ".timer on"; for _ in $(seq "$repeats"); do echo "$2"; done; } \
    | sqlite3 "$store" 2>&1 | awk '/^Run Time/ { print $4 * 1000 }' | median | sed "s/^/sqlite3 shell, $1: /"
}

"$build/bench/bench_foodsearch" "$text" "$repeats"
shell "same query, every row" "$sql"
shell "same query, counted" "SELECT COUNT(*) FROM (${sql%;});"
