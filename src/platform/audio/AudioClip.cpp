/*
 * Holds decoded samples in memory and uploads them to the sound device when a buffer is first
 * asked for. The buffer id is stored with the device generation it was made under, and counts only
 * while that generation is current. After a device is reopened, the kept samples are uploaded
 * again under a new id.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/files/Assets.h"

#include <AL/al.h>

#include <filesystem>

namespace platform::audio {

AudioClip::AudioClip(std::string name, PcmData pcm) : name_(std::move(name)), pcm_(std::move(pcm)) {}

AudioClip::~AudioClip() {
    // An id from an earlier device must not be deleted: the present device may use the same number
    // for another buffer.
    if (buffer_ && generation_ == AudioSystem::generation() && generation_ != 0) {
        ALuint b = buffer_;
        alDeleteBuffers(1, &b);
    }
}

std::shared_ptr<AudioClip> AudioClip::load(const std::string& path) {
    std::string why;
    auto pcm = readWav(path, &why);
    if (!pcm) {
        platform::log("audio: cannot read clip " + why);
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::filesystem::path(path).stem().string(), std::move(*pcm));
}

std::shared_ptr<AudioClip> AudioClip::loadAsset(const std::string& name) {
    auto p = platform::assets::path("sounds/" + name + ".wav");
    if (!p) return nullptr;
    return load(p->string());
}

unsigned AudioClip::buffer() {
    unsigned gen = AudioSystem::generation();
    if (gen == 0) return 0;
    if (buffer_ && generation_ == gen) return buffer_;
    ALuint b = 0;
    // Clears any older error, so the check below sees only this call's.
    alGetError();
    alGenBuffers(1, &b);
    if (alGetError() != AL_NO_ERROR) return 0;
    ALenum format = pcm_.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(b, format, pcm_.samples.data(), static_cast<ALsizei>(pcm_.samples.size() * sizeof(int16_t)),
                 pcm_.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        // Nothing is cached on failure, so the next call tries again.
        alDeleteBuffers(1, &b);
        platform::log("audio: the device refused clip " + name_);
        return 0;
    }
    buffer_ = b;
    generation_ = gen;
    return buffer_;
}

}  // namespace platform::audio
