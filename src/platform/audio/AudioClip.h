#pragma once
// A sound clip: PCM samples with a name and a length, uploaded to the sound device on first play.
#include "platform/audio/WavFile.h"

#include <memory>
#include <string>

namespace platform::audio {

class AudioClip {
public:
    AudioClip(std::string name, PcmData pcm);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Reads a WAV file; nullptr (logged) when it cannot. The clip is named after the file, without
    // folder and extension.
    static std::shared_ptr<AudioClip> load(const std::string& path);
    // Reads "sounds/<name>.wav" from the asset folders; nullptr (logged) when missing. A clip is
    // read and decoded once per process: later calls for the same file (the next battle's sounds,
    // the battle music the menu already holds) share the clip decoded the first time.
    static std::shared_ptr<AudioClip> loadAsset(const std::string& name);
    // How many asset clips have been read from disk in this process (the benchmark, tests).
    static int assetReads();

    const std::string& name() const { return name_; }
    // Seconds at normal pitch.
    float length() const { return static_cast<float>(pcm_.seconds()); }
    int channels() const { return pcm_.channels; }
    int frequency() const { return pcm_.sampleRate; }
    const PcmData& pcm() const { return pcm_; }

    // The device buffer (made on first call); 0 without a device.
    unsigned buffer();

private:
    std::string name_;
    PcmData pcm_;
    unsigned buffer_ = 0;
    unsigned generation_ = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

}  // namespace platform::audio
