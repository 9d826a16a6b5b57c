#include "scenes/battle/CastleFigure.h"

#include <glm/common.hpp>

#include "scenes/battle/SideMarks.h"

namespace scenes::battle {

using glm::vec3;
using glm::vec4;

namespace {

constexpr vec4 kRim{0.82f, 0.92f, 1.0f, 1.0f};  // the player's bright ring
constexpr vec4 kBone{0.93f, 0.91f, 0.82f, 1.0f};
constexpr vec4 kDark{0.06f, 0.05f, 0.05f, 1.0f};
constexpr vec4 kPennant{0.92f, 0.16f, 0.12f, 1.0f};
constexpr float kTowerTop = 8.0f;
constexpr float kKeepTop = 6.0f;

// A round shield facing along `facing` (a unit axis): a bright rim, the side's colour inside and
// a bright boss in the middle, each standing a little further out.
void shield(FigureKit& k, const vec3& at, const vec3& facing, float radius) {
    const vec3 across = glm::abs(facing);
    const vec3 flat = vec3(1.0f) - across;
    auto disc = [&](float r, float depth, const vec4& colour, Layer layer) {
        k.on(Limb::Root, layer).ball(at + facing * depth, flat * r + across * (0.05f + depth), colour);
    };
    disc(radius, 0.0f, kRim, Layer::BlueMark);
    disc(radius * 0.7f, 0.04f, SideMarks::clothColour(false), Layer::Fixed);
    disc(radius * 0.25f, 0.08f, kRim, Layer::BlueMark);
}

void playerMarks(FigureKit& k) {
    const vec3 toCamera(0.0f, 0.0f, -1.0f);
    // On both faces of the banner, on the keep's front wall and on a pole over each tower.
    for (float face : {-1.0f, 1.0f}) shield(k, {face * 0.12f, 7.5f, 0.0f}, {face, 0.0f, 0.0f}, 0.62f);
    shield(k, {0.0f, 3.6f, -4.02f}, toCamera, 1.5f);
    for (float z : {-5.0f, 5.0f}) {
        k.on(Limb::Root).rod({0.0f, kTowerTop, z}, {0.0f, kTowerTop + 2.2f, z}, 0.1f, kDark);
        shield(k, {0.0f, kTowerTop + 2.6f, z - 0.12f}, toCamera, 0.95f);
    }
}

void computerMarks(FigureKit& k) {
    // A pair of horns on each tower and on the keep's front corners, and a pennant over each
    // tower flying toward the field.
    auto horns = [&](const vec3& root, float spread, float length, float radius) {
        for (float side : {-1.0f, 1.0f}) {
            const vec3 base = root + vec3(side * spread, 0.0f, 0.0f);
            k.on(Limb::Root).cone(base, base + vec3(side * length * 0.55f, length, -0.2f), radius, kBone, 10);
        }
    };
    for (float z : {-5.0f, 5.0f}) {
        horns({0.0f, kTowerTop, z}, 0.8f, 1.9f, 0.42f);
        const vec3 foot{0.0f, kTowerTop, z}, top{0.0f, kTowerTop + 3.2f, z};
        k.on(Limb::Root).rod(foot, top, 0.1f, kDark);
        k.flag(top, top + vec3(0.0f, -1.4f, 0.0f), top + vec3(-2.4f, -0.6f, 0.0f), kPennant);
    }
    horns({0.0f, kKeepTop, -3.4f}, 2.0f, 1.6f, 0.38f);
}

}  // namespace

FigureKit castleMarks(bool red) {
    FigureKit k({});
    if (red)
        computerMarks(k);
    else
        playerMarks(k);
    return k;
}

}  // namespace scenes::battle
