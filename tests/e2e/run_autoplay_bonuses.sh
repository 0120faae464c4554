#!/usr/bin/env bash
# Headless play over levels 1 to 20: the bot sets off the bonus items and
# keys it meets and spends what it stores; after every level (won, or lost
# to the hourglass) it prints the bonuses picked up there by kind. Over the
# run they must show several kinds and at least one key.
# usage: run_autoplay_bonuses.sh PROGRAM GAME_DIR
set -euo pipefail
program=$1
gamedir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "e2e autoplay bonuses: $*" >&2; exit 1; }

cp -r "$gamedir" "$work/home"
(cd "$work" && "$program" --headless --home "$work/home" --seed 2 --step 15 --autoplay --levels 20 \
   > "$work/stdout" 2> "$work/stderr") || fail "the run exited with $? ($(cat "$work/stderr"))"
grep -q "^autoplay: level 1 complete in " "$work/stdout" || fail "level 1 was not completed: $(cat "$work/stdout")"
results=$(grep -cE "^autoplay: level [0-9]+ (complete in|time up)|^autoplay: game over" "$work/stdout" || true)
lines=$(grep -c "^autoplay: level [0-9]* bonuses: " "$work/stdout" || true)
[ "$results" -eq "$lines" ] || fail "$results level results but $lines bonus lines: $(cat "$work/stdout")"
# Every "kind n" of every bonus line, one a line.
picked=$(grep "^autoplay: level [0-9]* bonuses: " "$work/stdout" | sed 's/^.*bonuses: //' | grep -v '^none$' |
         tr ',' '\n' | sed 's/^ *//; s/ [0-9]*$//' | sort -u)
# A new game has every shop item locked: shuffles and rums are the bonus
# items that come, besides the keys.
kinds=$(echo "$picked" | grep -vc " key$" || true)
[ "$kinds" -ge 2 ] || fail "only $kinds kinds of bonus item were picked up: $(echo $picked)"
echo "$picked" | grep -q " key$" || fail "no key was picked up: $(echo $picked)"
echo "e2e autoplay bonuses: passed ($(echo $picked | tr '\n' ' '))"
