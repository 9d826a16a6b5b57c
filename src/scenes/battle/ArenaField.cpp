#include "scenes/battle/ArenaField.h"

#include <cmath>
#include <cstdint>

namespace scenes::battle {

namespace {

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

void tree(FigureKit& k, Dice& d, vec3 foot, float height) {
    const vec4 leaf = kLeaves[d.pick(3)];
    k.rod(foot, foot + vec3(0.0f, height * 0.4f, 0.0f), height * 0.06f, kWood);
    k.cone(foot + vec3(0.0f, height * 0.25f, 0.0f), foot + vec3(0.0f, height * 0.75f, 0.0f), height * 0.3f, leaf, 10);
    k.cone(foot + vec3(0.0f, height * 0.5f, 0.0f), foot + vec3(0.0f, height, 0.0f), height * 0.22f, leaf * 1.15f, 10);
}

void bush(FigureKit& k, Dice& d, vec3 at, float size) {
    const vec4 leaf = kLeaves[d.pick(3)];
    k.ball(at + vec3(0.0f, size * 0.4f, 0.0f), vec3(size, size * 0.7f, size), leaf);
    k.ball(at + vec3(size * 0.6f, size * 0.3f, size * 0.2f), vec3(size * 0.6f), leaf * 1.12f);
}

}  // namespace

FigureKit fieldKit(float length, float width, float walkHalfWidth) {
    FigureKit k({});
    k.on(Limb::Root);
    Dice d;
    const float halfL = length * 0.5f, halfW = width * 0.5f;
    // Mottled meadow: soft flat patches of several greens on both sides of the road.
    for (int i = 0; i < 160; ++i) {
        const float side = i % 2 == 0 ? 1.0f : -1.0f;
        const vec3 at{d.range(-halfL, halfL), 0.0f, side * d.range(kRoadHalfWidth + 2.0f, halfW)};
        k.ball(at, {d.range(1.8f, 4.0f), 0.008f, d.range(1.0f, 2.0f)}, kGrasses[d.pick(4)],
               {0.0f, d.range(-25.0f, 25.0f), 0.0f});
    }
    // The road: two ruts, pebbles, and stones along both edges.
    for (float z : {-1.2f, 1.2f}) k.box({0.0f, 0.014f, z}, {length - 10.0f, 0.006f, 0.55f}, kRut);
    for (int i = 0; i < 90; ++i) {
        k.ball({d.range(-halfL + 5.0f, halfL - 5.0f), 0.02f, d.range(-kRoadHalfWidth, kRoadHalfWidth) * 0.9f},
               vec3(d.range(0.06f, 0.14f), 0.05f, d.range(0.06f, 0.14f)), kStones[d.pick(3)]);
    }
    for (float side : {-1.0f, 1.0f}) {
        for (float x = -halfL + 5.0f; x < halfL - 5.0f; x += d.range(0.9f, 1.4f)) {
            k.ball({x, 0.05f, side * (kRoadHalfWidth + 0.15f)},
                   vec3(d.range(0.28f, 0.42f), d.range(0.12f, 0.2f), d.range(0.2f, 0.3f)), kStones[d.pick(3)]);
        }
    }
    // The far edge: a fence, then trees and bushes, and past the arena a meadow to the horizon with
    // more trees on it.
    const float fenceZ = walkHalfWidth + 2.0f;
    for (float x = -halfL; x <= halfL; x += 3.0f) k.box({x, 0.6f, fenceZ}, {0.24f, 1.2f, 0.24f}, kWood);
    for (float y : {0.45f, 0.95f}) k.box({0.0f, y, fenceZ}, {length, 0.14f, 0.08f}, kWood * 1.15f);
    for (float x = -halfL + 2.0f; x < halfL; x += d.range(5.0f, 8.0f)) {
        tree(k, d, {x, 0.0f, d.range(fenceZ + 1.5f, halfW + 1.0f)}, d.range(4.5f, 6.5f));
        bush(k, d, {x + d.range(2.0f, 3.0f), 0.0f, fenceZ + d.range(0.8f, 1.4f)}, d.range(0.6f, 0.9f));
    }
    k.box({0.0f, -0.05f, halfW + 30.0f}, {length + 120.0f, 0.1f, 60.0f}, kGrasses[1] * 0.95f);
    for (int i = 0; i < 60; ++i) {
        tree(k, d, {d.range(-halfL - 50.0f, halfL + 50.0f), 0.0f, d.range(halfW + 3.0f, halfW + 50.0f)},
             d.range(5.0f, 9.0f));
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
            k.cone(at, at + vec3(0.0f, d.range(0.3f, 0.5f), 0.0f), 0.14f, kLeaves[d.pick(3)] * 1.2f, 5);
        } else {
            k.ball(at + vec3(0.0f, 0.08f, 0.0f), 0.1f, kFlowers[d.pick(3)]);
        }
    }
    return k;
}

}  // namespace scenes::battle
