#!/usr/bin/env bash
# The executable as a user meets it: --version, a terminal kept free of the game's own log lines
# (they go to brambleguard.log in the data folder, or to the terminal too with --log debug).
set -u
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "--- $1"; status=1; }

out=$("$bin" --version) || fail "--version ended with status $?"
[[ "$out" =~ ^brambleguard\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed '$out'"

"$bin" --headless --data-dir "$work/quiet" --frames 300 >"$work/quiet.out" 2>"$work/quiet.err" || fail "a plain run failed"
[ -s "$work/quiet.err" ] && { fail "a plain run wrote to the terminal:"; head -n 5 "$work/quiet.err"; }
grep -q '^no  HumanCleric;$' "$work/quiet/brambleguard.log" || fail "the first run's lines are not in the data folder's log"

"$bin" --headless --data-dir "$work/debug" --frames 300 --log debug 2>"$work/debug.err" || fail "a run with --log debug failed"
grep -q '^no  HumanCleric;$' "$work/debug.err" || fail "--log debug kept the log off the terminal"
[ "$status" -eq 0 ] && echo "1 passed, 0 failed"
exit "$status"
