#!/usr/bin/env bash
# A player name with accents, CJK and emoji, longer than the field's 20 characters and with a
# broken byte in it, is typed, saved, and read back after a restart on the same data folder: the
# stored name is its first 20 characters, valid UTF-8, exactly as shown before and after.
set -u
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
name='Ærøskøbing 日本 👑🎉 Zoë'   # 20 characters, 37 bytes
printf 'wait 3.5\npress UserNameInputField\ntype Ærø\xffskøbing 日本 👑🎉 Zoë Ñandú\npress SaveNameButton\nprefs PlayerUserName\ntext UserName\n' \
  >"$work/first.script"
printf 'wait 3.5\nprefs PlayerUserName\ntext UserName\n' >"$work/second.script"
"$bin" --headless --data-dir "$work/data" --script "$work/first.script" >"$work/first.out" 2>"$work/first.err" || {
  echo "--- the first run failed"; cat "$work/first.out"; tail -n 20 "$work/first.err"; exit 1; }
"$bin" --headless --data-dir "$work/data" --script "$work/second.script" >"$work/second.out" 2>"$work/second.err" || {
  echo "--- the run after the restart failed"; cat "$work/second.out"; tail -n 20 "$work/second.err"; exit 1; }
printf 'ok\nok\nok\nok\nok string %s\nok %s\n' "$name" "$name" >"$work/first.want"
printf 'ok\nok string %s\nok %s\n' "$name" "$name" >"$work/second.want"
status=0
diff -u "$work/first.want" "$work/first.out" || { echo "--- before the restart"; status=1; }
diff -u "$work/second.want" "$work/second.out" || { echo "--- after the restart"; status=1; }
if ! iconv -f UTF-8 -t UTF-8 "$work/second.out" >/dev/null 2>&1; then echo "--- the answers are not valid UTF-8"; status=1; fi
[ "$status" -eq 0 ] && echo "1 passed, 0 failed"
exit "$status"
