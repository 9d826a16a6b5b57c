/*
 * Builds small flat meshes from outlines given in the unit square. Each shape lists its corner
 * points, and addFan appends them to one mesh as triangles with a colour per vertex. All pieces
 * lie at z = 0, so the order of the addFan calls decides what covers what: outline first, face
 * after it.
 */
#include "village_overlays/OverlayShapes.h"

#include <cmath>
#include <vector>

#include <glm/vec2.hpp>

namespace village_overlays::shapes {

using platform::gfx::MeshData;
using platform::gfx::Vertex;

namespace {

constexpr glm::vec4 kOutline{0.08f, 0.07f, 0.05f, 0.9f};
constexpr float kPi = 3.14159265f;

// A convex outline as a fan of triangles around its first point.
void addFan(MeshData& mesh, const std::vector<glm::vec2>& outline, glm::vec4 color) {
    // Indices count from the vertices already in the mesh, so several fans can share it.
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (glm::vec2 p : outline) {
        Vertex v;
        v.position = {p, 0.0f};
        v.uv = p;
        v.color = color;
        mesh.vertices.push_back(v);
    }
    // Four points give the triangles (0, 1, 2) and (0, 2, 3). Writing i + 1 < size, not i < size -
    // 1, keeps an empty outline from wrapping the unsigned size.
    for (uint32_t i = 1; i + 1 < outline.size(); ++i) {
        mesh.indices.insert(mesh.indices.end(), {first, first + i, first + i + 1});
    }
}

// The outline grown about `centre` so that its edge shows around the face.
std::vector<glm::vec2> grown(const std::vector<glm::vec2>& outline, glm::vec2 centre, float by) {
    std::vector<glm::vec2> out;
    for (glm::vec2 p : outline) out.push_back(centre + (p - centre) * by);
    return out;
}

// Turns a point of the unit square about its centre so that "up" points the other way.
glm::vec2 turned(glm::vec2 p, Pointing way) {
    // The cases are pure rotations of this offset, never mirrorings, so the triangles keep their
    // winding. The tip's offset (0, 0.48) becomes (-0.48, 0) for Left.
    const glm::vec2 c = p - glm::vec2(0.5f);
    switch (way) {
        case Pointing::Up:
            return p;
        case Pointing::Down:
            return glm::vec2(0.5f) - c;
        case Pointing::Left:
            return glm::vec2(0.5f) + glm::vec2(-c.y, c.x);
        case Pointing::Right:
            return glm::vec2(0.5f) + glm::vec2(c.y, -c.x);
    }
    return p;
}

// Points run counter-clockwise and stop one step short of toAngle, so a full circle does not
// repeat its first point; an open arc must add its end itself.
std::vector<glm::vec2> circle(glm::vec2 centre, float radius, int segments, float fromAngle = 0.0f,
                              float toAngle = 2.0f * kPi) {
    std::vector<glm::vec2> out;
    for (int i = 0; i < segments; ++i) {
        const float a = fromAngle + (toAngle - fromAngle) * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
    return out;
}

}  // namespace

MeshData Arrow(Pointing way, glm::vec4 face) {
    // A head over a stem, pointing up before it is turned.
    const std::vector<glm::vec2> head{{0.5f, 0.98f}, {0.06f, 0.52f}, {0.94f, 0.52f}};
    const std::vector<glm::vec2> stem{{0.3f, 0.04f}, {0.7f, 0.04f}, {0.7f, 0.56f}, {0.3f, 0.56f}};
    MeshData mesh;
    auto add = [&mesh, way](const std::vector<glm::vec2>& part, glm::vec4 color) {
        std::vector<glm::vec2> t;
        for (glm::vec2 p : part) t.push_back(turned(p, way));
        addFan(mesh, t, color);
    };
    // Both outlines go in before either face. The head and stem overlap between y 0.52 and 0.56,
    // and a stem outline added after the head's face would draw a dark band across it. Growing the
    // stem by 1.22 about x = 0.5 moves its left side from 0.3 to 0.256.
    add(grown(head, {0.5f, 0.66f}, 1.16f), kOutline);
    add(grown(stem, {0.5f, 0.3f}, 1.22f), kOutline);
    add(head, face);
    add(stem, face);
    return mesh;
}

MeshData Disc(glm::vec4 face) {
    MeshData mesh;
    addFan(mesh, circle({0.5f, 0.5f}, 0.5f, 32), kOutline);
    addFan(mesh, circle({0.5f, 0.5f}, 0.42f, 32), face);
    return mesh;
}

MeshData Drop(glm::vec4 face) {
    // The lower two thirds of a circle with a point above it.
    auto outline = [](float radius, float tip) {
        std::vector<glm::vec2> p{{0.5f, tip}};
        // The arc leaves out 0.7 radians on either side of straight up, where the sides run to the
        // tip instead. It starts left of the tip and goes round the bottom to the right.
        const float from = kPi / 2.0f + 0.7f;
        const float to = kPi / 2.0f - 0.7f + 2.0f * kPi;
        for (glm::vec2 q : circle({0.5f, 0.38f}, radius, 24, from, to)) p.push_back(q);
        // Closes the arc at its right end, which circle leaves out.
        p.push_back(glm::vec2(0.5f, 0.38f) + radius * glm::vec2(std::cos(to), std::sin(to)));
        return p;
    };
    MeshData mesh;
    addFan(mesh, outline(0.36f, 1.0f), kOutline);
    addFan(mesh, outline(0.3f, 0.9f), face);
    return mesh;
}

MeshData Crossed(glm::vec4 face, glm::vec4 cross) {
    constexpr float w = 0.07f;
    MeshData mesh;
    addFan(mesh, {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}}, face);
    // Each bar is cut off at the corners, its ends running from (0, w) to (w, 0) and likewise
    // opposite, so it stays inside the square.
    addFan(mesh, {{0.0f, w}, {w, 0.0f}, {1.0f, 1.0f - w}, {1.0f - w, 1.0f}}, cross);
    addFan(mesh, {{1.0f - w, 0.0f}, {1.0f, w}, {w, 1.0f}, {0.0f, 1.0f - w}}, cross);
    return mesh;
}

}  // namespace village_overlays::shapes
