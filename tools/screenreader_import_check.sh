#!/bin/bash
# The import's windows and the language choice as a screen-reader user hears
# them, under the same Orca session as tools/screenreader_check.sh: Tools >
# Language, File > Import Workouts... through Qt's own file dialog (the unit
# choice, the mapping's combo boxes, the progress, the starting-weight offer),
# the imported session in the history, the removal list, then a second start
# in German for the disclaimer's translation note. Prints found or missing
# for each phrase, then what Orca spoke at each step; exits non-zero when a
# phrase is missing. Not part of the test command.
#   tools/screenreader_import_check.sh [BUILD_DIR]
. "$(dirname "$0")/screenreader_session.sh"
source_dir=$(cd "$(dirname "$0")/.." && pwd)

data=$work/program
program_folder "$data" today
# Qt's own file dialog, whose name box takes a typed path.
export QT_QPA_PLATFORMTHEME=

# Strong's comma layout names no unit. Rows enough (25 MB) for each
# progress to show a second or two; one name the catalogue lacks.
export_file=$work/strong.csv
awk 'BEGIN {
  print "Date,Workout Name,Duration,Exercise Name,Set Order,Weight,Reps,Distance,Seconds,Notes,Workout Notes,RPE"
  for (day = 0; day < 2000; day++) {
    stamp = strftime("%Y-%m-%d %H:%M:%S", 946728000 + day * 86400, 1)
    for (set = 1; set <= 200; set++) print stamp ",Morning,40m,Flat Bench Press," set ",100,8,0,0,,,"
    print stamp ",Morning,40m,Zercher Carry,1,60,10,0,0,,,"
  }
}' >"$export_file"

start_program "start screen" "$data" "BrawnQuest V3.0"
press_on "main window" "Start today's workout" Return "BrawnQuest v2.2"

# Tools > Language: the submenu's languages and which one is ticked.
at=$(mark)
key alt+t
tab_to "Language" Up && key Right
expect "language submenu" "$at" "English" 5
expect "language ticked" "$at" "checked" 5
sleep 1; step "Tools > Language" "$at"
key Escape; key Escape; key Escape

# File > Import Workouts...: the file typed into the dialog's name box.
at=$(mark)
key ctrl+i
expect "file dialog" "$at" "Import Workouts" 10
sleep 1
xdotool type --delay 20 "$export_file"; key Return
expect "reading progress" "$at" "Reading" 10
expect "preview window" "$at" "Import Workouts: strong.csv" 60
expect "preview's summary" "$at" "Format: Strong. Dates: " 5
expect "unit choice" "$at" "Weights in this file are in: Pounds combo box" 5
sleep 1; step "the file read, the preview" "$at"

at=$(mark)
key Down
expect "unit changed" "$at" "notification Kilograms" 5
at=$(mark)
tab_to "Catalogue exercise for Zercher Carry: (keep unmapped) combo box" || true
key Down
expect "mapping choice" "$at" "notification " 5
sleep 1; step "the unit and the mapping" "$at"

at=$(mark)
tab_to "Import push button" && key Return
expect "import progress" "$at" "Importing" 10
expect "result" "$at" "were imported" 120
sleep 1; step "the import and its result" "$at"

at=$(mark)
key Return
expect "offer" "$at" "Starting Weights" 20
expect "offer check box" "$at" "Start Flat Bench Press at the weight proposed" 5
tab_to "Starting weight of Flat Bench Press" || true
expect "offer number box" "$at" "Starting weight of Flat Bench Press in lbs 185 spin button" 5
sleep 1; step "the starting-weight offer" "$at"
key Escape

# The history's newest imported session.
at=$(mark)
tab_to "page tab" shift+Tab && key Home && key Right && key space
tab_to "Workout days" || true
key Down; key Up
expect "imported session" "$at" "read-only" 10
sleep 1; step "an imported session in the history" "$at"

at=$(mark)
key ctrl+shift+i
expect "removal list" "$at" "Remove Imported Workouts" 10
expect "removal list's row" "$at" "strong.csv" 5
tab_to "Remove the chosen import" || true
sleep 1; step "the removal list" "$at"
key Escape

# German from the next start: the disclaimer's note and its English button
# where the disclaimer is translated.
at=$(mark)
key alt+t
tab_to "Language" Up && key Right
tab_to "Deutsch" Down && key Return
expect "language chosen" "$at" "next started" 10
sleep 1; step "German chosen" "$at"
key Return
key ctrl+q
sleep 2
start_program "start screen in German" "$data" "BrawnQuest V3.0"
press_on "main window in German" "Start today's workout" Return "BrawnQuest v2.2"
at=$(mark)
key alt+d
expect "disclaimer" "$at" "Legal" 10
if awk '/<name>TfmDis<\/name>/, /<\/context>/' "$source_dir/translations/brawnquest_de.ts" \
    | grep -A40 '&lt;h2&gt;Disclaimer' | grep -m1 '<translation' | grep -qv unfinished; then
  tab_to "push button"
  expect "English button" "$at" "push button" 5
else
  results+=("skipped  translation note: the German disclaimer is not translated yet")
fi
sleep 1; step "the disclaimer in German" "$at"

report
