#!/usr/bin/env bash
# The game against faults of the machine, each on its own copy of the
# installation folder:
#  A. no display at all: a clear message, a run.log line, a non-zero exit
#     (only --headless runs without a display);
#  B. a read-only installation folder: the game says on stderr that nothing
#     will be saved and still plays;
#  C. a picture that declares 8192 x 8192 pixels is refused from its header
#     with a run.log line, and the start-up ends on its error path;
#  D. a garbage sound and a cut-off music file: run.log names the sound and
#     the menu still comes up;
#  E. a full disk while leaving a game: every file in saves/ stays as it
#     was, byte for byte, and run.log says what could not be written.
# B and E need a read-only or tiny file system: they run where this user
# may mount one (or, for B, is not root, so file modes hold) and say
# "skipped" otherwise.
# usage: run_machine_faults.sh PROGRAM GAME_DIR
set -euo pipefail
program=$1
gamedir=$2
work=$(mktemp -d)
mounts=()
cleanup() {
  for m in "${mounts[@]}"; do umount "$m" 2>/dev/null || true; done
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
[ -n "${KEEP:-}" ] && trap - EXIT && echo "work: $work"
fail() { echo "e2e machine faults: $*" >&2; exit 1; }

fresh() {  # fresh NAME: a clean copy of the installation folder
  cp -r "$gamedir" "$work/$1"
  rm -rf "$work/$1/saves/"* "$work/$1/run.log" "$work/$1/run_pnt.log"
}
headless() {  # headless HOME SCRIPT [more options]: runs, keeps status in $status
  local home=$1 script=$2
  shift 2
  status=0
  (cd "$work" && "$program" --headless --home "$home" --seed 5 --step 15 --script "$script" "$@" \
     > "$home.out" 2> "$home.err") || status=$?
}

# A first start names the player and reaches the menu.
cat > "$work/first.script" <<'SCRIPT'
until screen names 60000
type Keeper
tap enter
until screen menu 10000
dump menu.json
SCRIPT
# From the menu into the game and back: leaving writes the saves.
cat > "$work/leave.script" <<'SCRIPT'
until screen menu 60000
move 192 430
wait 300
click 192 430
until screen game 60000
until idle 30000
tap escape
until screen menu 10000
SCRIPT

# --- A. No display ---
fresh a
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/nonexistent \
  timeout 60 "$program" --home "$work/a" > "$work/a.out" 2> "$work/a.err" || status=$?
[ "$status" -ne 0 ] || fail "A: without a display the game exited with 0"
[ "$status" -ne 124 ] || fail "A: without a display the game ran on unseen until killed"
grep -q "cannot open a display" "$work/a.err" || fail "A: stderr says nothing of the display: $(cat "$work/a.err")"
grep -q "cannot open a display" "$work/a/run.log" || fail "A: run.log says nothing of the display"

# --- B. Read-only installation ---
fresh b
readonly_ok=0
if [ "$(id -u)" -ne 0 ]; then
  chmod -R a-w "$work/b" && readonly_ok=1
elif mkdir -p "$work/b-ro" && mount --bind "$work/b" "$work/b-ro" 2>/dev/null; then
  mounts+=("$work/b-ro")
  if mount -o remount,ro,bind "$work/b-ro" 2>/dev/null; then readonly_ok=1; fi
fi
if [ "$readonly_ok" -eq 1 ]; then
  home=$work/b
  [ "$(id -u)" -ne 0 ] || home=$work/b-ro
  headless "$home" first.script
  [ "$status" -eq 0 ] || fail "B: a read-only installation ended with $status: $(cat "$home.err")"
  grep -q "cannot be written" "$home.err" || fail "B: stderr says nothing of the read-only folder"
  grep -q '"screen":"menu"' "$work/menu.json" || fail "B: the menu did not come up"
else
  echo "e2e machine faults: B skipped (cannot make a read-only folder here)"
fi

# --- C. A picture of 8192 x 8192 ---
fresh c
# A PNG signature and a header chunk that declares the size; no pixels.
printf '\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x20\x00\x00\x00\x20\x00\x08\x06\x00\x00\x00\x00\x00\x00\x00' \
  > "$work/c/256/arrow.png"
headless "$work/c" first.script
[ "$status" -ne 0 ] || fail "C: a picture of 8192 x 8192 did not stop the start-up"
grep -q "8192 x 8192 pixels" "$work/c/run.log" || fail "C: run.log does not name the picture's size"
grep -q "start-up failed" "$work/c.err" || fail "C: stderr has no start-up message"

# --- D. A garbage sound, a cut-off music file ---
fresh d
echo "not a sound" > "$work/d/sounds/bon_anc.wav"
head -c 4000 "$gamedir/music/track-menu.mp3" > "$work/d/music/track-menu.mp3"
headless "$work/d" first.script
[ "$status" -eq 0 ] || fail "D: the run ended with $status: $(cat "$work/d.err")"
grep -q '"screen":"menu"' "$work/menu.json" || fail "D: the menu did not come up"
grep -qi "bon_anc" "$work/d/run.log" || fail "D: run.log does not name the bad sound"

# --- E. A full disk while leaving a game ---
fresh e
headless "$work/e" first.script
[ "$status" -eq 0 ] || fail "E: the first start ended with $status"
cp -r "$work/e/saves" "$work/e-before"
if mount -t tmpfs -o size=256k tmpfs "$work/e/saves" 2>/dev/null; then
  mounts+=("$work/e/saves")
  cp "$work/e-before/"* "$work/e/saves/"
  dd if=/dev/zero of="$work/e/saves/filler" bs=4k 2>/dev/null || true   # until the disk is full
  headless "$work/e" leave.script
  [ "$status" -eq 0 ] || fail "E: the run on a full disk ended with $status: $(cat "$work/e.err")"
  for f in "$work/e-before/"*; do
    cmp -s "$f" "$work/e/saves/$(basename "$f")" || fail "E: $(basename "$f") changed on a full disk"
  done
  grep -q "Can't write" "$work/e/run.log" || fail "E: run.log does not say what could not be written"
  leftovers=$(find "$work/e/saves" -name '*.tmp' | wc -l)
  [ "$leftovers" -eq 0 ] || fail "E: temporary files were left behind"
else
  echo "e2e machine faults: E skipped (cannot mount a small file system here)"
fi
echo "e2e machine faults: passed"
