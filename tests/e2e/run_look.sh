#!/usr/bin/env bash
# The resampled drawing looks as the plain drawing (every picture stretched
# at every draw) does: the menu, the menu with a sign lit, the board at
# rest and the board with a jewel selected, shot by both, must match within
# a small tolerance. Frames redrawn only where they changed (from a kept
# copy of what lies under the change) must match frames drawn in full.
# usage: run_look.sh PROGRAM GAME_DIR LOOK_COMPARE
set -euo pipefail
program=$1
gamedir=$2
compare=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "e2e look: $*" >&2; exit 1; }

cat > "$work/look.script" <<'SCRIPT'
until screen names 60000
type Tester
tap enter
until screen menu 10000
wait 500
shot menu.png
move 192 430
wait 300
shot hover.png
click 192 430
until screen game 60000
until idle 30000
move 1275 1020
wait 1000
shot board.png
click 488 174
wait 200
shot selected.png
tap f12
SCRIPT

for mode in plain fast full; do
  mkdir -p "$work/$mode"
  cp -r "$gamedir" "$work/$mode/home"
  extra=()
  [ "$mode" = plain ] && extra=(--plain-drawing)
  [ "$mode" = full ] && extra=(--no-frame-skip)
  (cd "$work/$mode" && "$program" --headless --home "$work/$mode/home" --seed 3 --step 15 \
     --script "$work/look.script" "${extra[@]}" > out.txt 2> err.txt) ||
    fail "$mode run exited with $? ($(cat "$work/$mode/err.txt"))"
done
for shot in menu hover board selected; do
  "$compare" "$work/plain/$shot.png" "$work/fast/$shot.png" || fail "$shot.png looks different"
  "$compare" "$work/full/$shot.png" "$work/fast/$shot.png" 0.01 0 || fail "$shot.png drawn in part differs from in full"
done
echo "e2e look: ok"
