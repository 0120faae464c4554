#!/usr/bin/env bash
# Headless run to the end of the game: with level 65 made as short as level
# 1, the bot steps there with the cheat keys and completes it; the credits
# scroll, a click returns to the menu, and the saved game is cleared.
# usage: run_game_end.sh PROGRAM GAME_DIR
set -euo pipefail
program=$1
gamedir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "e2e game end: $*" >&2; exit 1; }

cp -r "$gamedir" "$work/home"
cp "$work/home/levels/lvl1.dat" "$work/home/levels/lvl65.dat"
cp "$work/home/levels/lvl1.dat2" "$work/home/levels/lvl65.dat2"
{
  echo "until screen game 60000"
  echo "until idle 30000"
  for key in q u a r t z f o x; do echo "tap $key"; echo "wait 50"; done
  for n in $(seq 2 65); do echo "tap up"; echo "until level $n 60000"; done
  echo "until screen credits 900000"
  echo "wait 3000"
  echo "shot credits.png"
  echo "dump credits.json"
  echo "click 640 512"
  echo "until screen menu 10000"
  echo "dump menu.json"
} > "$work/end.script"
(cd "$work" && "$program" --headless --home "$work/home" --seed 4 --step 15 --autoplay \
   --script "$work/end.script" > "$work/out" 2> "$work/err") || fail "the run exited with $? ($(cat "$work/err"))"
grep -q "autoplay: level 65 complete" "$work/out" || fail "level 65 was not completed: $(tail -3 "$work/out")"
grep -q '"screen":"credits"' "$work/credits.json" || fail "no credits after level 65"
[ -s "$work/credits.png" ] || fail "no picture of the credits"
grep -q '"screen":"menu"' "$work/menu.json" || fail "a click on the credits did not return to the menu"
grep -q '"players":\[{"slot":1,"name":"Autoplay","score":[0-9]*,"level":0,"maxLevel":0,' "$work/menu.json" ||
  fail "the saved game was not cleared: $(grep -o '"players":\[{[^}]*}' "$work/menu.json")"

# The bot alone from the last level: after the credits the run ends by
# itself (the credits wait for a click, which the bot gives or closes on).
rm -rf "$work/home/saves/"*
(cd "$work" && timeout 600 "$program" --headless --home "$work/home" --seed 1 --step 15 --autoplay \
   --from-level 65 --levels 65 > "$work/out2" 2> "$work/err2") ||
  fail "the bot's run from level 65 did not end by itself (status $?, $(tail -2 "$work/out2"))"
grep -q "autoplay: level 65 complete" "$work/out2" || fail "the bot did not complete level 65: $(tail -3 "$work/out2")"
echo "e2e game end: passed"
