#pragma once
// Triangle meshes as plain data: what the renderer uploads, what procedural art is built from, and
// what the headless game can inspect. Triangles are listed so that, looking at their front,
// cross(b - a, c - a) points toward the viewer (along the outward normal).
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace platform::gfx {

// One corner of a triangle.
struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 0.0f, -1.0f};
    glm::vec4 color{1.0f};
    glm::vec2 uv{0.0f};
    // Which part of a posed figure carries the corner (see Renderer::drawPosedMesh); 0 elsewhere.
    float part = 0.0f;
};

// An axis-aligned box around some points.
struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
};

// Vertices and the triangle list over them.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    // Appends another mesh, moved by `transform` (normals follow, vertex colours multiplied by tint).
    void append(const MeshData& other, const glm::mat4& transform = glm::mat4(1.0f),
                const glm::vec4& tint = glm::vec4(1.0f));
    // Multiplies every vertex colour by `color` (paints a procedural part).
    void paint(const glm::vec4& color);
    Bounds bounds() const;
    size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace platform::gfx
