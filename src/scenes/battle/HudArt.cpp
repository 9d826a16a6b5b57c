/*
 * Paints the battle screen's pictures into 128 by 128 images by laying shapes over one another, so
 * the order of the calls in a painter decides what ends up on top. A shape is a function of a
 * point that is below zero inside and grows outwards, which is why std::min joins two shapes.
 * registerHudArt() gives the sprite library a closure for each name; when it runs, paintHudArt()
 * picks the painter by that name, and spell icons go on to spellIcon() with their prefix cut off.
 */
#include "scenes/battle/HudArt.h"

#include <vector>

#include "battle/BattleNames.h"
#include "platform/gfx/Raster.h"
#include "platform/gfx/Texture.h"
#include "platform/render/SpriteLibrary.h"

namespace scenes::battle {
namespace {

using namespace platform::gfx::raster;

constexpr int kSize = 128;
const vec2 kMid(64.0f, 64.0f);

// A star of n points between two radii, its first point straight up.
std::vector<vec2> star(vec2 c, int n, float outer, float inner, float turn = 0.0f) {
    std::vector<vec2> v;
    for (int i = 0; i < 2 * n; ++i) {
        // Outer and inner points alternate every pi / n, with y pointing up: for n = 5 they stand
        // at 90, 126, 162 degrees and so on, ten in all. `turn` is in radians and swings the star
        // counter-clockwise.
        const float a = kPi * 0.5f + turn + kPi * static_cast<float>(i) / static_cast<float>(n);
        const float r = i % 2 == 0 ? outer : inner;
        v.emplace_back(c.x + r * std::cos(a), c.y + r * std::sin(a));
    }
    return v;
}

// A lightning bolt from top right to bottom left, scaled about its centre.
std::vector<vec2> bolt(vec2 c, float s) {
    // Offsets from the centre, 104 pixels from top to bottom at scale 1: about kMid the bolt runs
    // from y = 12 to 116.
    const vec2 pts[] = {{10, 52}, {-16, 4}, {2, 4}, {-12, -52}, {18, -2}, {0, -2}, {14, 52}};
    std::vector<vec2> v;
    for (vec2 p : pts) v.push_back(c + p * s);
    return v;
}

void coin(Raster& r) {
    r.inked([](vec2 p) { return circle(p, kMid, 52); }, hex(0xE8B53A), kMid, 60, 5.0f);
    // The distance to a circle of radius 38, without its sign and less 3, is below zero from 35 to
    // 41: a ring 6 pixels wide.
    r.fill([](vec2 p) { return std::abs(circle(p, kMid, 38)) - 3.0f; }, hex(0xB07A18), kMid, 44);
    r.fill([](vec2 p) { return box(p, kMid, {8, 22}, 3); }, hex(0xFFF1B8), kMid, 30);
}

void lock(Raster& r) {
    const vec2 shackle(64, 74);
    // The half circle ends at x = 40 and x = 88 (64 less and plus 24), where the two straight legs
    // carry it on downwards.
    r.inked([shackle](vec2 p) { return arc(p, shackle, 24, 7, 0.0f, kPi); }, hex(0xD9DEE2), shackle, 40, 4.0f);
    r.inked([](vec2 p) { return segment(p, {40, 74}, {40, 60}, 7); }, hex(0xD9DEE2), {40, 66}, 20, 4.0f);
    r.inked([](vec2 p) { return segment(p, {88, 74}, {88, 60}, 7); }, hex(0xD9DEE2), {88, 66}, 20, 4.0f);
    // Drawn after the shackle, so the body, whose top is at y = 72, hides the lower ends of the
    // legs.
    r.inked([](vec2 p) { return box(p, {64, 42}, {38, 30}, 8); }, hex(0xF4E9D0), {64, 42}, 52, 4.0f);
    r.fill(
        [](vec2 p) {
            return std::min(circle(p, {64, 48}, 8), box(p, {64, 34}, {4, 10}));
        },
        hex(0x2B2118), {64, 42}, 20);
}

void disc(Raster& r) {
    r.fill([](vec2 p) { return circle(p, kMid, 63.5f); }, vec4(1.0f), kMid, 66);
}

void resultStar(Raster& r) {
    const std::vector<vec2> outer = star(kMid, 5, 60, 26);
    const std::vector<vec2> shine = star({58, 72}, 5, 22, 10);
    r.inked([&outer](vec2 p) { return polygon(p, outer); }, vec4(1.0f), kMid, 64, 5.0f);
    r.fill([&shine](vec2 p) { return polygon(p, shine); }, hex(0xFFFFFF, 0.55f), {58, 72}, 26);
}

void boltIcon(Raster& r) {
    const std::vector<vec2> v = bolt(kMid, 1.0f);
    r.inked([&v](vec2 p) { return polygon(p, v); }, hex(0xFFE066), kMid, 60, 5.0f);
}

void blastIcon(Raster& r) {
    const std::vector<vec2> outer = star(kMid, 9, 56, 34);
    // Turned by 0.2 radians, about 11 degrees, so that its points do not line up with those of the
    // outer star.
    const std::vector<vec2> inner = star(kMid, 9, 36, 20, 0.2f);
    r.inked([&outer](vec2 p) { return polygon(p, outer); }, hex(0xF2762E), kMid, 62, 4.0f);
    r.fill([&inner](vec2 p) { return polygon(p, inner); }, hex(0xFFE27A), kMid, 40);
}

void stormIcon(Raster& r) {
    const auto cloud = [](vec2 p) {
        return std::min({circle(p, {44, 78}, 20), circle(p, {70, 86}, 26), circle(p, {92, 74}, 18),
                         box(p, {66, 66}, {36, 12}, 10)});
    };
    const std::vector<vec2> v = bolt({60, 34}, 0.55f);
    // The bolt goes first: its top reaches y = 62.6, and the cloud, whose flat base is at y = 54,
    // then covers that end.
    r.inked([&v](vec2 p) { return polygon(p, v); }, hex(0xFFE066), {60, 34}, 36, 4.0f);
    r.inked(cloud, hex(0xAFC3E0), kMid, 64, 4.0f);
}

void bigBombIcon(Raster& r) {
    const vec2 body(58, 54);
    r.inked([body](vec2 p) { return circle(p, body, 40); }, hex(0x3A3F4A), body, 46, 4.0f);
    r.fill([](vec2 p) { return circle(p, {44, 70}, 10); }, hex(0x8A93A6, 0.8f), {44, 70}, 14);
    r.inked(
        [](vec2 p) {
            // Moving and turning the point lets an upright box at the origin serve as the slanted
            // cap. The cap's centre is about 45 pixels from that of the body, whose radius is 40,
            // so the two overlap.
            return box(rotated(p - vec2(88, 88), -45.0f), {0, 0}, {9, 12}, 2);
        },
        hex(0x5B6770), {88, 88}, 20, 3.0f);
    const std::vector<vec2> spark = star({102, 104}, 6, 20, 8);
    r.fill([&spark](vec2 p) { return polygon(p, spark); }, hex(0xFFD23A), {102, 104}, 24);
}

void skullIcon(Raster& r) {
    const auto head = [](vec2 p) { return std::min(circle(p, {64, 74}, 42), box(p, {64, 34}, {24, 18}, 6)); };
    r.inked(head, hex(0xE6F2D8), kMid, 64, 5.0f);
    r.fill(
        [](vec2 p) {
            return std::min(circle(p, {48, 72}, 12), circle(p, {80, 72}, 12));
        },
        hex(0x1E3A1E), {64, 72}, 32);
    r.fill([](vec2 p) { return polygon(p, {{64, 60}, {57, 46}, {71, 46}}); }, hex(0x1E3A1E), {64, 52}, 14);
    r.fill(
        [](vec2 p) {
            return std::min(box(p, {56, 26}, {2.5f, 8}), box(p, {72, 26}, {2.5f, 8}));
        },
        hex(0x1E3A1E), {64, 26}, 14);
}

// The painting of each spell's icon, by the spell's card name.
void spellIcon(Raster& r, std::string_view spell) {
    // A spell added to kSpellNames needs a line here too, or its sprite is registered but stays
    // clear.
    if (spell == "LightningStrike") boltIcon(r);
    if (spell == "ExplosionBomb2") blastIcon(r);
    if (spell == "LightningExplosion") stormIcon(r);
    if (spell == "ExplosionBomb5") bigBombIcon(r);
    if (spell == "DeathSkullSmoke") skullIcon(r);
}

constexpr std::string_view kIconPrefix = "spellIcon";

}  // namespace

std::string spellIconSprite(std::string_view spell) { return std::string(kIconPrefix) + std::string(spell); }

platform::gfx::Image paintHudArt(std::string_view sprite) {
    Raster r(kSize, kSize);
    if (sprite == kCoinSprite) coin(r);
    if (sprite == kLockSprite) lock(r);
    if (sprite == kDiscSprite) disc(r);
    if (sprite == kStarSprite) resultStar(r);
    // A name shorter than the prefix does no harm: the first substr stops at the name's end, and
    // the second runs only once the prefix has matched.
    if (sprite.substr(0, kIconPrefix.size()) == kIconPrefix) spellIcon(r, sprite.substr(kIconPrefix.size()));
    return r.image();
}

void registerHudArt() {
    std::vector<std::string> names = {kCoinSprite, kLockSprite, kDiscSprite, kStarSprite};
    for (std::string_view spell : ::battle::kSpellNames) names.push_back(spellIconSprite(spell));
    for (const std::string& name : names) {
        if (platform::SpriteLibrary::has(name)) continue;
        // The closure keeps its own copy of the name, as it is run when `names` is gone.
        platform::SpriteLibrary::addPainted(
            name, [name] { return platform::gfx::Texture::fromImage(name, paintHudArt(name)); });
    }
}

}  // namespace scenes::battle
