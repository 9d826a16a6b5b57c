#!/usr/bin/env bash
# One visit to the village as a player makes it, headless, on one data folder: a building bought
# in the shop and moved by hand, two sword men trained at the barrack, the gold mine collected;
# then, in a second run, a raid on the enemy village with all twenty troops to its result. The save
# file holds the bought building where it was dropped, and the raid leaves it untouched.
set -u
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
db="$work/data/StreamingAssets/db.json"
run() { "$bin" --headless --seed 7 --data-dir "$work/data" --script "$1" >"$work/out" 2>"$work/err"; }
fail() { echo "--- $1"; cat "$work/out"; tail -n 30 "$work/err"; exit 1; }
answer() { paste -d'|' <(grep -v '^#' "$1" | grep -v '^$') "$work/out" | grep -F "$2|" | head -n 1 | cut -d'|' -f2; }

# The purchase is the shop script's own; the visit goes on from there.
{ cat "$(dirname "$0")/village_buy_gems.commands"; cat <<'SCRIPT'; } >"$work/home.script"
wait 20
tap 759 130
wait 1
down 759 130
move 764 128
move 843 92
move 843 92
up 843 92
wait 1
screenpos 24.5 0 19.5
screenpos 19.5 0 20.5
active TrainButton
tap 680 270
wait 0.5
active TrainButton
press TrainButton
frames 2
active TrainTroopsWindow(Clone)
press TrainSwordManButton
frames 2
press TrainSwordManButton
frames 2
text CountText
text TimeText
text TrainingElixirInfo
wait 20.5
text CountText
wait 20
active TrainingQueueTroopItem(Clone)
prefs villageTrainedArmy
press CloseButton
frames 2
active TrainTroopsWindow(Clone)
wait 20
tap 584 307
wait 2
text GoldInfoText
prefs villageGold
quit
SCRIPT
run "$work/home.script" || fail "the visit home answered an error"
[ "$(answer "$work/home.script" 'active ShopTitle')" = "ok missing" ] || fail "the shop stayed open after the purchase"
[ "$(answer "$work/home.script" 'prefs villageTrainedArmy')" = "ok string 6704,6704" ] || fail "two sword men were not trained"
[ "$(answer "$work/home.script" 'prefs villageGold')" = "ok int 300" ] || fail "the gold mine did not pay 100"
grep -q '"itemId": *3336, *"posX": *37, *"posZ": *22' <(tr -d '\n' <"$db" | sed 's/}/}\n/g') ||
  fail "the bought gems are not saved where they were dropped: $(grep -o '"itemId": *3336[^}]*' "$db")"
cp "$db" "$work/before-raid.json"

cat >"$work/raid.script" <<'SCRIPT'
wait 3.5
press VillageButton
frames 8
wait 3
press AttackButton
wait 3
active ResultWindow(Clone)
screenpos 5 0 25
screenpos 30 0 10
tap 282 399
tap 282 399
tap 282 399
tap 282 399
tap 282 399
tap 282 399
tap 282 399
tap 282 399
tap 282 399
tap 282 399
tap 282 399
text SwordManCounter
press ArcherButton
tap 918 307
tap 918 307
tap 918 307
tap 918 307
tap 918 307
tap 918 307
tap 918 307
tap 918 307
tap 918 307
tap 918 307
text ArcherCounter
wait 10
active ResultWindow(Clone)
wait 110
active ResultWindow(Clone)
text ResultText
press ReturnHomeButton
wait 3
scene
active ResultWindow(Clone)
quit
SCRIPT
run "$work/raid.script" || fail "the raid answered an error"
[ "$(answer "$work/raid.script" 'text ResultText')" = "ok <color=#FFF800FF>Victory</color>" ] || fail "the raid did not end in victory"
cmp -s "$db" "$work/before-raid.json" || fail "the raid changed the home village's save file"
echo "1 passed, 0 failed"
