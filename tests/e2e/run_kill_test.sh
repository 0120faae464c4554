#!/usr/bin/env bash
# Kills the game (SIGKILL) at random moments while it writes its files, over
# many cycles, and checks after each kill that every file it writes reads
# back whole with the game's own readers (savecheck), that no player file
# has gone missing, and that the next start still finds the player.
# The bot plays while the script leaves the board for the menu every few
# seconds, so the player, saved-game and item files are written again and
# again; the map and the shop between levels write theirs.
# usage: run_kill_test.sh PROGRAM GAME_DIR SAVECHECK [CYCLES]   (default 25; CTest runs 10)
set -euo pipefail
program=$1
gamedir=$2
savecheck=$3
cycles=${4:-25}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "kill test: $*" >&2; exit 1; }

cp -r "$gamedir" "$work/home"
rm -rf "$work/home/saves/"* "$work/home/run.log" "$work/home/run_pnt.log"

cat > "$work/first.script" <<'SCRIPT'
until screen names 60000
type Survivor
tap enter
until screen menu 10000
SCRIPT
(cd "$work" && "$program" --headless --home "$work/home" --seed 1 --step 15 --script first.script > /dev/null) ||
  fail "the first start failed"
[ -s "$work/home/saves/players.dat" ] || fail "the first start wrote no players.dat"

{
  for i in $(seq 200); do
    echo "wait $((1500 + (i * 7919) % 2500))"
    echo "tap escape"
  done
} > "$work/cycle.script"

digest() { (cd "$work/home" && md5sum saves/* ./*.dat ./*.val 2>/dev/null) || true; }
changed=0
before=$(digest)
for cycle in $(seq "$cycles"); do
  (cd "$work" && exec "$program" --headless --home "$work/home" --seed "$cycle" --step 15 --autoplay \
     --script cycle.script > /dev/null 2>&1) &
  pid=$!
  # The first writes come some 3 s after the start (loading, the logo, the
  # bot's way to the board); from then on the run writes many times a second.
  sleep "$((2 + RANDOM % 6)).$((RANDOM % 10))$((RANDOM % 10))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  out=$("$savecheck" "$work/home") || fail "cycle $cycle: a file did not survive the kill: $out"
  [ -s "$work/home/saves/players.dat" ] || fail "cycle $cycle: players.dat is gone"
  after=$(digest)
  [ "$after" == "$before" ] || changed=$((changed + 1))
  before=$after
done
# The player is still there for the next start.
cat > "$work/last.script" <<'SCRIPT'
until screen menu 60000
dump last.json
SCRIPT
(cd "$work" && "$program" --headless --home "$work/home" --seed 1 --step 15 --script last.script > /dev/null) ||
  fail "the start after the last kill failed"
grep -q '"name":"Survivor"' "$work/last.json" || fail "the player is gone after the kills"
echo "kill test: $cycles kills, files changed in $changed of them, every file read back whole"
[ "$changed" -gt 0 ] || fail "no kill came while the game was writing: the test tested nothing"
