#pragma once
// Something that plays a clip: with a pitch (speed and tone, 1 = as recorded), a volume and a
// loop flag; play() starts the clip from its beginning, stop() ends it.
//
// Without a sound device the source is silent but keeps its state: isPlaying() is true from
// play() until stop(), except that a source that does not loop stops by itself once its clip's
// length (divided by the pitch) has passed on the sound clock (AudioSystem::advance). A source
// with no clip never plays.
#include "platform/audio/AudioClip.h"

#include <memory>

namespace platform::audio {

class AudioSource {
public:
    AudioSource() = default;
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // Changing the clip stops what was playing.
    void setClip(std::shared_ptr<AudioClip> clip);
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Any value is kept as given; the device plays at least 0.01 and at most 10.
    void setPitch(float pitch);
    float pitch() const { return pitch_; }
    void setLoop(bool loop);
    bool loop() const { return loop_; }
    // 0..1
    void setVolume(float volume);
    float volume() const { return volume_; }
    void setMute(bool mute);
    bool mute() const { return mute_; }

    // Starts the clip from its beginning (again, when it was already playing).
    void play();
    void stop();
    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;

private:
    bool ensureSource();
    void applyParameters();

    std::shared_ptr<AudioClip> clip_;
    float pitch_ = 1.0f;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    // Device side.
    unsigned source_ = 0;
    unsigned generation_ = 0;
    // Silent side.
    bool playing_ = false;
    double startClock_ = 0.0;
};

}  // namespace platform::audio
