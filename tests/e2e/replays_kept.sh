#!/usr/bin/env bash
# The battle the player played in tests/e2e/replays.script is kept in the data folder's replays
# folder, its replay checks out headless ("replay: ok", status 0), and watching it in the game
# ended it as recorded (the log says so).
set -u
bin="$1"; script="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bin" --headless --seed 7 --data-dir "$work/data" --script "$script" >"$work/out" 2>"$work/err" || {
  echo "--- the script failed"; tail -n 20 "$work/out" "$work/err"; exit 1; }
files=("$work/data/replays/"*.replay)
if [ "${#files[@]}" -ne 1 ] || [ ! -f "${files[0]}" ]; then
  echo "--- expected one replay in the replays folder, found: ${files[*]}"; exit 1
fi
answer=$("$bin" --replay "${files[0]}" --headless)
status=$?
if [ "$status" -ne 0 ] || [[ "$answer" != "replay: ok hash "* ]]; then
  echo "--- the kept replay does not check out: '$answer' (status $status)"; exit 1
fi
if ! grep -q "replay: the watched battle ended as recorded" "$work/data/brambleguard.log"; then
  echo "--- the battle watched in the game did not end as recorded:"; grep "replay:" "$work/data/brambleguard.log"; exit 1
fi
echo "1 passed, 0 failed"
