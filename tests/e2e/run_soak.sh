#!/usr/bin/env bash
# The soak: the bot plays headless for a number of virtual minutes through
# levels, the map, the shop, game overs and the menus (the script takes it
# back to the menu every five minutes), while this script samples the
# program's resident memory. It fails on a non-zero exit, on any sanitizer
# report, or when the memory after the second level grows by more than
# MAX_GROWTH per cent (default 10) by the end; it prints the figures and
# writes the samples as CSV (wall seconds, resident kB, levels completed).
# usage: run_soak.sh PROGRAM GAME_DIR [VIRTUAL_MINUTES (120)] [CSV_FILE]
set -euo pipefail
program=$1
gamedir=$2
minutes=${3:-120}
csv=${4:-}
max_growth=${MAX_GROWTH:-10}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "soak: $*" >&2; exit 1; }

cp -r "$gamedir" "$work/home"
rm -rf "$work/home/saves/"* "$work/home/run.log" "$work/home/run_pnt.log"
rounds=$(( (minutes + 4) / 5 ))
for i in $(seq "$rounds"); do
  echo "wait 300000"
  echo "tap escape"
done > "$work/soak.script"

(cd "$work" && exec "$program" --headless --home "$work/home" --seed 7 --step 15 --autoplay \
   --script soak.script > "$work/out" 2> "$work/err") &
pid=$!
start=$(date +%s)
echo "wall_s,rss_kb,levels" > "$work/samples.csv"
while kill -0 "$pid" 2>/dev/null; do
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)
  levels=$(grep -c "complete in" "$work/out" 2>/dev/null || true)
  [ -n "$rss" ] && echo "$(( $(date +%s) - start )),$rss,${levels:-0}" >> "$work/samples.csv"
  sleep 1
done
status=0
wait "$pid" || status=$?
[ -z "$csv" ] || cp "$work/samples.csv" "$csv"

[ "$status" -eq 0 ] || fail "the run ended with status $status: $(tail -5 "$work/err")"
if grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/err"; then
  grep -m 5 -E "ERROR: (Address|Leak)Sanitizer|runtime error:" "$work/err" >&2
  fail "sanitizer report"
fi
levels=$(grep -c "complete in" "$work/out" || true)
overs=$(grep -c "game over" "$work/out" || true)
[ "$levels" -ge 2 ] || fail "the bot completed only $levels level(s)"
# Memory: the first sample once level 2 is complete against the last one.
# Pictures are resampled to their drawn sizes the first time a frame needs
# them, so memory still rises while the first levels, the map and the shop
# show new pictures; a leak goes on growing after that.
read -r first peak last <<< "$(awk -F, 'NR > 1 && $3 >= 2 { if (!first) first = $2; if ($2 > peak) peak = $2; last = $2 }
                                  END { print first + 0, peak + 0, last + 0 }' "$work/samples.csv")"
[ "$first" -gt 0 ] || fail "no memory sample after the second level"
growth=$(( (last - first) * 100 / first ))
echo "soak: $minutes virtual minutes in $(( $(date +%s) - start )) s, $levels levels completed, $overs game overs;" \
     "resident memory after level 2 $((first / 1024)) MB, at the end $((last / 1024)) MB (${growth} %), peak $((peak / 1024)) MB"
[ "$growth" -le "$max_growth" ] || fail "memory grew by ${growth} % after the second level"
