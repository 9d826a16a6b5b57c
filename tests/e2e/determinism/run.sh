#!/usr/bin/env bash
# The same seed and script give the same answers (the scene's fingerprint included) in two
# headless runs and in a run with an offscreen window, and the fingerprints equal the ones kept
# beside the script (NAME.hash). With UPDATE_DETERMINISM=1 the kept ones are rewritten instead.
#
# The windowed run draws every frame in software, which costs many milliseconds a frame at the
# headless runs' 1200 x 540 with four samples a pixel. It plays on a window of the same shape a
# fifth of the size instead, the script's screen points divided by five (they must be multiples of
# five), with the smoothing of edges off in its profile: the world and the controls' places do not
# depend on the screen's size at one shape nor on the smoothing, so its answers must equal the
# headless ones exactly, and it checks that as well.
set -u
bin="$1"; script="$2"
kept="${script%.script}.hash"
update_command="UPDATE_DETERMINISM=1 ctest --preset release -R e2e_determinism"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in a b; do
  "$bin" --headless --seed 11 --size 1200x540 --data-dir "$work/$run" --script "$script" >"$work/out-$run" 2>"$work/err-$run" || {
    echo "--- headless run $run failed"; cat "$work/out-$run"; tail -n 30 "$work/err-$run"; exit 1; }
done
if ! diff -u "$work/out-a" "$work/out-b"; then echo "--- two headless runs differ"; exit 1; fi

# The answers of `hash` (a fingerprint is 16 hexadecimal digits).
grep -E '^ok [0-9a-f]{16}$' "$work/out-a" | cut -d' ' -f2 >"$work/hashes"
if [ ! -s "$work/hashes" ]; then echo "--- $script asks for no fingerprint (hash)"; exit 1; fi
if [ "${UPDATE_DETERMINISM:-}" = 1 ]; then
  { grep -E '^#' "$kept" 2>/dev/null; cat "$work/hashes"; } >"$work/kept" && cp "$work/kept" "$kept"
  echo "the kept fingerprints in $kept are now:"; cat "$work/hashes"
elif ! diff -u --label "$(basename "$kept")" --label "this build" <(grep -vE '^#|^$' "$kept" 2>/dev/null) "$work/hashes" >"$work/hash-diff"; then
  echo "--- the fingerprints differ from the ones kept in $kept :"
  cat "$work/hash-diff"
  echo "The simulation plays differently. If that is meant, write the new fingerprints with"
  echo "  $update_command"
  echo "and commit $(basename "$kept") with the change."
  exit 1
fi

# The script for the small window: the points of tap, down, move, up and touch divided by five.
if ! awk -v script="$script" '
  function fifth(v) {
    if (v !~ /^-?[0-9]+$/ || v % 5 != 0) {
      printf "--- %s line %d: the screen point %s is no multiple of five\n", script, NR, v > "/dev/stderr"; bad = 1
    }
    return v / 5
  }
  $1 == "tap" || $1 == "down" || $1 == "move" || $1 == "up" { $2 = fifth($2); $3 = fifth($3) }
  $1 == "touch" { $4 = fifth($4); $5 = fifth($5) }
  { print }
  END { exit bad }' "$script" >"$work/small.script"; then
  exit 1
fi
mkdir -p "$work/w"
sqlite3 "$work/w/settings.sqlite" \
  "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID; INSERT INTO prefs VALUES('renderQuality', 0);" || {
  echo "--- the windowed run's profile could not be made (sqlite3)"; exit 1; }
if SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$bin" --seed 11 --size 240x108 --data-dir "$work/w" --script "$work/small.script" >"$work/out-w" 2>"$work/err-w"; then
  if ! diff -u "$work/out-a" "$work/out-w"; then echo "--- the windowed run (240 x 108) differs from the headless one"; exit 1; fi
elif grep -q "no window could be opened" "$work/err-w"; then
  echo "no window on this machine: only the headless runs were compared"
else
  echo "--- the windowed run failed"; tail -n 30 "$work/err-w"; exit 1
fi
echo "1 passed, 0 failed"
