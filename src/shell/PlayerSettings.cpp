/*
 * Moves the settings between the store, the struct and the running game. load and save touch only
 * the store and apply only the game, so a change needs both save and apply to work now and after a
 * restart. The frame cap is kept outside the struct and stays 0 until apply runs with battery mode
 * on.
 */
#include "shell/PlayerSettings.h"

#include <algorithm>
#include <string>

#include "platform/audio/SoundSource.h"
#include "platform/core/Motion.h"
#include "platform/store/PlayerPrefs.h"

namespace shell {

using platform::PlayerPrefs;

namespace {
int cappedFrameRate = 0;
}  // namespace

PlayerSettings PlayerSettings::load() {
    PlayerSettings s;
    // A stored 250 becomes 100 and -5 becomes 0; a missing key gives the member's default.
    s.musicVolume = std::clamp(PlayerPrefs::GetInt(kMusicVolumeKey, s.musicVolume), 0, 100);
    s.soundVolume = std::clamp(PlayerPrefs::GetInt(kSoundVolumeKey, s.soundVolume), 0, 100);
    s.reducedMotion = PlayerPrefs::GetInt(kReducedMotionKey, 0) != 0;
    s.batteryMode = PlayerPrefs::GetInt(kBatteryModeKey, 0) != 0;
    return s;
}

void PlayerSettings::save() const {
    PlayerPrefs::Batch batch;
    PlayerPrefs::SetInt(kMusicVolumeKey, musicVolume);
    PlayerPrefs::SetInt(kSoundVolumeKey, soundVolume);
    PlayerPrefs::SetInt(kReducedMotionKey, reducedMotion ? 1 : 0);
    PlayerPrefs::SetInt(kBatteryModeKey, batteryMode ? 1 : 0);
}

void PlayerSettings::apply() const {
    // The store counts in percent, the sound source in fractions: 50 becomes 0.5.
    platform::SoundSource::setVolumes(static_cast<float>(musicVolume) / 100.0f,
                                      static_cast<float>(soundVolume) / 100.0f);
    platform::Motion::setReduced(reducedMotion);
    // Battery mode holds the frame rate at 30; the window it opens at the next start draws without
    // multisampling (a window keeps its samples for its life).
    cappedFrameRate = batteryMode ? kBatteryFrameRate : 0;
}

int PlayerSettings::frameCap() { return cappedFrameRate; }

void PlayerSettings::forgetProfile() {
    PlayerPrefs::Batch batch;
    platform::SettingsStore& store = PlayerPrefs::store();
    for (const std::string& key : store.keys()) {
        // A new setting must be listed in kSettingsKeys, or a reset erases it with the progress.
        if (std::find(kSettingsKeys.begin(), kSettingsKeys.end(), key) == kSettingsKeys.end()) store.erase(key);
    }
}

}  // namespace shell
