# Sourced by the benchmarks that run the shipped executable on a store of
# their own: sets up $work (removed on exit) for the build in $build, and
# program_folder.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A program folder named $1 whose store has today's workout day, with $2 years
# of use before it (0: the shipped store).
program_folder() {
  mkdir "$work/$1"
  if [ "$2" -eq 0 ]; then
    cp "$build/program/myworkouts.mdb" "$work/$1/"
    "$build/bench/prepare_day" "$work/$1" today
  else
    "$build/bench/make_tenyear_store" "$work/$1" "$(date +%F)" "$2" >/dev/null
  fi
  cp "$build/program/t1.csv" "$work/$1/"
  printf '[Settings]\nnoshow=1\n' > "$work/$1/settings.ini"
  printf '[WEBREG]\nSTATE=1\nATT=4\n' > "$work/$1/regkey1.ini"
}
