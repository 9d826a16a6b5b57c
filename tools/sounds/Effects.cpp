// The short sounds: taps, hits, spells, coins and the end-of-battle stingers.
#include "Clips.h"

namespace sounds {

// Defined in Music.cpp and declared here because Clips.h does not; a changed signature there must
// be repeated here or the link fails.
Track makeMenuMusic();
Track makeBattleMusic();
Track makeVillageMusic();

namespace {

// The length argument only sizes the buffer: the two notes and the click have fixed durations, the
// longest ending after 0.01 + 0.02 = 0.03 s. The second note sits an octave above the first to
// brighten the attack.
Track tap(float f, float length) {
    Track t(length + 0.05f);
    t.note(0.0f, 0.01f, f, 0.6f, Wave::Sine, {0.001f, 0.03f, 0.0f, 0.02f});
    t.note(0.0f, 0.005f, f * 2.0f, 0.2f, Wave::Sine, {0.001f, 0.015f, 0.0f, 0.01f});
    t.noise(0.0f, 0.004f, 0.15f, {0.0005f, 0.004f, 0.0f, 0.002f}, 6000.0f, 3);
    t.normalize(0.6f);
    return t;
}

// The upper partials lie near two and three times 820 Hz but not on them (1640 and 2460 would be
// exact), which makes the knock sound like wood rather than a pitched tone.
Track woodBlock() {
    Track t(0.2f);
    Envelope e{0.001f, 0.07f, 0.0f, 0.03f};
    t.note(0.0f, 0.02f, 820.0f, 0.5f, Wave::Sine, e);
    t.note(0.0f, 0.015f, 1630.0f, 0.25f, Wave::Sine, e);
    t.note(0.0f, 0.01f, 2480.0f, 0.1f, Wave::Sine, e);
    t.normalize(0.6f);
    return t;
}

// The falling sine gives the weight of the card, while noise kept roughly between 300 and 2500 Hz
// fades in over 0.02 s, so it reads as a brush of air and not as a second click.
Track cardDrop() {
    Track t(0.35f);
    t.glide(0.0f, 0.12f, 220.0f, 90.0f, 0.6f, Wave::Sine, {0.002f, 0.1f, 0.0f, 0.05f});
    t.noise(0.0f, 0.15f, 0.25f, {0.02f, 0.1f, 0.0f, 0.05f}, 2500.0f, 5, 300.0f);
    t.normalize(0.6f);
    return t;
}

// A soft, low double knock that falls in pitch: "not yet", without a word.
Track refused() {
    Track t(0.3f);
    const Envelope knock{0.003f, 0.07f, 0.0f, 0.03f};
    t.glide(0.0f, 0.08f, 240.0f, 180.0f, 0.5f, Wave::Triangle, knock);
    // Starts at 0.11 s, just as the first knock's release ends (0.08 + 0.03), so the two stay
    // separate. It is lower and a little quieter than the first.
    t.glide(0.11f, 0.09f, 200.0f, 140.0f, 0.45f, Wave::Triangle, knock);
    t.lowpass(1200.0f);
    // Normalizing comes after the filter because the low-pass takes level away; the other way
    // round the clip would end up quieter than intended.
    t.normalize(0.45f);
    return t;
}

// Plays a, then b 0.14 s later while a is still ringing. Each gets a faint partial at three times
// its frequency for a bell colour. The last ring ends at 0.14 + 0.35 + 0.3 = 0.79 s, inside the
// 0.9 s buffer; a longer one would be cut off.
Track chime(const char* a, const char* b) {
    Track t(0.9f);
    Envelope bell{0.002f, 0.4f, 0.1f, 0.3f};
    t.note(0.0f, 0.15f, noteHz(a), 0.4f, Wave::Sine, bell);
    t.note(0.0f, 0.1f, noteHz(a) * 3.0f, 0.05f, Wave::Sine, bell);
    t.note(0.14f, 0.35f, noteHz(b), 0.4f, Wave::Sine, bell);
    t.note(0.14f, 0.2f, noteHz(b) * 3.0f, 0.05f, Wave::Sine, bell);
    t.normalize(0.65f);
    return t;
}

Track swordHit() {
    // A clang: partials that do not line up as a musical note, plus the scrape of the impact.
    Track t(0.7f);
    Envelope ring{0.001f, 0.45f, 0.0f, 0.1f};
    const float partials[5] = {523.0f, 1187.0f, 1860.0f, 2650.0f, 3720.0f};
    const float gains[5] = {0.35f, 0.3f, 0.22f, 0.15f, 0.08f};
    // All five partials start together and their gains add up to 1.1, so the sum may pass full
    // scale until normalize brings it down.
    for (int i = 0; i < 5; ++i) t.note(0.0f, 0.05f, partials[i], gains[i], Wave::Sine, ring);
    t.noise(0.0f, 0.04f, 0.6f, {0.001f, 0.05f, 0.0f, 0.03f}, 7000.0f, 17, 1500.0f);
    t.normalize(0.75f);
    return t;
}

Track arrowWhoosh() {
    Track t(0.45f);
    // Noise whose colour rises and falls as the arrow passes.
    for (int i = 0; i < 6; ++i) {
        float at = static_cast<float>(i) * 0.05f;
        // Rises and falls symmetrically: 800, 1400, 2000, 2000, 1400, 800 Hz for i = 0 to 5.
        float cutoff = 800.0f + 600.0f * static_cast<float>(i < 3 ? i : 5 - i);
        // Each burst lasts 0.12 s with its release but the next starts after 0.05 s, so they blend
        // into one sweep. The seed changes with i to keep overlapping bursts from repeating the
        // same noise.
        t.noise(at, 0.06f, 0.35f, {0.03f, 0.03f, 0.6f, 0.06f}, cutoff, 23 + static_cast<uint32_t>(i), 300.0f);
    }
    t.glide(0.0f, 0.3f, 900.0f, 500.0f, 0.05f, Wave::Sine, {0.05f, 0.1f, 0.5f, 0.1f});
    t.normalize(0.6f);
    return t;
}

// The runner's turbo: a rising engine note over a rush of air.
Track turbo() {
    Track t(0.8f);
    // Climbs two octaves (180 to 720 Hz) while the square wave below keeps exactly one octave
    // above it. With their releases both end at 0.8 s, the full length of the buffer.
    t.glide(0.0f, 0.6f, 180.0f, 720.0f, 0.45f, Wave::Saw, {0.02f, 0.3f, 0.4f, 0.2f});
    t.glide(0.0f, 0.6f, 360.0f, 1440.0f, 0.15f, Wave::Square, {0.02f, 0.3f, 0.3f, 0.2f});
    t.noise(0.0f, 0.6f, 0.3f, {0.05f, 0.3f, 0.3f, 0.2f}, 3000.0f, 41, 600.0f);
    t.lowpass(4000.0f);
    t.normalize(0.6f);
    return t;
}

// The runner bumping into a cube: a dull thud with a short rattle.
Track bump() {
    Track t(0.5f);
    t.glide(0.0f, 0.18f, 160.0f, 60.0f, 0.9f, Wave::Sine, {0.001f, 0.15f, 0.0f, 0.1f});
    t.noise(0.0f, 0.08f, 0.5f, {0.001f, 0.08f, 0.0f, 0.05f}, 1800.0f, 43, 200.0f);
    t.normalize(0.75f);
    return t;
}

Track explosion() {
    Track t(1.8f);
    t.glide(0.0f, 0.5f, 90.0f, 30.0f, 0.9f, Wave::Sine, {0.002f, 0.4f, 0.2f, 0.4f});
    // The long release carries the blast: the noise is held for 0.3 s but fades until 1.1 s.
    t.noise(0.0f, 0.3f, 0.9f, {0.002f, 0.6f, 0.2f, 0.8f}, 900.0f, 31);
    t.noise(0.0f, 0.1f, 0.4f, {0.001f, 0.15f, 0.0f, 0.1f}, 6000.0f, 37);
    // Filters everything added so far, so the bright 6000 Hz burst is dulled as well and serves
    // only to sharpen the onset.
    t.lowpass(3000.0f);
    t.normalize(0.85f);
    return t;
}

Track lightning() {
    Track t(1.6f);
    // The crack: bursts of bright noise, then a rolling rumble.
    const float cracks[6] = {0.0f, 0.03f, 0.07f, 0.1f, 0.16f, 0.22f};
    for (int i = 0; i < 6; ++i) {
        // Later cracks are weaker, from gain 0.7 down to 0.3, and each has its own seed so that
        // they do not sound like copies of one another.
        t.noise(cracks[i], 0.02f, 0.7f - 0.08f * static_cast<float>(i), {0.0005f, 0.03f, 0.0f, 0.02f}, 9000.0f,
                41 + static_cast<uint32_t>(i), 1200.0f);
    }
    // The rumble starts at 0.1 s, under the last cracks, so there is no gap between crack and
    // roll. No low-pass over the whole track follows, as it would dull the cracks.
    t.noise(0.1f, 0.5f, 0.7f, {0.05f, 0.4f, 0.4f, 0.6f}, 250.0f, 53);
    t.glide(0.1f, 0.8f, 60.0f, 35.0f, 0.3f, Wave::Sine, {0.05f, 0.3f, 0.5f, 0.4f});
    t.normalize(0.85f);
    return t;
}

Track skullSmoke() {
    Track t(1.8f);
    t.noise(0.0f, 1.0f, 0.6f, {0.35f, 0.4f, 0.6f, 0.5f}, 700.0f, 61, 120.0f);
    t.note(0.0f, 1.1f, noteHz("D2"), 0.25f, Wave::Saw, {0.3f, 0.3f, 0.6f, 0.4f}, 0.01f);
    // G#2 lies six semitones above D2, a tritone, for an uneasy sound. The slightly different
    // vibrato depths keep the two notes from wavering by the same amount.
    t.note(0.0f, 1.1f, noteHz("G#2"), 0.18f, Wave::Saw, {0.3f, 0.3f, 0.6f, 0.4f}, 0.012f);
    t.lowpass(1200.0f);
    t.normalize(0.75f);
    return t;
}

Track deploy() {
    // A fighter arrives: a rising shimmer and the stamp of its feet on the ground.
    Track t(0.7f);
    t.glide(0.0f, 0.25f, 330.0f, 880.0f, 0.3f, Wave::Triangle, {0.01f, 0.1f, 0.5f, 0.1f});
    // Stays a fifth above the first glide throughout (495 / 330 = 1320 / 880 = 1.5) and enters
    // 0.02 s later for the shimmer.
    t.glide(0.02f, 0.25f, 495.0f, 1320.0f, 0.15f, Wave::Sine, {0.01f, 0.1f, 0.5f, 0.1f});
    // The stamp comes at 0.26 s, when the first glide has reached its top note and begins to fade.
    t.glide(0.26f, 0.15f, 140.0f, 60.0f, 0.7f, Wave::Sine, {0.002f, 0.12f, 0.0f, 0.08f});
    t.noise(0.26f, 0.1f, 0.35f, {0.002f, 0.08f, 0.0f, 0.06f}, 1800.0f, 71, 200.0f);
    t.normalize(0.7f);
    return t;
}

Track fighterDown() {
    // A fighter falls: a falling groan and the thud of the body.
    Track t(0.9f);
    t.glide(0.0f, 0.35f, 260.0f, 110.0f, 0.35f, Wave::Saw, {0.01f, 0.2f, 0.4f, 0.1f});
    // Must stay between the groan and the thud: it filters only what is already in the buffer, so
    // the thud and its noise added afterwards keep their edge.
    t.lowpass(1500.0f);
    t.glide(0.32f, 0.2f, 90.0f, 40.0f, 0.8f, Wave::Sine, {0.002f, 0.18f, 0.0f, 0.1f});
    t.noise(0.32f, 0.15f, 0.45f, {0.002f, 0.1f, 0.0f, 0.1f}, 900.0f, 73, 80.0f);
    t.normalize(0.75f);
    return t;
}

Track kingHit() {
    // A heavy blow on the king's armour: a low gong and a crunch.
    Track t(0.8f);
    Envelope ring{0.001f, 0.5f, 0.0f, 0.15f};
    const float partials[4] = {196.0f, 415.0f, 660.0f, 1010.0f};
    const float gains[4] = {0.45f, 0.3f, 0.18f, 0.1f};
    for (int i = 0; i < 4; ++i) t.note(0.0f, 0.06f, partials[i], gains[i], Wave::Sine, ring);
    // A quick drop in pitch under the gong's partials gives the blow its weight.
    t.glide(0.0f, 0.12f, 120.0f, 55.0f, 0.6f, Wave::Sine, {0.001f, 0.1f, 0.0f, 0.05f});
    t.noise(0.0f, 0.06f, 0.5f, {0.001f, 0.06f, 0.0f, 0.03f}, 4000.0f, 79, 600.0f);
    t.normalize(0.8f);
    return t;
}

Track coin() {
    Track t(0.5f);
    Envelope e{0.001f, 0.05f, 0.6f, 0.2f};
    t.note(0.0f, 0.07f, noteHz("B5"), 0.3f, Wave::Square, e);
    // Begins when the first note is released, not when it is silent: B5 fades for another 0.2 s
    // beneath E6.
    t.note(0.07f, 0.2f, noteHz("E6"), 0.3f, Wave::Square, e);
    t.lowpass(6000.0f);
    t.normalize(0.55f);
    return t;
}

// Plays the notes one after another, step seconds apart, then the chord for hold seconds. For the
// victory clip the chord starts at 6 * 0.16 = 0.96 s and the buffer is 0.96 + 1.0 + 0.8 = 2.76 s
// long. With no notes the chord starts at once.
Track fanfare(const std::vector<const char*>& notes, float step, const std::vector<const char*>& chord, float hold,
              Wave wave, float gain) {
    // The extra 0.8 s holds the chord's 0.6 s release and one 0.2 s echo delay; later echoes are
    // cut at the end of the buffer.
    float length = step * static_cast<float>(notes.size()) + hold + 0.8f;
    Track t(length);
    Envelope brass{0.02f, 0.1f, 0.7f, 0.15f};
    for (size_t i = 0; i < notes.size(); ++i) {
        t.note(step * static_cast<float>(i), step * 0.9f, noteHz(notes[i]), gain, wave, brass, 0.004f);
    }
    float at = step * static_cast<float>(notes.size());
    // Chord notes sound together, so each gets only 0.7 of the melody's gain to keep the chord
    // from drowning the run before it.
    for (const char* n : chord) t.note(at, hold, noteHz(n), gain * 0.7f, wave, {0.02f, 0.2f, 0.6f, 0.6f}, 0.006f);
    t.lowpass(3500.0f);
    t.echo(0.2f, 0.25f, 0.2f);
    t.normalize(0.75f);
    return t;
}
}  // namespace

// Built on the first call and kept for the whole run, so the reference stays valid. Only the
// recipes are stored; a clip is rendered each time its make is called. Names become file names, so
// they must be unique or one clip overwrites another.
const std::vector<Clip>& allClips() {
    static const std::vector<Clip> clips = {
        {"menu_music", makeMenuMusic},
        {"battle_music", makeBattleMusic},
        {"village_music", makeVillageMusic},
        {"tap", [] { return tap(1250.0f, 0.06f); }},
        {"tap2", [] { return tap(880.0f, 0.08f); }},
        {"tap_item", woodBlock},
        {"card_drop", cardDrop},
        {"refused", refused},
        {"deck_ready", [] { return chime("E5", "A5"); }},
        {"sword_hit", swordHit},
        {"arrow_whoosh", arrowWhoosh},
        {"explosion", explosion},
        {"lightning", lightning},
        {"skull_smoke", skullSmoke},
        {"coin", coin},
        {"deploy", deploy},
        {"fighter_down", fighterDown},
        {"king_hit", kingHit},
        {"turbo", turbo},
        {"bump", bump},
        {"tada",
         [] {
             return fanfare({"C5", "E5", "G5"}, 0.09f, {"C5", "E5", "G5", "C6"}, 0.6f, Wave::Triangle, 0.3f);
         }},
        {"yeah",
         [] {
             return fanfare({"G4", "C5", "E5", "G5"}, 0.07f, {"C5", "G5", "C6"}, 0.35f, Wave::Square, 0.15f);
         }},
        {"victory",
         [] {
             return fanfare({"C4", "E4", "G4", "C5", "G4", "C5"}, 0.16f, {"C4", "E4", "G4", "C5"}, 1.0f, Wave::Saw,
                            0.18f);
         }},
        {"defeat",
         [] {
             // The run falls by semitones in slow 0.35 s steps and lands on an A minor chord, the
             // opposite of the rising major runs above.
             return fanfare({"G4", "F#4", "F4", "E4"}, 0.35f, {"A3", "C4", "E4"}, 1.0f, Wave::Triangle, 0.3f);
         }},
    };
    return clips;
}

}  // namespace sounds
