#!/usr/bin/env bash
# Kills the game at each file sync of a whole scripted battle (first start, deck choice, fighters,
# kills, the game over, back to the menu) and reads the profile the kill left behind. Every game
# event must be all or nothing: the first-run profile is absent or complete, and the game over's
# win and gold are both from before the battle or both from after it, never one of each.
#
# The kill comes from strace's fault injection: the Nth fdatasync/fsync of the run is replaced by
# SIGKILL, for every N from 1 to the number of syncs a full run makes (about a hundred: one a frame
# that wrote something). Killed runs stop early, so the whole test takes about a minute.
set -u
bin="$1"; battle="$2"
# LeakSanitizer cannot run under ptrace; the sanitizer build checks everything else here.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
command -v strace >/dev/null || { echo "strace is not installed (scripts/setup installs it)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Keys of the first-run pass (first, middle and last of what it writes) and of the game over.
first_run_keys=(experience gems PlayerBaseInfo UndeadMaster AcheivementsBaseInfo deck1 deck2spot5)
query="$work/query.script"
for k in "${first_run_keys[@]}" wins gold; do echo "prefs $k"; done >"$query"
echo quit >>"$query"

# The profile of a data folder, one answer a line; read by the game itself on a scene that writes
# nothing.
read_profile() {
  "$bin" --headless --scene Runner --data-dir "$1" --script "$query" 2>>"$work/reader.log"
}

play() {  # play DIR [strace options...]: the battle, under strace
  local dir="$1"; shift
  # (waited for with standard error closed, so that the shell's "Killed" notice goes nowhere)
  { strace -f -qq -o /dev/null -e trace=fdatasync,fsync "$@" \
      "$bin" --headless --seed 7 --data-dir "$dir" --script "$battle" >/dev/null 2>&1 &
    wait $!; } 2>/dev/null
}

# The run without a kill: how many syncs it makes, and the profile after the battle.
strace -f -qq -c -o "$work/count" -e trace=fdatasync,fsync \
  "$bin" --headless --seed 7 --data-dir "$work/full" --script "$battle" >/dev/null 2>&1 ||
  { echo "the battle does not run to its end without a kill"; exit 1; }
syncs=$(awk '$NF == "total" { print $(NF-1) }' "$work/count")
[ -n "$syncs" ] && [ "$syncs" -gt 0 ] || { echo "no file syncs counted"; cat "$work/count"; exit 1; }
after=$(read_profile "$work/full")
before=$(printf '%s\n' "$after" | sed -n '1,7p'; echo "ok int 0"; echo "ok int 999")
# Nothing written yet: every key absent.
nothing=$(for k in "${first_run_keys[@]}" wins gold; do echo "ok absent"; done)
nothing="$nothing"$'\n'"ok"
before="$before"$'\n'"ok"
if [ "$(printf '%s\n' "$after" | sed -n 8,9p | tr '\n' ' ')" = "ok int 0 ok int 999 " ]; then
  echo "the full battle did not pay its result (wins/gold unchanged)"; exit 1
fi

failed=0
seen_before=0; seen_after=0; seen_nothing=0
for ((n = 1; n <= syncs; n++)); do
  dir="$work/run-$n"
  play "$dir" -e inject=fdatasync,fsync:signal=KILL:when=$n
  status=$?
  profile=$(read_profile "$dir")
  reader=$?
  if [ "$reader" -ne 0 ]; then
    echo "kill at sync $n: the game could not read the profile again (status $reader)"; failed=1
  elif [ "$profile" = "$nothing" ]; then seen_nothing=$((seen_nothing + 1))
  elif [ "$profile" = "$before" ]; then seen_before=$((seen_before + 1))
  elif [ "$profile" = "$after" ]; then seen_after=$((seen_after + 1))
  else
    echo "kill at sync $n (game status $status) left a profile between two events:"
    paste <(printf '%s\n' "${first_run_keys[@]}" wins gold) <(printf '%s\n' "$profile") | sed 's/^/   /'
    failed=1
  fi
  rm -rf "$dir"
done
echo "$syncs kills: $seen_nothing before the first run, $seen_before before the game over, $seen_after after it"
if [ "$failed" -ne 0 ]; then tail -n 20 "$work/reader.log"; exit 1; fi
# A kill test that never reaches the game over proves nothing about it.
[ "$seen_before" -gt 0 ] && [ "$seen_after" -gt 0 ] || { echo "the kills did not span the battle"; exit 1; }
echo "1 passed, 0 failed"
