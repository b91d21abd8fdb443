#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, builds, then either starts
# the program (run), runs every test (test), runs every test again under the
# sanitizers in build-sanitize/ (sanitize), runs the tests that start the
# program's helper threads under ThreadSanitizer in build-tsan/ (tsan), or
# builds the Debian package and checks it with Debian's own tools (package).
# The test builds treat every compiler warning as an error.
set -euo pipefail
mode=${1:-run}
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ qt6-base-dev libqt6sql6-sqlite libjpeg62-turbo-dev libsqlite3-dev libxcb1-dev pkg-config
          qt6-charts-dev libqt6opengl6-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
          libgif-dev fonts-dejavu-core fonts-liberation poppler-utils python3 dpkg-dev dbus cups-daemon libcups2-dev)
configure=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
build=build
case "$mode" in
  # The focus events are checked once more on a desktop of their own, with the screen reader bus.
  test) packages+=(xvfb xauth openbox at-spi2-core) ;;
  # A newer compiler's new warnings do not stop a user's build.
  run) configure+=(-DCMAKE_COMPILE_WARNING_AS_ERROR=OFF) ;;
  package)
    packages+=(lintian desktop-file-utils appstream)
    configure+=(-DBQ_HARDENING=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF) ;;
  sanitize)
    build=build-sanitize
    configure+=(-DBQ_SANITIZE=ON -DBQ_CRASH_KILLS=50) ;;
  tsan)
    build=build-tsan
    configure+=(-DBQ_TSAN=ON)
    # The build runs its own tools (the pictures' drawing) under it too.
    export TSAN_OPTIONS="suppressions=$PWD/tools/tsan.supp" ;;
  *) echo "usage: tools/setup.sh run|test|sanitize|tsan|package" >&2; exit 2 ;;
esac
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B "$build" -G Ninja "${configure[@]}"
cmake --build "$build" --parallel

check_package() {
  (cd build && cpack -G DEB)
  local deb root
  deb=$(ls build/brawnquest_*_"$(dpkg --print-architecture)".deb)
  root=$(mktemp -d)
  trap 'rm -rf "$root"' RETURN
  dpkg-deb -x "$deb" "$root"
  lintian --fail-on error --tag-display-limit 0 "$deb"
  desktop-file-validate "$root"/usr/share/applications/*.desktop
  appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
  echo "$deb: lintian, desktop-file-validate and appstreamcli found no errors. Install it with: apt install ./$deb"
}

# Reports go to files, so that one from a program a test starts is seen too.
# On kernels that randomise mappings with more bits than ThreadSanitizer
# expects (vm.mmap_rnd_bits 32 and up: "unexpected memory mapping"), it
# cannot place its shadow memory, so the pass runs without randomisation.
check_threads() {
  local reports=$build/tsan-reports failed=0
  rm -rf "$reports"
  mkdir -p "$reports"
  TSAN_OPTIONS="$TSAN_OPTIONS log_path=$PWD/$reports/report" \
  QT_QPA_PLATFORM=offscreen setarch "$(uname -m)" -R \
    ctest --test-dir "$build" -L threads --output-on-failure --parallel "$(nproc)" || failed=1
  if compgen -G "$reports/report.*" >/dev/null; then
    cat "$reports"/report.*
    echo "ThreadSanitizer reported the above; the reports are in $reports" >&2
    failed=1
  fi
  return "$failed"
}

case "$mode" in
  run)     exec build/program/brawnquest ;;
  test)    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --parallel "$(nproc)" ;;
  package) check_package ;;
  # Any AddressSanitizer or UndefinedBehaviorSanitizer report fails the test that made it.
  sanitize)
    ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" ;;
  tsan)    check_threads ;;
esac
