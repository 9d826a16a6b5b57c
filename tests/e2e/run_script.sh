#!/usr/bin/env bash
# Runs one script headless in a fresh data folder (twice, to check the run repeats exactly) and
# compares the answers with the expected lines.
set -u
bin="$1"; script="$2"; expected="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bin" --headless --seed 7 --data-dir "$work/a" --script "$script" >"$work/out-a" 2>"$work/err-a"
status=$?
"$bin" --headless --seed 7 --data-dir "$work/b" --script "$script" >"$work/out-b" 2>/dev/null
if ! diff -u "$expected" "$work/out-a"; then
  echo "--- the answers differ from $expected (log follows)"; tail -n 40 "$work/err-a"; exit 1
fi
if ! diff -q "$work/out-a" "$work/out-b" >/dev/null; then
  echo "--- two runs with the same seed answered differently"; diff -u "$work/out-a" "$work/out-b"; exit 1
fi
want=0
if grep -q '^error: ' "$expected"; then want=1; fi
if [ "$status" -ne "$want" ]; then echo "--- exit status $status, expected $want"; exit 1; fi
echo "1 passed, 0 failed"
