#pragma once
// A sound source on an object of the scene: a clip with pitch, volume and loop, played on demand
// or when the object wakes. Silent (but keeping its state) when there is no sound device.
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

    void Play();
    void Stop();
    bool isPlaying() const { return source_.isPlaying(); }
    // Changes the pitch of what is playing now.
    void setPitch(float p);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    audio::AudioSource source_;
};

}  // namespace platform
