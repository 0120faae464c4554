#!/usr/bin/env bash
# The level tuning table: the autoplay bot plays every level on its own (a
# fresh player starting at that level, no script) over several seeds, in
# parallel processes, and one table tells per level the seconds the bot
# used against the level's limit, how many seeds cleared it on the first
# try, and the tries needed; then the first-try clear rate per stage.
#
# usage: tools/tune/tune.sh [-p PROGRAM] [-g GAME_DIR] [-s SEEDS] [-l LEVELS] [-j JOBS]
#                           [-L LEVEL_SOURCES] [-u | -c SECONDS] [-k KEEP_DIR] [-r MEASURED_DIR]
#   SEEDS and LEVELS as "1-5" or "3,7,9"; defaults: seeds 1-5, levels 1-65,
#   jobs = the number of cores; PROGRAM and GAME_DIR default to build/game.
#   -L compiles the level sources of that folder into the run's copy of the
#   game; -u gives every level an hour, to measure how long the bot needs
#   (-c SECONDS: that many instead, for a quicker measurement that only
#   needs to know who clears within them); a measurement plays first tries
#   only, so each run ends at its first time-up;
#   -k keeps every run's output (rLEVEL-SEED.out) in KEEP_DIR;
#   -r takes the runs of an hour-long measurement (-u -k MEASURED_DIR) that
#   cleared before this level's limit instead of playing them again: the game
#   is deterministic and the limit plays no part until it runs out, so they
#   would play the same. One in eight of them is played anyway and must
#   match, or the table ends with an error.
# The program and the game folder are copied first, so a rebuild during a
# long run does not change what is measured.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
program=$here/build/game/gemhaven
gamedir=$here/build/game
seeds=1-5
levels=1-65
jobs=$(nproc)
sources=
unlimited=0
cap=3600
keep=
reuse=
while getopts p:g:s:l:j:L:uc:k:r: opt; do
  case $opt in
    p) program=$OPTARG ;; g) gamedir=$OPTARG ;; s) seeds=$OPTARG ;; l) levels=$OPTARG ;; j) jobs=$OPTARG ;;
    L) sources=$OPTARG ;; u) unlimited=1 ;; c) unlimited=1 cap=$OPTARG ;; k) keep=$OPTARG ;;
    r) reuse=$(cd "$OPTARG" && pwd) ;;
    *) sed -n '2,24p' "$0" >&2; exit 2 ;;
  esac
done
expand() { local out=() part; for part in ${1//,/ }; do
    if [[ $part == *-* ]]; then out+=($(seq "${part%-*}" "${part#*-}")); else out+=("$part"); fi; done; echo "${out[@]}"; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$gamedir" "$work/game"
cp "$program" "$work/program"
cp -r "${sources:-$here/data/levels}" "$work/sources"
if [[ -n $sources || $unlimited == 1 ]]; then
  [[ $unlimited == 1 ]] && sed -i "s/^seconds:.*/seconds: $cap/" "$work"/sources/lvl*.txt
  "$here/build/tools/levelc/levelc" "$work/sources" "$work/game" >&2
fi
gamedir=$work/game
program=$work/program
# With -k the runs write straight into KEEP_DIR, so a run stopped half way
# keeps what it has measured.
out=$work
if [[ -n $keep ]]; then mkdir -p "$keep" && out=$(cd "$keep" && pwd); fi

# The level's time limit as its source gives it.
limit_of() { sed -n 's/^seconds: *//p' "$work/sources/lvl$(printf %02d "$1").txt"; }
# "SECONDS SCORE" of a run's first completed level, or nothing.
result_of() { sed -n 's/^autoplay: level [0-9]* complete in \([0-9.]*\) s of [0-9]* s, score \([0-9]*\).*/\1 \2/p' "$1" | head -1; }

# One run: a home of links to the installation (every file the game writes
# replaces its link), the bot from the level to its end; with -r a measured
# run that cleared before the limit is taken as it is (one in eight is
# played again and compared).
one() {
  local level=$1 seed=$2 home="$work/h$1-$2" measured="$reuse/r$1-$2.out" result
  if [[ -n $reuse && -f $measured ]]; then
    result=$(result_of "$measured")
    if [[ -n $result ]] && awk -v t="${result% *}" -v l="$(limit_of "$level")" 'BEGIN { exit !(t < l) }'; then
      if (( (level * 5 + seed) % 8 != 0 )); then
        cp "$measured" "$out/r$level-$seed.out"
        touch "$work/r$level-$seed.reused"
        return
      fi
      touch "$work/r$level-$seed.checked"
    fi
  fi
  cp -rs "$gamedir" "$home"
  rm -rf "$home/saves" "$home/Saves" "$home/run.log" "$home/run_pnt.log"
  mkdir -p "$home/saves"
  "$program" --headless --home "$home" --seed "$seed" --step 15 --autoplay --from-level "$level" --levels "$level" \
    ${first_try:+--first-try} > "$out/r$level-$seed.out" 2>/dev/null || true
  rm -rf "$home"
  if [[ -f $work/r$level-$seed.checked && $(result_of "$out/r$level-$seed.out") != "$(result_of "$measured")" ]]; then
    touch "$work/r$level-$seed.mismatch"
  fi
}
export -f one limit_of result_of
first_try=
[[ $unlimited == 1 ]] && first_try=1
export work out program gamedir reuse first_try
for l in $(expand "$levels"); do for s in $(expand "$seeds"); do echo "$l $s"; done; done |
  xargs -P "$jobs" -n 2 bash -c 'one "$0" "$1"'

printf '%5s %5s %8s %8s %8s %11s %6s\n' level limit "used" "max" "first" "tries" "fails"
for l in $(expand "$levels"); do
  # A run's tries are counted within its own output: a measured run may end at a time-up.
  awk -v level="$l" -v n="$(expand "$seeds" | wc -w)" -v limit="$(limit_of "$l")" '
    FNR == 1 { timeups = 0 }
    /complete in/ { used[++done] = $6; tries[done] = timeups + 1; if (timeups == 0) first++; timeups = 0 }
    /time up/ { timeups++ }
    /game over/ { fails++; timeups = 0 }
    END {
      for (i = 1; i <= done; ++i) for (j = i + 1; j <= done; ++j) if (used[j] < used[i]) { t = used[i]; used[i] = used[j]; used[j] = t }
      median = done ? used[int((done + 1) / 2)] : 0
      tlist = ""; for (i = 1; i <= done; ++i) tlist = tlist (i > 1 ? "," : "") tries[i]
      printf "%5d %5s %8.1f %8.1f %5d/%-2d %11s %6d\n", level, limit ? limit : "-", median, done ? used[done] : 0, first, n, tlist, fails
    }' "$out"/r"$l"-*.out 2>/dev/null </dev/null
done | tee "$work/table"
echo
echo "stage  first-try clears"
awk '{ stage = int($1 / 9) + 1; if (stage > 7) stage = 7; split($5, f, "/"); ok[stage] += f[1]; all[stage] += f[2] }
     END { for (s = 1; s <= 7; ++s) if (all[s]) printf "%5d  %5.1f %%  (%d of %d)\n", s, 100 * ok[s] / all[s], ok[s], all[s] }' \
  "$work/table"
if [[ -n $reuse ]]; then
  echo
  reused=$(find "$work" -name '*.reused' | wc -l)
  checked=$(find "$work" -name '*.checked' | wc -l)
  mismatched=$(find "$work" -name '*.mismatch' -printf '%f ' | sed 's/\.mismatch//g')
  echo "taken from $reuse: $reused runs; played again to compare: $checked"
  if [[ -n $mismatched ]]; then echo "played differently: $mismatched" >&2; exit 1; fi
fi
