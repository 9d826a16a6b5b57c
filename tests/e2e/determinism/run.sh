#!/usr/bin/env bash
# The same seed and script give the same answers (the scene's fingerprint included) in two
# headless runs and in a run with an offscreen window.
set -u
bin="$1"; script="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for run in a b; do
  "$bin" --headless --seed 11 --data-dir "$work/$run" --script "$script" >"$work/out-$run" 2>"$work/err-$run" || {
    echo "--- headless run $run failed"; cat "$work/out-$run"; tail -n 30 "$work/err-$run"; exit 1; }
done
if ! diff -u "$work/out-a" "$work/out-b"; then echo "--- two headless runs differ"; exit 1; fi
if SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$bin" --seed 11 --data-dir "$work/w" --script "$script" >"$work/out-w" 2>"$work/err-w"; then
  if ! diff -u "$work/out-a" "$work/out-w"; then echo "--- the windowed run differs from the headless one"; exit 1; fi
elif grep -q "no window could be opened" "$work/err-w"; then
  echo "no window on this machine: only the headless runs were compared"
else
  echo "--- the windowed run failed"; tail -n 30 "$work/err-w"; exit 1
fi
echo "1 passed, 0 failed"
