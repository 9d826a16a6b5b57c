#include "scenes/battle/FigureOutline.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/gfx/Primitives.h"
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

void corner(gfx::MeshData& m, const vec3& at, const vec4& colour) {
    gfx::Vertex v;
    v.position = at;
    v.normal = {0.0f, 1.0f, 0.0f};
    v.color = colour;
    m.vertices.push_back(v);
}

// A flat band round the middle at `height`, between an inner and an outer outline given as the
// radius at each angle (both sampled at `steps` points).
template <typename Inner, typename Outer>
void band(gfx::MeshData& m, int steps, float height, const vec4& colour, Inner inner, Outer outer) {
    const auto first = static_cast<uint32_t>(m.vertices.size());
    for (int i = 0; i <= steps; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(steps);
        const vec3 dir(std::cos(a), 0.0f, std::sin(a));
        corner(m, dir * inner(i) + vec3(0.0f, height, 0.0f), colour);
        corner(m, dir * outer(i) + vec3(0.0f, height, 0.0f), colour);
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(steps); ++i) {
        const uint32_t a = first + 2 * i, b = a + 1, c = a + 2, d = a + 3;
        m.indices.insert(m.indices.end(), {a, c, b, b, c, d});
    }
}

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
        const vec3 pa = figure.vertices[a].position, pb = figure.vertices[b].position,
                   pc = figure.vertices[c].position;
        if (glm::length(glm::cross(pb - pa, pc - pa)) * 0.5f < leastArea) continue;
        out.indices.insert(out.indices.end(), {a, c, b});  // turned inside out
    }
    return out;
}

float sideBaseRadius(bool red, float ringRadius) {
    return ringRadius + (red ? 1.4f : 1.1f) * growth(ringRadius);
}

gfx::MeshData sideBase(bool red, float ringRadius) {
    const float s = growth(ringRadius);
    gfx::MeshData m;
    if (red) {
        // A dark ground, a dark star and on it a red one a little smaller.
        band(m, 2 * kTeeth, 0.02f, kComputerGround, circle(0.0f), circle(ringRadius + 0.45f * s));
        band(m, 2 * kTeeth, 0.03f, kOutlineColour, circle(ringRadius + 0.2f * s),
             star(ringRadius + 0.4f * s, sideBaseRadius(true, ringRadius)));
        band(m, 2 * kTeeth, 0.04f, kComputerTeeth, circle(ringRadius + 0.25f * s),
             star(ringRadius + 0.25f * s, ringRadius + 1.2f * s));
    } else {
        // A dark ground to a dark rim, and the side's blue round the bright ring.
        constexpr int kSteps = 24;
        band(m, kSteps, 0.02f, kPlayerGround, circle(0.0f), circle(sideBaseRadius(false, ringRadius)));
        band(m, kSteps, 0.03f, SideMarks::clothColour(false), circle(ringRadius + 0.38f * s),
             circle(ringRadius + 0.95f * s));
    }
    gfx::primitives::orientTriangles(m);
    return m;
}

}  // namespace scenes::battle
