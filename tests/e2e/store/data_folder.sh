#!/usr/bin/env bash
# The data folder at start and while playing, through the real executable:
#   - a second copy on a folder in use exits with status 3 and says so; once the first copy has
#     ended the folder is free again;
#   - a settings file or a folder that cannot be written, or a settings file locked by another
#     program, is refused at start with status 3 and the reason (nothing is played for nothing);
#   - while the game runs, another program cannot lock its settings file (the game holds it alone)
#     and the game keeps no shared-memory file beside it that could be taken from under it;
#   - a settings journal that stops taking writes while the game runs (made immutable): the game
#     plays on, logs the failure once, and its exit status 4 says that progress was lost.
# Read-only cases use the immutable flag (chattr +i), which stops root too; where it cannot be set
# they are skipped with a message.
set -u
bin="$1"
work=$(mktemp -d)
cleanup() {
  chattr -R -i "$work" 2>/dev/null
  exec 3>&- 4<&- 5>&- 6<&- 2>/dev/null
  [ -n "${first_pid:-}" ] && kill "$first_pid" 2>/dev/null
  [ -n "${locker_pid:-}" ] && kill "$locker_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() { echo "--- $1"; failed=1; }

# Runs the game on DIR with a script that quits at once; sets $status and $err.
start() {
  "$bin" --headless --data-dir "$1" --script <(echo quit) >/dev/null 2>"$work/err"
  status=$?
  err=$(cat "$work/err")
}

expect_refused() {  # expect_refused CASE DIR MESSAGE-PATTERN
  start "$2"
  if [ "$status" -ne 3 ]; then fail "$1: exit status $status, expected 3"; echo "$err" | tail -n 5
  elif ! grep -q "^brambleguard: .*$3" "$work/err"; then
    fail "$1: no line 'brambleguard: ...$3'"; echo "$err" | tail -n 5
  else echo "ok   $1: $(grep '^brambleguard: ' "$work/err")"; fi
}

# A copy of the game that waits for its script on a pipe, so the test decides when it ends.
start_waiting_copy() {  # start_waiting_copy DIR
  mkfifo "$work/in" "$work/out"
  "$bin" --headless --data-dir "$1" --script - <"$work/in" >"$work/out" 2>"$work/first-err" &
  first_pid=$!
  exec 3>"$work/in" 4<"$work/out"
  echo scene >&3
  read -r answer <&4  # answered only once the copy holds the folder and has opened its store
  [ "$answer" = "ok Main Menu" ] || fail "the first copy answered '$answer'"
}
end_waiting_copy() {  # end_waiting_copy: sends the rest of the script, sets $first_status
  echo quit >&3
  exec 3>&-
  wait "$first_pid"
  first_status=$?
  exec 4<&-
  first_pid=
  rm -f "$work/in" "$work/out"
}

# --- a second copy
dir="$work/shared"
start_waiting_copy "$dir"
expect_refused "second copy on a folder in use" "$dir" "another copy of the game is using $dir\$"
end_waiting_copy
[ "$first_status" -eq 0 ] || fail "the first copy ended with status $first_status"
start "$dir"
[ "$status" -eq 0 ] && echo "ok   the folder is free once the first copy has ended" ||
  fail "after the first copy ended: status $status"

# --- read-only settings file and folder
dir="$work/readonly"
start "$dir"
if chattr +i "$dir/settings.sqlite" 2>/dev/null; then
  expect_refused "read-only settings file" "$dir" "progress cannot be saved: .*settings.sqlite"
  chattr -i "$dir/settings.sqlite"
  chattr +i "$dir"
  expect_refused "read-only data folder" "$dir" "data folder $dir cannot be written"
  chattr -i "$dir"

  # The journal made read-only while playing (a shared-memory file beside it would have been
  # mapped into the game and killed it with a bus error at the next write).
  dir="$work/readonly-later"
  start_waiting_copy "$dir"
  [ -e "$dir/settings.sqlite-shm" ] && fail "a shared-memory file lies beside the settings file"
  chattr +i "$dir/settings.sqlite-wal"
  echo "wait 4" >&3
  end_waiting_copy
  chattr -i "$dir/settings.sqlite-wal"
  if [ "$first_status" -ne 4 ]; then fail "journal read-only while running: exit status $first_status, expected 4"
  elif ! grep -q "progress could not be saved: [0-9]* values were lost" "$work/first-err"; then
    fail "journal read-only while running: no line telling how many values were lost"
  elif [ "$(grep -c 'could not save' "$work/first-err")" -ne 1 ]; then
    fail "journal read-only while running: the failure was not logged exactly once"
  else echo "ok   journal read-only while running: status 4"; fi
else
  echo "skip read-only file and folder: the immutable flag cannot be set here (needs CAP_LINUX_IMMUTABLE)"
fi

# --- a file where the data folder should be
touch "$work/a-file"
expect_refused "a file given as the data folder" "$work/a-file" "the data folder '$work/a-file' cannot be used: "

# --- a settings file locked by another program, at start and while playing
if command -v sqlite3 >/dev/null; then
  hold_lock() {  # hold_lock FILE: another program takes the file's write lock and keeps it
    mkfifo "$work/lock-in" "$work/lock-out"
    # (the locker must not hold the game's script pipe open, or the game never reads its end)
    sqlite3 "$1" <"$work/lock-in" >"$work/lock-out" 2>&1 3>&- 4<&- &
    locker_pid=$!
    exec 5>"$work/lock-in" 6<"$work/lock-out"
    printf "BEGIN EXCLUSIVE;\nSELECT 'locked';\n" >&5
    read -r answer <&6
    [ "$answer" = locked ] || fail "the other program could not lock the file: $answer"
  }
  release_lock() {
    exec 5>&- 6<&-
    wait "$locker_pid"
    locker_pid=
    rm -f "$work/lock-in" "$work/lock-out"
  }
  dir="$work/locked"
  start "$dir"
  hold_lock "$dir/settings.sqlite"
  expect_refused "settings file locked by another program" "$dir" "progress cannot be saved: .*locked"
  release_lock

  dir="$work/locked-later"
  start_waiting_copy "$dir"
  echo "BEGIN EXCLUSIVE;" | sqlite3 "$dir/settings.sqlite" >"$work/lock-later" 2>&1 3>&- 4<&-
  echo "wait 4" >&3  # the first start writes the new profile
  end_waiting_copy
  if ! grep -q "database is locked" "$work/lock-later"; then
    fail "another program locked the settings file while the game ran: $(cat "$work/lock-later")"
  elif [ "$first_status" -ne 0 ]; then fail "another program tried to lock the file: exit status $first_status"
  else echo "ok   another program cannot lock the settings file while the game runs"; fi
else
  echo "skip locked settings file: no sqlite3 program (scripts/setup installs it)"
fi

if [ "$failed" -ne 0 ]; then exit 1; fi
echo "1 passed, 0 failed"
