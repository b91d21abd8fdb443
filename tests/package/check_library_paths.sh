#!/usr/bin/env bash
# The program and its modules name no library search path that the loader
# reads as the working folder (an empty or relative entry): started from a
# folder that holds a library of a needed name, the program would run it.
# Usage: check_library_paths.sh FILE...
set -euo pipefail
status=0
for file in "$@"; do
  dynamic=$(readelf -d "$file")
  for paths in $(sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/[\2]/p' <<<"$dynamic"); do
    IFS=: read -ra entries <<<"${paths:1:-1}:"
    for entry in "${entries[@]}"; do
      case "$entry" in
        /* | '$ORIGIN' | '$ORIGIN'/*) ;;
        *) echo "FAIL: $file searches '$entry' for libraries (from $paths)" >&2; status=1; break ;;
      esac
    done
  done
done
exit $status
