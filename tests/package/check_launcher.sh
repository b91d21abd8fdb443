#!/usr/bin/env bash
# The launcher on a program folder of its own, with a stand-in for the
# program that only says what it was started with: several first starts at
# once each copy the data whole and run, the user's folder is theirs alone
# (also a folder that was there before), nothing half-copied is left, and a
# folder given with --data-dir is left as it is.
# Usage: check_launcher.sh LAUNCHER SHIPPED_PROGRAM_DIR
set -euo pipefail
launcher=$1 shipped=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

program=$work/program
mkdir "$program"
cp "$launcher" "$program/brawnquest-launch"
cp -r "$shipped/myworkouts.mdb" "$shipped/regkey1.ini" "$shipped/t1.csv" "$shipped/help" "$program/"
printf '#!/bin/sh\necho "ran $*"\n' >"$program/brawnquest"
chmod 755 "$program/brawnquest" "$program/brawnquest-launch"

starts=8
for round in 1 2 3; do
  home=$work/home$round
  data=$home/.local/share/brawnquest
  # The second round finds the folder made (readable by others) by an older launcher.
  if [ "$round" = 2 ]; then mkdir -p "$data" && chmod 755 "$data"; fi
  pids=()
  for start in $(seq "$starts"); do
    env -u XDG_DATA_HOME HOME="$home" "$program/brawnquest-launch" >"$work/out.$round.$start" 2>&1 &
    pids+=($!)
  done
  for start in $(seq "$starts"); do
    wait "${pids[$((start - 1))]}" || fail "round $round: start $start ended with $?: $(cat "$work/out.$round.$start")"
    grep -qx "ran --data-dir $data" "$work/out.$round.$start" || fail "round $round: start $start: $(cat "$work/out.$round.$start")"
  done
  for file in myworkouts.mdb regkey1.ini t1.csv help/default.htm; do
    cmp -s "$data/$file" "$program/$file" || fail "round $round: $file is not a whole copy"
  done
  [ "$(stat -c %a "$data")" = 700 ] || fail "round $round: the data folder is $(stat -c %a "$data")"
  others=$(find "$data" -perm /077 -printf '%m %P\n')
  [ -z "$others" ] || fail "round $round: readable by others: $others"
  left=$(ls -A "$data" | grep -vxE 'myworkouts.mdb|regkey1.ini|t1.csv|help' || true)
  [ -z "$left" ] || fail "round $round: left behind: $left"
done
# A folder of the user's choosing is used as it is: nothing copied, its mode kept.
chosen=$work/chosen
mkdir -m 755 "$chosen"
out=$(env -u XDG_DATA_HOME HOME="$work/home-chosen" "$program/brawnquest-launch" --data-dir "$chosen")
[ "$out" = "ran --data-dir $chosen" ] || fail "--data-dir: $out"
[ "$(stat -c %a "$chosen")" = 755 ] && [ -z "$(ls -A "$chosen")" ] || fail "--data-dir: the folder was changed"
[ ! -e "$work/home-chosen" ] || fail "--data-dir: the launcher made the user's folder"
echo "launcher checked: 3 rounds of $starts first starts at once"
