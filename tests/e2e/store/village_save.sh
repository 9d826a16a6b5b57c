#!/usr/bin/env bash
# The village's save file through the real executable:
#   - a village folder that cannot be made is refused at start with status 3 and the reason;
#   - a purchase whose save fails while playing (the folder taken away under the game) is kept,
#     the failure logged once, and the exit status 4 says with a line that the change was lost.
# The folder is taken away by putting a plain file in its place, which stops root's writes too.
set -u
bin="$1"
here=$(dirname "$0")
work=$(mktemp -d)
cleanup() {
  exec 3>&- 4<&- 2>/dev/null
  [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() { echo "--- $1"; tail -n 20 "$work/err"; failed=1; }

# --- the village's folder cannot be made
dir="$work/blocked"
mkdir -p "$dir"
echo "in the way" >"$dir/StreamingAssets"
"$bin" --headless --data-dir "$dir" --script <(echo quit) >/dev/null 2>"$work/err"
status=$?
if [ "$status" -ne 3 ]; then fail "village folder that cannot be made: exit status $status, expected 3"
elif ! grep -q "^brambleguard: the folder $dir/StreamingAssets cannot be made: " "$work/err"; then
  fail "village folder that cannot be made: no line telling why"
else echo "ok   village folder that cannot be made: $(grep '^brambleguard: ' "$work/err")"; fi

# --- a purchase whose save fails while playing
dir="$work/taken"
mkfifo "$work/in" "$work/out"
"$bin" --headless --seed 7 --data-dir "$dir" --script - <"$work/in" >"$work/out" 2>"$work/err" &
game_pid=$!
exec 3>"$work/in" 4<"$work/out"
# Into the village (the default village is written), then the folder is taken away.
commands=$(grep -v '^#' "$here/../village_buy_gems.commands" | grep -v '^$')
into=$(echo "$commands" | sed -n '1,4p')
rest=$(echo "$commands" | sed -n '5,$p')
echo "$into" >&3
for _ in $(seq "$(echo "$into" | wc -l)"); do read -r _ <&4; done
db="$dir/StreamingAssets/db.json"
grep -q '"itemId":3635' "$db" || fail "the default village was not written on entry"
before=$(cat "$db")
mv "$dir/StreamingAssets" "$work/kept"
echo "in the way" >"$dir/StreamingAssets"
echo "$rest" >&3
echo quit >&3
exec 3>&-
cat <&4 >"$work/answers"
wait "$game_pid"
status=$?
game_pid=
exec 4<&-
if [ "$(tail -n 2 "$work/answers" | head -n 1)" != "ok missing" ]; then fail "the purchase did not go through"
elif [ "$status" -ne 4 ]; then fail "a purchase that could not be saved: exit status $status, expected 4"
elif ! grep -q "progress could not be saved: 1 change to the village (buildings placed, moved or removed) was lost" \
  "$work/err"; then fail "a purchase that could not be saved: no line telling what was lost"
elif [ "$(grep -c 'The village cannot be saved' "$work/err")" -ne 1 ]; then
  fail "a purchase that could not be saved: the failure was not logged exactly once"
elif [ "$(cat "$work/kept/db.json")" != "$before" ]; then fail "the save file changed"
else echo "ok   a purchase that could not be saved: status 4, $(grep -c 'The village cannot be saved' "$work/err") line"; fi

if [ "$failed" -ne 0 ]; then exit 1; fi
echo "2 passed, 0 failed"
