#!/usr/bin/env bash
# Unasked adverts wait for a break: with --adverts the interstitial that falls due 45 s after the
# menu opened never covers the live battle; it comes up at the battle's result, or on the menu when
# the player leaves the battle. Leaving the battle pays nothing and counts no win: gold and wins
# stay as they were.
set -u
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
start='wait 3.5\nprefs gold\nprefs wins\npress BattleButton\npress Deck2Button\npress FightButton\nwait 60\nactive AdCard\n'

printf "$start"'wait 400\nactive FightResult\nactive AdCard\nquit\n' >"$work/result.script"
"$bin" --headless --adverts --seed 7 --data-dir "$work/result" --script "$work/result.script" >"$work/result.out" 2>/dev/null
printf 'ok\nok int 999\nok int 0\nok\nok\nok\nok\nok missing\nok\nok true\nok true\nok\n' >"$work/result.want"
diff -u "$work/result.want" "$work/result.out" || { echo "--- the advert at the result"; status=1; }

printf "$start"'press PauseButton\npress LeaveButton\npress LeaveConfirmButton\nframes 3\nscene\nactive AdCard\nprefs gold\nprefs wins\nquit\n' \
  >"$work/leave.script"
"$bin" --headless --adverts --seed 7 --data-dir "$work/leave" --script "$work/leave.script" >"$work/leave.out" 2>/dev/null
printf 'ok\nok int 999\nok int 0\nok\nok\nok\nok\nok missing\nok\nok\nok\nok\nok Main Menu\nok true\nok int 999\nok int 0\nok\n' \
  >"$work/leave.want"
diff -u "$work/leave.want" "$work/leave.out" || { echo "--- the advert after leaving"; status=1; }
[ "$status" -eq 0 ] && echo "1 passed, 0 failed"
exit "$status"
