/*
 * Renders sound by adding oscillators and noise, shaped by envelopes, into a float buffer that is
 * turned into 16-bit samples at the end. Notes, glides, noise and mixed tracks all pass through
 * Track::add, which alone decides between wrapping and dropping samples outside the buffer.
 * Filters, echo and normalizing rewrite the whole buffer in place, so they affect only what was
 * added before them and their order matters. Noise depends only on its seed, which keeps the
 * output repeatable.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sounds {
namespace {
constexpr float kPi = 3.14159265358979f;

// Only the fraction of the phase counts, so 2.25 acts as 0.25 and gives sine 1, triangle 0, square
// 0.8 and saw -0.5. Triangle starts at its peak and saw at its lowest point, so a note needs some
// attack to start without a click.
float oscillator(Wave w, float phase) {  // phase in cycles
    float p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return std::sin(2.0f * kPi * p);
        case Wave::Triangle:
            return 4.0f * std::fabs(p - 0.5f) - 1.0f;
        case Wave::Square:
            return p < 0.5f ? 0.8f : -0.8f;
        case Wave::Saw:
            return 2.0f * p - 1.0f;
    }
    return 0.0f;
}
}  // namespace

// A note may be released before its attack or decay is over, so the fade starts from the level
// reached, not from sustain. With the default envelope and a length of 0.055 s that level is 0.85,
// and halfway through the release it is 0.425.
float Envelope::at(float t, float length) const {
    if (t < 0.0f) return 0.0f;
    auto held = [&](float x) {
        if (x < attack) return attack > 0.0f ? x / attack : 1.0f;
        x -= attack;
        if (x < decay) return 1.0f + (sustain - 1.0f) * (decay > 0.0f ? x / decay : 1.0f);
        return sustain;
    };
    if (t < length) return held(t);
    float r = t - length;
    // Also catches a release of zero before the division below.
    if (r >= release) return 0.0f;
    return held(length) * (1.0f - r / release);
}

// A xorshift step: a zero state would stay zero for ever, which is why the constructor replaces
// seed 0 with 1. The low 24 bits are then scaled to about -1..1.
float Noise::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ & 0xFFFFFF) / static_cast<float>(0x7FFFFF) - 1.0f;
}

Track::Track(float seconds, bool loop)
    : data_(static_cast<size_t>(std::max(0.0f, seconds) * kRate), 0.0f), loop_(loop) {}

// In a loop of 100 samples, index 105 lands on 5 and -3 on 97; the second % is needed because C++
// keeps the sign of a negative remainder. Without loop such samples are dropped. The empty check
// also prevents a division by zero.
void Track::add(long i, float v) {
    if (data_.empty()) return;
    auto n = static_cast<long>(data_.size());
    if (loop_) i = ((i % n) + n) % n;
    if (i < 0 || i >= n) return;
    data_[static_cast<size_t>(i)] += v;
}

void Track::note(float start, float length, float f, float gain, Wave wave, const Envelope& env, float vibrato) {
    long first = std::lround(start * kRate);
    auto count = static_cast<long>((length + env.release) * kRate);
    float phase = 0.0f;
    for (long k = 0; k < count; ++k) {
        float t = static_cast<float>(k) / kRate;
        float freq = f * (1.0f + vibrato * std::sin(2.0f * kPi * 5.5f * t));
        // Phase is summed step by step rather than computed as freq * t, so a changing frequency
        // bends the wave without jumps.
        phase += freq / kRate;
        add(first + k, oscillator(wave, phase) * env.at(t, length) * gain);
    }
}

void Track::glide(float start, float length, float f0, float f1, float gain, Wave wave, const Envelope& env) {
    long first = std::lround(start * kRate);
    auto count = static_cast<long>((length + env.release) * kRate);
    float phase = 0.0f;
    for (long k = 0; k < count; ++k) {
        float t = static_cast<float>(k) / kRate;
        float u = std::min(1.0f, length > 0.0f ? t / length : 1.0f);
        // Moves by equal ratios, as the ear hears pitch: halfway from 180 to 720 Hz is 360, not
        // 450. Both frequencies must be above zero. During the release u stays at 1 and the tone
        // holds f1.
        float freq = f0 * std::pow(f1 / f0, u);
        phase += freq / kRate;
        add(first + k, oscillator(wave, phase) * env.at(t, length) * gain);
    }
}

void Track::noise(float start, float length, float gain, const Envelope& env, float cutoff, uint32_t seed,
                  float highpass) {
    Noise n(seed);
    long first = std::lround(start * kRate);
    auto count = static_cast<long>((length + env.release) * kRate);
    // One-pole coefficient: 1 lets the noise through unfiltered, and 900 Hz gives about 0.23.
    float a = cutoff > 0.0f ? 1.0f - std::exp(-2.0f * kPi * cutoff / kRate) : 1.0f;
    float h = highpass > 0.0f ? 1.0f - std::exp(-2.0f * kPi * highpass / kRate) : 0.0f;
    float low = 0.0f, slow = 0.0f;
    for (long k = 0; k < count; ++k) {
        float t = static_cast<float>(k) / kRate;
        low += a * (n.next() - low);
        slow += h * (low - slow);
        // Subtracting a slower low-pass from the first leaves the band between highpass and
        // cutoff.
        float v = highpass > 0.0f ? low - slow : low;
        add(first + k, v * env.at(t, length) * gain);
    }
}

void Track::mix(const Track& other, float start, float gain) {
    long first = std::lround(start * kRate);
    for (size_t k = 0; k < other.data_.size(); ++k) add(first + static_cast<long>(k), other.data_[k] * gain);
}

void Track::lowpass(float cutoff) {
    float a = 1.0f - std::exp(-2.0f * kPi * cutoff / kRate);
    // A loop starts the filter from its last sample, so that no step appears at the seam.
    float y = loop_ && !data_.empty() ? data_.back() : 0.0f;
    for (float& s : data_) {
        y += a * (s - y);
        s = y;
    }
}

void Track::echo(float delay, float feedback, float wet) {
    auto d = static_cast<size_t>(delay * kRate);
    const size_t n = data_.size();
    if (d == 0 || d >= n) return;
    std::vector<float> out = data_;
    if (loop_) {
        // Around the loop several times so the echoes of the end sound at the start too.
        for (int pass = 0; pass < 4; ++pass) {
            // Adding n before subtracting d keeps the unsigned index from going below zero.
            for (size_t i = 0; i < n; ++i) out[i] = data_[i] + out[(i + n - d) % n] * feedback;
        }
    } else {
        for (size_t i = d; i < n; ++i) out[i] += out[i - d] * feedback;
    }
    // The delayed copy also contains the dry sound, so that keeps its full level and wet scales
    // only the echoes: feedback 0.25 with wet 0.2 makes the first echo 0.05 of the original.
    for (size_t i = 0; i < n; ++i) data_[i] = data_[i] * (1.0f - wet) + out[i] * wet;
}

void Track::normalize(float peak) {
    float m = 0.0f;
    for (float s : data_) m = std::max(m, std::fabs(s));
    if (m <= 0.0f) return;
    float g = peak / m;
    // The tanh curve squeezes loud samples more than quiet ones and maps 1 to 1. A peak of 0.6
    // therefore leaves the loudest sample at about 0.72.
    for (float& s : data_) s = std::tanh(s * g * 1.1f) / std::tanh(1.1f);
}

platform::audio::PcmData Track::toPcm() const {
    platform::audio::PcmData pcm;
    pcm.sampleRate = kRate;
    pcm.channels = 1;
    pcm.samples.reserve(data_.size());
    for (float s : data_)
        pcm.samples.push_back(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
    return pcm;
}

float semitone(int fromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(fromA4) / 12.0f); }

// Counts semitones from A4. C4 is 3 + 0 - 12 = -9, about 261.6 Hz; Bb5 is 2 - 1 + 12 = 13, about
// 932 Hz. Names that do not start with a capital A to G give 440 Hz.
float noteHz(const char* name) {
    static const int offsets[7] = {0, 2, 3, 5, 7, 8, 10};  // A B C D E F G from A
    int letter = name[0] - 'A';
    if (letter < 0 || letter > 6) return 440.0f;
    int semis = offsets[letter];
    const char* p = name + 1;
    if (*p == '#')
        semis += 1, ++p;
    else if (*p == 'b')
        semis -= 1, ++p;
    int octave = std::atoi(p);
    // C..G belong to the octave above the A below them (C4 is below A4).
    int fromA4 = semis + (octave - 4) * 12 - (letter >= 2 ? 12 : 0);
    return semitone(fromA4);
}

}  // namespace sounds
