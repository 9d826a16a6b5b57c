/*
 * Builds the flat, vertex-coloured meshes of the lightning bolt, shock ring and scorch, and plays
 * such meshes as short flashes. A bolt starts as zigzag lines of points, which `ribbon` turns into
 * bands of triangles; the ring and the scorch are laid out by `groundBand` from radius functions.
 * `spellShape` hangs a finished mesh on a child object with one of two shared materials and a
 * SpellFlash. From then on the flash's age alone drives the child's scale and colour, and it
 * restarts at each enable.
 */
#include "scenes/battle/SpellShapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/StateHash.h"
#include "platform/core/Time.h"
#include "platform/gfx/Material.h"
#include "platform/gfx/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/battle/GroundShapes.h"

namespace scenes::battle {

namespace gfx = platform::gfx;
using glm::vec3;
using glm::vec4;

namespace {

constexpr vec4 kCore{1.0f, 1.0f, 1.0f, 1.0f};
constexpr vec4 kBoltGlow{0.3f, 0.45f, 1.0f, 1.0f};

// The bolt's only source of variety, from its seed.
class Jitter {
public:
    // Unsigned arithmetic wraps, which is intended here. The added 1 keeps seed 0 from starting at
    // state 0, and the large multiplier sets neighbouring seeds far apart.
    explicit Jitter(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
    float range(float lo, float hi) {
        // Each call advances the state, so the order of calls is part of the result. The upper 24
        // bits are used because the low bits of such a generator repeat quickly; divided by 2^24
        // they give a fraction from 0 to just under 1.
        state_ = state_ * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(state_ >> 8) / 16777216.0f;
    }

private:
    uint32_t state_;
};

void corner(gfx::MeshData& m, const vec3& at, const vec3& normal, const vec4& colour) {
    gfx::Vertex v;
    v.position = at;
    v.normal = normal;
    v.color = colour;
    m.vertices.push_back(v);
}

// A flat band along a zigzag line, facing the camera (its width across the line in x and y), of
// `middle` along its middle line and `edge` at its two edges, so a soft glow fades outward.
void ribbon(gfx::MeshData& m, const std::vector<vec3>& line, float width, const vec4& middle, const vec4& edge) {
    const vec3 toCamera(0.0f, 0.0f, -1.0f);
    // Indices count from the vertices already in the mesh, so several lines can be appended to one
    // mesh.
    const auto first = static_cast<uint32_t>(m.vertices.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Across the line at each point: square to the mean of the pieces either side of it.
        const vec3 before = line[i] - line[i == 0 ? 0 : i - 1],
                   after = line[std::min(i + 1, line.size() - 1)] - line[i];
        // At the first and last point one of the two pieces is zero, so the end takes the
        // direction of its single piece. Neighbouring pieces must not cancel out or run straight
        // along z, since a zero vector cannot be normalized.
        const vec3 across = glm::normalize(glm::cross(before + after, toCamera)) * (width * 0.5f);
        corner(m, line[i] - across, toCamera, edge);
        corner(m, line[i], toCamera, middle);
        corner(m, line[i] + across, toCamera, edge);
    }
    // Three vertices per point make two quads per piece, one on each side of the middle line. With
    // `first` 0, piece 0 gives triangles 0,3,1 and 1,3,4, then 1,4,2 and 2,4,5. Testing `i + 1`
    // against the size avoids the wrap that size - 1 would give on an empty line.
    for (uint32_t i = 0; i + 1 < static_cast<uint32_t>(line.size()); ++i) {
        const uint32_t a = first + 3 * i, b = a + 3;
        for (uint32_t k = 0; k < 2; ++k)
            m.indices.insert(m.indices.end(), {a + k, b + k, a + k + 1, a + k + 1, b + k, b + k + 1});
    }
}

// A zigzag from `from` going `length` along `direction` (mostly down) in `steps`, swaying by up to
// `sway` either side.
std::vector<vec3> zigzag(Jitter& j, vec3 from, vec3 direction, float length, int steps, float sway) {
    std::vector<vec3> line{from};
    // The cross product with z keeps the sway in the x and y plane, where the ribbon is flat;
    // `direction` must not lie along z.
    const vec3 side = glm::normalize(glm::cross(direction, vec3(0.0f, 0.0f, 1.0f)));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        // The swing is at least 0.4 of `sway` and changes side at each point, so the line cannot
        // straighten out by chance. The last point swings too.
        const float swing = (i % 2 == 0 ? 1.0f : -1.0f) * j.range(0.4f, 1.0f) * sway;  // side to side
        line.push_back(from + direction * (length * t) + side * swing);
    }
    return line;
}

std::shared_ptr<gfx::Material> lightMaterial(SpellLight light) {
    auto m = std::make_shared<gfx::Material>(light == SpellLight::Glow ? "SpellGlow" : "SpellShade");
    m->shader = gfx::ShaderKind::Unlit;
    m->blend = light == SpellLight::Glow ? gfx::BlendMode::Additive : gfx::BlendMode::Alpha;
    m->renderQueue = light == SpellLight::Glow ? gfx::queue::Transparent : gfx::queue::AlphaTest + 10;
    // Both faces are drawn, so the winding of the triangles does not decide whether a shape shows.
    m->cullBackFaces = false;
    return m;
}

}  // namespace

// Trunk and forks draw from one Jitter in turn, so adding, removing or moving a draw changes the
// bolt that a seed gives.
BoltMeshes forkedBolt(float height, int forks, uint32_t seed) {
    Jitter j(seed);
    BoltMeshes bolt;
    const vec3 down(0.0f, -1.0f, 0.0f);
    std::vector<vec3> trunk = zigzag(j, {0.0f, height, 0.0f}, down, height, 9, height * 0.06f);
    trunk.back() = vec3(0.0f);  // it strikes where the spell was cast
    // Adds one line to both meshes: the halo is four times as wide as the core and fades to zero
    // alpha at its edges. Strength dims the halo through its alpha and the core's edges through
    // their colour.
    const auto strand = [&](const std::vector<vec3>& line, float width, float strength) {
        ribbon(bolt.halo, line, width * 4.0f, vec4(vec3(kBoltGlow), 0.75f * strength), vec4(vec3(kBoltGlow), 0.0f));
        ribbon(bolt.core, line, width, kCore * strength, vec4(vec3(kBoltGlow) * 0.6f * strength, 1.0f));
    };
    strand(trunk, height * 0.05f, 1.0f);
    for (int f = 0; f < forks; ++f) {
        // The trunk has 10 points (9 steps and the start). The draw truncates to 0 to 4, so a fork
        // leaves from point 2 to 6, clear of the top and of the strike; a draw of 3.7 picks point
        // 5.
        const std::size_t from = 2 + static_cast<std::size_t>(j.range(0.0f, 5.0f));
        const float side = f % 2 == 0 ? 1.0f : -1.0f;
        // Forks alternate right and left, leaning about 31 to 45 degrees away from straight down.
        const vec3 direction = glm::normalize(vec3(side * j.range(0.6f, 1.0f), -1.0f, 0.0f));
        strand(zigzag(j, trunk[from], direction, height * j.range(0.22f, 0.35f), 4, height * 0.035f), height * 0.02f,
               0.85f);
    }
    return bolt;
}

gfx::MeshData shockRing(float width) {
    gfx::MeshData m;
    const auto radius = [](float r) { return [r](int) { return r; }; };
    // The outer radius is 1, so the flash's scale is the ring's radius. A width of 0.2 puts the
    // inner edge at 0.8; a width above 1 is held at a full disc.
    groundBand(m, 40, 0.08f, radius(std::max(0.0f, 1.0f - width)), radius(1.0f), vec4(0.0f), vec4(1.0f));
    return m;
}

gfx::MeshData scorchMark() {
    gfx::MeshData m;
    Jitter j(7);
    std::vector<float> rim;
    // The 25th radius repeats the first, so the ragged rim closes without a step. The fixed seed
    // gives the same mark each time.
    for (int i = 0; i <= 24; ++i) rim.push_back(i == 24 ? rim.front() : j.range(0.75f, 1.0f));
    const vec4 burnt{0.06f, 0.05f, 0.04f, 0.85f};
    groundBand(
        m, 24, 0.05f, [](int) { return 0.0f; }, [&](int i) { return rim[static_cast<std::size_t>(i)] * 0.6f; }, burnt,
        burnt);
    // The outer band starts at the 0.6 radius where the inner one ends, so there is no gap, and
    // takes the alpha from 0.85 down to 0 at the rim.
    groundBand(
        m, 24, 0.05f, [&](int i) { return rim[static_cast<std::size_t>(i)] * 0.6f; },
        [&](int i) { return rim[static_cast<std::size_t>(i)]; }, burnt, vec4(vec3(burnt), 0.0f));
    return m;
}

float SpellFlash::brightness(float age) const {
    const float t = (age - delay) / std::max(duration, 0.01f);
    if (t < 0.0f || t >= 1.0f) return 0.0f;
    // Full for the first third, then fading.
    float b = t < 0.33f ? 1.0f : std::pow((1.0f - t) / 0.67f, 2.0f);
    // A flicker: dim in the second half of each of its beats.
    if (flickers > 0 && std::fmod(t * static_cast<float>(flickers) + 0.25f, 1.0f) > 0.6f) b *= 0.3f;
    return b;
}

void SpellFlash::OnEnable() {
    age_ = 0.0f;
    // Applied at once, so the object does not appear with the scale and colour left from its last
    // play.
    show();
}

void SpellFlash::Update() {
    age_ += platform::Time::deltaTime();
    show();
}

void SpellFlash::show() {
    const float b = brightness(age_);
    const float t = std::clamp((age_ - delay) / std::max(duration, 0.01f), 0.0f, 1.0f);
    // Half way through, `grown` is already 0.75: a scale from 1 to 3 stands at 2.5. The clamp on t
    // holds the start size during the delay and the end size afterwards.
    const float grown = 1.0f - (1.0f - t) * (1.0f - t);  // fast at first, slowing
    transform().setLocalScale(vec3(scale.x + (scale.y - scale.x) * grown));
    if (auto* renderer = gameObject().getComponent<platform::MeshRenderer>()) {
        // Added light fades by going black, which adds nothing. A shade keeps its colour and loses
        // alpha instead, since darkening it would deepen the mark; for Glow `colour.a` is not
        // used.
        renderer->material().color =
            light == SpellLight::Glow ? vec4(vec3(colour) * b, b) : vec4(vec3(colour), colour.a * b);
    }
}

SpellFlash& spellShape(platform::GameObject& root, const std::string& name, std::shared_ptr<gfx::Mesh> shape,
                       SpellLight light, const vec3& position) {
    // Made on the first call and shared by the shapes of each kind from then on.
    static const std::shared_ptr<gfx::Material> materials[2] = {lightMaterial(SpellLight::Glow),
                                                                lightMaterial(SpellLight::Shade)};
    platform::GameObject& holder = root.scene().createObject(name, &root.transform());
    holder.setLayer(platform::kLookOnlyLayer);
    holder.transform().setLocalPosition(position);
    auto* renderer = holder.addComponent<platform::MeshRenderer>();
    renderer->mesh = std::move(shape);
    renderer->sharedMaterial = materials[light == SpellLight::Glow ? 0 : 1];
    auto* flash = holder.addComponent<SpellFlash>();
    // The flash must have the same kind of light as the material, because `show` picks its way of
    // fading from it.
    flash->light = light;
    return *flash;
}

}  // namespace scenes::battle
