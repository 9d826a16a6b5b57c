#!/usr/bin/env bash
# A raid the player plays is kept as a replay in the data folder's replays/ (a raid left before its
# result is not), and the replay plays back headless to the recorded end state; one whose recorded
# state differs, or without its inputs, says so (status 1); a damaged one and one made against
# another village are refused (status 2); playing one again writes nothing of the player's.
set -u
bin=$(realpath "$1"); script=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0; passed=0
check() {  # check NAME CONDITION-STATUS
  if [ "$2" -eq 0 ]; then passed=$((passed + 1)); else echo "--- $1"; failed=$((failed + 1)); fi
}

"$bin" --headless --seed 11 --size 1200x540 --data-dir "$work/d" --script "$script" >"$work/out" 2>"$work/err"
status=$?; check "the raid script: status $status ($(tail -n 3 "$work/err"))" $status
grep -q 'Victory' "$work/out"; s=$?; check "the raid was not won: $(tail -n 2 "$work/out")" $s
count=$(ls "$work/d/replays" 2>/dev/null | grep -c '^raid-.*\.replay$')
[ "$count" -eq 1 ]; s=$?; check "the data folder keeps $count raid replays, not 1" $s
one=$(ls "$work"/d/replays/raid-*.replay | head -n 1)
grep -q '^kind raid$' "$one" && grep -q '^unit 1$' "$one" && grep -q '^result won 3 100 ' "$one"
s=$?; check "the replay does not hold the raid as played: $(head -n 14 "$one")" $s

mkdir -p "$work/home"
out=$(HOME="$work/home" XDG_DATA_HOME="$work/home/data" "$bin" --replay "$one" --headless 2>&1); status=$?
hash=$(grep '^hash ' "$one" | cut -d' ' -f2)
[ $status -eq 0 ] && [ "$out" = "replay: ok hash $hash" ]; s=$?; check "the raid plays back as: $out" $s
[ -z "$(ls -A "$work/home")" ]; s=$?; check "playing the raid again wrote $(ls -A "$work/home")" $s

# rewrite FILE KEY VALUE: sets a line of the replay and writes its checksum again.
rewrite() { python3 "$(dirname "$0")/rewrite_replay.py" "$@"; }
cp "$one" "$work/other-hash.replay"; rewrite "$work/other-hash.replay" hash 0123456789abcdef
out=$("$bin" --replay "$work/other-hash.replay" --headless 2>&1); status=$?
[ $status -eq 1 ] && [[ "$out" == "replay: differs"* ]]; s=$?; check "a raid with another end state: status $status, $out" $s
# The player's inputs decide the raid: without them no troop lands and there is no result.
grep -v '^[dmukwb] ' "$one" >"$work/no-inputs.replay"; rewrite "$work/no-inputs.replay" input 0
out=$("$bin" --replay "$work/no-inputs.replay" --headless 2>&1); status=$?
[ $status -eq 1 ] && [[ "$out" == "replay: differs"*"without a result"* ]]; s=$?
check "a raid without its inputs: status $status, $out" $s
cp "$one" "$work/other-village.replay"; rewrite "$work/other-village.replay" village "enemy 0123456789abcdef"
out=$("$bin" --replay "$work/other-village.replay" --headless 2>&1); status=$?
[ $status -eq 2 ] && [[ "$out" == *"another village"* ]]; s=$?; check "a raid on another village: status $status, $out" $s
sed 's/^d \([0-9]*\) /d 1\1 /' "$one" >"$work/moved.replay"
out=$("$bin" --replay "$work/moved.replay" --headless 2>&1); status=$?
[ $status -eq 2 ] && [[ "$out" == *"damaged"* ]]; s=$?; check "a raid with moved taps: status $status, $out" $s
head -c 400 "$one" >"$work/cut.replay"
out=$("$bin" --replay "$work/cut.replay" --headless 2>&1); status=$?
[ $status -eq 2 ] && [[ "$out" == *"cannot be played"* ]]; s=$?; check "a cut raid: status $status, $out" $s

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
