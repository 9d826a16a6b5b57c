#!/usr/bin/env bash
# The settings screen: a change is stored at once and survives a restart (the screen shows it
# again), the back key and the back button close it; "reset progress" asks first, then gives a new
# profile and a new village exactly as a first launch does, keeping the settings.
set -u
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
run() { "$bin" --headless --seed 7 --data-dir "$work/$1" --script "$work/$1.script" >"$work/$1.out" 2>/dev/null; }

# A first session: a name, a visit to the village (its save file), a battle's start, the settings.
printf '%s\n' 'wait 3.5' 'press UserNameInputField' 'type Aria' 'press SaveNameButton' 'press VillageButton' \
  'frames 8' 'wait 3' 'key escape' 'frames 3' 'wait 3.5' 'press SettingsButton' 'set MusicVolume 40' \
  'press ReducedMotion' 'press BatteryMode' 'press BatteryMode' 'prefs settingsMusicVolume' \
  'prefs settingsReducedMotion' 'prefs settingsBatteryMode' 'key escape' 'active SettingsPanel' 'quit' >"$work/play.script"
run play
printf 'ok\nok\nok\nok\nok\nok\nok\nok\nok\nok\nok\nok\nok\nok\nok\nok int 40\nok int 1\nok int 0\nok\nok false\nok\n' >"$work/play.want"
diff -u "$work/play.want" "$work/play.out" || { echo "--- changing the settings"; status=1; }
[ -f "$work/play/StreamingAssets/db.json" ] || { echo "--- the village was not saved"; status=1; }

# After a restart: the settings as left, then the reset behind its question ("Keep" first).
printf '%s\n' 'wait 3.5' 'press SettingsButton' 'text ReducedMotionText' 'text BatteryModeText' \
  'press ResetProgressButton' 'press ResetCancelButton' 'active ResetPanel' 'prefs PlayerUserName' \
  'press ResetProgressButton' 'press ResetConfirmButton' 'frames 3' 'active CanvasSplash' 'wait 3.5' \
  'prefs PlayerUserName' 'prefs settingsMusicVolume' 'quit' >"$work/play.script"
run play
printf 'ok\nok\nok On\nok Off\nok\nok\nok false\nok string Aria\nok\nok\nok\nok true\nok\nok absent\nok int 40\nok\n' >"$work/reset.want"
diff -u "$work/reset.want" "$work/play.out" || { echo "--- the reset"; status=1; }
[ -f "$work/play/StreamingAssets/db.json" ] && { echo "--- the village's save file outlived the reset"; status=1; }

# The profile after the reset is a first launch's, value for value (the settings and the prize's
# moment aside).
printf '%s\n' 'wait 3.5' 'quit' >"$work/fresh.script"
run fresh
profile() { sqlite3 "$work/$1/settings.sqlite" "SELECT key, value FROM prefs WHERE key NOT LIKE 'settings%' AND key <> 'oldTime' ORDER BY key"; }
diff -u <(profile fresh) <(profile play) || { echo "--- the reset profile differs from a first launch's"; status=1; }
[ "$status" -eq 0 ] && echo "1 passed, 0 failed"
exit "$status"
