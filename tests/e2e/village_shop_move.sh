#!/usr/bin/env bash
# Buys a building in the village's shop (sliding the row of categories to its end first), moves
# it by hand and checks the save file after each step: the bought gems are recorded where the
# builder goes, and after a tap and a drag (down, move, up at the screen points of the world
# points) they are recorded at the drop's cell, also after a restart.
set -u
bin="$1"; catalogue="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() { "$bin" --headless --seed 7 --data-dir "$work/data" --script "$1" >"$work/out" 2>"$work/err"; }
fail() { echo "--- $1"; cat "$work/out"; tail -n 30 "$work/err"; exit 1; }
db="$work/data/StreamingAssets/db.json"

# The purchase, shared with the whole-visit playthrough.
{ cat "$(dirname "$0")/village_buy_gems.commands"; echo quit; } >"$work/buy.script"
run "$work/buy.script" || fail "buying failed"
[ "$(sed -n 17p "$work/out")" = "ok missing" ] || fail "the shop stayed open after the purchase"
[ -f "$db" ] || fail "no save file after the purchase"

# The bought gems, and a free spot for them a few cells away (with a cell of room all round).
read -r gx gz tx tz < <(python3 - "$db" "$catalogue" <<'PY'
import json, sys
items = json.load(open(sys.argv[1]))["sceneData"]["items"]
sizes = {k["id"]: k.get("gridSize", 4) for k in json.load(open(sys.argv[2]))["list"]}
gems = [i for i in items if i["itemId"] == 3336]
assert len(gems) == 1, gems
g = gems[0]
taken = set()
for i in items:
    if i is g: continue
    s = sizes[i["itemId"]]
    taken |= {(i["posX"] + x, i["posZ"] + z) for x in range(s) for z in range(s)}
def free(px, pz):
    return all(0 <= px + x < 44 and 0 <= pz + z < 44 and (px + x, pz + z) not in taken
               for x in range(-1, 3) for z in range(-1, 3))
spots = sorted(((abs(dx) + abs(dz), dx, dz) for dx in range(-8, 9) for dz in range(-8, 9) if abs(dx) + abs(dz) >= 3))
d, dx, dz = next(s for s in spots if free(g["posX"] + s[1], g["posZ"] + s[2]))
print(g["posX"], g["posZ"], g["posX"] + dx, g["posZ"] + dz)
PY
) || fail "no gems in the save file"

# Taller buildings in front can hide the gems from the camera, so the tap aims at ground points
# behind the gems' middle (the view runs down the x = z diagonal: a ground point k cells further
# along both axes lies under the gems' middle at height k) until the info window names the gems.
# The drag holds the ground under the finger: it takes hold at the nudge (the first point far
# enough from the press), so the drop aims half a cell into the spot's cell from there.
points() {  # k -> "Q N B" as world points
  python3 -c "
k=$1; q=($gx+1+k, $gz+1+k); n=(q[0]+0.3, q[1]); b=(n[0]+0.5+$tx-$gx, n[1]+0.5+$tz-$gz)
print(' '.join('%.2f 0 %.2f' % p for p in (q, n, b)))"
}
enter='wait 3.5
press VillageButton
frames 8
wait 1'
found=""
for k in 0 0.5 1 1.5 2 2.5 3; do
  read -r qx qy qz nx ny nz bx by bz < <(points "$k")
  printf '%s\nscreenpos %s %s %s\nscreenpos %s %s %s\nscreenpos %s %s %s\nquit\n' "$enter" \
    "$qx" "$qy" "$qz" "$nx" "$ny" "$nz" "$bx" "$by" "$bz" >"$work/where.script"
  run "$work/where.script" || fail "screenpos failed"
  read -r _ ax ay < <(sed -n 5p "$work/out")
  read -r _ px py < <(sed -n 6p "$work/out")
  read -r _ cx cy < <(sed -n 7p "$work/out")
  printf '%s\ntap %s %s\nwait 0.5\npress InfoButton\nframes 2\ntext Title\nquit\n' "$enter" "$ax" "$ay" \
    >"$work/which.script"
  run "$work/which.script" || fail "the info window did not open"
  if [ "$(sed -n 9p "$work/out")" = "ok Gems" ]; then found=$k; break; fi
done
[ -n "$found" ] || fail "no tap reached the gems"

# Tap to select, then press on the gems, nudge them and drag in small steps to the spot.
{
  printf '%s\ntap %s %s\nwait 0.5\ndown %s %s\nmove %s %s\n' "$enter" "$ax" "$ay" "$ax" "$ay" "$px" "$py"
  for step in 1 2 3 4 5 6 7 8; do
    python3 -c "a=($px,$py);b=($cx,$cy);t=$step/8;print('move %.2f %.2f'%(a[0]+(b[0]-a[0])*t,a[1]+(b[1]-a[1])*t))"
  done
  printf 'up %s %s\nwait 1\nquit\n' "$cx" "$cy"
} >"$work/move.script"
run "$work/move.script" || fail "moving failed"

check() {
  python3 - "$db" "$tx" "$tz" <<'PY' || fail "$1"
import json, sys
items = json.load(open(sys.argv[1]))["sceneData"]["items"]
gems = [i for i in items if i["itemId"] == 3336]
want = (int(sys.argv[2]), int(sys.argv[3]))
got = [(g["posX"], g["posZ"]) for g in gems]
if got != [want]:
    print("gems recorded at", got, "instead of", want)
    sys.exit(1)
PY
}
check "the move did not reach the save file"
# A restart loads the gems where they were dropped; the file stays the same.
run "$work/where.script" || fail "the restart failed"
check "the moved gems were lost over a restart"
echo "1 passed, 0 failed"
