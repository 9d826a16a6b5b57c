#include "scenes/battle/FigureOutline.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/gfx/Primitives.h"
#include "scenes/battle/GroundShapes.h"
#include "scenes/battle/SideMarks.h"

namespace scenes::battle {

namespace gfx = platform::gfx;
using glm::vec3;
using glm::vec4;

namespace {

constexpr vec4 kPlayerGround{0.04f, 0.07f, 0.2f, 1.0f};
constexpr vec4 kComputerGround{0.2f, 0.04f, 0.04f, 1.0f};
constexpr vec4 kComputerTeeth{0.95f, 0.2f, 0.12f, 1.0f};
constexpr int kTeeth = 8;

// The ground marks are sized for a fighter (its ring at 1.25) and grow with the ring.
constexpr float kFighterRing = 1.25f;

// The radius of a star of kTeeth teeth at step i of 2 * kTeeth: tips on the even steps.
auto star(float valley, float tip) {
    return [valley, tip](int i) { return i % 2 == 0 ? tip : valley; };
}
auto circle(float r) {
    return [r](int) { return r; };
}

// How much wider than a fighter's the marks round a larger ring are (a king's grows less than
// its ring, so that its base stays under its robe's reach).
float growth(float ringRadius) { return 1.0f + (ringRadius / kFighterRing - 1.0f) * 0.35f; }

}  // namespace

gfx::MeshData figureOutline(const gfx::MeshData& figure, float width, float leastArea) {
    gfx::MeshData out;
    out.vertices = figure.vertices;
    for (gfx::Vertex& v : out.vertices) {
        v.position += v.normal * width;
        v.color = kOutlineColour;
    }
    for (std::size_t i = 0; i + 2 < figure.indices.size(); i += 3) {
        const uint32_t a = figure.indices[i], b = figure.indices[i + 1], c = figure.indices[i + 2];
        const vec3 pa = figure.vertices[a].position, pb = figure.vertices[b].position, pc = figure.vertices[c].position;
        if (glm::length(glm::cross(pb - pa, pc - pa)) * 0.5f < leastArea) continue;
        out.indices.insert(out.indices.end(), {a, c, b});  // turned inside out
    }
    return out;
}

float sideBaseRadius(bool red, float ringRadius) { return ringRadius + (red ? 1.4f : 1.1f) * growth(ringRadius); }

gfx::MeshData sideBase(bool red, float ringRadius) {
    const float s = growth(ringRadius);
    gfx::MeshData m;
    if (red) {
        // A dark ground, a dark star and on it a red one a little smaller.
        groundBand(m, 2 * kTeeth, 0.02f, circle(0.0f), circle(ringRadius + 0.45f * s), kComputerGround,
                   kComputerGround);
        groundBand(m, 2 * kTeeth, 0.03f, circle(ringRadius + 0.2f * s),
                   star(ringRadius + 0.4f * s, sideBaseRadius(true, ringRadius)), kOutlineColour, kOutlineColour);
        groundBand(m, 2 * kTeeth, 0.04f, circle(ringRadius + 0.25f * s),
                   star(ringRadius + 0.25f * s, ringRadius + 1.2f * s), kComputerTeeth, kComputerTeeth);
    } else {
        // A dark ground to a dark rim, and the side's blue round the bright ring.
        constexpr int kSteps = 24;
        groundBand(m, kSteps, 0.02f, circle(0.0f), circle(sideBaseRadius(false, ringRadius)), kPlayerGround,
                   kPlayerGround);
        groundBand(m, kSteps, 0.03f, circle(ringRadius + 0.38f * s), circle(ringRadius + 0.95f * s),
                   SideMarks::clothColour(false), SideMarks::clothColour(false));
    }
    gfx::primitives::orientTriangles(m);
    return m;
}

}  // namespace scenes::battle
