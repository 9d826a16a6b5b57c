/*
 * Owns the process-wide sound device, its context, the master volume and the clock that silent
 * sources run on. open() either sets up device and context together or undoes both and reports
 * silence. Each successful open hands out a new generation number, by which sources and clips tell
 * whether their OpenAL ids still mean anything.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/core/Log.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

namespace platform::audio {
namespace {
struct State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    std::string name = "silent";
    double clock = 0.0;
    float volume = 1.0f;
    unsigned generation = 0;
    // Never goes back, unlike generation, which close() sets to 0. Opening, closing and opening
    // again gives 1, 0, 2, so ids made under 1 stay invalid.
    unsigned counter = 0;
    // Not reset by close(), so later failures to open are not logged.
    bool silenceLogged = false;
};
State& state() {
    static State s;
    return s;
}

void goSilent(const std::string& why) {
    State& s = state();
    if (!s.silenceLogged) {
        platform::log("audio: " + why + "; the game goes on without sound");
        s.silenceLogged = true;
    }
}
}  // namespace

bool AudioSystem::open(const AudioOptions& options) {
    State& s = state();
    // An open device is kept, whatever the new options say.
    if (s.device) return true;
    if (options.silent) {
        goSilent("sound is off");
        return false;
    }
    s.device = alcOpenDevice(options.deviceName.empty() ? nullptr : options.deviceName.c_str());
    if (!s.device) {
        goSilent(options.deviceName.empty() ? "no sound device" : "no sound device named " + options.deviceName);
        return false;
    }
    s.context = alcCreateContext(s.device, nullptr);
    if (!s.context || !alcMakeContextCurrent(s.context)) {
        if (s.context) alcDestroyContext(s.context);
        alcCloseDevice(s.device);
        s.device = nullptr;
        s.context = nullptr;
        goSilent("the sound device cannot be used");
        return false;
    }
    const ALCchar* n = alcGetString(s.device, ALC_DEVICE_SPECIFIER);
    s.name = n ? n : "OpenAL";
    s.generation = ++s.counter;
    // A volume set before the device was opened takes effect here.
    alListenerf(AL_GAIN, s.volume);
    alGetError();
    return true;
}

void AudioSystem::close() {
    State& s = state();
    if (!s.device) return;
    s.generation = 0;
    // A context must not be current when it is destroyed, and the device can be closed only after
    // its contexts are gone.
    alcMakeContextCurrent(nullptr);
    if (s.context) alcDestroyContext(s.context);
    alcCloseDevice(s.device);
    s.device = nullptr;
    s.context = nullptr;
    s.name = "silent";
}

bool AudioSystem::hasDevice() { return state().device != nullptr; }
std::string AudioSystem::deviceName() { return state().name; }
// Negative steps are ignored, so the clock never runs backwards.
void AudioSystem::advance(double seconds) { state().clock += std::max(0.0, seconds); }
double AudioSystem::clock() { return state().clock; }
unsigned AudioSystem::generation() { return state().generation; }

void AudioSystem::setMasterVolume(float volume) {
    State& s = state();
    s.volume = std::clamp(volume, 0.0f, 1.0f);
    if (s.device) alListenerf(AL_GAIN, s.volume);
}
float AudioSystem::masterVolume() { return state().volume; }

}  // namespace platform::audio
