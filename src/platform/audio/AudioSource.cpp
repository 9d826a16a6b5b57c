/*
 * Plays one clip through an OpenAL source, or imitates playback on the sound clock when there is
 * none. play() records the clock time before it touches the device, so the silent path works even
 * if no source can be made. Later queries ask the device while the source belongs to the current
 * generation, and otherwise compute from the clock.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

namespace platform::audio {
namespace {
// Never returns 0, so isPlaying can divide by it; NaN and infinity count as 1.
float devicePitch(float p) { return std::clamp(std::isfinite(p) ? p : 1.0f, 0.01f, 10.0f); }
}  // namespace

AudioSource::~AudioSource() {
    if (source_ && generation_ == AudioSystem::generation() && generation_ != 0) {
        ALuint s = source_;
        alSourceStop(s);
        // Detaching the buffer ends this source's use of it before clip_ is released, as OpenAL
        // refuses to delete a buffer still attached.
        alSourcei(s, AL_BUFFER, 0);
        alDeleteSources(1, &s);
    }
}

bool AudioSource::ensureSource() {
    unsigned gen = AudioSystem::generation();
    if (gen == 0) return false;
    if (source_ && generation_ == gen) return true;
    ALuint s = 0;
    alGetError();
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR) {  // too many voices: this one stays silent
        source_ = 0;
        return false;
    }
    source_ = s;
    generation_ = gen;
    // Placed at the listener and moving with it, so mono clips are not panned or weakened by
    // distance.
    alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(s, AL_POSITION, 0.0f, 0.0f, 0.0f);
    return true;
}

void AudioSource::applyParameters() {
    if (!source_ || generation_ != AudioSystem::generation()) return;
    alSourcef(source_, AL_PITCH, devicePitch(pitch_));
    alSourcef(source_, AL_GAIN, mute_ ? 0.0f : std::clamp(volume_, 0.0f, 1.0f));
    alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
}

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves it playing.
    if (clip == clip_) return;
    stop();
    clip_ = std::move(clip);
}

void AudioSource::setPitch(float pitch) {
    pitch_ = pitch;
    applyParameters();
}

void AudioSource::setLoop(bool loop) {
    loop_ = loop;
    applyParameters();
}

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    applyParameters();
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    applyParameters();
}

void AudioSource::play() {
    if (!clip_) return;
    playing_ = true;
    startClock_ = AudioSystem::clock();
    if (!ensureSource()) return;
    unsigned buffer = clip_->buffer();
    if (!buffer) return;
    // OpenAL refuses a new buffer on a playing source, so it is stopped first; this also makes a
    // repeated play() start over.
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
    applyParameters();
    alSourcePlay(source_);
}

void AudioSource::stop() {
    playing_ = false;
    if (source_ && generation_ == AudioSystem::generation() && generation_ != 0) alSourceStop(source_);
}

bool AudioSource::isPlaying() const {
    if (!playing_ || !clip_) return false;
    if (source_ && generation_ == AudioSystem::generation() && generation_ != 0) {
        ALint state = AL_STOPPED;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }
    if (loop_) return true;
    // A 2-second clip at pitch 0.5 counts as playing for 4 seconds of clock time.
    return AudioSystem::clock() - startClock_ < static_cast<double>(clip_->length()) / devicePitch(pitch_);
}

float AudioSource::time() const {
    if (!isPlaying()) return 0.0f;
    if (source_ && generation_ == AudioSystem::generation() && generation_ != 0) {
        ALfloat t = 0.0f;
        alGetSourcef(source_, AL_SEC_OFFSET, &t);
        return t;
    }
    double elapsed = (AudioSystem::clock() - startClock_) * devicePitch(pitch_);
    double len = clip_->length();
    if (len <= 0.0) return 0.0f;
    // For a 2-second clip at pitch 1.5, 3 seconds of clock time make 4.5 seconds of sound: a loop
    // reads 0.5.
    return static_cast<float>(loop_ ? std::fmod(elapsed, len) : std::min(elapsed, len));
}

}  // namespace platform::audio
