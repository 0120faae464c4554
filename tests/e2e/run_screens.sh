#!/usr/bin/env bash
# Headless runs of the game around the board, on one installation folder:
#  A. (the bot at the controls, the script watching and pressing keys)
#     a first start asks for a name with no way to cancel; the bot names
#     itself and plays; leaving for the menu writes the profiles, the board
#     file and the three item files; "Play" asks to continue; "Continue"
#     brings back the level, score, lives, hourglass and every cell; then
#     "New Game" enters the old score into the high scores; F12 during the
#     new game saves it before the end.
#  B. (the script alone) the saved game is offered again; the high-score
#     screen shows the entry, and its reset writes the default table; a
#     deleted current player gives way to the nearest named slot.
# usage: run_screens.sh PROGRAM GAME_DIR
set -euo pipefail
program=$1
gamedir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "e2e screens: $*" >&2; exit 1; }

cp -r "$gamedir" "$work/home"
rm -f "$work/home/saves/"* "$work/home/Saves/"* 2>/dev/null || true

run() {  # run NAME [options]: plays $work/NAME.script on the shared home
  local name=$1
  shift
  (cd "$work" && "$program" --headless --home "$work/home" --seed 3 --step 15 "$@" \
     --script "$work/$name.script" > "$work/$name.out" 2> "$work/$name.err") ||
    fail "$name: the run exited with $? ($(cat "$work/$name.err"))"
}
field() {  # field FILE NAME: the first value of "NAME": in a dump
  grep -o "\"$2\":[^,}]*" "$1" | head -1 | cut -d: -f2- | tr -d '"'
}
cells() { grep -o '"cells":.*' "$1"; }
size_is() { [ "$(stat -c %s "$1")" -eq "$2" ] || fail "$(basename "$1") is $(stat -c %s "$1") bytes, not $2"; }

cat > "$work/a.script" <<'SCRIPT'
until screen names 60000
dump names.json
until screen game 30000
wait 20000
until idle 30000
dump before.json
tap escape
until screen menu 10000
until screen dialog 10000
dump dialog.json
until screen game 10000
until idle 30000
dump after.json
tap escape
until screen menu 10000
until screen dialog 10000
tap escape
until screen game 10000
until idle 30000
dump newgame.json
tap f12
SCRIPT
run a --autoplay --think 4000  # the bot waits 4 s at rest: leaving never cuts a move short

grep -q '"screen":"names"' "$work/names.json" || fail "a first start does not begin with the name entry"
grep -q '"widgets":\[[^]]*"OK"' "$work/names.json" || fail "the name entry shows no OK"
grep -q '"CANCEL"' "$work/names.json" && fail "the first name entry can be cancelled"
saves="$work/home/saves"
size_is "$saves/dump1.dat" 165330
size_is "$saves/Items.dat" 24728
size_is "$saves/ItemsS.dat" 24728
size_is "$saves/ItemsB.dat" 16060
[ -s "$saves/players.dat" ] || fail "leaving the game wrote no players.dat"
grep -q '"dialog":"Continue saved game|or start new one?"' "$work/dialog.json" || fail "Play did not ask to continue"

# The board in memory after leaving (dumped on the menu) is the one saved;
# continuing must bring it back exactly.
score=$(field "$work/dialog.json" score)
[ "$score" -gt 0 ] || fail "the bot made no score before leaving"
for f in level score lives; do
  [ "$(field "$work/dialog.json" $f)" = "$(field "$work/after.json" $f)" ] ||
    fail "continuing changed the $f: $(field "$work/dialog.json" $f) -> $(field "$work/after.json" $f)"
done
awk -v a="$(field "$work/dialog.json" timeLeft)" -v b="$(field "$work/after.json" timeLeft)" \
    -v s="$(field "$work/dialog.json" levelSeconds)" 'BEGIN { d = a - b; if (d < 0) d = -d; exit !(d <= 1.5 / s) }' ||
  fail "continuing did not bring back the hourglass"
[ "$(cells "$work/dialog.json")" = "$(cells "$work/after.json")" ] || fail "continuing did not bring back every cell"
[ "$(field "$work/before.json" level)" = "$(field "$work/dialog.json" level)" ] || fail "leaving changed the level"

[ "$(field "$work/newgame.json" score)" = 0 ] || fail "a new game does not start at 0"
[ "$(field "$work/newgame.json" level)" = 1 ] || fail "a new game does not start at level 1"
# The old score stands in row 1 of what was an empty table: its name at
# bytes 40..79 of hs.dat.
[ "$(dd if="$saves/hs.dat" bs=1 skip=40 count=8 status=none)" = "Autoplay" ] ||
  fail "New Game did not enter the old score into row 1 of hs.dat"
grep -aq "$score" "$saves/hs.dat" || fail "hs.dat does not hold the old score $score"

# B. The menu offers the game F12 saved; the scores; their reset; players.
cat > "$work/b.script" <<'SCRIPT'
until screen menu 60000
move 192 430
wait 300
click 192 430
until screen dialog 5000
wait 300
dump offered.json
click 20 1000
until screen menu 5000
move 1005 420
wait 300
click 1005 420
until screen scores 5000
wait 100
dump scores.json
click 313 972
until screen dialog 5000
wait 300
click 509 647
until screen scores 5000
wait 300
dump reset.json
click 122 972
until screen menu 5000
move 640 200
wait 300
click 640 200
until screen players 5000
wait 300
click 640 795
until screen names 5000
type Second
wait 100
tap enter
until screen players 5000
wait 300
click 640 795
until screen names 5000
type Third
wait 100
tap enter
until screen players 5000
wait 300
click 640 400
wait 300
dump second.json
click 1055 395
until screen dialog 5000
wait 300
click 701 647
until screen players 5000
wait 300
dump deleted.json
SCRIPT
run b
grep -q '"dialog":"Continue saved game|or start new one?"' "$work/offered.json" || fail "the game F12 saved is not offered"
grep -q "\"highScores\":\[{\"name\":\"Autoplay\",\"score\":\"$score\"}" "$work/scores.json" ||
  fail "the high-score screen does not show the entry: $(grep -o '"highScores":[^]]*' "$work/scores.json")"
grep -q '"highScores":\[{"name":"NONAME","score":"200000"},{"name":"NONAME","score":"180000"}' "$work/reset.json" ||
  fail "the reset did not bring back the default table"
grep -q '{"name":"NONAME","score":"20000"}\]' "$work/reset.json" || fail "the default table does not end at 20000"
size_is "$saves/hs.dat" 519
[ "$(field "$work/second.json" currentPlayer)" = 2 ] || fail "a click on row 2 did not choose player 2"
# Slots 1 and 3 are as near as each other to slot 2: the lower one wins.
[ "$(field "$work/deleted.json" currentPlayer)" = 1 ] || fail "deleting player 2 did not make player 1 current"
grep -q '"slot":2,"name":"",' "$work/deleted.json" || fail "player 2 was not deleted"
echo "e2e screens: passed"
