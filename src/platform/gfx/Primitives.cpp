/*
 * Builds flat shapes and simple solids as vertex and index lists with normals, texture coordinates
 * and white colour. Each generator fills a local MeshData, joins its vertices through the grid,
 * quad and disc helpers or hand-written indices, and returns it. The helpers may emit triangles in
 * either turn direction, because each generator ends with orientTriangles, which makes them agree
 * with the normals. The normals must therefore be right before that last step.
 */
#include "platform/gfx/Primitives.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace platform::gfx::primitives {
namespace {
constexpr float kTau = glm::two_pi<float>();

uint32_t addVertex(MeshData& m, glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
    m.vertices.push_back(Vertex{p, n, glm::vec4(1.0f), uv});
    return static_cast<uint32_t>(m.vertices.size() - 1);
}

void addQuad(MeshData& m, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    // a-b-c-d around the quad; orientTriangles fixes the turn direction afterwards.
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// A grid of (rows + 1) x (cols + 1) vertices starting at `first`, row-major; joins neighbours.
void stitchGrid(MeshData& m, uint32_t first, int rows, int cols) {
    // Each row holds one vertex more than it has cells. With first = 0 and cols = 2 the stride is
    // 3, so the cell at r = 1, c = 0 has i0 = 3 and joins 3, 4, 7 and 6.
    const auto stride = static_cast<uint32_t>(cols + 1);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            uint32_t i0 = first + static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(c);
            addQuad(m, i0, i0 + 1, i0 + stride + 1, i0 + stride);
        }
    }
}

// A flat disc facing `normalY` (+1 up, -1 down) at height y.
void addDisc(MeshData& m, float radius, float y, float normalY, int segments) {
    glm::vec3 n(0.0f, normalY, 0.0f);
    uint32_t centre = addVertex(m, {0.0f, y, 0.0f}, n, {0.5f, 0.5f});
    // Runs to s = segments inclusive, so the last rim vertex repeats the first one's position and
    // the fan below needs no wrap-around: with 3 segments its last triangle is centre, centre + 3,
    // centre + 4.
    for (int s = 0; s <= segments; ++s) {
        float a = kTau * static_cast<float>(s) / static_cast<float>(segments);
        float cx = std::cos(a), sz = std::sin(a);
        addVertex(m, {cx * radius, y, sz * radius}, n, {0.5f + cx * 0.5f, 0.5f + sz * 0.5f});
    }
    for (int s = 0; s < segments; ++s) {
        m.indices.insert(m.indices.end(),
                         {centre, centre + 1 + static_cast<uint32_t>(s), centre + 2 + static_cast<uint32_t>(s)});
    }
}
}  // namespace

// Compares the cross product of two edges with the sum of the corner normals and swaps two corners
// when they point apart. A triangle without area gives 0 and stays as it is. Indices are not
// checked, so each must refer to an existing vertex.
void orientTriangles(MeshData& mesh) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::dot(face, a.normal + b.normal + c.normal) < 0.0f) {
            std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
        }
    }
}

MeshData quad() {
    MeshData m;
    glm::vec3 n(0.0f, 0.0f, -1.0f);
    addVertex(m, {-0.5f, -0.5f, 0.0f}, n, {0.0f, 0.0f});
    addVertex(m, {0.5f, -0.5f, 0.0f}, n, {1.0f, 0.0f});
    addVertex(m, {-0.5f, 0.5f, 0.0f}, n, {0.0f, 1.0f});
    addVertex(m, {0.5f, 0.5f, 0.0f}, n, {1.0f, 1.0f});
    m.indices = {0, 3, 1, 3, 0, 2};
    orientTriangles(m);
    return m;
}

MeshData plane(float width, float depth, int divisions) {
    MeshData m;
    // At least one cell, or the divisions below would divide by zero. With d = 2 there are 3 x 3
    // vertices and u steps through 0, 0.5 and 1.
    int d = std::max(1, divisions);
    for (int r = 0; r <= d; ++r) {
        for (int c = 0; c <= d; ++c) {
            float u = static_cast<float>(c) / static_cast<float>(d), v = static_cast<float>(r) / static_cast<float>(d);
            addVertex(m, {(u - 0.5f) * width, 0.0f, (v - 0.5f) * depth}, {0.0f, 1.0f, 0.0f}, {u, v});
        }
    }
    stitchGrid(m, 0, d, d);
    orientTriangles(m);
    return m;
}

MeshData box(const glm::vec3& size) {
    MeshData m;
    glm::vec3 h = size * 0.5f;
    // Each face: its normal and two in-plane axes (u to the right, v up as seen from outside).
    const glm::vec3 faces[6][3] = {
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    };
    for (const auto& f : faces) {
        glm::vec3 n = f[0], u = f[1], v = f[2];
        auto first = static_cast<uint32_t>(m.vertices.size());
        for (int j = 0; j < 2; ++j) {
            for (int i = 0; i < 2; ++i) {
                float su = i ? 1.0f : -1.0f, sv = j ? 1.0f : -1.0f;
                // The bracket is a corner of a cube reaching from -1 to 1, and h scales it per
                // axis. For size (2, 4, 6) the first corner is (-1, -1, -1) * (1, 2, 3) = (-1, -2,
                // -3).
                addVertex(m, (n + u * su + v * sv) * h, n, {static_cast<float>(i), static_cast<float>(j)});
            }
        }
        // The loops lay the corners out row by row, so walking round the face means 0, 1, 3, 2.
        addQuad(m, first, first + 1, first + 3, first + 2);
    }
    orientTriangles(m);
    return m;
}

MeshData sphere(float radius, int segments, int rings) {
    MeshData m;
    int segs = std::max(3, segments), rs = std::max(2, rings);
    for (int r = 0; r <= rs; ++r) {
        float phi = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rs);
        // s = segs repeats the position of s = 0 but with u = 1, so the texture does not run
        // backwards across the last column.
        for (int s = 0; s <= segs; ++s) {
            float theta = kTau * static_cast<float>(s) / static_cast<float>(segs);
            glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            addVertex(m, n * radius, n,
                      {static_cast<float>(s) / static_cast<float>(segs),
                       1.0f - static_cast<float>(r) / static_cast<float>(rs)});
        }
    }
    stitchGrid(m, 0, rs, segs);
    orientTriangles(m);
    return m;
}

MeshData cylinder(float radius, float height, int segments) {
    MeshData m;
    int segs = std::max(3, segments);
    float h = height * 0.5f;
    for (int r = 0; r <= 1; ++r) {
        for (int s = 0; s <= segs; ++s) {
            float a = kTau * static_cast<float>(s) / static_cast<float>(segs);
            glm::vec3 n(std::cos(a), 0.0f, std::sin(a));
            addVertex(m, {n.x * radius, r ? h : -h, n.z * radius}, n,
                      {static_cast<float>(s) / static_cast<float>(segs), static_cast<float>(r)});
        }
    }
    // The wall must come first in the mesh, because stitchGrid is told that its grid starts at
    // vertex 0. The discs add their own rim vertices, as their normals differ from the wall's.
    stitchGrid(m, 0, 1, segs);
    addDisc(m, radius, h, 1.0f, segs);
    addDisc(m, radius, -h, -1.0f, segs);
    orientTriangles(m);
    return m;
}

MeshData capsule(float radius, float height, int segments, int rings) {
    MeshData m;
    int segs = std::max(3, segments);
    int half = std::max(1, rings / 2);
    // Half the length of the straight wall. Radius 0.5 and height 2 give 0.5; a height below twice
    // the radius gives 0, and the two equators coincide.
    float shift = std::max(0.0f, height * 0.5f - radius);
    // Rings from the top pole to the equator (shifted up), then the equator again (shifted down)
    // to the bottom pole; the gap between the two equators is the straight wall.
    int rowCount = 0;
    for (int r = 0; r <= 2 * half + 1; ++r) {
        // k repeats the equator: with half = 4, r = 4 and r = 5 both give k = 4 and phi = pi / 2,
        // and differ only in dy.
        int k = r <= half ? r : r - 1;
        float phi = glm::pi<float>() * static_cast<float>(k) / static_cast<float>(2 * half);
        float dy = r <= half ? shift : -shift;
        for (int s = 0; s <= segs; ++s) {
            float theta = kTau * static_cast<float>(s) / static_cast<float>(segs);
            glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            glm::vec3 p = n * radius + glm::vec3(0.0f, dy, 0.0f);
            float v = height > 0.0f ? (p.y + height * 0.5f) / height : 0.5f;
            addVertex(m, p, n, {static_cast<float>(s) / static_cast<float>(segs), v});
        }
        ++rowCount;
    }
    stitchGrid(m, 0, rowCount - 1, segs);
    orientTriangles(m);
    return m;
}

MeshData cone(float radius, float height, int segments) {
    MeshData m;
    int segs = std::max(3, segments);
    float h = height * 0.5f;
    // The wall moves inward by radius while it rises by height, so a normal with y = radius /
    // height beside a horizontal part of length 1 is at right angles to it. Radius 0.5 and height
    // 1 give 0.5.
    float slope = height > 0.0f ? radius / height : 0.0f;
    for (int s = 0; s < segs; ++s) {
        float a0 = kTau * static_cast<float>(s) / static_cast<float>(segs);
        float a1 = kTau * static_cast<float>(s + 1) / static_cast<float>(segs);
        float am = 0.5f * (a0 + a1);
        auto side = [&](float a) { return glm::normalize(glm::vec3(std::cos(a), slope, std::sin(a))); };
        uint32_t b0 = addVertex(m, {std::cos(a0) * radius, -h, std::sin(a0) * radius}, side(a0),
                                {static_cast<float>(s) / static_cast<float>(segs), 0.0f});
        uint32_t b1 = addVertex(m, {std::cos(a1) * radius, -h, std::sin(a1) * radius}, side(a1),
                                {static_cast<float>(s + 1) / static_cast<float>(segs), 0.0f});
        // Each side has its own tip vertex, since a shared one could hold only one normal; it
        // takes the direction halfway between the two base corners.
        uint32_t tip =
            addVertex(m, {0.0f, h, 0.0f}, side(am), {(static_cast<float>(s) + 0.5f) / static_cast<float>(segs), 1.0f});
        m.indices.insert(m.indices.end(), {b0, b1, tip});
    }
    addDisc(m, radius, -h, -1.0f, segs);
    orientTriangles(m);
    return m;
}

}  // namespace platform::gfx::primitives
