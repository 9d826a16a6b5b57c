#include "scenes/battle/ArenaField.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

namespace scenes::battle {

namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

// The field's only source of variety, from a fixed seed: every battle has the same field.
class Dice {
public:
    float range(float lo, float hi) {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return lo + (hi - lo) * static_cast<float>(state_ >> 40) / 16777216.0f;
    }
    int pick(int n) { return static_cast<int>(range(0.0f, static_cast<float>(n) - 0.001f)); }

private:
    uint64_t state_ = 0x5EEDF1E1Dull;
};

constexpr vec4 kGrasses[] = {
    {0.39f, 0.56f, 0.29f, 1.0f}, {0.33f, 0.49f, 0.26f, 1.0f}, {0.41f, 0.55f, 0.28f, 1.0f}, {0.35f, 0.53f, 0.27f, 1.0f}};
constexpr vec4 kStones[] = {{0.62f, 0.6f, 0.56f, 1.0f}, {0.52f, 0.5f, 0.48f, 1.0f}, {0.7f, 0.68f, 0.62f, 1.0f}};
constexpr vec4 kFlowers[] = {{0.95f, 0.95f, 0.9f, 1.0f}, {0.98f, 0.82f, 0.2f, 1.0f}, {0.92f, 0.45f, 0.6f, 1.0f}};
constexpr vec4 kLeaves[] = {{0.2f, 0.42f, 0.2f, 1.0f}, {0.26f, 0.5f, 0.22f, 1.0f}, {0.18f, 0.36f, 0.22f, 1.0f}};
constexpr vec4 kWood{0.45f, 0.3f, 0.18f, 1.0f};
constexpr vec4 kRut{0.44f, 0.36f, 0.25f, 1.0f};
// The bare ground and the road under everything painted on them.
constexpr vec4 kMeadow{0.36f, 0.52f, 0.28f, 1.0f};
constexpr vec4 kRoad{0.62f, 0.52f, 0.36f, 1.0f};
constexpr vec4 kShadow{0.0f, 0.0f, 0.0f, 0.35f};

// Paints flat things onto the ground's picture, placed in world units.
class GroundPainter {
public:
    GroundPainter(platform::gfx::Image& image, float length, float width, int texelsPerUnit)
        : image_(image), halfL_(length * 0.5f), halfW_(width * 0.5f), scale_(static_cast<float>(texelsPerUnit)) {}

    // Fills the box between two corners (x, z), its edges a texel soft.
    void box(vec2 from, vec2 to, const vec4& colour) {
        paint(from, to, [&](vec2 p) {
            const float inside = std::min({p.x - from.x, to.x - p.x, p.y - from.y, to.y - p.y}) * scale_ + 0.5f;
            return vec4(vec3(colour), colour.a * std::clamp(inside, 0.0f, 1.0f));
        });
    }

    // An oval of `radii` (along its own x and z) turned by `degrees` about the up axis, its edge
    // fading over the outer `soft` part of its radius.
    void oval(vec2 at, vec2 radii, float degrees, const vec4& colour, float soft) {
        const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
        const float reach = std::max(radii.x, radii.y);
        const float edge = std::max(soft, 1.0f / (scale_ * std::min(radii.x, radii.y)));
        paint(at - vec2(reach), at + vec2(reach), [&](vec2 p) {
            const vec2 d = p - at;
            const vec2 local{(d.x * c - d.y * s) / radii.x, (d.x * s + d.y * c) / radii.y};
            const float r = glm::length(local);
            return vec4(vec3(colour), colour.a * std::clamp((1.0f - r) / edge, 0.0f, 1.0f));
        });
    }

    // A stone seen from above: its shadow a little beyond it, then the stone lit on its top and
    // darker toward its rim.
    void stone(vec2 at, vec2 radii, const vec4& colour) {
        oval(at + vec2(radii.x * 0.25f, radii.y * 0.35f), radii * 1.1f, 0.0f, kShadow, 0.5f);
        const float reach = std::max(radii.x, radii.y);
        const float edge = 1.0f / (scale_ * std::min(radii.x, radii.y));
        paint(at - vec2(reach), at + vec2(reach), [&](vec2 p) {
            const vec2 local = (p - at) / radii;
            const float r = glm::length(local);
            const float light = 1.12f - 0.4f * r * r + 0.12f * local.y;
            return vec4(glm::min(vec3(colour) * light, vec3(1.0f)), std::clamp((1.0f - r) / edge, 0.0f, 1.0f));
        });
    }

private:
    // Blends `shade(point)` into every texel between two world corners.
    template <typename Shade>
    void paint(vec2 from, vec2 to, Shade shade) {
        const int x0 = std::max(0, static_cast<int>(std::floor((from.x + halfL_) * scale_)));
        const int x1 = std::min(image_.width - 1, static_cast<int>(std::ceil((to.x + halfL_) * scale_)));
        const int y0 = std::max(0, static_cast<int>(std::floor((from.y + halfW_) * scale_)));
        const int y1 = std::min(image_.height - 1, static_cast<int>(std::ceil((to.y + halfW_) * scale_)));
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const vec2 p{(static_cast<float>(x) + 0.5f) / scale_ - halfL_,
                             (static_cast<float>(y) + 0.5f) / scale_ - halfW_};
                const vec4 c = shade(p);
                if (c.a <= 0.0f) continue;
                uint8_t* texel = &image_.pixels[(static_cast<std::size_t>(y) * image_.width + x) * 4];
                for (int i = 0; i < 3; ++i) {
                    const float mixed = static_cast<float>(texel[i]) * (1.0f - c.a) + c[i] * 255.0f * c.a;
                    texel[i] = static_cast<uint8_t>(std::clamp(mixed + 0.5f, 0.0f, 255.0f));
                }
            }
        }
    }

    platform::gfx::Image& image_;
    float halfL_, halfW_, scale_;
};

void tree(FigureKit& k, Dice& d, vec3 foot, float height, int sides) {
    const vec4 leaf = kLeaves[d.pick(3)];
    k.rod(foot, foot + vec3(0.0f, height * 0.4f, 0.0f), height * 0.06f, kWood);
    k.cone(foot + vec3(0.0f, height * 0.25f, 0.0f), foot + vec3(0.0f, height * 0.75f, 0.0f), height * 0.3f, leaf, sides,
           ConeBase::Open);
    k.cone(foot + vec3(0.0f, height * 0.5f, 0.0f), foot + vec3(0.0f, height, 0.0f), height * 0.22f, leaf * 1.15f, sides,
           ConeBase::Open);
}

void bush(FigureKit& k, Dice& d, vec3 at, float size) {
    const vec4 leaf = kLeaves[d.pick(3)];
    k.ball(at + vec3(0.0f, size * 0.4f, 0.0f), vec3(size, size * 0.7f, size), leaf);
    k.ball(at + vec3(size * 0.6f, size * 0.3f, size * 0.2f), vec3(size * 0.6f), leaf * 1.12f);
}

// Lays the whole field out from one roll of the dice, the standing props into `props` and the
// flat things onto `ground` (either may be missing), so both always show the same field.
void layField(float length, float width, float walkHalfWidth, FigureKit* props, GroundPainter* ground) {
    FigureKit unused({});
    FigureKit& k = props ? *props : unused;
    k.on(Limb::Root);
    Dice d;
    const float halfL = length * 0.5f, halfW = width * 0.5f;
    // Mottled meadow: soft flat patches of several greens on both sides of the road.
    for (int i = 0; i < 160; ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        const vec2 at{d.range(-halfL, halfL), side * d.range(kRoadHalfWidth + 2.0f, halfW)};
        const vec2 radii{d.range(1.8f, 4.0f), d.range(1.0f, 2.0f)};
        const vec4 colour = kGrasses[d.pick(4)];
        const float turn = d.range(-25.0f, 25.0f);
        if (ground) ground->oval(at, radii, turn, colour, 0.12f);
    }
    // The road: two ruts, pebbles, and stones along both edges.
    if (ground) {
        ground->box({-halfL + 4.0f, -kRoadHalfWidth}, {halfL - 4.0f, kRoadHalfWidth}, kRoad);
        for (float z : {-1.2f, 1.2f}) ground->box({-halfL + 5.0f, z - 0.275f}, {halfL - 5.0f, z + 0.275f}, kRut);
    }
    for (int i = 0; i < 90; ++i) {
        const vec2 at{d.range(-halfL + 5.0f, halfL - 5.0f), d.range(-kRoadHalfWidth, kRoadHalfWidth) * 0.9f};
        const vec2 radii{d.range(0.06f, 0.14f), d.range(0.06f, 0.14f)};
        const vec4 colour = kStones[d.pick(3)];
        if (ground) ground->stone(at, radii, colour);
    }
    for (float side : {-1.0f, 1.0f}) {
        for (float x = -halfL + 5.0f; x < halfL - 5.0f; x += d.range(0.9f, 1.4f)) {
            const vec2 radii{d.range(0.28f, 0.42f), d.range(0.2f, 0.3f)};
            const vec4 colour = kStones[d.pick(3)];
            if (ground) ground->stone({x, side * (kRoadHalfWidth + 0.15f)}, radii, colour);
        }
    }
    // The far edge: a fence, then trees and bushes, and past the arena a meadow to the horizon with
    // more trees on it (seen small, built with fewer sides).
    const float fenceZ = walkHalfWidth + 2.0f;
    for (float x = -halfL; x <= halfL; x += 3.0f) k.box({x, 0.6f, fenceZ}, {0.24f, 1.2f, 0.24f}, kWood);
    for (float y : {0.45f, 0.95f}) k.box({0.0f, y, fenceZ}, {length, 0.14f, 0.08f}, kWood * 1.15f);
    for (float x = -halfL + 2.0f; x < halfL; x += d.range(5.0f, 8.0f)) {
        tree(k, d, {x, 0.0f, d.range(fenceZ + 1.5f, halfW + 1.0f)}, d.range(4.5f, 6.5f), 10);
        bush(k, d, {x + d.range(2.0f, 3.0f), 0.0f, fenceZ + d.range(0.8f, 1.4f)}, d.range(0.6f, 0.9f));
    }
    k.box({0.0f, -0.05f, halfW + 30.0f}, {length + 120.0f, 0.1f, 60.0f}, kGrasses[1] * 0.95f);
    for (int i = 0; i < 60; ++i) {
        tree(k, d, {d.range(-halfL - 50.0f, halfL + 50.0f), 0.0f, d.range(halfW + 3.0f, halfW + 50.0f)},
             d.range(5.0f, 9.0f), 7);
    }
    // The near edge stays low, so nothing hides a fighter: rocks, tufts and flowers.
    for (int i = 0; i < 26; ++i) {
        const vec3 at{d.range(-halfL, halfL), 0.0f, -d.range(walkHalfWidth + 1.0f, halfW)};
        k.ball(at, vec3(d.range(0.4f, 0.9f), d.range(0.25f, 0.45f), d.range(0.4f, 0.8f)), kStones[d.pick(3)],
               {0.0f, d.range(0.0f, 180.0f), 0.0f});
    }
    for (int i = 0; i < 120; ++i) {
        const float side = i % 3 == 0 ? 1.0f : -1.0f;
        const vec3 at{d.range(-halfL, halfL), 0.0f, side * d.range(kRoadHalfWidth + 1.0f, halfW)};
        if (i % 2 == 0) {
            k.cone(at, at + vec3(0.0f, d.range(0.3f, 0.5f), 0.0f), 0.14f, kLeaves[d.pick(3)] * 1.2f, 5, ConeBase::Open);
        } else {
            const vec4 colour = kFlowers[d.pick(3)];
            if (ground) ground->oval({at.x, at.z}, vec2(0.13f), 0.0f, colour, 0.2f);
        }
    }
}

}  // namespace

FigureKit fieldKit(float length, float width, float walkHalfWidth) {
    FigureKit k({});
    layField(length, width, walkHalfWidth, &k, nullptr);
    return k;
}

platform::gfx::Image fieldGround(float length, float width, float walkHalfWidth, int texelsPerUnit) {
    platform::gfx::Image image(static_cast<int>(std::lround(length * static_cast<float>(texelsPerUnit))),
                               static_cast<int>(std::lround(width * static_cast<float>(texelsPerUnit))), kMeadow);
    GroundPainter painter(image, length, width, texelsPerUnit);
    layField(length, width, walkHalfWidth, nullptr, &painter);
    return image;
}

}  // namespace scenes::battle
