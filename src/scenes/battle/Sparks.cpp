/*
 * Builds the settings, colour keys and additive materials of one-shot particle effects and hangs
 * them on an object as emitters. A caller fills a ParticleSettings, by hand or through burst,
 * takes its colour keys from fading and passes it to emitter. With no material given, emitter
 * falls back on sparkMaterial, which in turn falls back on softDot. The dot and the materials are
 * kept in function statics, so effects share them.
 */
#include "scenes/battle/Sparks.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/GameObject.h"
#include "platform/gfx/Image.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Texture.h"
#include "platform/render/MeshRenderer.h"

namespace scenes::battle {

namespace gfx = platform::gfx;
using glm::vec2;
using glm::vec3;
using glm::vec4;

std::shared_ptr<gfx::Texture> paintedDot(const std::string& name, float (*alpha)(float dx, float dy)) {
    constexpr int kSize = 32;
    gfx::Image image(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Samples pixel centres: x = 0 gives -0.96875 and x = 31 gives 0.96875.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
            image.set(x, y, vec4(1.0f, 1.0f, 1.0f, std::clamp(alpha(dx, dy), 0.0f, 1.0f)));
        }
    }
    return gfx::Texture::fromImage(name, std::move(image));
}

std::shared_ptr<gfx::Texture> softDot() {
    static const auto texture = paintedDot("SpellDot", [](float dx, float dy) {
        const float a = std::max(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f);
        return a * a;
    });
    return texture;
}

std::shared_ptr<gfx::Material> sparkMaterial(std::shared_ptr<gfx::Texture> texture) {
    // Keyed by the texture's address, so the same texture gets the same material back; recolouring
    // it would change its other users too.
    static std::map<const gfx::Texture*, std::shared_ptr<gfx::Material>> made;
    if (!texture) texture = softDot();
    auto& m = made[texture.get()];
    if (!m) m = gfx::Material::additive("SpellSpark", texture);
    return m;
}

std::vector<gfx::ColorKey> fading(const vec4& late, float mid) {
    // The middle key scales colour and alpha alike: late (0.4, 0.55, 1.0) with mid 0.8 gives
    // (0.32, 0.44, 0.8, 0.8). The alpha of late is not used.
    return {{0.0f, vec4(1.0f)}, {0.5f, vec4(vec3(late) * mid, mid)}, {1.0f, vec4(vec3(late), 0.0f)}};
}

void emitter(platform::GameObject& holder, gfx::ParticleSettings s, std::shared_ptr<gfx::Material> material) {
    s.looping = false;
    auto* e = holder.addComponent<platform::ParticleEmitter>();
    e->system = gfx::ParticleSystem(std::move(s));
    e->material = material ? std::move(material) : sparkMaterial();
}

gfx::ParticleSettings burst(int count, float radius, vec2 speed, vec2 size, vec2 life, const vec4& colour,
                            uint32_t seed) {
    gfx::ParticleSettings s;
    s.duration = 0.2f;
    // With no steady rate, the particles come from the single burst at time 0.
    s.emissionRate = 0.0f;
    s.bursts = {{0.0f, count}};
    s.shape = gfx::EmitShape::Sphere;
    s.shapeRadius = radius;
    s.startSpeed = speed;
    s.startSize = size;
    s.startLifetime = life;
    s.startColor = colour;
    s.maxParticles = count + 8;
    s.seed = seed;
    return s;
}

}  // namespace scenes::battle
