/*
 * Builds the look of each spell from two kinds of parts: particles, held by a raised "Glow" child,
 * and shapes of light, set on the effect's root at the ground. dressSpell() makes the child and
 * then calls the pair of functions for the spell's name; the skull alone has no ground shapes and
 * hangs a mesh with a FadeOnShow on the Glow instead. Meshes kept in function statics are built on
 * first use and shared by every later effect, while the objects, emitters and timings are made
 * anew for each root.
 */
#include "scenes/battle/SpellEffects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/battle/Sparks.h"
#include "scenes/battle/SpellAim.h"
#include "scenes/battle/SpellShapes.h"

namespace scenes::battle {

namespace gfx = platform::gfx;
using glm::vec2;
using glm::vec3;
using glm::vec4;

namespace {

void lightningStrike(platform::GameObject& g) {
    // Sparks shot up along the bolt (SpellShapes draws the bolt itself).
    gfx::ParticleSettings column;
    // The first 16 sparks leave at once and the steady rate adds about 24 more over the 0.4 s.
    column.duration = 0.4f;
    column.emissionRate = 60.0f;
    column.bursts = {{0.0f, 16}};
    column.shape = gfx::EmitShape::Cone;
    column.coneAngle = 2.0f;
    column.shapeRadius = 0.3f;
    // At this speed a spark living 0.2 to 0.3 s covers 14 to 27 units if nothing slows it, about
    // the height of the 15 unit bolt or more.
    column.startSpeed = {70.0f, 90.0f};
    column.startSize = {0.6f, 1.0f};
    column.startLifetime = {0.2f, 0.3f};
    column.startColor = {0.75f, 0.88f, 1.0f, 1.0f};
    column.colorOverLifetime = fading({0.4f, 0.55f, 1.0f, 1.0f});
    column.seed = 11;
    emitter(g, column);
    auto flash = burst(50, 0.5f, {4.0f, 10.0f}, {0.8f, 1.6f}, {0.3f, 0.6f}, {0.85f, 0.92f, 1.0f, 1.0f}, 12);
    flash.colorOverLifetime = fading({0.3f, 0.5f, 1.0f, 1.0f});
    flash.drag = 3.0f;
    emitter(g, flash);
    auto glare = burst(4, 0.1f, {0.0f, 0.2f}, {7.0f, 9.0f}, {0.25f, 0.35f}, {0.55f, 0.7f, 1.0f, 0.8f}, 13);
    glare.colorOverLifetime = fading({0.3f, 0.4f, 1.0f, 1.0f}, 0.5f);
    emitter(g, glare);
}

// `scale` multiplies the counts, the speeds and the size of the flames but not the lifetimes, so a
// bigger bomb reaches further in the same time. At 1.4 there are 63 flames and 56 embers, and the
// embers themselves stay as small as at 1.
void bomb(platform::GameObject& g, float scale) {
    // The fireball: flames that swell and turn from yellow to a dark red, and embers that fall.
    auto fire = burst(static_cast<int>(45 * scale), 0.8f * scale, {4.0f * scale, 11.0f * scale},
                      {1.2f * scale, 2.0f * scale}, {0.5f, 0.9f}, {1.0f, 0.6f, 0.2f, 0.65f}, 21);
    fire.drag = 3.5f;
    // Below zero, so the flames drift upwards, while the embers' full gravity pulls them down.
    fire.gravityModifier = -0.15f;
    fire.sizeOverLifetime = {1.0f, 2.2f};
    fire.colorOverLifetime = fading({0.9f, 0.25f, 0.05f, 1.0f}, 0.7f);
    emitter(g, fire);
    auto embers = burst(static_cast<int>(40 * scale), 0.3f, {8.0f * scale, 16.0f * scale}, {0.3f, 0.55f}, {0.6f, 1.1f},
                        {1.0f, 0.7f, 0.2f, 1.0f}, 22);
    embers.gravityModifier = 1.0f;
    embers.drag = 0.8f;
    embers.colorOverLifetime = fading({1.0f, 0.3f, 0.05f, 1.0f});
    emitter(g, embers);
    auto glare =
        burst(2, 0.1f, {0.0f, 0.1f}, {6.0f * scale, 7.0f * scale}, {0.15f, 0.25f}, {1.0f, 0.6f, 0.2f, 0.5f}, 23);
    glare.colorOverLifetime = fading({1.0f, 0.4f, 0.1f, 1.0f}, 0.5f);
    emitter(g, glare);
}

void lightningStorm(platform::GameObject& g) {
    // The storm: bursts of crackling sparks over a wide ring, one after the other.
    gfx::ParticleSettings crackle;
    crackle.duration = 1.2f;
    crackle.emissionRate = 70.0f;
    // The last burst, at 0.9 s, has to fall within the duration of 1.2 s.
    crackle.bursts = {{0.0f, 60}, {0.3f, 50}, {0.6f, 50}, {0.9f, 50}};
    crackle.shape = gfx::EmitShape::Sphere;
    crackle.shapeRadius = 4.0f;
    crackle.startSpeed = {3.0f, 12.0f};
    crackle.startSize = {1.2f, 2.4f};
    crackle.startLifetime = {0.15f, 0.35f};
    crackle.startColor = {0.9f, 0.85f, 1.0f, 1.0f};
    crackle.colorOverLifetime = fading({0.6f, 0.45f, 1.0f, 1.0f}, 0.9f);
    crackle.drag = 2.0f;
    // The bursts give 210 sparks and the steady rate about 84 more, 294 in all, just under this
    // limit. Raise it along with either of them.
    crackle.maxParticles = 300;
    crackle.seed = 31;
    emitter(g, crackle);
    auto glare = burst(8, 3.5f, {0.0f, 0.5f}, {5.0f, 7.0f}, {0.25f, 0.45f}, {0.6f, 0.5f, 1.0f, 0.7f}, 32);
    glare.colorOverLifetime = fading({0.3f, 0.3f, 1.0f, 1.0f}, 0.5f);
    emitter(g, glare);
}

// A skull's face as light, flat and facing the camera: dome and jaw lit, eyes, nose and the gaps
// between the teeth left dark, on a grid of small squares.
gfx::MeshData skullFace(float size) {
    gfx::MeshData face;
    constexpr int kCells = 26;
    // One square's side; the squares touch, so neighbouring lit cells join into an unbroken face.
    const float cell = size / kCells;
    auto lit = [](float x, float y) {  // x, y in -1..1
        // An ellipse about (0, 0.15), some 0.85 to either side and 0.72 up and down, so it spans y
        // from -0.57 to 0.87 and overlaps the top of the jaw.
        const bool dome = x * x + (y - 0.15f) * (y - 0.15f) / 0.72f < 0.72f;
        const bool jaw = std::abs(x) < 0.45f && y > -0.85f && y < -0.35f;
        const bool eye = (x - 0.38f) * (x - 0.38f) + (y - 0.05f) * (y - 0.05f) < 0.06f ||
                         (x + 0.38f) * (x + 0.38f) + (y - 0.05f) * (y - 0.05f) < 0.06f;
        // The nose narrows upwards: its half width is 0.1 at y = -0.35 and about 0.04 at y = -0.1.
        const bool nose = std::abs(x) < 0.1f - (y + 0.35f) * 0.25f && y > -0.35f && y < -0.1f;
        // The pattern repeats every 0.18 and is mirrored by abs(x). It is tested only at cell
        // centres, 1/13 apart, so a gap 0.05 wide shows only where a centre falls in it, here at x
        // = 0.346 on either side: 0.346 + 0.06 leaves 0.046 after two repeats. Changing kCells or
        // the 0.06 moves or loses the gaps.
        const bool gap = y < -0.52f && y > -0.78f && std::fmod(std::abs(x) + 0.06f, 0.18f) < 0.05f;
        return (dome || jaw) && !eye && !nose && !gap;
    };
    for (int j = 0; j < kCells; ++j) {
        for (int i = 0; i < kCells; ++i) {
            const float x = (static_cast<float>(i) + 0.5f) / kCells * 2.0f - 1.0f;
            const float y = (static_cast<float>(j) + 0.5f) / kCells * 2.0f - 1.0f;
            if (!lit(x, y)) continue;
            // Taken before the four corners are added, so it is the index of this square's first
            // vertex.
            const auto base = static_cast<uint32_t>(face.vertices.size());
            const vec3 c((x * 0.5f) * size, (y * 0.5f) * size, 0.0f);
            for (vec2 corner : {vec2(-1, -1), vec2(1, -1), vec2(-1, 1), vec2(1, 1)}) {
                gfx::Vertex v;
                v.position = c + vec3(corner * (cell * 0.5f), 0.0f);
                v.normal = {0.0f, 0.0f, -1.0f};
                // Brightest down the middle and dimmer to the sides: 1.0 at x = 0, about 0.79 at x
                // = 0.85.
                v.color = vec4(vec3(0.75f + 0.25f * (1.0f - std::abs(x))), 1.0f);
                face.vertices.push_back(v);
            }
            face.indices.insert(face.indices.end(), {base, base + 2, base + 1, base + 1, base + 2, base + 3});
        }
    }
    return face;
}

void deathSkull(platform::GameObject& g, float size) {
    // Green smoke rolling up around the place.
    gfx::ParticleSettings smoke;
    smoke.duration = 1.4f;
    // No burst here: about 63 puffs come out evenly over 1.4 s. The last of them can live on until
    // 2.8 s, well after the skull has faded at 1.6 s.
    smoke.emissionRate = 45.0f;
    smoke.shape = gfx::EmitShape::Cone;
    smoke.coneAngle = 30.0f;
    smoke.shapeRadius = 2.5f;
    smoke.startSpeed = {1.5f, 3.5f};
    smoke.startSize = {1.6f, 2.6f};
    smoke.sizeOverLifetime = {1.0f, 2.2f};
    smoke.startLifetime = {0.9f, 1.4f};
    smoke.startColor = {0.45f, 0.95f, 0.4f, 0.3f};
    smoke.colorOverLifetime = fading({0.2f, 0.6f, 0.25f, 1.0f}, 0.6f);
    smoke.seed = 41;
    emitter(g, smoke);
    // The skull above it, facing the camera (which looks along +z, tilted down), fading as the
    // smoke rolls. It is drawn by the effect's own object, the skull's place built into its mesh.
    static const auto mesh = [size] {
        gfx::MeshData face;
        const glm::mat4 tilt = glm::rotate(glm::mat4(1.0f), glm::radians(38.0f), vec3(1.0f, 0.0f, 0.0f));
        // The tilt is applied first and the lift second, so the face turns about its own centre
        // and not about the Glow. The Glow is itself size / 2 above the root, which puts the
        // centre 1.6 times the size above the ground.
        face.append(skullFace(size * 2.0f), glm::translate(glm::mat4(1.0f), vec3(0.0f, size * 1.1f, 0.0f)) * tilt);
        return gfx::Mesh::create(face);
    }();
    static const auto material = [] {
        auto m = gfx::Material::additive("SpellSkull", nullptr, spellColour("DeathSkullSmoke"));
        // The face is a flat sheet, so it is drawn whichever side is turned to the camera.
        m->cullBackFaces = false;
        return m;
    }();
    auto* renderer = g.addComponent<platform::MeshRenderer>();
    renderer->mesh = mesh;
    renderer->sharedMaterial = material;
    auto* fade = g.addComponent<FadeOnShow>();
    fade->duration = 1.6f;
    // Dimmed to 0.55 of the spell's colour. FadeOnShow takes only red, green and blue from this
    // and sets the alpha itself.
    fade->colour = spellColour("DeathSkullSmoke") * 0.55f;
}

// The shapes of light beside the particles, on the effect's root at the ground.

// A bolt's two meshes, made once.
struct BoltLook {
    std::shared_ptr<gfx::Mesh> core, halo;
};
BoltLook boltLook(float height, int forks, uint32_t seed) {
    BoltMeshes made = forkedBolt(height, forks, seed);
    return {gfx::Mesh::create(std::move(made.core)), gfx::Mesh::create(std::move(made.halo))};
}

// A bolt striking at `at` after `delay`, flickering for `duration`.
void strike(platform::GameObject& root, const BoltLook& bolt, const vec3& at, float delay, float duration,
            int flickers) {
    // The core adds light and the halo is drawn as shade behind the same bolt. Both get the same
    // delay, duration and flickers, or the halo would show without its bolt.
    for (auto [mesh, light] : {std::pair{bolt.core, SpellLight::Glow}, std::pair{bolt.halo, SpellLight::Shade}}) {
        auto& flash = spellShape(root, light == SpellLight::Glow ? "Bolt" : "BoltHalo", mesh, light, at);
        flash.delay = delay;
        flash.duration = duration;
        flash.flickers = flickers;
    }
}

void boltShapes(platform::GameObject& root) {
    // A forked bolt from the sky that flickers, a flash racing out over the ground, a scorch.
    static const BoltLook bolt = boltLook(15.0f, 3, 1);
    strike(root, bolt, vec3(0.0f), 0.0f, 0.5f, 3);
    static const auto ring = gfx::Mesh::create(shockRing(0.6f));
    auto& flash = spellShape(root, "Flash", ring, SpellLight::Glow, vec3(0.0f));
    flash.duration = 0.35f;
    flash.scale = {0.5f, 3.5f};
    flash.colour = {0.6f, 0.75f, 1.0f, 1.0f};
    static const auto scorch = gfx::Mesh::create(scorchMark());
    auto& mark = spellShape(root, "Scorch", scorch, SpellLight::Shade, vec3(0.0f));
    // The mark comes just after the bolt lands and outlasts it: the bolt is over at 0.5 s, the
    // scorch at 1.85 s.
    mark.delay = 0.05f;
    mark.duration = 1.8f;
    mark.scale = {1.4f, 1.6f};
}

// `reach` is the scale the first ring grows to, and the other sizes follow from it. With a reach
// of 4 the first ring ends at 4, the second at 3, and the scorch grows from 1.8 to 2.
void blastShapes(platform::GameObject& root, float reach) {
    // A ring of fire racing out over the ground, a second fainter one behind it, and a scorch.
    static const auto ring = gfx::Mesh::create(shockRing(0.3f));
    for (int i = 0; i < 2; ++i) {
        auto& wave = spellShape(root, "ShockRing", ring, SpellLight::Glow, vec3(0.0f));
        // The second ring sets off 0.12 s after the first and ends at 0.67 s, so it trails behind
        // it all the way.
        wave.delay = 0.12f * static_cast<float>(i);
        wave.duration = 0.55f;
        wave.scale = {0.6f, reach * (1.0f - 0.25f * static_cast<float>(i))};
        wave.colour = i == 0 ? vec4(1.0f, 0.62f, 0.2f, 1.0f) : vec4(0.8f, 0.3f, 0.08f, 1.0f);
    }
    static const auto scorch = gfx::Mesh::create(scorchMark());
    auto& mark = spellShape(root, "Scorch", scorch, SpellLight::Shade, vec3(0.0f));
    mark.delay = 0.1f;
    mark.duration = 2.2f;
    mark.scale = {reach * 0.45f, reach * 0.5f};
}

void stormShapes(platform::GameObject& root) {
    // Bolt after bolt striking round the place, and the flash of each on the ground.
    static const std::array<BoltLook, 4> bolts{boltLook(12.0f, 2, 2), boltLook(13.0f, 2, 3), boltLook(11.0f, 2, 4),
                                               boltLook(12.5f, 2, 5)};
    // One place for each bolt, since the loop below counts the bolts and indexes both. All lie
    // within 2.8 units of the middle, inside the 4 unit ball the crackle comes from.
    const vec3 places[4] = {{-2.6f, 0.0f, -0.8f}, {2.2f, 0.0f, 1.4f}, {0.4f, 0.0f, -2.2f}, {-1.0f, 0.0f, 2.4f}};
    static const auto ring = gfx::Mesh::create(shockRing(0.6f));
    for (std::size_t i = 0; i < bolts.size(); ++i) {
        // Strikes begin at 0, 0.2, 0.4 and 0.6 s and last 0.35 s, so each overlaps the next and
        // the last ends at 0.95 s, before the crackle's 1.2 s are up.
        const float delay = 0.2f * static_cast<float>(i);
        strike(root, bolts[i], places[i], delay, 0.35f, 2);
        auto& flash = spellShape(root, "Flash", ring, SpellLight::Glow, places[i]);
        flash.delay = delay;
        flash.duration = 0.3f;
        flash.scale = {0.4f, 2.2f};
        flash.colour = {0.6f, 0.5f, 1.0f, 1.0f};
    }
}

}  // namespace

// The names are matched exactly, and an unknown one leaves only an empty Glow child. Each call
// adds a new set of parts, so a root is to be dressed once.
void dressSpell(platform::GameObject& root, const std::string& spell, float size) {
    platform::GameObject& glow = root.scene().createObject("Glow", &root.transform());
    glow.transform().setLocalPosition({0.0f, size * 0.5f, 0.0f});
    if (spell == "LightningStrike") {
        lightningStrike(glow);
        boltShapes(root);
    } else if (spell == "ExplosionBomb2") {
        bomb(glow, 1.0f);
        // The ground rings widen with the effect's size, while the fireball's scale is a fixed
        // number for each bomb.
        blastShapes(root, size * 1.3f);
    } else if (spell == "ExplosionBomb5") {
        bomb(glow, 1.4f);
        blastShapes(root, size * 1.5f);
    } else if (spell == "LightningExplosion") {
        lightningStorm(glow);
        stormShapes(root);
    } else if (spell == "DeathSkullSmoke") {
        deathSkull(glow, size);
    }
}

// Starting the age again lets an effect that is hidden and shown once more fade from full.
void FadeOnShow::OnEnable() { age_ = 0.0f; }

void FadeOnShow::Update() {
    age_ += platform::Time::deltaTime();
    // The floor of 0.01 s keeps a duration of zero from dividing by zero.
    const float t = std::clamp(age_ / std::max(duration, 0.01f), 0.0f, 1.0f);
    if (auto* renderer = gameObject().getComponent<platform::MeshRenderer>()) {
        // Squared, so the light drops fast at first and dies away gently: with a duration of 1.6 s
        // a quarter is left at 0.8 s, and nothing from 1.6 s on.
        const float left = (1.0f - t) * (1.0f - t);
        renderer->material().color = vec4(vec3(colour) * left, left);
    }
}

}  // namespace scenes::battle
