/*
 * Joins meshes into one vertex and index list, tints them and measures their box.
 */
#include "platform/gfx/MeshData.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace platform::gfx {

void MeshData::append(const MeshData& other, const glm::mat4& transform, const glm::vec4& tint) {
    // Taken before any vertex is added, since the incoming indices count from 0. With 4 vertices
    // already here, incoming index 2 becomes 6.
    const auto base = static_cast<uint32_t>(vertices.size());
    // The inverse transpose keeps normals at right angles to their surface when the scale is
    // uneven.
    glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(transform)));
    // A mirroring transform turns triangles inside out; swap two corners to keep their fronts.
    bool mirrored = glm::determinant(glm::mat3(transform)) < 0.0f;
    vertices.reserve(vertices.size() + other.vertices.size());
    for (const Vertex& v : other.vertices) {
        Vertex w = v;
        w.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
        glm::vec3 n = normalMatrix * v.normal;
        float len = glm::length(n);
        w.normal = len > 0.0f ? n / len : v.normal;
        w.color = v.color * tint;
        vertices.push_back(w);
    }
    indices.reserve(indices.size() + other.indices.size());
    // Stops at the last whole triangle: 7 indices give two triangles and the seventh is left out.
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        uint32_t a = other.indices[i] + base, b = other.indices[i + 1] + base, c = other.indices[i + 2] + base;
        if (mirrored) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
}

void MeshData::paint(const glm::vec4& color) {
    for (Vertex& v : vertices) v.color *= color;
}

Bounds MeshData::bounds() const {
    Bounds b;
    if (vertices.empty()) return b;
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    b.min = b.max = vertices.front().position;
    for (const Vertex& v : vertices) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    return b;
}

}  // namespace platform::gfx
