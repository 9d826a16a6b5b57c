/*
 * Builds the prefabs of the short particle effects for destruction, hits and collected resources.
 * Each template function makes its prefab on the first call and hands out the same one afterwards.
 * The builder puts an EffectLifetime on the root and hangs the emitters below it, their settings
 * all starting from burst(). Because a burst does not loop, the emitters run dry and
 * EffectLifetime can remove the object. Where a picture is missing, a tinted soft spot stands in
 * for it.
 */
#include "village_overlays/EffectTemplates.h"

#include <string>

#include "platform/core/Scene.h"
#include "platform/core/StateHash.h"
#include "platform/gfx/Material.h"
#include "platform/render/MeshRenderer.h"
#include "village_overlays/EffectLifetime.h"
#include "village_overlays/OverlayTextures.h"

namespace village_overlays {

using platform::GameObject;
using platform::gfx::ParticleSettings;

namespace {

// Effects show over the buildings, under the overlays.
constexpr int kEffectQueue = platform::gfx::queue::Overlay - 10;

// A soft round spot, tinted by the particles' colours.
const platform::gfx::TexturePtr& spotTexture() {
    // Created on first use and kept, so the materials that need the spot share one texture.
    static const platform::gfx::TexturePtr spot =
        platform::gfx::Texture::fromImage("effectSpot", platform::gfx::textures::softCircle());
    return spot;
}

// The picture, or the soft spot while it is missing.
std::shared_ptr<platform::gfx::Material> effectMaterial(const std::string& picture) {
    platform::gfx::TexturePtr texture = OverlayTexture(picture);
    return platform::gfx::Material::sprite("ItemEffect", texture ? texture : spotTexture(), kEffectQueue);
}

// Particles take the picture's own colours; the plain spot takes the effect's colour.
glm::vec4 tint(const std::string& picture, glm::vec4 plain) {
    // This must make the same test as effectMaterial(), or a picture would be tinted and the plain
    // spot left white. Only the alpha carries over to a picture: smoke at 0.55 gives (1, 1, 1,
    // 0.55).
    return OverlayTexture(picture) ? glm::vec4(1.0f, 1.0f, 1.0f, plain.a) : plain;
}

// One burst at the start, nothing after it; the particles fade out over their lives.
ParticleSettings burst(int count, glm::vec4 color) {
    ParticleSettings s;
    s.looping = false;
    // EffectLifetime waits for the end of this cycle as well as for the last particle, so a long
    // duration would keep an empty effect around.
    s.duration = 0.2f;
    // With no steady rate, the burst at time 0 is the only source of particles.
    s.emissionRate = 0.0f;
    s.bursts = {{0.0f, count}};
    s.startColor = color;
    // White keys keep the start colour until 70 % of the life, then alpha falls to 0: a particle
    // living 1 second fades during its last 0.3 seconds.
    s.colorOverLifetime = {{0.0f, glm::vec4(1.0f)}, {0.7f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)}};
    // Born around the emitter, wherever it is moved to after the copy is made.
    s.worldSpace = false;
    return s;
}

void emitter(GameObject& root, const std::string& name, const ParticleSettings& settings,
             const std::shared_ptr<platform::gfx::Material>& material) {
    // The emitter has to be a child of the root, since EffectLifetime and markLookOnly() both find
    // it by walking down from there.
    GameObject& obj = root.scene().createObject(name, &root.transform());
    auto* e = obj.addComponent<platform::ParticleEmitter>();
    e->system.settings = settings;
    // The seed is passed on once the settings are in place, so the system runs with the one its
    // effect chose.
    e->system.reseed(settings.seed);
    e->material = material;
}

ParticleSettings smoke() {
    // A low, thin cloud that is gone in about a second: it marks the fall without hiding the
    // troops that fight on around it.
    ParticleSettings s = burst(14, tint(kSmokePicture, {0.5f, 0.48f, 0.45f, 0.55f}));
    s.shape = platform::gfx::EmitShape::Sphere;
    s.shapeRadius = 0.6f;
    // The longest life, 1.1 seconds, stays well below EffectLifetime's default limit of 4 seconds,
    // so the limit does not cut the smoke short.
    s.startLifetime = {0.7f, 1.1f};
    s.startSpeed = {0.4f, 1.0f};
    s.startSize = {0.8f, 1.2f};
    s.sizeOverLifetime = {0.8f, 1.5f};
    s.startRotation = {0.0f, 360.0f};
    s.rotationSpeed = {-40.0f, 40.0f};
    // A slightly negative gravity makes the smoke drift upwards while the drag slows its spread.
    s.gravityModifier = -0.04f;
    s.drag = 1.2f;
    s.seed = 7;
    return s;
}

ParticleSettings debris() {
    ParticleSettings s = burst(22, tint(kDebrisPicture, {0.48f, 0.34f, 0.2f, 1.0f}));
    s.shape = platform::gfx::EmitShape::Cone;
    s.coneAngle = 55.0f;
    s.shapeRadius = 0.5f;
    s.startLifetime = {0.6f, 1.0f};
    s.startSpeed = {3.0f, 5.5f};
    s.startSize = {0.2f, 0.4f};
    s.startRotation = {0.0f, 360.0f};
    s.rotationSpeed = {-360.0f, 360.0f};
    // Full gravity pulls the fast pieces back down, in contrast to the drifting smoke.
    s.gravityModifier = 1.0f;
    s.seed = 11;
    return s;
}

// Coins and drops share this motion; the caller supplies only the colour and the seed.
ParticleSettings collection(glm::vec4 color, uint32_t seed) {
    ParticleSettings s = burst(14, color);
    s.shape = platform::gfx::EmitShape::Cone;
    s.coneAngle = 30.0f;
    s.shapeRadius = 0.3f;
    s.startLifetime = {0.7f, 1.0f};
    s.startSpeed = {3.5f, 5.0f};
    s.startSize = {0.55f, 0.7f};
    s.gravityModifier = 1.2f;
    s.seed = seed;
    return s;
}

}  // namespace

// Marks the object and, by recursion, everything below it at the time of the call. Children added
// later are not marked, so call it last when building a prefab.
void markLookOnly(GameObject& root) {
    root.setLayer(platform::kLookOnlyLayer);
    for (platform::Transform* child : root.transform().children()) markLookOnly(child->gameObject());
}

namespace {

platform::PrefabRef effect(const std::string& name, std::function<void(GameObject&)> parts) {
    // The callback is moved into the builder, which keeps it alive after this function has
    // returned. It is called without a check, so it must not be empty.
    return platform::makePrefab(name, [parts = std::move(parts)](GameObject& root) {
        root.addComponent<EffectLifetime>();
        parts(root);
    });
}

}  // namespace

platform::PrefabRef DestructionParticleTemplate() {
    static const platform::PrefabRef made = effect("DestructionParticle", [](GameObject& root) {
        static const auto smokeMaterial = effectMaterial(kSmokePicture);
        static const auto debrisMaterial = effectMaterial(kDebrisPicture);
        emitter(root, "Smoke", smoke(), smokeMaterial);
        emitter(root, "Debris", debris(), debrisMaterial);
    });
    return made;
}

platform::PrefabRef HitFlashTemplate() {
    static const platform::PrefabRef made = effect("HitFlash", [](GameObject& root) {
        // The flash has no picture of its own, so it takes the spot directly and its colours are
        // given without tint().
        static const auto material = platform::gfx::Material::sprite("ItemEffect", spotTexture(), kEffectQueue);
        ParticleSettings spot = burst(1, {1.0f, 0.97f, 0.8f, 0.95f});
        spot.shape = platform::gfx::EmitShape::Point;
        spot.startLifetime = {0.14f, 0.16f};
        // With no speed and a point shape, the single particle stays where the hit was.
        spot.startSpeed = {0.0f, 0.0f};
        spot.startSize = {1.3f, 1.5f};
        spot.sizeOverLifetime = {0.6f, 1.2f};
        spot.seed = 13;
        emitter(root, "Flash", spot, material);
        ParticleSettings sparks = burst(8, {1.0f, 0.82f, 0.3f, 1.0f});
        sparks.shape = platform::gfx::EmitShape::Sphere;
        sparks.shapeRadius = 0.2f;
        sparks.startLifetime = {0.2f, 0.32f};
        sparks.startSpeed = {2.5f, 4.5f};
        sparks.startSize = {0.2f, 0.32f};
        sparks.gravityModifier = 0.6f;
        sparks.seed = 17;
        emitter(root, "Sparks", sparks, material);
        // Comes after both emitters so that they are marked along with the root.
        markLookOnly(root);
    });
    return made;
}

platform::PrefabRef GoldCollectionParticleTemplate() {
    static const platform::PrefabRef made = effect("GoldCollectionParticle", [](GameObject& root) {
        static const auto material = effectMaterial(kCoinPicture);
        // With the coin picture present, tint() returns plain white here, because the alpha passed
        // in is 1.
        emitter(root, "Coins", collection(tint(kCoinPicture, {1.0f, 0.84f, 0.2f, 1.0f}), 3), material);
    });
    return made;
}

platform::PrefabRef ElixirCollectionParticleTemplate() {
    static const platform::PrefabRef made = effect("ElixirCollectionParticle", [](GameObject& root) {
        static const auto material = effectMaterial(kDropPicture);
        emitter(root, "Drops", collection(tint(kDropPicture, {0.86f, 0.25f, 0.92f, 1.0f}), 5), material);
    });
    return made;
}

}  // namespace village_overlays
