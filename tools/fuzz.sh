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

# The JPEG target reaches the decoder only when libjpeg is instrumented too:
# Debian's own source of it (apt checks the signed Sources index and the
# files' checksums) is built into build-fuzz/ as a static library with the
# fuzzing flags. Where the source cannot be had, the target links the
# system's library and covers only the program's side of the decoder.
jpeg=$PWD/$out/libjpeg-turbo
build_instrumented_libjpeg() {
  [ -f "$jpeg/install/lib/libjpeg.a" ] && return 0
  rm -rf "$jpeg"; mkdir -p "$jpeg/apt/lists/partial" "$jpeg/apt/archives/partial" "$jpeg/source"
  sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$jpeg/apt/deb-src.sources"
  local apt=(-o Dir::Etc::SourceList="$jpeg/apt/deb-src.sources" -o Dir::Etc::SourceParts=/nonexistent
             -o Dir::State::Lists="$jpeg/apt/lists" -o Dir::Cache="$jpeg/apt" -o APT::Sandbox::User="$(id -un)")
  apt-get "${apt[@]}" update >"$jpeg/apt.log" 2>&1 &&
    (cd "$jpeg/source" && apt-get "${apt[@]}" source libjpeg-turbo) >>"$jpeg/apt.log" 2>&1 || return 1
  local flags="-g -O1 -fno-omit-frame-pointer -fsanitize=fuzzer-no-link,address"
  local source; source=$(find "$jpeg/source" -mindepth 1 -maxdepth 1 -type d -name 'libjpeg-turbo-*')
  # Without SIMD: the assembly routines would be neither instrumented nor checked.
  cmake -S "$source" -B "$jpeg/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang -DCMAKE_C_FLAGS="$flags" -DENABLE_SHARED=0 -DWITH_SIMD=0 -DWITH_TURBOJPEG=0 \
        >"$jpeg/build.log" 2>&1 &&
    cmake --build "$jpeg/build" --parallel 4 --target jpeg-static >>"$jpeg/build.log" 2>&1 || return 1
  # The library's installed headers and the library, as a package lays them out.
  install -D -m 644 -t "$jpeg/install/include" "$source"/{jpeglib.h,jmorecfg.h,jerror.h} "$jpeg/build/jconfig.h" &&
    install -D -m 644 -t "$jpeg/install/lib" "$jpeg/build/libjpeg.a"
}
jpeg_options=()
if build_instrumented_libjpeg; then
  jpeg_options=(-DJPEG_INCLUDE_DIR="$jpeg/install/include" -DJPEG_LIBRARY="$jpeg/install/lib/libjpeg.a"
                -DJPEG_LIBRARY_RELEASE="$jpeg/install/lib/libjpeg.a")
else
  echo "libjpeg-turbo could not be fetched or built (see $jpeg/*.log): fuzz_jpeg links the system's libjpeg" >&2
fi
cmake -S fuzz -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -U 'JPEG_*' "${jpeg_options[@]}" \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$out" --parallel 4 >/dev/null

export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
printf '%-18s %12s %10s %6s %9s  %s\n' target executions "exec/s" edges findings corpus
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
  edges=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | awk '{ print $2 }')
  found=$(find "$findings" -type f | wc -l)
  printf '%-18s %12s %10s %6s %9s  %s\n' "$target" "$runs" "${rate:-0}" "${edges:-0}" "$found" "$(find "$corpus" -type f | wc -l) inputs"
  if [ "$found" -gt 0 ]; then status=1; find "$findings" -type f -printf '    %p\n'; fi
done
exit $status
