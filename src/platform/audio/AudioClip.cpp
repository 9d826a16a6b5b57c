/*
 * Turns WAV files into clips and gives a clip its buffer on the sound device when one is first
 * asked for. The samples stay in memory, so a clip can fill a new buffer after the device was
 * closed and opened again; the device generation tells whether the old buffer still counts. Asset
 * clips go through one cache for the process, guarded by a mutex.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/files/Assets.h"

#include <AL/al.h>

#include <filesystem>
#include <map>
#include <mutex>

namespace platform::audio {

AudioClip::AudioClip(std::string name, PcmData pcm) : name_(std::move(name)), pcm_(std::move(pcm)) {}

AudioClip::~AudioClip() {
    // A buffer of an earlier generation is gone with its device, and its number may by now belong
    // to another clip, so it must not be deleted here.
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

namespace {

// The decoded asset clips of the process, by file. Made once and never torn down, so no clip is
// freed after the sound device's own state at exit.
struct ClipCache {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<AudioClip>> byPath;
    int reads = 0;
};

ClipCache& clipCache() {
    static ClipCache* cache = new ClipCache;
    return *cache;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::loadAsset(const std::string& name) {
    auto p = platform::assets::path("sounds/" + name + ".wav");
    if (!p) return nullptr;
    ClipCache& cache = clipCache();
    // Held through the load too, so two threads asking for the same file cannot both decode it.
    const std::lock_guard<std::mutex> lock(cache.mutex);
    auto it = cache.byPath.find(p->string());
    if (it != cache.byPath.end()) return it->second;
    std::shared_ptr<AudioClip> clip = load(p->string());
    // Failed reads count too.
    ++cache.reads;
    if (clip) cache.byPath.emplace(p->string(), clip);  // a file that cannot be read is tried again
    return clip;
}

int AudioClip::assetReads() {
    ClipCache& cache = clipCache();
    const std::lock_guard<std::mutex> lock(cache.mutex);
    return cache.reads;
}

unsigned AudioClip::buffer() {
    unsigned gen = AudioSystem::generation();
    if (gen == 0) return 0;
    if (buffer_ && generation_ == gen) return buffer_;
    ALuint b = 0;
    // Clears any older error, so the check below sees only what alGenBuffers did.
    alGetError();
    alGenBuffers(1, &b);
    if (alGetError() != AL_NO_ERROR) return 0;
    ALenum format = pcm_.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // The size is in bytes: one second of mono at 44100 Hz is 88200.
    alBufferData(b, format, pcm_.samples.data(), static_cast<ALsizei>(pcm_.samples.size() * sizeof(int16_t)),
                 pcm_.sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &b);
        platform::log("audio: the device refused clip " + name_);
        return 0;
    }
    buffer_ = b;
    generation_ = gen;
    return buffer_;
}

}  // namespace platform::audio
