/*
 * Draws a crowned, bearded face in seven moods and registers the pictures for painting on demand.
 * Each picture starts from the same medallion, crown, face and beard, and the mood's own eyes,
 * brows, mouth and extras are laid over them, so the shared part must come first. Most features
 * are placed relative to one face point. The mood index picks the backdrop and a branch of the
 * switch, and the library gets two names per mood, both drawn from the same index.
 */
#include "scenes/art/MoodArt.h"

#include <string>

#include "platform/gfx/Raster.h"
#include "platform/gfx/Texture.h"
#include "platform/render/SpriteLibrary.h"
#include "progression/ProfileScreens.h"

namespace scenes {
namespace {

using namespace platform::gfx::raster;

constexpr float S = static_cast<float>(kMoodArtSize);
// Below the middle, as y points up, which leaves room for the crown.
const vec2 kFace(S * 0.5f, S * 0.44f);

// The medallion, the crown, the face and the beard every mood shares (y up, pixels).
void paintKing(Raster& r, vec4 backdrop) {
    const vec2 mid(S * 0.5f, S * 0.5f);
    r.fill([mid](vec2 p) { return circle(p, mid, 124); }, hex(0xE8B53A), mid, 128);
    r.fill([mid](vec2 p) { return circle(p, mid, 114); }, backdrop, mid, 118);
    // Crown: a band with three points and jewels.
    const float base = kFace.y + 58.0f;
    // These x values are fixed pixels centred on 128, while the face follows S, so the two line up
    // only when S is 256. The face is painted later and covers the middle of the crown's lower
    // edge: it reaches 70 above its centre, and the band starts at 58.
    r.inked(
        [base](vec2 p) {
            return polygon(p, {{70, base},
                               {186, base},
                               {194, base + 62},
                               {160, base + 30},
                               {128, base + 72},
                               {96, base + 30},
                               {62, base + 62}});
        },
        hex(0xF2C640), {128, base + 36}, 80, 4.0f);
    for (float x : {96.0f, 128.0f, 160.0f}) {
        const vec2 c(x, base + 12.0f);
        r.fill([c](vec2 p) { return circle(p, c, 7); }, hex(0xC8553D), c, 9);
    }
    // Face and beard.
    r.inked([](vec2 p) { return ellipse(p, kFace, {64, 70}); }, hex(0xF0C39A), kFace, 80, 4.0f);
    // A large ellipse minus a smaller one set 30 higher leaves a crescent. The cut ends 44 below
    // the face's centre, so a mouth placed 28 below it stays on bare skin.
    r.inked(
        [](vec2 p) {
            return std::max(ellipse(p, kFace + vec2(0, -34), {66, 52}), -ellipse(p, kFace + vec2(0, -4), {50, 40}));
        },
        hex(0xB5793F), kFace + vec2(0, -34), 80, 3.0f);
    // Nose and ears.
    r.fill([](vec2 p) { return ellipse(p, kFace + vec2(0, 2), {10, 12}); }, hex(0xDDA57C), kFace, 20);
    for (float side : {-1.0f, 1.0f}) {
        const vec2 c = kFace + vec2(side * 64.0f, 8.0f);
        r.inked([c](vec2 p) { return ellipse(p, c, {10, 16}); }, hex(0xF0C39A), c, 20, 3.0f);
    }
}

const vec4 kInk = hex(0x2B2118);

void eye(Raster& r, vec2 c, float radius) {
    r.fill([c, radius](vec2 p) { return circle(p, c, radius); }, vec4(1.0f), c, radius + 2);
    r.fill([c, radius](vec2 p) { return circle(p, c, radius * 0.55f); }, kInk, c, radius);
}
void closedEye(Raster& r, vec2 c, bool smiling) {
    // An arc: up for a happy squint, down for a shut eye.
    const float a0 = smiling ? 0.2f : kPi + 0.2f, a1 = smiling ? kPi - 0.2f : 2.0f * kPi - 0.2f;
    // Moving the centre 6 against the bulge means that the arc of radius 11 peaks only 5 from c,
    // which keeps the stroke near the eye's position.
    const vec2 centre = c + vec2(0, smiling ? -6.0f : 6.0f);
    r.fill([centre, a0, a1](vec2 p) { return arc(p, centre, 11, 3, a0, a1); }, kInk, c, 20);
}
void brow(Raster& r, vec2 a, vec2 b) {
    r.fill([a, b](vec2 p) { return segment(p, a, b, 4.5f); }, hex(0x7A4A22), (a + b) * 0.5f, 40);
}
// A mouth along an arc: `smile` above 0 curves up at the ends, below 0 down.
void mouth(Raster& r, float smile, float width) {
    const vec2 c = kFace + vec2(0, -28);
    // A bend near zero would have the radius below divide by almost nothing, so it becomes a
    // straight line.
    if (std::abs(smile) < 0.01f) {
        r.fill([c, width](vec2 p) { return segment(p, c - vec2(width, 0), c + vec2(width, 0), 4); }, kInk, c,
               width + 6);
        return;
    }
    // The width is half the mouth's length. With smile 0.8 and width 30 the radius is 37.5 and the
    // half angle asin(0.8), about 0.93 radians, so the ends lie 30 to each side and 15 above the
    // middle. A bend beyond 1 is held at a half circle by the min.
    const float radius = width / std::abs(smile);
    // The centre goes above c for a smile and below it for a frown, so in both cases the middle of
    // the stroke passes through c.
    const vec2 centre = c + vec2(0, smile > 0 ? radius : -radius);
    const float half = std::asin(std::min(1.0f, width / radius));
    const float mid = smile > 0 ? -kPi * 0.5f : kPi * 0.5f;
    r.fill([centre, radius, half, mid](vec2 p) { return arc(p, centre, radius, 4, mid - half, mid + half); }, kInk, c,
           width + 20);
}

// The index is not checked here; the caller must have brought it into 0 to 6.
vec4 backdropOf(int mood) {
    static const unsigned colours[] = {0x3C7DBF, 0x4E9A4B, 0x8A5FB0, 0xC8553D, 0xD08A2E, 0x5B6770, 0x2F6FA0};
    return hex(colours[mood]);
}

}  // namespace

platform::gfx::Image paintMoodArt(int moodIndex) {
    // An index outside 0 to 6, such as -1 or 7, is drawn as mood 0. The default branch below is
    // therefore reached by 6 alone.
    const int mood = moodIndex >= 0 && moodIndex < 7 ? moodIndex : 0;
    Raster r(kMoodArtSize, kMoodArtSize);
    paintKing(r, backdropOf(mood));
    const vec2 le = kFace + vec2(-24, 22), re = kFace + vec2(24, 22);
    switch (mood) {
        case 0:  // confused: one brow up, a wavy mouth and a question mark
            eye(r, le, 10);
            eye(r, re, 10);
            brow(r, le + vec2(-14, 20), le + vec2(12, 26));
            brow(r, re + vec2(-12, 14), re + vec2(14, 12));
            r.fill(
                [](vec2 p) {
                    const vec2 c = kFace + vec2(0, -28);
                    // Two half circles of radius 10 meet at the middle, the left arched up and the
                    // right down, which makes one wave.
                    return std::min(arc(p, c + vec2(-10, 0), 10, 3.5f, 0, kPi),
                                    arc(p, c + vec2(10, 0), 10, 3.5f, kPi, 2 * kPi));
                },
                kInk, kFace + vec2(0, -28), 30);
            r.fill([](vec2 p) { return arc(p, {206, 196}, 16, 5, -kPi * 0.5f, kPi); }, vec4(1.0f), {206, 196}, 24);
            r.fill([](vec2 p) { return segment(p, {206, 180}, {206, 168}, 5); }, vec4(1.0f), {206, 174}, 12);
            r.fill([](vec2 p) { return circle(p, {206, 154}, 5); }, vec4(1.0f), {206, 154}, 7);
            break;
        case 1:  // smiling: happy squints, a wide smile
            closedEye(r, le, true);
            closedEye(r, re, true);
            brow(r, le + vec2(-12, 20), le + vec2(12, 22));
            brow(r, re + vec2(-12, 22), re + vec2(12, 20));
            mouth(r, 0.8f, 30);
            break;
        case 2:  // surprised: wide eyes, high brows, an open mouth
            eye(r, le, 14);
            eye(r, re, 14);
            brow(r, le + vec2(-12, 30), le + vec2(12, 32));
            brow(r, re + vec2(-12, 32), re + vec2(12, 30));
            r.inked(
                [](vec2 p) {
                    return ellipse(p, kFace + vec2(0, -30), {12, 16});
                },
                hex(0x5A1E1E), kFace + vec2(0, -30), 20, 3.0f);
            break;
        case 3:  // angry: brows down to the nose, a frown, red cheeks
            eye(r, le, 9);
            eye(r, re, 9);
            brow(r, le + vec2(-14, 22), le + vec2(14, 10));
            brow(r, re + vec2(-14, 10), re + vec2(14, 22));
            mouth(r, -0.6f, 26);
            for (float side : {-1.0f, 1.0f}) {
                const vec2 c = kFace + vec2(side * 40, -6);
                r.fill([c](vec2 p) { return circle(p, c, 12); }, hex(0xE0604A, 0.55f), c, 14);
            }
            break;
        case 4:  // winking: one eye shut, a crooked smile
            eye(r, le, 10);
            closedEye(r, re, false);
            brow(r, le + vec2(-12, 20), le + vec2(12, 24));
            brow(r, re + vec2(-12, 16), re + vec2(12, 16));
            r.fill(
                [](vec2 p) {
                    const vec2 c = kFace + vec2(8, -22);
                    // The arc goes 0.9 radians to the left of its lowest point but 0.6 to the
                    // right, so the left end rises about 10 pixels and the right about 5.
                    return arc(p, c + vec2(0, 22), 26, 4, -kPi * 0.5f - 0.9f, -kPi * 0.5f + 0.6f);
                },
                kInk, kFace + vec2(8, -30), 40);
            break;
        case 5:  // mean: narrowed eyes, slanted brows, a sly grin
            r.fill([le](vec2 p) { return box(p, le, {11, 4}, 3); }, kInk, le, 14);
            r.fill([re](vec2 p) { return box(p, re, {11, 4}, 3); }, kInk, re, 14);
            brow(r, le + vec2(-14, 16), le + vec2(14, 8));
            brow(r, re + vec2(-14, 8), re + vec2(14, 16));
            r.fill(
                [](vec2 p) {
                    const vec2 c = kFace + vec2(0, -28);
                    return segment(p, c + vec2(-26, 4), c + vec2(26, -4), 4);
                },
                kInk, kFace + vec2(0, -28), 32);
            break;
        default:  // crying: shut eyes, tears, the mouth turned down
            closedEye(r, le, false);
            closedEye(r, re, false);
            brow(r, le + vec2(-12, 14), le + vec2(12, 22));
            brow(r, re + vec2(-12, 22), re + vec2(12, 14));
            mouth(r, -0.9f, 22);
            for (float side : {-1.0f, 1.0f}) {
                const vec2 c = kFace + vec2(side * 26, -2);
                r.fill([c](vec2 p) { return std::min(circle(p, c, 7), circle(p, c + vec2(0, -16), 8)); }, hex(0x7CC4F2),
                       c, 28);
            }
            break;
    }
    return r.image();
}

void registerMoodArt() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    // The count comes from kMoods, but the pictures come from the switch above: an eighth mood
    // would show mood 0 until it had a branch, a colour and a wider range check.
    for (int i = 0; i < static_cast<int>(progression::kMoods.size()); ++i) {
        auto paint = [i](const std::string& name) {
            // The inner function can run after this loop has ended, so it keeps its own copies of
            // the index and the name.
            return [i, name] { return platform::gfx::Texture::fromImage(name, paintMoodArt(i)); };
        };
        const std::string chosen = progression::moodPictureName(i);
        const std::string button(progression::kMoods[static_cast<size_t>(i)].button);
        platform::SpriteLibrary::addPainted(chosen, paint(chosen));
        platform::SpriteLibrary::addPainted(button, paint(button));
    }
}

}  // namespace scenes
