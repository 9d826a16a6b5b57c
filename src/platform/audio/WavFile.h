#pragma once
// Sound clips as 16-bit PCM samples, and the WAV files they are kept in (RIFF, PCM, 8- or 16-bit,
// mono or stereo). Standard library only, so the build's sound generator uses it too.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform::audio {

// Interleaved samples (left, right, left, … for stereo).
struct PcmData {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<int16_t> samples;

    size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    // Length in seconds at normal pitch.
    double seconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

// Reads a WAV file held in memory; nothing, with the reason in `error`, when it is not one we read.
std::optional<PcmData> parseWav(const std::vector<uint8_t>& bytes, std::string* error = nullptr);
// Reads a WAV file; nothing, with the reason in `error`, when it cannot.
std::optional<PcmData> readWav(const std::string& path, std::string* error = nullptr);
// The bytes of a 16-bit PCM WAV file.
std::vector<uint8_t> encodeWav(const PcmData& pcm);
// Writes a 16-bit PCM WAV file through a temporary file renamed into place; false with the
// reason in `error` when it cannot.
bool writeWav(const std::string& path, const PcmData& pcm, std::string* error = nullptr);

}  // namespace platform::audio
