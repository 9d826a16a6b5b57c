#!/usr/bin/env bash
# The script driver over the real executable: each bad command is refused at once with its
# reason, every command after the end of the game is refused, and the exit status tells a clean
# run (0) from a run with refused commands (1) and from a script that cannot be read (2).
set -u
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0; passed=0

# case NAME STATUS EXPECTED-OUTPUT SCRIPT: runs SCRIPT (printf format) from a file, headless in a
# fresh data folder, and compares the answers and the exit status. The time limit catches a
# command that never ends.
case_() {
  local name="$1" want_status="$2" want_out="$3" script="$4"
  printf "$script" >"$work/$name.script"
  timeout 120 "$bin" --headless --seed 3 --data-dir "$work/data-$name" --script "$work/$name.script" \
    >"$work/$name.out" 2>"$work/$name.err"
  local status=$?
  printf "$want_out" >"$work/$name.want"
  if ! diff -u "$work/$name.want" "$work/$name.out" >"$work/$name.diff" || [ "$status" -ne "$want_status" ]; then
    echo "--- $name: exit status $status (expected $want_status)"; cat "$work/$name.diff"; tail -n 5 "$work/$name.err"
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
}

wait_err='error: wait needs a number of seconds from 0 to 86400\n'
frames_err='error: frames needs a whole number from 0 to 10000000\n'
ended='error: the game has ended\n'

case_ numbers 1 "$wait_err$wait_err$wait_err$wait_err$wait_err${frames_err}${frames_err}${frames_err}ok Main Menu\n" \
  'wait 1e300\nwait nan\nwait inf\nwait -1\nwait 86401\nframes 9e18\nframes 9000000000000000000\nframes -1\nscene\n'
case_ names 1 "error: there is no key 'nope'\nerror: there is no axis 'Sideways'\nerror: touch needs a finger id from 0 to 9\nerror: touch needs a finger id from 0 to 9\nok\nok\n" \
  'key nope\naxis Sideways 1\ntouch 10 down 5 5\ntouch -1 down 5 5\ntouch 9 down 5 5\ntouch 9 up 5 5\n'
case_ extra_words 1 "error: hash takes no arguments\nerror: scene takes no arguments\nerror: log takes no arguments\nerror: quit takes no arguments\nerror: unknown command 'jump'\nok Main Menu\n" \
  'hash extra\nscene x\nlog now\nquit now\njump\nscene\n'
case_ after_quit 1 "ok Main Menu\nok\n$ended$ended$ended" \
  'scene\nquit\nscene\n# a comment answers nothing\n\nhash\nwait 1e300\n'
case_ clean_run 0 'ok\nok Main Menu\nok\n' 'frames 2\nscene\nquit\n# after the end: comments and blank lines only\n\n'
case_ no_quit 0 'ok Main Menu\n' 'scene\n'

# Standard input is read to its end the same way.
printf 'scene\nquit\nscene\n' | timeout 120 "$bin" --headless --data-dir "$work/data-stdin" --script - \
  >"$work/stdin.out" 2>/dev/null
status=$?
if [ "$status" -ne 1 ] || [ "$(cat "$work/stdin.out")" != "$(printf "ok Main Menu\nok\nerror: the game has ended")" ]; then
  echo "--- stdin: exit status $status (expected 1)"; cat "$work/stdin.out"; failed=$((failed + 1))
else
  passed=$((passed + 1))
fi

# start NAME SCRIPT-PATH MESSAGE: a script that cannot be read ends the run at once with status 2,
# a message and no answers.
start() {
  local name="$1" path="$2" message="$3"
  timeout 120 "$bin" --headless --data-dir "$work/data-$name" --script "$path" >"$work/$name.out" 2>"$work/$name.err"
  local status=$?
  if [ "$status" -ne 2 ] || [ -s "$work/$name.out" ] || ! grep -qF "$message" "$work/$name.err"; then
    echo "--- $name: exit status $status (expected 2), message expected: $message"; cat "$work/$name.out" "$work/$name.err"
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
}
mkdir "$work/a-folder"
start folder "$work/a-folder" "the script '$work/a-folder' is a folder"
start missing "$work/no-such.script" "the script '$work/no-such.script' cannot be read"
# A line with no end is not read on past 64 KiB (without the limit, /dev/zero grew the game to
# all the memory there was).
start endless_line /dev/zero "the script '/dev/zero' cannot be read: line 1 is longer than 65536 bytes"
if [ "$(id -u)" -ne 0 ]; then  # the superuser reads any file
  printf 'scene\n' >"$work/locked.script"; chmod 000 "$work/locked.script"
  start unreadable "$work/locked.script" "cannot be read"
fi

# SIGTERM while a script that never ends is still coming in (each line answered at once, without
# a frame): the game ends as a quit does, its store closed properly (no journal left), status 0.
mkfifo "$work/answers"
"$bin" --headless --data-dir "$work/data-term" --script - < <(yes 'wait 0') >"$work/answers" 2>"$work/term.err" &
pid=$!
exec 7<"$work/answers"
read -r first <&7  # the game is reading its script
kill -TERM "$pid"
cat <&7 >/dev/null
exec 7<&-
wait "$pid"
status=$?
if [ "$first" != ok ] || [ "$status" -ne 0 ] || [ -e "$work/data-term/settings.sqlite-wal" ]; then
  echo "--- SIGTERM during an endless script: first answer '$first', exit status $status (expected 0)"
  ls "$work/data-term"; tail -n 5 "$work/term.err"; failed=$((failed + 1))
else
  passed=$((passed + 1))
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
