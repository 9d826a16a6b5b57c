#include "scenes/battle/ImpactEffects.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenes/battle/Sparks.h"

namespace scenes::battle {

namespace gfx = platform::gfx;
using glm::vec2;
using glm::vec3;
using glm::vec4;

namespace {

platform::GameObject& glow(platform::GameObject& root, float size) {
    platform::GameObject& g = root.scene().createObject("Glow", &root.transform());
    g.transform().setLocalPosition({0.0f, size * 0.5f, 0.0f});
    return g;
}

// A coin seen face on, as light: a bright rim, a dimmer face and a glint near its top.
std::shared_ptr<gfx::Texture> coinFace() {
    static const auto texture = paintedDot("RewardCoin", [](float dx, float dy) {
        const float r = std::sqrt(dx * dx + dy * dy);
        float a = r > 0.68f ? 1.0f : 0.3f;
        if (std::hypot(dx + 0.3f, dy + 0.3f) < 0.18f) a = 1.0f;
        return a * std::clamp((0.95f - r) * 12.0f, 0.0f, 1.0f);  // a smooth edge
    });
    return texture;
}

}  // namespace

void dressHitSpark(platform::GameObject& root, const vec4& colour, float size) {
    platform::GameObject& g = glow(root, size);
    const float s = size;
    // The flash where the blow lands, white at its heart.
    auto flash = burst(3, 0.05f, {0.0f, 0.2f}, {2.2f * s, 3.0f * s}, {0.12f, 0.2f}, {1.0f, 0.97f, 0.9f, 0.9f}, 51);
    flash.sizeOverLifetime = {0.6f, 1.4f};
    flash.colorOverLifetime = fading(vec4(vec3(colour), 1.0f), 0.5f);
    emitter(g, flash);
    // Sparks shot out in every direction, slowing and dropping as they cool to the missile's colour.
    auto sparks = burst(32, 0.15f * s, {8.0f * s, 16.0f * s}, {0.18f * s, 0.34f * s}, {0.22f, 0.42f},
                        {1.0f, 0.95f, 0.75f, 1.0f}, 52);
    sparks.drag = 3.0f;
    sparks.gravityModifier = 0.8f;
    sparks.sizeOverLifetime = {1.0f, 0.4f};
    sparks.colorOverLifetime = fading(colour, 0.9f);
    emitter(g, sparks);
    // A soft glow of the missile's colour that lingers a moment longer.
    auto haze = burst(2, 0.1f, {0.0f, 0.1f}, {3.2f * s, 3.8f * s}, {0.3f, 0.4f}, vec4(vec3(colour), 0.45f), 53);
    haze.colorOverLifetime = fading(colour, 0.5f);
    emitter(g, haze);
}

void dressRewardBurst(platform::GameObject& root, const vec4& colour, float size) {
    platform::GameObject& g = glow(root, size);
    const float s = size;
    // Coins tossed up out of the king's treasury, spinning as they tumble down.
    gfx::ParticleSettings coins =
        burst(12, 0.8f * s, {6.0f, 11.0f}, {0.8f * s, 1.1f * s}, {0.9f, 1.3f}, vec4(vec3(colour) * 0.8f, 1.0f), 61);
    coins.shape = gfx::EmitShape::Cone;
    coins.coneAngle = 50.0f;
    coins.gravityModifier = 1.4f;
    coins.drag = 0.4f;
    coins.startRotation = {0.0f, 360.0f};
    coins.rotationSpeed = {-300.0f, 300.0f};
    coins.colorOverLifetime = {
        {0.0f, vec4(1.0f)}, {0.7f, vec4(0.95f, 0.85f, 0.6f, 0.9f)}, {1.0f, vec4(0.8f, 0.5f, 0.2f, 0.0f)}};
    emitter(g, coins, sparkMaterial(coinFace()));
    // Glitter thrown about the coins, and a warm glow that swells and fades.
    auto glitter = burst(20, 0.6f * s, {2.0f, 7.0f}, {0.2f * s, 0.4f * s}, {0.4f, 0.9f}, {1.0f, 0.95f, 0.7f, 1.0f}, 62);
    glitter.drag = 2.0f;
    glitter.gravityModifier = -0.1f;
    glitter.colorOverLifetime = fading(colour, 0.8f);
    emitter(g, glitter);
    auto warmth = burst(2, 0.1f, {0.0f, 0.1f}, {4.0f * s, 5.0f * s}, {0.5f, 0.7f}, vec4(vec3(colour), 0.4f), 63);
    warmth.sizeOverLifetime = {0.7f, 1.5f};
    warmth.colorOverLifetime = fading(colour, 0.5f);
    emitter(g, warmth);
}

}  // namespace scenes::battle
