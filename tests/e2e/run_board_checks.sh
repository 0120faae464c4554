#!/usr/bin/env bash
# Headless checks of the board as a player meets it:
#  - at the start of every level 1..65 (stepped with the cheat keys) no cell
#    that is a hole holds anything;
#  - after a time-up the hearts show the lives the game holds;
#  - a press 32 px from a cell's centre selects that cell;
#  - a press dragged onto the neighbour in 6 px steps every 30 ms swaps once.
# usage: run_board_checks.sh PROGRAM GAME_DIR
set -euo pipefail
program=$1
gamedir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "e2e board: $*" >&2; exit 1; }

# The screen point of cell i on the standard grid at 1280 x 1024: 48 level
# units between columns, 56 between rows, odd columns 28 lower; 1.5 pixels
# a unit, the board's origin at (200, 90).
cell_point() {
  local i=$1 row=$(( $1 / 11 )) k=$(( $1 % 11 )) col
  if [ "$k" -le 5 ]; then col=$(( 2 * k )); else col=$(( 2 * (k - 6) + 1 )); fi
  local y=$(( 56 * row + (col % 2) * 28 ))
  echo "$(( 200 + 72 * col )) $(( 90 + y * 3 / 2 ))"
}

# From a fresh start to the board: a name, then "Play" on the menu.
to_the_game() {
  echo "until screen names 60000"
  echo "type Tester"
  echo "tap enter"
  echo "until screen menu 10000"
  echo "move 192 430"
  echo "wait 300"
  echo "click 192 430"
  echo "until screen game 60000"
}

run() {  # run NAME: plays $work/NAME.script on a fresh copy of the game
  rm -rf "$work/home"
  cp -r "$gamedir" "$work/home"
  [ -n "${patch_level_one:-}" ] && $patch_level_one
  (cd "$work" && "$program" --headless --home "$work/home" --seed 5 --step 15 \
     --script "$work/$1.script" > "$work/$1.out" 2> "$work/$1.err") ||
    fail "$1: the run exited with $? ($(cat "$work/$1.err"))"
}

# 1. Every level start: cheat mode, then Up through the levels.
{
  to_the_game
  echo "until idle 30000"
  for key in q u a r t z f o x; do echo "tap $key"; echo "wait 50"; done
  echo "dump level1.json"
  for n in $(seq 2 65); do
    echo "tap up"
    echo "until screen shop 30000"   # the map between levels: Escape goes on
    echo "tap escape"
    echo "until level $n 30000"
    echo "dump level$n.json"
  done
} > "$work/levels.script"
run levels
for n in $(seq 1 65); do
  [ -s "$work/level$n.json" ] || fail "no dump at the start of level $n"
  grep -q "\"level\":$n," "$work/level$n.json" || fail "the dump of level $n is of another level"
  if grep -o '"exists":false,"gem":[0-9]*,"gnd":[0-9]*,"ice":[0-9]*' "$work/level$n.json" | grep -qv '"gem":0,"gnd":0,"ice":0'; then
    fail "level $n starts with something in a hole"
  fi
done

# 2. A time-up: level 1 lasts 3 seconds; the hearts follow the lost life.
patch_level_one() { printf '\x02\x00\x00\x00' | dd of="$work/home/levels/lvl1.dat2" bs=1 seek=80 conv=notrunc status=none; }
{ to_the_game; cat <<'SCRIPT'
until idle 30000
until screen shop 30000
tap escape
until screen game 30000
until idle 30000
dump timeup.json
SCRIPT
} > "$work/timeup.script"
patch_level_one=patch_level_one run timeup
grep -q '"lives":2,"livesShown":2,' "$work/timeup.json" || fail "after a time-up the hearts do not show 2 lives: $(grep -o '"lives":[^,]*,"livesShown":[^,]*' "$work/timeup.json")"

# 3. and 4. A press 32 px right of cell 57's centre selects it (the first-
# click tip is closed by a click outside its balloon); then a slow drag from
# a cell onto the one below it swaps once.
read -r ax ay <<< "$(cell_point 57)"
press_prefix() {
  to_the_game
  echo "until idle 30000"
  echo "move $((ax + 32)) $ay"
  echo "press left"
  echo "wait 60"
  echo "dump selected.json"
  echo "release left"
  echo "wait 1000"
  echo "click 5 1000"
  echo "wait 1000"
  echo "click $((ax + 32)) $ay"
  echo "wait 200"
  echo "until idle 30000"
  echo "dump before_drag.json"
}
press_prefix > "$work/press.script"
run press
grep -q '"selected":57,' "$work/selected.json" || fail "a press 32 px from cell 57 did not select it: $(grep -o '"selected":[0-9]*' "$work/selected.json")"
grep -q '"selected":999,' "$work/before_drag.json" || fail "the second click on cell 57 did not deselect it"

# Two plain cells, one above the other, holding different jewels.
pair=$(grep -o '{"i":[0-9]*,"exists":true,"gem":[0-9]*,"gnd":[0-9]*,"ice":0' "$work/before_drag.json" |
       sed 's/{"i":\([0-9]*\),"exists":true,"gem":\([0-9]*\).*/\1 \2/' |
       awk '{gem[$1] = $2} END {for (i = 22; i < 80; ++i) if ((i in gem) && ((i + 11) in gem) && gem[i] != gem[i + 11]) {print i, i + 11; exit}}')
[ -n "$pair" ] || fail "no pair of plain neighbours to drag"
read -r from to <<< "$pair"
read -r fx fy <<< "$(cell_point "$from")"
read -r tx ty <<< "$(cell_point "$to")"
{
  press_prefix
  echo "move $fx $fy"
  echo "press left"
  for (( y = fy + 6; y < ty; y += 6 )); do echo "wait 30"; echo "move $fx $y"; done
  echo "wait 30"
  echo "move $tx $ty"
  echo "wait 300"
  echo "release left"
  echo "wait 3000"
  echo "dump after_drag.json"
} > "$work/drag.script"
run drag
before=$(grep -o '"swapCount":[0-9]*' "$work/before_drag.json" | cut -d: -f2)
after=$(grep -o '"swapCount":[0-9]*' "$work/after_drag.json" | cut -d: -f2)
[ "$after" -eq $(( before + 1 )) ] || fail "the slow drag from cell $from to cell $to started $(( after - before )) swaps, not 1"
echo "e2e board: passed"
