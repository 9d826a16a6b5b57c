#!/usr/bin/env bash
# The figures of a scene stand out from the ground they move on for every player: on a screenshot
# at 2400 x 1080 (seed 7), each figure's colour is at least Delta E 40 from the ground beside it,
# for normal vision and under protanopia, deuteranopia and tritanopia.
#   colour_vision.sh BIN TOOL raid     ten sword men west of the enemy village and ten archers east
#                                      of it, ten seconds in: the dark outline of two of each
#                                      against the grass
#   colour_vision.sh BIN TOOL runner   the runner 21 seconds down the road, a lane to the right:
#                                      the runner's shield and helmet, a stone, a crate and a coin
#                                      against the road beside each
set -u
bin="$1"; tool="$2"; case="${3:-raid}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Each figure: the middle of a box on it, and a point of the ground beside it (x,y from the top
# left); "darkest" takes the box's darkest pixel (a drawn outline), "middle" its middle one by
# brightness (a lit face).
case "$case" in
  raid)
    scene=(--scene "mainScene v3_0 landScape")
    {
      echo 'wait 3'
      echo 'press AttackButton'
      echo 'wait 3'
      for _ in $(seq 10); do echo 'tap 1355 690'; done
      echo 'press ArcherButton'
      for _ in $(seq 10); do echo 'tap 1901 611'; done
      echo 'wait 10'
    } >"$work/play.script"
    pick=darkest
    figures="sword-man 1133,560 1300,640
sword-man 1181,560 1300,640
archer 1402,470 1300,640
archer 1435,470 1300,640"
    ;;
  runner)
    scene=()
    printf '%s\n' 'wait 4' 'press RunnerButton' 'wait 21.2' 'press RightButton' 'wait 0.4' >"$work/play.script"
    pick=middle
    figures="shield 1300,760 1200,830
helmet 1277,655 1200,830
stone 790,760 900,760
crate 1075,560 1040,560
coin 1194,404 1175,430"
    ;;
  *) echo "colour_vision.sh: no case $case (raid, runner)" >&2; exit 2 ;;
esac
printf '%s\n' "screenshot $work/shot.png" 'quit' >>"$work/play.script"
if ! SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$bin" --size 2400x1080 --seed 7 --data-dir "$work/data" \
  "${scene[@]}" --script "$work/play.script" >"$work/out" 2>"$work/err"; then
  if grep -q "no window could be opened" "$work/err"; then echo "no window on this machine: nothing to look at"; exit 77; fi
  echo "--- the $case run failed"; cat "$work/out"; tail -n 30 "$work/err"; exit 1
fi
if ! python3 - "$tool" "$work/shot.png" "$pick" "$figures" >"$work/compare" <<'PY'; then
import sys
sys.path.insert(0, sys.argv[1].rsplit("/", 1)[0])
import colour_vision as cv
_, _, rows = cv.read_png(sys.argv[2])
pick = sys.argv[3]
pixel = lambda x, y: tuple(rows[y][3 * x:3 * x + 3])
ok = True
for line in sys.argv[4].splitlines():
    name, on, beside = line.split()
    (x0, y0), ground = (tuple(int(v) for v in on.split(",")), pixel(*(int(v) for v in beside.split(","))))
    box = sorted((pixel(x, y) for x in range(x0 - 4, x0 + 5) for y in range(y0 - 4, y0 + 5)), key=sum)
    figure = box[0] if pick == "darkest" else box[len(box) // 2]
    apart = cv.apart_under_each(figure, ground)
    print(name, (x0, y0), bytes(figure).hex(), "vs ground", bytes(ground).hex(), " ".join(f"{d:.1f}" for d in apart))
    ok = ok and min(apart) >= 40
sys.exit(0 if ok else 1)
PY
  cat "$work/compare"
  echo "--- a figure runs into the ground for some players (Delta E under 40: normal, protanopia, deuteranopia, tritanopia)"
  exit 1
fi
echo "1 passed, 0 failed"
