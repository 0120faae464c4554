#!/usr/bin/env bash
# Headless runs of the options and help screens:
#  - a resolution stepped and applied is written to config.dat, and the next
#    screenshot has the new size;
#  - a resolution stepped and left with "Exit" leaves config.dat untouched;
#  - the volume buttons change the saved volume by 0.01 a step and hold at
#    0 and 1;
#  - the help pages go from 1 to 8 and back to the menu.
# usage: run_options.sh PROGRAM GAME_DIR
set -euo pipefail
program=$1
gamedir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "e2e options: $*" >&2; exit 1; }

run() {  # run NAME: plays $work/NAME.script on a fresh copy of the game
  rm -rf "$work/home"
  cp -r "$gamedir" "$work/home"
  (cd "$work" && "$program" --headless --home "$work/home" --seed 5 --step 15 \
     --script "$work/$1.script" > "$work/$1.out" 2> "$work/$1.err") ||
    fail "$1: the run exited with $? ($(cat "$work/$1.err"))"
}
resolution() { od -A n -t d4 -j 24 -N 4 "$work/home/config.dat" | tr -d ' '; }
music() { od -A n -t f8 -j 28 -N 8 "$work/home/config.dat" | tr -d ' '; }
sound() { od -A n -t f8 -j 36 -N 8 "$work/home/config.dat" | tr -d ' '; }

# Percent of 1280 x 1024 to pixels: the centre of a widget's rectangle.
at() { echo "$(( ($1 + $3) * 64 / 10 )) $(( ($2 + $4) * 512 / 100 ))"; }
to_options() {
  echo "until screen names 60000"
  echo "type Tester"
  echo "tap enter"
  echo "until screen menu 10000"
  echo "move 544 460"
  echo "wait 300"
  echo "click 544 460"
  echo "until screen options 5000"
  echo "wait 300"
}
next_resolution="click $(at 79 42 84 48)"
ok="click $(at 16 73 24 79)"

# Apply: the window steps from 1280x1024 past the sizes that do not fit the
# 1920 x 1080 desktop to 640x480.
{ to_options; echo "$next_resolution"; echo "wait 300"; echo "$ok"; echo "until screen dialog 5000"
  echo "wait 300"; echo "tap enter"; echo "until screen menu 10000"; echo "wait 300"; echo "shot applied.png"; } > "$work/apply.script"
run apply
[ "$(resolution)" = 1 ] || fail "Apply wrote resolution index $(resolution), not 1"
# A 640 x 480 window holds a 600 x 480 picture of the 5:4 design space.
file "$work/applied.png" | grep -q '600 x 480' || fail "the next screenshot is not 600 x 480: $(file "$work/applied.png")"

# Exit: nothing written.
{ to_options; echo "$next_resolution"; echo "wait 300"; echo "$ok"; echo "until screen dialog 5000"
  echo "wait 300"; echo "tap escape"; echo "until screen menu 10000"; echo "wait 300"; echo "shot exited.png"; } > "$work/exit.script"
rm -rf "$work/home"
cp -r "$gamedir" "$work/home"
cp "$work/home/config.dat" "$work/config.before"
(cd "$work" && "$program" --headless --home "$work/home" --seed 5 --step 15 --script "$work/exit.script" \
   > /dev/null 2> "$work/exit.err") || fail "exit: the run exited with $? ($(cat "$work/exit.err"))"
cmp -s "$work/config.before" "$work/home/config.dat" || fail "Exit changed config.dat"
file "$work/exited.png" | grep -q '1280 x 1024' || fail "Exit changed the display"

# Volumes: three steps down on the music, and the sound held up past 1
# then down past 0 and up twice.
music_down="click $(at 48 60 53 66)"
sound_up="$(at 79 52 84 58)"
sound_down="$(at 48 52 53 58)"
{ to_options
  for k in 1 2 3; do echo "$music_down"; echo "wait 200"; done
  echo "move $sound_up"; echo "press left"; echo "wait 6000"; echo "release left"; echo "wait 200"
  echo "$ok"; echo "until screen menu 5000"; echo "dump high.json"
  echo "move 544 460"; echo "wait 300"; echo "click 544 460"; echo "until screen options 5000"; echo "wait 300"
  echo "move $sound_down"; echo "press left"; echo "wait 6000"; echo "release left"; echo "wait 200"
  echo "click $sound_up"; echo "wait 200"; echo "click $sound_up"; echo "wait 200"
  echo "$ok"; echo "until screen menu 5000"; } > "$work/volume.script"
run volume
[ "$(music)" = 0.57 ] || fail "three steps down from 0.6 saved music volume $(music), not 0.57"
[ "$(sound)" = 0.02 ] || fail "held down to 0 and two steps up saved sound volume $(sound), not 0.02"

# Help: Next through the pages, Done back to the menu.
{ to_options; echo "tap escape"; echo "until screen menu 5000"; echo "move 1152 77"; echo "wait 300"; echo "click 1152 77"
  echo "until screen help 5000"
  for p in 1 2 3 4 5 6 7; do echo "wait 200"; echo "dump help$p.json"; echo "click $(at 74 72 83 79)"; done
  echo "wait 200"; echo "dump help8.json"; echo "click $(at 45 72 55 79)"; echo "until screen menu 5000"; } > "$work/help.script"
run help
for p in 1 2 3 4 5 6 7 8; do
  grep -q '"screen":"help"' "$work/help$p.json" || fail "page $p is not on the help screen"
  grep -q "\"helpPage\":$p," "$work/help$p.json" || fail "the help shows page $(grep -o '"helpPage":[0-9]*' "$work/help$p.json"), not $p"
done
grep -q '"Prev"' "$work/help1.json" && fail "page 1 shows Prev"
grep -q '"Next"' "$work/help8.json" && fail "page 8 shows Next"
grep -q '"Prev"' "$work/help8.json" || fail "page 8 shows no Prev"
echo "e2e options: passed"
