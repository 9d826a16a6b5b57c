#pragma once
// A sound source on an object of the scene: a clip with pitch, volume and loop, played on demand
// or when the object wakes. Silent (but keeping its state) when there is no sound device. Each
// source plays at its own volume times the player's volume of its kind (music or sounds).
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

namespace platform {

class SoundSource : public Component {
public:
    std::shared_ptr<audio::AudioClip> clip;
    float pitch = 1.0f;
    float volume = 1.0f;
    bool loop = false;
    bool playOnAwake = false;
    // Music follows the player's music volume; every other source the sound volume.
    bool music = false;

    void Play();
    void Stop();
    bool isPlaying() const { return source_.isPlaying(); }
    // Changes the pitch of what is playing now.
    void setPitch(float p);

    // The player's volumes, 0 to 1, for music and for every other sound: they apply at once to
    // the sources playing and to every later one.
    static void setVolumes(float musicVolume, float soundVolume);
    static float musicVolume() { return musicVolume_; }
    static float soundVolume() { return soundVolume_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float playedVolume() const { return volume * (music ? musicVolume_ : soundVolume_); }
    audio::AudioSource source_;
    static inline float musicVolume_ = 1.0f;
    static inline float soundVolume_ = 1.0f;
};

}  // namespace platform
