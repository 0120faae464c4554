#!/usr/bin/env bash
# The installed game: `cmake --install` into a fresh prefix, the layout a
# desktop expects, --version, --help and a bad option, then two headless
# runs of the installed program on a read-only installation:
#  1. a first start with XDG_DATA_HOME set names a player, plays into a
#     game and leaves it; the per-user folder gets the settings, the saves
#     and the logs;
#  2. a second start with XDG_DATA_HOME unset finds the same player in
#     ~/.local/share/gemhaven and goes straight to the menu.
# Nothing under the prefix may change: its listing with checksums is
# compared before and after. The prefix is made read-only with chmod; for
# root, whom file modes do not stop, the runs go through a read-only bind
# mount where one can be made, and the checksums catch any write anyway.
# usage: run_install.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$2
work=$(mktemp -d)
mounted=""
cleanup() {
  [ -z "$mounted" ] || umount "$mounted" 2>/dev/null || true
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
[ -n "${KEEP:-}" ] && trap - EXIT && echo "work: $work"
fail() { echo "e2e install: $*" >&2; exit 1; }

prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" > "$work/install.out" || fail "cmake --install failed"

# --- The layout ---
data=$prefix/share/gemhaven
for f in bin/gemhaven share/gemhaven/levels/lvl1.dat share/gemhaven/levels/lvl65.dat2 \
         share/gemhaven/data.ini share/gemhaven/Sounds.ini share/gemhaven/apo.dat share/gemhaven/config.dat \
         share/applications/gemhaven.desktop share/man/man6/gemhaven.6; do
  [ -s "$prefix/$f" ] || fail "$f is not installed"
done
[ -x "$prefix/bin/gemhaven" ] || fail "bin/gemhaven is not executable"
for d in 256 red fonts sounds music; do
  [ -n "$(ls -A "$data/$d" 2>/dev/null)" ] || fail "share/gemhaven/$d is missing or empty"
done
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/gemhaven.png
  [ -s "$icon" ] || fail "no ${size}x${size} icon"
  # A PNG's header holds its width and height as 32-bit big-endian numbers.
  dims=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $dims"
done
grep -q '^Exec=gemhaven$' "$prefix/share/applications/gemhaven.desktop" || fail "the desktop entry starts no gemhaven"
grep -q '^Icon=gemhaven$' "$prefix/share/applications/gemhaven.desktop" || fail "the desktop entry names no icon"
for opt in --home --headless --version --help; do
  sed 's/\\-/-/g' "$prefix/share/man/man6/gemhaven.6" | grep -q -- "$opt" || fail "the man page does not name $opt"
done
written=$(find "$data" -iname saves -o -name '*.log' -o -name pbar.val -o -name debug.dat -o -name '*.tmp')
[ -z "$written" ] || fail "files of a played game were installed: $written"

# --- --version, --help and a bad option ---
program=$prefix/bin/gemhaven
version=$("$program" --version) || fail "--version exited with $?"
[[ "$version" =~ ^gemhaven\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$version'"
"$program" --help > "$work/help.out" || fail "--help exited with $?"
grep -q -- "--home DIR" "$work/help.out" || fail "--help names no options"
status=0
"$program" --no-such-option > /dev/null 2> "$work/bad.err" || status=$?
[ "$status" -ne 0 ] || fail "an unknown option exited with 0"
grep -q "unknown option --no-such-option" "$work/bad.err" || fail "an unknown option is not named"
grep -q -- "--home DIR" "$work/bad.err" || fail "an unknown option does not print the help"

# --- A read-only installation ---
listing() { (cd "$prefix" && find . -printf '%p %y %s\n' | sort && find . -type f -print0 | sort -z | xargs -0 sha256sum); }
listing > "$work/before.txt"
chmod -R a-w "$prefix"
run_prefix=$prefix
if [ "$(id -u)" -eq 0 ]; then
  mkdir "$work/ro"
  if mount --bind "$prefix" "$work/ro" 2>/dev/null; then
    mounted=$work/ro
    if mount -o remount,ro,bind "$work/ro" 2>/dev/null; then
      run_prefix=$work/ro
    else
      umount "$work/ro" && mounted=""
    fi
  fi
  [ "$run_prefix" != "$prefix" ] ||
    echo "e2e install: no read-only mount here; the checksums alone guard the installation"
fi

cat > "$work/first.script" <<'SCRIPT'
until screen names 60000
type Tester
tap enter
until screen menu 10000
move 192 430
wait 300
click 192 430
until screen game 60000
until idle 30000
tap escape
until screen menu 10000
SCRIPT
cat > "$work/second.script" <<'SCRIPT'
until screen menu 60000
dump menu.json
SCRIPT

mkdir -p "$work/out" "$work/home" "$work/xdg"
run() {  # run SCRIPT NAME [env settings]: the installed program, headless
  local script=$1 name=$2
  shift 2
  status=0
  (cd "$work/out" && env "$@" timeout 300 "$run_prefix/bin/gemhaven" --headless --seed 3 --step 15 \
     --script "$work/$script" > "$work/$name.out" 2> "$work/$name.err") || status=$?
}

run first.script first HOME="$work/home" XDG_DATA_HOME="$work/xdg"
[ "$status" -eq 0 ] || fail "the first run ended with $status: $(cat "$work/first.err")"
user=$work/xdg/gemhaven
for f in config.dat saves/players.dat run.log; do
  [ -s "$user/$f" ] || fail "$f is not in the per-user folder"
done
ls "$user"/saves/dump*.dat > /dev/null 2>&1 || fail "the saved game is not in the per-user folder"
cmp -s "$user/config.dat" "$data/config.dat" || fail "config.dat is not the installation's default"
! grep -q "cannot be written" "$work/first.err" || fail "the game warned of a read-only folder: $(cat "$work/first.err")"
# A file the game writes but looks for in the installation fails to save.
! grep -q "Can't write" "$user/run.log" || fail "a file was not written: $(grep "Can't write" "$user/run.log")"
[ ! -e "$work/home/.local" ] || fail "with XDG_DATA_HOME set, files were written in ~/.local"

# The same player, found in the default per-user folder.
mkdir -p "$work/home/.local/share"
mv "$user" "$work/home/.local/share/gemhaven"
run second.script second -u XDG_DATA_HOME HOME="$work/home"
[ "$status" -eq 0 ] || fail "the second run ended with $status: $(cat "$work/second.err")"
grep -q '"screen":"menu"' "$work/out/menu.json" || fail "the second run did not reach the menu"
grep -q 'Tester' "$work/out/menu.json" || fail "the second run does not know the player"
grep -q "Application End\." "$work/home/.local/share/gemhaven/run.log" || fail "the second run's log is not in ~/.local/share/gemhaven"

listing > "$work/after.txt"
diff "$work/before.txt" "$work/after.txt" > "$work/changes.txt" ||
  fail "the installation changed: $(head -20 "$work/changes.txt")"
echo "e2e install: passed"
