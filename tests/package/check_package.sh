#!/usr/bin/env bash
# Builds the Debian package from this build and checks it from outside: its
# file list and control fields, and the program extracted from it, which
# answers --version and --help with no display and starts on a copy of its
# data that a later package never replaces.
# Usage: check_package.sh BUILD_DIR VERSION APP_ID
set -euo pipefail
build=$1 version=$2 id=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack"; }
deb=$work/out/brawnquest_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb") in: $(ls "$work/out")"

# Every file the package promises, and in the program folder nothing else
# (a developer's run leaves settings, pictures and PDFs in build/program).
dpkg-deb -c "$deb" | awk '{ print $6 $7 $8 }' | sed 's|^\./||' >"$work/files"
for file in usr/bin/brawnquest'->'../lib/brawnquest/brawnquest-launch \
            usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
            usr/share/icons/hicolor/{48x48,128x128,256x256}/apps/brawnquest.png \
            usr/share/man/man1/brawnquest.1.gz usr/share/doc/brawnquest/{copyright,changelog.gz}; do
  grep -qxF "$file" "$work/files" || fail "the package lacks $file"
done
program_files=$(grep '^usr/lib/brawnquest/.*[^/]$' "$work/files" | LC_ALL=C sort | tr '\n' ' ')
expected="usr/lib/brawnquest/brawnquest usr/lib/brawnquest/brawnquest-launch usr/lib/brawnquest/help/default.htm usr/lib/brawnquest/help/default_de.htm \
usr/lib/brawnquest/help/default_es.htm usr/lib/brawnquest/help/default_fr.htm usr/lib/brawnquest/help/help.css \
usr/lib/brawnquest/modules/brawnquest-charts.so usr/lib/brawnquest/modules/brawnquest-network.so usr/lib/brawnquest/modules/brawnquest-printing.so \
usr/lib/brawnquest/myworkouts.mdb usr/lib/brawnquest/regkey1.ini usr/lib/brawnquest/t1.csv "
[ "$program_files" = "$expected" ] || fail "program folder holds: $program_files"
# The modules are the program's alone: nothing for ldconfig, so no
# maintainer scripts (CPack writes ones that run it for a library in lib/NAME).
scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -E '(pre|post)(inst|rm)$' || true)
[ -z "$scripts" ] || fail "the package runs maintainer scripts: $scripts"

depends=$(dpkg-deb -f "$deb" Depends)
for package in fonts-liberation fonts-dejavu-core libqt6sql6-sqlite qt6-translations-l10n libqt6widgets6 libqt6charts6 libqt6network6 libqt6printsupport6 libqt6core6 libjpeg62-turbo libc6; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done

dpkg-deb -x "$deb" "$work/root"
# The manual page names every file the program keeps in the data folder.
manual=$(zcat "$work/root/usr/share/man/man1/brawnquest.1.gz")
for file in myworkouts.mdb settings.ini regkey1.ini options.ini t1.csv help/default.htm kelvaprime_impost.gif brawnquest.lock; do
  grep -qF "$file" <<<"$manual" || fail "the manual page does not name $file"
done
bash "$(dirname "$0")/check_library_paths.sh" "$work"/root/usr/lib/brawnquest/{brawnquest,modules/brawnquest-{charts,network,printing}.so} ||
  fail "the packaged program searches an unsafe folder for libraries"
launcher=$work/root/usr/bin/brawnquest
mkdir "$work/home"
# No display, no Qt platform, a home of its own: answers, exit codes, and
# nothing written.
quiet() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_DATA_HOME HOME="$work/home" "$@"; }
[ "$(quiet "$launcher" --version)" = "BrawnQuest $version" ] || fail "--version"
quiet "$launcher" --help | head -1 | grep -qx 'Usage: brawnquest \[OPTION\]...' || fail "--help"
[ -z "$(ls -A "$work/home")" ] || fail "--help or --version wrote into the home folder"
status=0; quiet "$launcher" --frobnicate 2>"$work/err" || status=$?
[ "$status" = 2 ] && head -1 "$work/err" | grep -qx "brawnquest: Unknown option 'frobnicate'." || fail "unknown option: $status"
rm -rf "${work:?}/home/.local"

# The first start copies the data into the user's folder and runs on it.
data=$work/home/.local/share/brawnquest
mkdir -p "$data"
printf '[Settings]\nnoshow=1\n' >"$data/settings.ini"
printf '[WEBREG]\nSTATE=1\nATT=4\n' >"$data/regkey1.ini"
start() { env -u DISPLAY -u XDG_DATA_HOME HOME="$work/home" QT_QPA_PLATFORM=offscreen timeout 60 "$launcher" --quit-after-show; }
start || fail "the first start ended with $?"
for file in myworkouts.mdb t1.csv help/help.css help/default.htm help/default_de.htm help/default_es.htm help/default_fr.htm; do
  cmp -s "$data/$file" "$work/root/usr/lib/brawnquest/$file" || fail "the first start did not copy $file"
done
grep -q 'ATT=4' "$data/regkey1.ini" || fail "the user's regkey1.ini was replaced"

# A later package (extracted over a fresh tree) leaves the user's copies
# alone, but brings the help pages it ships.
echo 'the user was here' >>"$data/t1.csv"
echo 'an older page' >"$data/help/default.htm"
rm "$data/help/default_fr.htm"
cp "$data/myworkouts.mdb" "$work/store-before"
rm -rf "$work/root" && dpkg-deb -x "$deb" "$work/root"
start || fail "the second start ended with $?"
tail -1 "$data/t1.csv" | grep -qx 'the user was here' || fail "a later start replaced t1.csv"
cmp -s "$data/myworkouts.mdb" "$work/store-before" || fail "a later start replaced the store"
diff -r -q "$data/help" "$work/root/usr/lib/brawnquest/help" >/dev/null || fail "a later start kept the older help pages"
[ -z "$(ls "$data" | grep -E '\.(part|bak)$')" ] || fail "left behind: $(ls "$data")"
echo "package $(basename "$deb") checked"
