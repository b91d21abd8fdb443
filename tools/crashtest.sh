#!/usr/bin/env bash
# The long crash-consistency run: the store work of the user actions killed
# with SIGKILL KILLS times (default 1000) at moments drawn from SEED (default:
# a fresh one, printed), after building the test tree.
#   tools/crashtest.sh [KILLS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-1000}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel --target tst_crashconsistency bq_storechild >/dev/null
BQ_CRASH_KILLS=$kills BQ_CRASH_SEED=${2:-} QT_QPA_PLATFORM=offscreen \
  build/tests/reliability/tst_crashconsistency -maxwarnings 0 | grep -E 'QINFO|FAIL|Totals'
