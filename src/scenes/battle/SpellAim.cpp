/*
 * Decides whether a spell is ready to cast, finds the ground under the pointer and draws the aim
 * there. Each paintOverlay call asks armedSpell for a name and groundUnder for a point, and draws
 * nothing if either comes back empty. Otherwise groundRing appends the triangles of each ring to
 * one list, which is painted in a single call. Nothing is kept between calls, as the pulse is
 * worked out from the clock.
 */
#include "scenes/battle/SpellAim.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "battle/MagicSpell.h"
#include "platform/core/Time.h"
#include "platform/gfx/Painter2D.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace scenes::battle {

namespace gfx = platform::gfx;

namespace {

// A ring on the ground around `centre`, between two radii, projected onto the screen.
void groundRing(std::vector<gfx::Vertex2D>& out, const platform::Camera& camera, const glm::vec3& centre, float inner,
                float outer, const glm::vec4& colour) {
    constexpr int kSegments = 48;
    // Corners are placed in the world first and projected one by one, so the ring flattens with
    // the camera's perspective.
    auto at = [&](float angle, float r) {
        const glm::vec3 p =
            camera.WorldToScreenPoint(centre + glm::vec3(std::cos(angle) * r, 0.05f, std::sin(angle) * r));
        return glm::vec2(p.x, p.y);
    };
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = glm::two_pi<float>() * static_cast<float>(i) / kSegments;
        const float a1 = glm::two_pi<float>() * static_cast<float>(i + 1) / kSegments;
        const gfx::Vertex2D p00{at(a0, inner), {}, colour}, p01{at(a0, outer), {}, colour};
        const gfx::Vertex2D p10{at(a1, inner), {}, colour}, p11{at(a1, outer), {}, colour};
        // Two triangles per segment, so a ring adds 48 * 6 = 288 vertices to the list.
        out.insert(out.end(), {p00, p01, p11, p00, p11, p10});
    }
}

}  // namespace

std::optional<glm::vec3> groundUnder(const platform::Camera& camera, glm::vec2 screenPoint) {
    // The mask limits the ray to the ground layer, so a figure on another layer standing in the
    // way does not catch the aim.
    const int ground = platform::LayerMask::GetMask({"BattleGround"});
    auto hit = platform::Physics::Raycast(camera.ScreenPointToRay(screenPoint), platform::Physics::kInfinity, ground);
    if (!hit) return std::nullopt;
    return hit->point;
}

std::string armedSpell(const ::battle::MagicSpell& caster) {
    if (caster.screenHit != 1 || !caster.poolOf(caster.spellCardClicked)) return {};
    return caster.spellCardClicked;
}

glm::vec4 spellColour(const std::string& spell) {
    if (spell == "LightningStrike") return {0.65f, 0.85f, 1.0f, 1.0f};
    if (spell == "LightningExplosion") return {0.75f, 0.65f, 1.0f, 1.0f};
    if (spell == "DeathSkullSmoke") return {0.55f, 1.0f, 0.45f, 1.0f};
    if (spell == "ExplosionBomb5") return {1.0f, 0.45f, 0.15f, 1.0f};
    return {1.0f, 0.65f, 0.2f, 1.0f};  // the bomb
}

void SpellAim::paintOverlay(gfx::Painter2D& painter, const platform::Camera& camera) {
    if (!caster) return;
    const std::string spell = armedSpell(*caster);
    if (spell.empty()) return;
    const std::optional<glm::vec3> under = groundUnder(camera, caster->mousePosition);
    if (!under) return;
    const glm::vec3 centre = *under;
    // A dark outline under a bright ring, and an inner ring that breathes, so it reads on grass and
    // on the lane alike.
    const float breath = 0.5f + 0.5f * std::sin(static_cast<float>(platform::Time::time()) * 6.0f);
    glm::vec4 colour = spellColour(spell);
    std::vector<gfx::Vertex2D> triangles;
    // The dark band is 0.7 wide and the bright one 0.4, which leaves 0.15 of outline on either
    // side. It has to be appended first to lie underneath.
    groundRing(triangles, camera, centre, radius - 0.35f, radius + 0.35f, {0.0f, 0.0f, 0.0f, 0.55f});
    groundRing(triangles, camera, centre, radius - 0.2f, radius + 0.2f, colour);
    // As breath runs from 0 to 1, alpha goes from 0.45 to 0.8 and the inner ring from 0.35 to 0.5
    // of the radius, which is 1.4 to 2.0 for a radius of 4.
    colour.a = 0.45f + 0.35f * breath;
    const float inner = radius * (0.35f + 0.15f * breath);
    groundRing(triangles, camera, centre, inner - 0.15f, inner + 0.15f, colour);
    // An inner radius of 0 closes the ring into a solid dot.
    groundRing(triangles, camera, centre, 0.0f, 0.3f, {1.0f, 1.0f, 1.0f, 0.9f});
    painter.drawTriangles(triangles, nullptr);
}

}  // namespace scenes::battle
