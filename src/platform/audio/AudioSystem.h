#pragma once
// The sound device (OpenAL Soft). When no device can be opened, or the game runs headless, the
// game goes on in silence: this is logged once and every source keeps working as a silent source
// (see AudioSource). ALSOFT_DRIVERS=null gives a real device that plays into nothing (tests).
#include <string>

namespace platform::audio {

struct AudioOptions {
    bool silent = false;     // do not even try a device (headless runs)
    std::string deviceName;  // empty: the default device
};

class AudioSystem {
public:
    // Opens the device; false when the game will be silent (logged once, the reason included).
    static bool open(const AudioOptions& options = {});
    // Closes the device; sources go silent.
    static void close();
    // True while a real device plays.
    static bool hasDevice();
    // The device's name ("silent" without one).
    static std::string deviceName();

    // Moves the sound clock on by `seconds` (the frame loop calls this with each frame's real
    // time); silent sources measure how long their clip plays on it, so headless runs stay
    // deterministic.
    static void advance(double seconds);
    static double clock();

    // Loudness of everything, 0..1.
    static void setMasterVolume(float volume);
    static float masterVolume();

    // A number that changes whenever the device opens or closes (sources and clips use it to know
    // whether their device objects still exist); 0 while silent.
    static unsigned generation();
};

}  // namespace platform::audio
