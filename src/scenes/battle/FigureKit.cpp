#include "scenes/battle/FigureKit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>
#include <map>

#include "platform/gfx/Primitives.h"

namespace scenes::battle {

namespace gfx = platform::gfx;
namespace prim = platform::gfx::primitives;

namespace {

// The roll about z acts first, then the tilt about x, then the turn about y, since the rightmost
// factor reaches the point first.
glm::mat4 turned(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::eulerAngleYXZ(r.y, r.x, r.z);
}

// The turn that takes +y onto `direction` (unit length).
glm::mat4 upTo(const glm::vec3& direction) {
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    const float c = glm::dot(up, direction);
    // Near either end of the y axis the cross product below vanishes and cannot be normalised, so
    // up gets no turn and down a half turn about x. In between, +x gives c = 0 and a quarter turn
    // about -z, which carries +y onto +x.
    if (c > 0.9999f) return glm::mat4(1.0f);
    if (c < -0.9999f) return glm::rotate(glm::mat4(1.0f), glm::pi<float>(), glm::vec3(1.0f, 0.0f, 0.0f));
    return glm::rotate(glm::mat4(1.0f), std::acos(c), glm::normalize(glm::cross(up, direction)));
}

// The unit solids, made once. Close up, every round shape is built finely. In the battle, at
// some 18 pixels a unit on a phone, by its size: a head or a chest keeps a round outline (an
// octagon seen from any side), a hand or a buckle a few pixels wide needs few sides, an eye or a
// rib of three or four pixels fewer still.
enum class Detail { Fine, Large, Medium, Small, Tiny };

Detail detailOf(float radius, FigureDetail figure) {
    if (figure == FigureDetail::CloseUp) return Detail::Fine;
    if (radius >= 0.7f) return Detail::Large;
    if (radius >= 0.25f) return Detail::Medium;
    return radius >= 0.15f ? Detail::Small : Detail::Tiny;
}

// A ball without the triangles of no area that close its grid at the poles.
gfx::MeshData ball(int segments, int rings) {
    gfx::MeshData m = prim::sphere(1.0f, segments, rings);
    std::vector<uint32_t> kept;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const glm::vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                        c = m.vertices[m.indices[i + 2]].position;
        if (glm::length(glm::cross(b - a, c - a)) > 1e-6f) kept.insert(kept.end(), &m.indices[i], &m.indices[i] + 3);
    }
    m.indices = std::move(kept);
    return m;
}

// A flat polygon of `sides` corners on the unit circle at height y, facing up or down: a fan from
// its first corner, so it takes two triangles fewer than its sides.
void addCap(gfx::MeshData& m, int sides, float y, float facing) {
    const auto first = static_cast<uint32_t>(m.vertices.size());
    for (int s = 0; s < sides; ++s) {
        const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(sides);
        gfx::Vertex v;
        v.position = {std::cos(a), y, std::sin(a)};
        v.normal = {0.0f, facing, 0.0f};
        m.vertices.push_back(v);
    }
    for (uint32_t s = 1; s + 1 < static_cast<uint32_t>(sides); ++s)
        m.indices.insert(m.indices.end(), {first, first + s, first + s + 1});
}

// A round rod of radius 1 and height 1 centred on the origin along y, its ends closed.
gfx::MeshData rod(int sides) {
    gfx::MeshData m;
    for (float y : {-0.5f, 0.5f}) {
        for (int s = 0; s <= sides; ++s) {
            const float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(sides);
            gfx::Vertex v;
            v.position = {std::cos(a), y, std::sin(a)};
            v.normal = {std::cos(a), 0.0f, std::sin(a)};
            m.vertices.push_back(v);
        }
    }
    const auto row = static_cast<uint32_t>(sides + 1);
    for (uint32_t s = 0; s < static_cast<uint32_t>(sides); ++s)
        m.indices.insert(m.indices.end(), {s, s + 1, s + row + 1, s, s + row + 1, s + row});
    addCap(m, sides, 0.5f, 1.0f);
    addCap(m, sides, -0.5f, -1.0f);
    prim::orientTriangles(m);
    return m;
}

// A cone of radius 1 and height 1 centred on the origin, its tip up; its base closed unless
// nothing ever sees it.
gfx::MeshData cone(int sides, bool closed) {
    gfx::MeshData m = prim::cone(1.0f, 1.0f, sides);
    m.vertices.resize(static_cast<std::size_t>(sides) * 3);  // the sides' own corners, without the base
    m.indices.resize(static_cast<std::size_t>(sides) * 3);
    if (closed) addCap(m, sides, -0.5f, -1.0f);
    prim::orientTriangles(m);
    return m;
}

const gfx::MeshData& unitBox() {
    static const gfx::MeshData m = prim::box(glm::vec3(1.0f));
    return m;
}
const gfx::MeshData& unitBall(Detail d) {
    static const std::array<gfx::MeshData, 5> balls{ball(14, 9), ball(8, 4), ball(6, 4), ball(5, 3), ball(4, 2)};
    return balls[static_cast<std::size_t>(d)];
}
const gfx::MeshData& unitRod(Detail d) {
    static const std::array<gfx::MeshData, 5> rods{rod(10), rod(8), rod(5), rod(4), rod(3)};
    return rods[static_cast<std::size_t>(d)];
}
// A unit cone of so many sides, made once.
const gfx::MeshData& unitCone(int sides, bool closed) {
    static std::map<std::pair<int, bool>, gfx::MeshData> made;
    auto [at, fresh] = made.try_emplace({sides, closed});
    if (fresh) at->second = cone(sides, closed);
    return at->second;
}
// The sides of a cone, at most `asked`.
int coneSides(Detail d, int asked) {
    static constexpr std::array<int, 5> most{64, 10, 6, 5, 4};
    return std::max(3, std::min(asked, most[static_cast<std::size_t>(d)]));
}

// Shapes narrower than this (eyes, buckles, studs, fingers) stay out of a hull: their edges
// would only thicken the outline.
constexpr float kLeastHullHalfSize = 0.16f;

}  // namespace

bool FigureKit::leftOut(float halfSize) const { return detail_ == FigureDetail::Hull && halfSize < kLeastHullHalfSize; }

void FigureKit::add(const gfx::MeshData& shape, const glm::mat4& where, const glm::vec4& colour) {
    const glm::vec3 origin = origins_[static_cast<std::size_t>(limb_)];
    // Shapes arrive in figure space and are kept relative to the limb: with a head origin at y =
    // 1.65, a ball placed at y = 2.0 is stored at 0.35.
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), -origin) * where;
    meshes_[static_cast<std::size_t>(limb_)][static_cast<std::size_t>(layer_)].append(shape, local, colour);
}

FigureKit& FigureKit::box(const glm::vec3& at, const glm::vec3& size, const glm::vec4& colour,
                          const glm::vec3& degrees) {
    if (leftOut(std::max({size.x, size.y, size.z}) * 0.5f)) return *this;
    add(unitBox(), glm::translate(glm::mat4(1.0f), at) * turned(degrees) * glm::scale(glm::mat4(1.0f), size), colour);
    return *this;
}

FigureKit& FigureKit::ball(const glm::vec3& at, const glm::vec3& radii, const glm::vec4& colour,
                           const glm::vec3& degrees) {
    if (leftOut(std::max({radii.x, radii.y, radii.z}))) return *this;
    add(unitBall(detailOf(std::max({radii.x, radii.y, radii.z}), detail_)),
        glm::translate(glm::mat4(1.0f), at) * turned(degrees) * glm::scale(glm::mat4(1.0f), radii), colour);
    return *this;
}

FigureKit& FigureKit::rod(const glm::vec3& from, const glm::vec3& to, float radius, const glm::vec4& colour) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    if (length <= 0.0f || leftOut(std::max(radius, length * 0.5f))) return *this;
    add(unitRod(detailOf(radius, detail_)),
        glm::translate(glm::mat4(1.0f), (from + to) * 0.5f) * upTo(d / length) *
            glm::scale(glm::mat4(1.0f), glm::vec3(radius, length, radius)),
        colour);
    return *this;
}

FigureKit& FigureKit::slab(const glm::vec3& from, const glm::vec3& to, float width, float thickness,
                           const glm::vec4& colour) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    if (length <= 0.0f || leftOut(std::max(width, length) * 0.5f)) return *this;
    add(unitBox(),
        glm::translate(glm::mat4(1.0f), (from + to) * 0.5f) * upTo(d / length) *
            glm::scale(glm::mat4(1.0f), glm::vec3(thickness, length, width)),
        colour);
    return *this;
}

FigureKit& FigureKit::cone(const glm::vec3& base, const glm::vec3& tip, float radius, const glm::vec4& colour,
                           int segments, ConeBase ends) {
    const glm::vec3 d = tip - base;
    const float length = glm::length(d);
    if (length <= 0.0f || leftOut(std::max(radius, length * 0.5f))) return *this;
    add(unitCone(coneSides(detailOf(radius, detail_), segments), ends == ConeBase::Closed),
        glm::translate(glm::mat4(1.0f), (base + tip) * 0.5f) * upTo(d / length) *
            glm::scale(glm::mat4(1.0f), glm::vec3(radius, length, radius)),
        colour);
    return *this;
}

FigureKit& FigureKit::groundRing(float inner, float outer, float height, const glm::vec4& colour) {
    if (detail_ == FigureDetail::Hull) return *this;  // flat on the ground: no silhouette
    gfx::MeshData ring;
    const int segments = detail_ == FigureDetail::CloseUp ? 40 : 20;
    for (int i = 0; i <= segments; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / segments;
        const glm::vec3 dir(std::cos(a), 0.0f, std::sin(a));
        for (float r : {inner, outer}) {
            gfx::Vertex v;
            v.position = dir * r + glm::vec3(0.0f, height, 0.0f);
            v.normal = {0.0f, 1.0f, 0.0f};
            ring.vertices.push_back(v);
        }
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
        const uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
        ring.indices.insert(ring.indices.end(), {a, c, b, b, c, d});
    }
    prim::orientTriangles(ring);
    add(ring, glm::mat4(1.0f), colour);
    return *this;
}

FigureKit& FigureKit::flag(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& colour) {
    if (detail_ == FigureDetail::Hull) return *this;  // a pennant has no inside to turn out
    gfx::MeshData tri;
    const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
    for (const glm::vec3& side : {n, -n}) {
        const auto base = static_cast<uint32_t>(tri.vertices.size());
        for (const glm::vec3& p : {a, b, c}) {
            gfx::Vertex v;
            v.position = p;
            v.normal = side;
            tri.vertices.push_back(v);
        }
        tri.indices.insert(tri.indices.end(), {base, base + 1, base + 2});
    }
    prim::orientTriangles(tri);
    add(tri, glm::mat4(1.0f), colour);
    return *this;
}

}  // namespace scenes::battle
