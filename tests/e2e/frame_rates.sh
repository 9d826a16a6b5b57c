#!/usr/bin/env bash
# The battle's rules hold at 30 frames a second (battery mode) as at 60: a minute and a half in,
# the clock and the gold dial read the same at both rates.
set -u
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\n' 'wait 3.5' 'press BattleButton' 'press Deck2Button' 'press FightButton' 'wait 90' 'text timerTxt' \
  'text TextIndicator' 'quit' >"$work/battle.script"
for fps in 30 60; do
  "$bin" --headless --fps "$fps" --seed 7 --data-dir "$work/$fps" --script "$work/battle.script" >"$work/$fps.out" 2>/dev/null
done
if ! diff -u "$work/60.out" "$work/30.out"; then echo "--- the battle at 30 frames a second differs from 60"; exit 1; fi
grep -q '^ok 06 : 0' "$work/60.out" || { echo "--- the clock did not run:"; cat "$work/60.out"; exit 1; }
echo "1 passed, 0 failed"
