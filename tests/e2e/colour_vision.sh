#!/usr/bin/env bash
# The raid's troops stand out from the grass for every player: on a screenshot of a raid at
# 2400 x 1080 (seed 7, ten sword men west of the enemy village and ten archers east of it, ten
# seconds in), the dark outline of a sword man and of an archer is at least Delta E 40 from the grass
# beside them, for normal vision and under protanopia, deuteranopia and tritanopia.
set -u
bin="$1"; tool="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{
  echo 'wait 3'
  echo 'press AttackButton'
  echo 'wait 3'
  for _ in $(seq 10); do echo 'tap 1355 690'; done
  echo 'press ArcherButton'
  for _ in $(seq 10); do echo 'tap 1901 611'; done
  echo 'wait 10'
  echo "screenshot $work/raid.png"
  echo 'quit'
} >"$work/raid.script"
if ! SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$bin" --size 2400x1080 --seed 7 --data-dir "$work/data" \
  --scene "mainScene v3_0 landScape" --script "$work/raid.script" >"$work/out" 2>"$work/err"; then
  if grep -q "no window could be opened" "$work/err"; then echo "no window on this machine: nothing to look at"; exit 77; fi
  echo "--- the raid's run failed"; cat "$work/out"; tail -n 30 "$work/err"; exit 1
fi
# Around each troop (two sword men, two archers), the darkest pixel of a small box, its outline,
# against the grass south-east of them.
if ! python3 - "$tool" "$work/raid.png" >"$work/compare" <<'PY'; then
import sys
sys.path.insert(0, sys.argv[1].rsplit("/", 1)[0])
import colour_vision as cv
_, _, rows = cv.read_png(sys.argv[2])
pixel = lambda x, y: tuple(rows[y][3 * x:3 * x + 3])
grass = pixel(1300, 640)
ok = True
for x0, y0 in ((1133, 560), (1181, 560), (1402, 470), (1435, 470)):
    box = [pixel(x, y) for x in range(x0 - 4, x0 + 5) for y in range(y0 - 4, y0 + 5)]
    outline = min(box, key=sum)
    apart = cv.apart_under_each(outline, grass)
    print((x0, y0), bytes(outline).hex(), "vs grass", bytes(grass).hex(), " ".join(f"{d:.1f}" for d in apart))
    ok = ok and min(apart) >= 40
sys.exit(0 if ok else 1)
PY
  cat "$work/compare"
  echo "--- a troop runs into the grass for some players (Delta E under 40: normal, protanopia, deuteranopia, tritanopia)"
  exit 1
fi
echo "1 passed, 0 failed"
