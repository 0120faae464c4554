#!/usr/bin/env bash
# Headless run in cheat mode: each of the twelve bonus kinds is put into a
# cell with its cheat key and set off by a swap with the cell below; a dump
# and a screenshot half a second later show its effect on the board (a
# floating text or icon, particles in flight, a life won), and at the end
# the four kept bonuses wait in their buttons.
# usage: run_bonus_cheats.sh PROGRAM GAME_DIR
set -euo pipefail
program=$1
gamedir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "e2e bonus cheats: $*" >&2; exit 1; }

# The screen point of cell i on the standard grid at 1280 x 1024.
cell_point() {
  local row=$(( $1 / 11 )) k=$(( $1 % 11 )) col
  if [ "$k" -le 5 ]; then col=$(( 2 * k )); else col=$(( 2 * (k - 6) + 1 )); fi
  local y=$(( 56 * row + (col % 2) * 28 ))
  echo "$(( 200 + 72 * col )) $(( 90 + y * 3 / 2 ))"
}

# Cheat key, kind and name of each bonus; the rum last, so its random swaps
# never meet the clicks of another.
kinds=("4 41 chest" "9 42 life" "3 43 clock" "1 44 bomb" "5 45 seismic" "f1 46 shuffle" "6 47 parrot"
       "0 49 cannonball" "2 50 gun" "8 51 hook" "7 52 sun" "f3 48 rum")
bonus=57 partner=68  # a cell in the middle of level 1 and the one below it

{
  echo "until screen names 60000"
  echo "type Tester"
  echo "tap enter"
  echo "until screen menu 10000"
  echo "move 192 430"
  echo "wait 300"
  echo "click 192 430"
  echo "until screen game 60000"
  echo "until idle 30000"
  for key in q u a r t z f o x; do echo "tap $key"; echo "wait 50"; done
  # The first click raises the first tip; its check box turns tips off.
  echo "click $(cell_point $bonus)"
  echo "wait 800"
  echo "click 502 222"
  echo "wait 300"
  echo "click 5 1000"
  echo "wait 800"
  echo "click $(cell_point $bonus)"
  echo "wait 300"
  for entry in "${kinds[@]}"; do
    read -r key gem name <<< "$entry"
    echo "until idle 30000"
    echo "click $(cell_point $bonus)"
    echo "wait 100"
    echo "tap $key"
    echo "wait 100"
    echo "dump placed_$name.json"
    echo "click $(cell_point $bonus)"
    echo "wait 100"
    echo "click $(cell_point $partner)"
    echo "wait 480"
    echo "dump $name.json"
    echo "shot $name.png"
    echo "wait 1500"
  done
  echo "until idle 30000"
  echo "dump final.json"
} > "$work/cheats.script"

cp -r "$gamedir" "$work/home"
(cd "$work" && "$program" --headless --home "$work/home" --seed 2 --step 15 \
   --script "$work/cheats.script" > "$work/out" 2> "$work/err") || fail "the run exited with $? ($(cat "$work/err"))"

# What each kind shows half a second after it went off.
declare -A shows=(
  [chest]='"text":"+1000 Points"'
  [life]='"lives":4,'
  [clock]='"text":"+30 seconds"'
  [bomb]='"kind":"bomb"'
  [seismic]='"kind":"rainbow"'
  [shuffle]='"kind":46,"text":"","icon":true'
  [parrot]='"kind":47,"text":"","icon":true'
  [rum]='"kind":48,"text":"","icon":true'
  [cannonball]='"kind":"core"'
  [gun]='"kind":"gun"'
  [hook]='"kind":51,"text":"","icon":true'
  [sun]='"kind":52,"text":"","icon":true'
)
for entry in "${kinds[@]}"; do
  read -r key gem name <<< "$entry"
  grep -q "{\"i\":$bonus,\"exists\":true,\"gem\":$gem," "$work/placed_$name.json" ||
    fail "the cheat key $key did not put a $name ($gem) into cell $bonus"
  grep -q "${shows[$name]}" "$work/$name.json" || fail "no sign of the $name going off: ${shows[$name]}"
  [ -s "$work/$name.png" ] || fail "no screenshot of the $name"
done
picked=$(grep -o '"pickUps":\[[0-9,]*\]' "$work/final.json" | sed 's/.*\[//; s/\]//' | tr ',' '\n')
for entry in "${kinds[@]}"; do
  read -r key gem name <<< "$entry"
  n=$(echo "$picked" | sed -n "$(( gem + 1 ))p")
  [ "$n" -ge 1 ] || fail "the $name was never picked up"
done
grep -q '"suns":1,"parrots":1,"shuffles":1,"hooks":1,' "$work/final.json" ||
  fail "the kept bonuses are not in store: $(grep -o '"suns":[0-9]*,"parrots":[0-9]*,"shuffles":[0-9]*,"hooks":[0-9]*' "$work/final.json")"
grep -q '"buttons":\[0,0,0,0\]' "$work/final.json" || fail "the four buttons do not show usable"
echo "e2e bonus cheats: passed"
