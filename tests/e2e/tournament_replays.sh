#!/usr/bin/env bash
# The balance lab and its replays over the real executable: the same seed gives the same table and
# CSV on one core and on three; every battle's replay plays back to its recorded state; a replay
# whose recorded state differs says so (status 1); a damaged one and one of another simulation
# version are refused with a message (status 2).
set -u
bin=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0; passed=0
check() {  # check NAME CONDITION-STATUS
  if [ "$2" -eq 0 ]; then passed=$((passed + 1)); else echo "--- $1"; failed=$((failed + 1)); fi
}

deck="human_warrior+3,human_cleric,human_archer,human_wizard,dead_archer"
for jobs in 1 3; do
  (cd "$work" && "$bin" --tournament --games 3 --jobs "$jobs" --seed 5 --csv "t$jobs.csv" --replays "r$jobs" \
    deck1 "$deck" >"t$jobs.out" 2>"t$jobs.err")
  status=$?
  check "tournament on $jobs cores: status $status ($(tail -n 3 "$work/t$jobs.err"))" $status
done
cmp -s "$work/t1.csv" "$work/t3.csv"; s=$?; check "the CSV differs between one core and three" $s
cmp -s "$work/t1.out" "$work/t3.out"; s=$?; check "the table differs between one core and three" $s
grep -q '^kind,name,games,wins,' "$work/t1.csv"; s=$?; check "the CSV has no header" $s
[ "$(grep -c '^deck,' "$work/t1.csv")" -eq 2 ] && [ "$(grep -c '^card,' "$work/t1.csv")" -eq 8 ]
s=$?; check "the CSV has not two deck rows and eight card rows: $(cat "$work/t1.csv")" $s
grep -q "^deck,\"$deck\",3," "$work/t1.csv"; s=$?; check "the named deck did not play three battles" $s

count=$(ls "$work/r1" | wc -l)
[ "$count" -eq 6 ]; s=$?; check "the tournament kept $count replays, not 6" $s
for replay in "$work"/r1/*.replay; do
  size=$(stat -c %s "$replay")
  [ "$size" -lt 20000 ]; s=$?; check "$(basename "$replay") is $size bytes" $s
  cmp -s "$replay" "$work/r3/$(basename "$replay")" || \
    diff <(grep -v '^date\|^check' "$replay") <(grep -v '^date\|^check' "$work/r3/$(basename "$replay")") >/dev/null
  s=$?; check "$(basename "$replay") differs between one core and three" $s
  out=$("$bin" --replay "$replay" --headless 2>&1); status=$?
  hash=$(grep '^hash ' "$replay" | cut -d' ' -f2)
  [ $status -eq 0 ] && [ "$out" = "replay: ok hash $hash" ]; s=$?; check "$(basename "$replay") plays back as: $out" $s
done

# rewrite FILE KEY VALUE: sets a line of the replay and writes its checksum again.
rewrite() { python3 "$(dirname "$0")/rewrite_replay.py" "$@"; }
one="$work/r1/deck1-game0.replay"
cp "$one" "$work/other-hash.replay"; rewrite "$work/other-hash.replay" hash 0123456789abcdef
out=$("$bin" --replay "$work/other-hash.replay" --headless 2>&1); status=$?
[ $status -eq 1 ] && [[ "$out" == "replay: differs"* ]]; s=$?; check "a replay with another end state: status $status, $out" $s
# The player's taps decide the battle: without them it ends elsewhere.
cp "$one" "$work/no-taps.replay"
python3 - "$work/no-taps.replay" <<'PY'
import sys
path = sys.argv[1]
lines = [l for l in open(path).read().split("\n") if l and not l.startswith(("d ", "u ", "check "))]
open(path, "w").write("\n".join("pointer 0" if l.startswith("pointer ") else l for l in lines) + "\n")
PY
rewrite "$work/no-taps.replay" pointer 0
out=$("$bin" --replay "$work/no-taps.replay" --headless 2>&1); status=$?
[ $status -eq 1 ] && [[ "$out" == "replay: differs"* ]]; s=$?; check "a replay without its taps: status $status, $out" $s
cp "$one" "$work/other-version.replay"; rewrite "$work/other-version.replay" simulation 999
out=$("$bin" --replay "$work/other-version.replay" --headless 2>&1); status=$?
[ $status -eq 2 ] && [[ "$out" == *"cannot be played on this version"* ]]
s=$?; check "a replay of another version: status $status, $out" $s
head -c 1000 "$one" >"$work/cut.replay"
out=$("$bin" --replay "$work/cut.replay" --headless 2>&1); status=$?
[ $status -eq 2 ] && [[ "$out" == *"cannot be played"* ]]; s=$?; check "a cut replay: status $status, $out" $s
sed 's/^d \([0-9]*\) /d 1\1 /' "$one" >"$work/moved.replay"
out=$("$bin" --replay "$work/moved.replay" --headless 2>&1); status=$?
[ $status -eq 2 ] && [[ "$out" == *"damaged"* ]]; s=$?; check "a replay with moved taps: status $status, $out" $s
out=$("$bin" --replay "$work/missing.replay" --headless 2>&1); status=$?
[ $status -eq 2 ]; s=$?; check "a missing replay: status $status, $out" $s

out=$("$bin" --tournament --games 1 --jobs 1 --csv "$work/no/such/folder/t.csv" deck1 2>&1); status=$?
[ $status -eq 2 ] && [[ "$out" == *"the CSV file '$work/no/such/folder/t.csv' cannot be written"* ]]
s=$?; check "a CSV that cannot be written: status $status, $out" $s
out=$("$bin" --tournament --games 1 --policy greedy 2>&1); status=$?
[ $status -eq 2 ] && [[ "$out" == *"--policy is 'scripted' or 'computer', not 'greedy'"* ]]
s=$?; check "a tournament with a wrong option: status $status, $out" $s

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
