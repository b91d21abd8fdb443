#!/usr/bin/env bash
# The long crash-consistency run, after building the test tree: the store
# work of the user actions killed with SIGKILL KILLS times (default 1000) at
# moments drawn from SEED (default: a fresh one, printed), then every step
# killed before each of its file operations in turn.
#   tools/crashtest.sh [KILLS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-1000}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel --target tst_crashconsistency tst_filekills >/dev/null
export QT_QPA_PLATFORM=offscreen
failed=0
BQ_CRASH_KILLS=$kills BQ_CRASH_SEED=${2:-} \
  build/tests/reliability/tst_crashconsistency -maxwarnings 0 | grep -E 'QINFO|FAIL|Totals' || failed=1
# A backup writes page by page: hundreds of kills, past QtTest's five minutes.
BQ_CRASH_FILE_STEPS=all QTEST_FUNCTION_TIMEOUT=3600000 \
  build/tests/reliability/tst_filekills -maxwarnings 0 | grep -E 'QINFO|FAIL|Totals' || failed=1
exit $failed
