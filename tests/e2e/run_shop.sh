#!/usr/bin/env bash
# Headless run between levels, the bot at the controls: after each level
# the map opens with its marker moving; after level 4 (where this seed's bot
# finds the lettuce key) the bot opens the shop and drags the key onto the
# lettuce lock; Items.dat holds the open item once the screen is left, and
# level 5 flies in.
# usage: run_shop.sh PROGRAM GAME_DIR
set -euo pipefail
program=$1
gamedir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "e2e shop: $*" >&2; exit 1; }

cp -r "$gamedir" "$work/home"
cat > "$work/shop.script" <<'SCRIPT'
until screen shop 900000
wait 100
dump map1.json
until level 2 60000
until level 4 900000
until screen shop 900000
wait 100
dump map4.json
until level 5 60000
dump level5.json
SCRIPT
(cd "$work" && "$program" --headless --home "$work/home" --seed 3 --step 15 --autoplay \
   --script "$work/shop.script" > "$work/out" 2> "$work/err") || fail "the run exited with $? ($(cat "$work/err"))"
grep -q "autoplay: level 4 bonuses: .*lettuce key" "$work/out" || fail "the bot found no lettuce key in level 4: $(cat "$work/out")"
for f in map1 map4; do
  grep -q '"screen":"shop"' "$work/$f.json" || fail "$f: not between levels"
  grep -q '"view":"map"' "$work/$f.json" || fail "$f: the screen does not open on the map"
  awk -v a="$(grep -o '"markerAnim":[0-9.e-]*' "$work/$f.json" | cut -d: -f2)" 'BEGIN { exit !(a > 0 && a <= 1) }' ||
    fail "$f: the marker is not moving"
done
# Item 4 (the chest, lettuce) of player 1: its lock flag in Items.dat.
flag=$(od -A n -t d2 -j $(( 2248 + 1122 + 4 * 102 )) -N 2 "$work/home/saves/Items.dat" | tr -d ' ')
[ "$flag" = 0 ] || fail "Items.dat still holds the lettuce item locked ($flag)"
grep -q '"items":\[{"n":1,"flag":true,"colour":1,[^]]*{"n":4,"flag":false,"colour":4' "$work/level5.json" ||
  fail "the lettuce item is not open in level 5: $(grep -o '"items":\[[^]]*' "$work/level5.json")"
echo "e2e shop: passed"
