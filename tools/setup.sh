#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, builds, then either starts
# the program (run) or runs every test (test).
set -euo pipefail
mode=${1:-run}
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ qt6-base-dev libqt6sql6-sqlite libjpeg62-turbo-dev libsqlite3-dev
          fonts-dejavu-core fonts-liberation poppler-utils python3)
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel

case "$mode" in
  run)  exec build/program/brawnquest ;;
  test) QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --parallel "$(nproc)" ;;
  *)    echo "usage: tools/setup.sh run|test" >&2; exit 2 ;;
esac
