#pragma once
// A small deterministic synthesiser for the game's sound clips: oscillators, envelopes, noise and
// simple filters, mixed into a float buffer that is finally turned into 16-bit samples.
#include "platform/audio/WavFile.h"

#include <cstdint>
#include <vector>

namespace sounds {

inline constexpr int kRate = 22050;

enum class Wave { Sine, Triangle, Square, Saw };

// Attack, decay (to sustain level), release, in seconds; the note holds for its length.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.1f;
    // Level at time t of a note held for `length` seconds (0 after the release).
    float at(float t, float length) const;
};

// A fixed noise generator (the same noise on every run).
class Noise {
public:
    explicit Noise(uint32_t seed = 1) : state_(seed ? seed : 1) {}
    float next();  // -1..1
private:
    uint32_t state_;
};

// A mono buffer of samples at kRate; `loop` buffers wrap sounds that ring past their end back to
// the beginning, so a music loop joins without a click.
class Track {
public:
    Track(float seconds, bool loop = false);

    // A note of `frequency` Hz starting at `start` for `length` seconds.
    void note(float start, float length, float frequency, float gain, Wave wave, const Envelope& env,
              float vibrato = 0.0f);
    // A tone gliding from f0 to f1 over its length (kicks, whooshes, lasers).
    void glide(float start, float length, float f0, float f1, float gain, Wave wave, const Envelope& env);
    // Noise through a one-pole low-pass with cut-off `cutoff` Hz (0: none), with an envelope.
    void noise(float start, float length, float gain, const Envelope& env, float cutoff, uint32_t seed,
               float highpass = 0.0f);
    // Adds another track at `start` seconds, scaled by `gain`.
    void mix(const Track& other, float start, float gain);
    // Softens the whole track with a one-pole low-pass.
    void lowpass(float cutoff);
    // A simple echo (delay in seconds, feedback 0..1).
    void echo(float delay, float feedback, float wet);
    // Scales so the loudest sample reaches `peak`, then gently limits.
    void normalize(float peak = 0.85f);

    size_t size() const { return data_.size(); }
    float seconds() const { return static_cast<float>(data_.size()) / kRate; }
    platform::audio::PcmData toPcm() const;

private:
    void add(long index, float value);
    std::vector<float> data_;
    bool loop_;
};

// The frequency of a note given as semitones from A4 (440 Hz).
float semitone(int fromA4);
// The frequency of a note name such as "C4", "F#3", "Bb5".
float noteHz(const char* name);

}  // namespace sounds
