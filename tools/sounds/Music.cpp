// The three music loops: a calm menu theme, a driving battle theme and a light village theme.
// Each is a whole number of bars and rings over its end into its start, so it loops cleanly.
#include "Clips.h"

#include <array>

namespace sounds {
namespace {

struct Chord {
    const char* root;  // bass note
    std::array<const char*, 3> tones;
};

void drums(Track& t, float bars, float beat, uint32_t seed) {
    Envelope kickEnv{0.002f, 0.12f, 0.0f, 0.05f};
    Envelope snareEnv{0.001f, 0.10f, 0.0f, 0.05f};
    Envelope hatEnv{0.001f, 0.03f, 0.0f, 0.02f};
    int beats = static_cast<int>(bars * 4);
    for (int b = 0; b < beats; ++b) {
        float at = static_cast<float>(b) * beat;
        if (b % 2 == 0) t.glide(at, 0.14f, 150.0f, 45.0f, 0.9f, Wave::Sine, kickEnv);
        if (b % 2 == 1) t.noise(at, 0.12f, 0.35f, snareEnv, 5000.0f, seed + static_cast<uint32_t>(b), 400.0f);
        t.noise(at + beat * 0.5f, 0.03f, 0.12f, hatEnv, 0.0f, seed * 7 + static_cast<uint32_t>(b), 6000.0f);
    }
}

Track menuMusic() {
    // C - Am - F - G, two seconds each at 120 beats a minute: arpeggio, soft pad, bass.
    const float beat = 0.5f, bar = 4 * beat;
    const Chord chords[4] = {
        {"C3", {"C4", "E4", "G4"}}, {"A2", {"A3", "C4", "E4"}}, {"F2", {"F3", "A3", "C4"}}, {"G2", {"G3", "B3", "D4"}}};
    Track t(4 * bar, true);
    Envelope pluck{0.004f, 0.25f, 0.25f, 0.35f};
    Envelope pad{0.35f, 0.4f, 0.6f, 0.6f};
    Envelope bass{0.01f, 0.3f, 0.6f, 0.2f};
    for (int c = 0; c < 4; ++c) {
        float s = static_cast<float>(c) * bar;
        const Chord& ch = chords[c];
        for (const char* n : ch.tones) t.note(s, bar * 0.9f, noteHz(n), 0.10f, Wave::Sine, pad, 0.003f);
        t.note(s, bar * 0.45f, noteHz(ch.root), 0.30f, Wave::Triangle, bass);
        t.note(s + 2 * beat, bar * 0.45f, noteHz(ch.root), 0.22f, Wave::Triangle, bass);
        // Up and down the chord in eighth notes, an octave up.
        const int order[8] = {0, 1, 2, 1, 0, 1, 2, 1};
        for (int k = 0; k < 8; ++k) {
            float f = noteHz(ch.tones[static_cast<size_t>(order[k])]) * 2.0f;
            t.note(s + static_cast<float>(k) * beat * 0.5f, beat * 0.4f, f, 0.16f, Wave::Triangle, pluck);
        }
    }
    t.echo(0.375f, 0.3f, 0.25f);
    t.lowpass(5000.0f);
    t.normalize(0.7f);
    return t;
}

Track battleMusic() {
    // A minor, 140 beats a minute: Am - F - C - G with drums, a square-wave riff and a bass pulse.
    const float beat = 60.0f / 140.0f, bar = 4 * beat;
    const Chord chords[4] = {
        {"A2", {"A3", "C4", "E4"}}, {"F2", {"F3", "A3", "C4"}}, {"C3", {"C4", "E4", "G4"}}, {"G2", {"G3", "B3", "D4"}}};
    Track t(4 * bar, true);
    Envelope stab{0.003f, 0.08f, 0.3f, 0.05f};
    Envelope pulse{0.003f, 0.06f, 0.5f, 0.04f};
    for (int c = 0; c < 4; ++c) {
        float s = static_cast<float>(c) * bar;
        const Chord& ch = chords[c];
        for (int k = 0; k < 8; ++k) {
            t.note(s + static_cast<float>(k) * beat * 0.5f, beat * 0.35f, noteHz(ch.root), 0.22f, Wave::Saw, pulse);
        }
        const int riff[8] = {0, 2, 1, 2, 0, 2, 1, 0};
        for (int k = 0; k < 8; ++k) {
            float f = noteHz(ch.tones[static_cast<size_t>(riff[k])]) * 2.0f;
            t.note(s + static_cast<float>(k) * beat * 0.5f, beat * 0.3f, f, 0.08f, Wave::Square, stab);
        }
    }
    Track kit(4 * bar, true);
    drums(kit, 4.0f, beat, 11);
    t.lowpass(3500.0f);
    t.mix(kit, 0.0f, 0.8f);
    t.normalize(0.75f);
    return t;
}

Track villageMusic() {
    // G major pentatonic tune over G - Em - C - D, 100 beats a minute, bell-like.
    const float beat = 0.6f, bar = 4 * beat;
    const Chord chords[4] = {{"G2", {"G3", "B3", "D4"}},
                             {"E2", {"E3", "G3", "B3"}},
                             {"C3", {"C4", "E4", "G4"}},
                             {"D3", {"D4", "F#4", "A4"}}};
    const char* tune[16] = {"D5", "B4", "G4", "B4", "E5", "D5", "B4", "G4",
                            "E5", "G5", "E5", "D5", "A4", "B4", "D5", "A4"};
    Track t(4 * bar, true);
    Envelope bell{0.003f, 0.5f, 0.1f, 0.5f};
    Envelope pad{0.3f, 0.3f, 0.5f, 0.5f};
    for (int c = 0; c < 4; ++c) {
        float s = static_cast<float>(c) * bar;
        for (const char* n : chords[c].tones) t.note(s, bar * 0.85f, noteHz(n), 0.07f, Wave::Triangle, pad);
        t.note(s, bar * 0.8f, noteHz(chords[c].root), 0.25f, Wave::Sine, pad);
        for (int k = 0; k < 4; ++k) {
            float f = noteHz(tune[c * 4 + k]);
            float at = s + static_cast<float>(k) * beat;
            t.note(at, beat * 0.5f, f, 0.18f, Wave::Sine, bell);
            t.note(at, beat * 0.3f, f * 2.0f, 0.04f, Wave::Sine, bell);  // a bright overtone
        }
    }
    t.echo(0.3f, 0.35f, 0.3f);
    t.normalize(0.65f);
    return t;
}
}  // namespace

Track makeMenuMusic() { return menuMusic(); }
Track makeBattleMusic() { return battleMusic(); }
Track makeVillageMusic() { return villageMusic(); }

}  // namespace sounds
