#!/bin/sh
# Fails while any catalogue has an entry not yet translated, a text of the
# sources it lacks included: brings a copy of every translations/*.ts up to
# date with the sources as the build's lupdate target would, runs Qt's
# lrelease on it and reads its count of unfinished ones.
#   tools/translations_check.sh BUILD_DIR
set -eu
build=$(cd "${1:?build directory}" && pwd)
cd "$(dirname "$0")/.."
# The build names the tools it found.
lrelease=$(cat "$build/lrelease-path")
lupdate=$(cat "$build/lupdate-path")
projectScript=$(cat "$build/lupdate-project-script")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The sources each catalogue is made from, as the build lists them.
projectOf() {
  case $(basename "$1") in
    pictures_*) echo "$build/tools/artgen/.lupdate/artgen_project" ;;
    *) echo "$build/src/.lupdate/bq_platform_project" ;;
  esac
}
failed=0
for ts in translations/*.ts; do
  project=$(projectOf "$ts")
  copy=$work/$(basename "$ts")
  cp "$ts" "$copy"
  cmake -DIN_FILE="$project.cmake" -DOUT_FILE="$work/project.json" \
    -P "$projectScript" >/dev/null
  "$lupdate" -silent -project "$work/project.json" -no-obsolete -locations none -ts "$copy" 2>/dev/null
  report=$("$lrelease" "$copy" -qm "$work/$(basename "$ts" .ts).qm" 2>&1) || { echo "$ts: lrelease failed: $report"; failed=1; continue; }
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
