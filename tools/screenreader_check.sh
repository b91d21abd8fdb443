#!/bin/bash
# The day as a screen-reader user hears it: runs the program under Debian's
# Orca on a display of its own (Xvfb, openbox, a session bus), drives the
# steps by key with xdotool, and looks in Orca's debug log for the phrases it
# must speak. Prints found or missing for each, then every phrase Orca spoke
# at each step; exits non-zero when a phrase is missing. Not part of the test
# command: it installs what it needs and takes a little over a minute (the
# rest runs its full minute).
#   tools/screenreader_check.sh [BUILD_DIR]
. "$(dirname "$0")/screenreader_session.sh"

# Yesterday's workout waiting for its review.
data=$work/program
program_folder "$data" yesterday

# The page tabs: back to them, then to tab number $1 (0 is Today's Workout), shown.
show_page() {
  tab_to "page tab" shift+Tab || return 1
  key Home
  for _ in $(seq "$1"); do key Right; done
  key space
}

start_program "start screen" "$data" "BrawnQuest V3.0"

press_on "goal window" "Start today's workout" Return "Choose your goal"
press_on "review window" "Body Building" Return "YESTERDAY'S WORKOUT"
press_on "main window" "Yes, yesterday" Return "BrawnQuest v2.2"

at=$(mark)
key Home; key space
tab_to "START REST" && key space
rest=$(mark)
expect "rest start" "$at" "notification Rest started: 1:00" 5
step "START REST" "$at"

at=$(mark)
show_page 3
expect "print result" "$at" "notification No printer found: saved" 15
sleep 1; step "Print Workout tab" "$at"

at=$(mark)
show_page 7
tab_to "Food search" && xdotool type --delay 100 apple && key Return
tab_to "Add to Breakfast" && key space
expect "adding a food" "$at" "notification TOTAL CALORIES: " 5
step "a food added" "$at"

show_page 9
press_on "pulse counter" "Calculate push button" space "Calculate Your BPM"
key Escape

at=$(mark)
show_page 4
expect "free pass window" "$at" "Print Free Pass" 10
sleep 1; step "Print 7 Day Pass tab" "$at"
key Escape

expect "rest 0:30" "$rest" "notification Rest: 0:30 left" 70
expect "rest 0:10" "$rest" "notification Rest: 0:10 left" 25
expect "rest end" "$rest" "notification Rest over!" 15
sleep 1; step "every notification" 0 '^notification' 

report
