#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each one for a bounded time, then
# reports its executions and findings. A finding leaves its input in
# build-fuzz/findings/TARGET/ and makes the script fail.
#   tools/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}; shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_inifile fuzz_csv fuzz_numbers fuzz_jpeg fuzz_signupreply fuzz_httpreply fuzz_passpicture)

for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" && continue
  as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
  as_root apt-get update && as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends clang libclang-rt-14-dev
  break
done

out=build-fuzz
cmake -S fuzz -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$out" --parallel >/dev/null

export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
printf '%-18s %12s %10s %9s  %s\n' target executions "exec/s" findings corpus
for target in "${targets[@]}"; do
  [ -x "$out/$target" ] || { printf '%-18s not built\n' "$target"; continue; }
  corpus=$out/corpus/$target findings=$out/findings/$target
  rm -rf "$findings"; mkdir -p "$corpus" "$findings"
  seeds=fuzz/seeds/${target#fuzz_}
  log=$out/$target.log
  "$out/$target" "$corpus" $( [ -d "$seeds" ] && echo "$seeds" ) \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -print_final_stats=1 -artifact_prefix="$findings/" >"$log" 2>&1 || true
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | awk '{ s += $2 } END { print s + 0 }')
  rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | awk '{ print $2 + 0 }' | tail -1)
  found=$(find "$findings" -type f | wc -l)
  printf '%-18s %12s %10s %9s  %s\n' "$target" "$runs" "${rate:-0}" "$found" "$(find "$corpus" -type f | wc -l) inputs"
  if [ "$found" -gt 0 ]; then status=1; find "$findings" -type f -printf '    %p\n'; fi
done
exit $status
