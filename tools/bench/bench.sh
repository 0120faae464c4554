#!/usr/bin/env bash
# The drawing and start-up benchmark. Each figure is printed as a ratio
# against a bare reference measured in the same run on the same machine:
#   frame    a drawn board frame at 1280 x 1024 (processor time) against a
#            bare frame of the background and 300 alpha sprites of 90 x 90
#            drawn 1:1;
#   start-up processor time to the first menu frame against decoding every
#            picture once;
#   idle     processor time of an untouched main menu and board, in % of
#            one core, with the real clock (the loop paced at 60 Hz);
#   memory   peak resident memory (VmHWM) at 1280 x 1024;
#   speed    headless simulation, virtual time against wall time;
#   window   with --window and xvfb-run: frames per second and processor
#            time per frame of the board in a real window without a GPU,
#            and the idle load of the untouched menu and board there.
# All runs are headless on SDL's software renderer unless --window is given.
# usage: tools/bench/bench.sh [--window] [PROGRAM [GAME_DIR]]
set -euo pipefail
window=0
if [ "${1:-}" = "--window" ]; then window=1; shift; fi
here=$(cd "$(dirname "$0")/../.." && pwd)
program=$(realpath "${1:-$here/build/game/gemhaven}")
gamedir=$(realpath "${2:-$(dirname "$program")}")
work=$(mktemp -d)
# BENCH_KEEP=1 keeps the runs' homes, scripts and output for a look.
if [ -n "${BENCH_KEEP:-}" ]; then echo "bench: keeping $work"; else trap 'rm -rf "$work"' EXIT; fi
fail() { echo "bench: $*" >&2; exit 1; }

# From the menu to the board: "Play", then the board at rest with the
# pointer off it.
to_the_board() {
  echo "move 192 430"
  echo "wait 300"
  echo "click 192 430"
  echo "until screen game 60000"
  echo "until idle 60000"
  echo "move 1275 1020"
  echo "wait 2000"
}

run() {  # run NAME ARGS...: plays $work/NAME.script in the bench home
  local name=$1; shift
  # Every measured run starts from the home the first start left.
  if [ -d "$work/home0" ]; then rm -rf "$work/home"; cp -r "$work/home0" "$work/home"; fi
  (cd "$work" && nice -n 5 "$@" --home "$work/home" --script "$work/$name.script" \
     > "$work/$name.out" 2> "$work/$name.err") || fail "$name: exited with $? ($(tail -3 "$work/$name.err"))"
}

# mark NAME FIELD: a field of a mark line of the last run's output.
field() { awk -v m="$2" -v f="$3" '$1 == "mark" && $2 == m { for (i = 3; i < NF; i += 2) if ($i == f) print $(i + 1) }' "$work/$1.out"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
calc() { awk "BEGIN { printf \"%.2f\", $1 }"; }

cp -r "$gamedir" "$work/home"
rm -f "$work/home/run.log" "$work/home/run_pnt.log"

# The bare references.
ref=$(nice -n 5 "$program" --home "$work/home" --bench-reference) || fail "reference failed"
ref_decode=$(echo "$ref" | awk '{ for (i = 1; i < NF; i++) if ($i == "decode_cpu_ms") print $(i + 1) }')
ref_frame=$(echo "$ref" | awk '{ for (i = 1; i < NF; i++) if ($i == "frame_cpu_ms") print $(i + 1) }')
ref_pictures=$(echo "$ref" | awk '{ for (i = 1; i < NF; i++) if ($i == "pictures") print $(i + 1) }')

# A first start names the player (and warms the file cache); the measured
# runs then start at the menu.
{
  echo "until screen names 60000"
  echo "type Bench"
  echo "tap enter"
  echo "until screen menu 10000"
  echo "tap f12"
} > "$work/first.script"
run first "$program" --headless --seed 1 --step 15
cp -r "$work/home" "$work/home0"

# A drawn board frame, on the virtual clock, every frame drawn in full
# (even one the same as the last).
{
  echo "until screen menu 60000"
  to_the_board
  echo "mark board0"
  echo "wait 5000"
  echo "mark board1"
  echo "tap f12"
} > "$work/frame.script"
run frame "$program" --headless --seed 1 --step 15 --draw-all --no-frame-skip
frames=$(calc "$(field frame board1 frames) - $(field frame board0 frames)")
frame_ms=$(calc "($(field frame board1 cpu_ms) - $(field frame board0 cpu_ms)) / ($frames > 0 ? $frames : 1)")
peak_kb=$(field frame board1 peak_kb)

# Four seconds of the untouched main menu, then four of the board at rest.
idle_script() {
  echo "until screen menu 60000"
  echo "wait 1000"
  echo "mark menu0"
  echo "wait 4000"
  echo "mark menu1"
  to_the_board
  echo "mark board0"
  echo "wait 4000"
  echo "mark board1"
  echo "tap f12"
}

# Idle: the real clock, every frame drawn as a window would.
idle_script > "$work/idle.script"
run idle "$program" --headless --seed 1 --draw-all
idle_pct() {
  calc "100 * ($(field idle "$2" cpu_ms) - $(field idle "$1" cpu_ms)) / ($(field idle "$2" wall_ms) - $(field idle "$1" wall_ms))"
}
menu_idle=$(idle_pct menu0 menu1)
board_idle=$(idle_pct board0 board1)

# Start-up (to the first menu frame) and simulation speed: the bot plays
# two levels on the virtual clock, drawing only what a headless run draws.
{
  echo "until screen menu 60000"
  echo "mark menu"
  echo "wait 3600000"
} > "$work/speed.script"
run speed "$program" --headless --seed 1 --step 15 --autoplay --levels 2
startup=$(field speed menu cpu_ms)
speed=$(awk -v v0="$(field speed menu virtual_ms)" -v w0="$(field speed menu wall_ms)" \
  '/^headless run:/ { gsub(",", ""); for (i = 1; i <= NF; i++) { if ($i == "virtual") v = $(i + 1); if ($i == "wall") w = $(i + 1) } }
   END { if (w > w0) printf "%.0f", (v - v0) / (w - w0); else print "n/a" }' "$work/speed.out")

echo "bench: $program"
echo "reference: $ref_pictures pictures decoded in $ref_decode ms; bare frame $ref_frame ms"
printf "%-34s %10s %10s %8s\n" "figure" "measured" "reference" "ratio"
printf "%-34s %10s %10s %8s\n" "board frame 1280x1024 (cpu ms)" "$frame_ms" "$ref_frame" "$(ratio "$frame_ms" "$ref_frame")x"
printf "%-34s %10s %10s %8s\n" "start-up to menu (cpu ms)" "$startup" "$ref_decode" "$(ratio "$startup" "$ref_decode")x"
printf "%-34s %10s\n" "idle main menu (% of a core)" "$menu_idle"
printf "%-34s %10s\n" "idle board (% of a core)" "$board_idle"
printf "%-34s %10s\n" "peak memory (MB)" "$(calc "$peak_kb / 1024")"
printf "%-34s %10s\n" "headless simulation (x real time)" "$speed"

[ "$window" = 1 ] || exit 0
command -v xvfb-run > /dev/null || fail "--window needs xvfb-run (apt-get install xvfb)"
# A window on a display without a GPU: the board, then a jewel swapped
# back and forth by the pointer so every frame changes.
{
  echo "until screen menu 60000"
  to_the_board
  echo "mark win0"
  echo "wait 5000"
  echo "mark win1"
  echo "tap f12"
} > "$work/window.script"
run window xvfb-run -a -s "-screen 0 1600x1200x24" "$program" --seed 1 --no-frame-skip
wframes=$(calc "$(field window win1 frames) - $(field window win0 frames)")
wwall=$(calc "$(field window win1 wall_ms) - $(field window win0 wall_ms)")
wcpu=$(calc "$(field window win1 cpu_ms) - $(field window win0 cpu_ms)")
printf "%-34s %10s\n" "window: frames per second" "$(calc "1000 * $wframes / $wwall")"
printf "%-34s %10s\n" "window: cpu ms per frame" "$(calc "$wcpu / ($wframes > 0 ? $wframes : 1)")"

# Idle in the window: the untouched main menu and board as a player sees
# them (frame skipping on), in % of one core.
idle_script > "$work/widle.script"
run widle xvfb-run -a -s "-screen 0 1600x1200x24" "$program" --seed 1
widle_pct() {
  calc "100 * ($(field widle "$2" cpu_ms) - $(field widle "$1" cpu_ms)) / ($(field widle "$2" wall_ms) - $(field widle "$1" wall_ms))"
}
printf "%-34s %10s\n" "window: idle main menu (% of a core)" "$(widle_pct menu0 menu1)"
printf "%-34s %10s\n" "window: idle board (% of a core)" "$(widle_pct board0 board1)"
grep -i "renderer" "$work/home/run.log" | tail -2 || true
