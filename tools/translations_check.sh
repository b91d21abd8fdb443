#!/bin/sh
# Fails while any catalogue has an entry not yet translated: runs Qt's
# lrelease on every translations/*.ts and reads its count of unfinished ones.
#   tools/translations_check.sh BUILD_DIR
set -eu
build=$(cd "${1:?build directory}" && pwd)
cd "$(dirname "$0")/.."
# The build names the lrelease it found.
lrelease=$(cat "$build/lrelease-path")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for ts in translations/*.ts; do
  report=$("$lrelease" "$ts" -qm "$work/$(basename "$ts" .ts).qm" 2>&1) || { echo "$ts: lrelease failed: $report"; failed=1; continue; }
  # "Generated N translation(s) (N finished and N unfinished)", "Ignored N untranslated source text(s)"
  unfinished=$(echo "$report" | sed -n 's/.* and \([0-9]*\) unfinished).*/\1/p' | head -n 1)
  untranslated=$(echo "$report" | sed -n 's/^ *Ignored \([0-9]*\) untranslated.*/\1/p' | head -n 1)
  total=$(( ${unfinished:-0} + ${untranslated:-0} ))
  if [ "$total" -ne 0 ]; then
    echo "$ts: $total entries unfinished"
    failed=1
  else
    echo "$ts: complete"
  fi
done
exit $failed
