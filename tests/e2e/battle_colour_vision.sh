#!/usr/bin/env bash
# The battle's fighters stand out from the meadow for every player: on a screenshot of a battle at
# 2400 x 1080 (seed 7, deck 2, four of the player's cards played over the first half minute, the
# computer's fighters coming the other way), the edge of each fighter's figure, walking in from the
# grass beside it, is at least Delta E 40 from that grass for normal vision and under protanopia,
# deuteranopia and tritanopia. (A red coat against the grass was 15 under protanopia, a blue one
# 26 under tritanopia, before the figures had their dark outline.)
set -u
bin="$1"; tool="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/battle.script" <<SCRIPT
wait 4
press BattleButton
press Deck2Button
press FightButton
wait 1.5
press Card3
wait 6
press Card4
wait 6
press Card5
wait 6
press Card3
wait 3
screenshot $work/battle.png
quit
SCRIPT
if ! SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$bin" --size 2400x1080 --seed 7 --data-dir "$work/data" \
  --script "$work/battle.script" >"$work/out" 2>"$work/err"; then
  if grep -q "no window could be opened" "$work/err"; then echo "no window on this machine: nothing to look at"; exit 77; fi
  echo "--- the battle's run failed"; cat "$work/out"; tail -n 30 "$work/err"; exit 1
fi
# Along a row at the height of each fighter's chest, from the grass beside it toward it: two of the
# player's fighters (from either side of the first), a computer's warrior, its axe man and its
# skeleton.
if ! python3 - "$tool" "$work/battle.png" >"$work/compare" <<'PY'; then
import sys
sys.path.insert(0, sys.argv[1].rsplit("/", 1)[0])
import colour_vision as cv
_, _, rows = cv.read_png(sys.argv[2])
ok = True
for name, y, x_from, x_to in (("blue warrior, left", 470, 600, 700), ("blue warrior, right", 470, 720, 660),
                              ("second blue warrior", 470, 960, 1040), ("red warrior", 475, 1260, 1205),
                              ("red axe man", 470, 1290, 1340), ("red skeleton", 470, 1680, 1630)):
    found = cv.edge_along(rows, y, x_from, x_to)
    if found is None:
        print(name, "not found between", x_from, "and", x_to, "on row", y)
        ok = False
        continue
    x, grass, edge = found
    apart = cv.apart_under_each(edge, grass)
    print(name, "edge at", x, bytes(edge).hex(), "vs grass", bytes(grass).hex(), " ".join(f"{d:.1f}" for d in apart))
    ok = ok and min(apart) >= 40
sys.exit(0 if ok else 1)
PY
  cat "$work/compare"
  echo "--- a fighter runs into the grass for some players (Delta E under 40: normal, protanopia, deuteranopia, tritanopia)"
  exit 1
fi
echo "1 passed, 0 failed"
