#!/usr/bin/env bash
# Adverts nobody asked for: with --adverts the menu's schedule puts up the banner from 15 s and an
# interstitial from 45 s ("SHOW AD XXX"), which covers the menu until its close control is
# pressed; without it (a run on the simulated clock) nothing shows by itself. And an end signal
# (SIGTERM) ends the game as a quit does: the prize's moment is stored on the way out.
set -u
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
printf 'wait 16\nactive AdBanner\nactive AdCard\nwait 30\nactive AdCard\nlog\npress BattleButton\nwait 5\npress AdCloseButton\nframes 1\nactive AdCard\nquit\n' \
  >"$work/schedule.script"

"$bin" --headless --adverts --data-dir "$work/on" --script "$work/schedule.script" >"$work/on.out" 2>/dev/null
grep -v '^| no  ' "$work/on.out" >"$work/on.got"
printf 'ok\nok true\nok missing\nok\nok true\n| SHOW AD XXX\nok\nerror: '"'"'BattleButton'"'"' is covered by '"'"'AdBackground'"'"'\nok\nok\nok\nok missing\nok\n' \
  >"$work/on.want"
diff -u "$work/on.want" "$work/on.got" || { echo "--- with --adverts"; status=1; }

"$bin" --headless --data-dir "$work/off" --script "$work/schedule.script" >"$work/off.out" 2>/dev/null
grep -v '^| no  ' "$work/off.out" >"$work/off.got"
printf 'ok\nok missing\nok missing\nok\nok missing\nok\nok\nok\nerror: no active control named '"'"'AdCloseButton'"'"'\nok\nok missing\nok\n' \
  >"$work/off.want"
diff -u "$work/off.want" "$work/off.got" || { echo "--- on the simulated clock without --adverts"; status=1; }

# Ended by SIGTERM in the middle of a long wait: the moment of the exit is stored. (At 1000 frames
# a second of game time the wait is still far from the prize's two hours when the signal comes;
# a prize already due keeps its older moment.)
printf 'wait 3.5\nprefs oldTime\nwait 86400\nprefs oldTime\n' >"$work/long.script"
"$bin" --headless --fps 1000 --data-dir "$work/term" --script "$work/long.script" >"$work/term.out" 2>/dev/null &
pid=$!
# The signal comes once the game is inside the long wait (its second answer is out); a slow
# build (the sanitizers) takes longer to get there than a fixed pause would allow.
for _ in $(seq 600); do
  [ "$(wc -l <"$work/term.out")" -ge 2 ] && break
  sleep 0.1
done
sleep 0.2
kill -TERM "$pid"
wait "$pid"
printf 'prefs oldTime\n' >"$work/read.script"
"$bin" --headless --data-dir "$work/term" --script "$work/read.script" >"$work/read.out" 2>/dev/null
launch=$(sed -n 2p "$work/term.out")
after=$(sed -n 1p "$work/read.out")
# (the signal ends the reading too: the wait it cut short answers, the line after it is not read)
if [ "$(sed -n 3,4p "$work/term.out")" != "ok" ]; then
  echo "--- SIGTERM did not end the game:"; cat "$work/term.out"; status=1
elif [ -z "$launch" ] || [ "$launch" = "$after" ]; then
  echo "--- the exit moment was not stored (launch: $launch, after: $after)"; status=1
fi
[ "$status" -eq 0 ] && echo "1 passed, 0 failed"
exit "$status"
