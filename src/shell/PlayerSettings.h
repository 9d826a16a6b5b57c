#pragma once
// The player's settings: music and sound volumes, reduced motion and battery mode. They live in
// the settings store under keys of their own, are applied at once when changed and at every start,
// and survive a reset of the progress (they belong to the device, not to the profile).
#include <array>
#include <string_view>

namespace shell {

// The stored keys (ints: the volumes 0 to 100, the switches 0 or 1).
inline constexpr std::string_view kMusicVolumeKey = "settingsMusicVolume";
inline constexpr std::string_view kSoundVolumeKey = "settingsSoundVolume";
inline constexpr std::string_view kReducedMotionKey = "settingsReducedMotion";
inline constexpr std::string_view kBatteryModeKey = "settingsBatteryMode";
inline constexpr std::array<std::string_view, 4> kSettingsKeys = {kMusicVolumeKey, kSoundVolumeKey, kReducedMotionKey,
                                                                  kBatteryModeKey};

// The frame rate battery mode holds the game to, in frames a second.
inline constexpr int kBatteryFrameRate = 30;

struct PlayerSettings {
    int musicVolume = 100;  // 0 to 100
    int soundVolume = 100;  // 0 to 100
    bool reducedMotion = false;
    bool batteryMode = false;

    // The stored settings (the defaults for what was never stored; values out of range clamped).
    static PlayerSettings load();
    // Stores every setting in one write.
    void save() const;
    // Applies them: the volumes of music and sounds, the screen's motion, the frame rate.
    void apply() const;

    // The most frames a second a windowed run on the wall clock draws (0: as many as the screen
    // shows), as the last applied settings ask.
    static int frameCap();

    // Removes every stored value but the settings, in one write (a new profile).
    static void forgetProfile();
};

}  // namespace shell
