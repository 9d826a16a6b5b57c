// The procedural meshes fighters and kings are built from.
#include "platform/gfx/Primitives.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <functional>

using namespace platform::gfx;

namespace {
// Checks the procedural meshes through their vertex and index data alone. Each entry of kShapes
// pairs a function that builds a shape with the size its bounds should have, and two tests run
// over the whole table; the other two look at the quad's vertex order and at append() with a
// mirroring matrix. Fronts are wound so that the cross product of two edges points the same way as
// the normals.
struct Shape {
    const char* name;
    std::function<MeshData()> make;
    glm::vec3 size;
};

// A flat shape has size 0 along its normal. Round shapes take a radius, so 0.5 gives a width of 1,
// and the capsule's height of 3 includes its round ends.
const Shape kShapes[] = {
    {"quad", [] { return primitives::quad(); }, {1, 1, 0}},
    {"plane", [] { return primitives::plane(4, 2, 3); }, {4, 0, 2}},
    {"box",
     [] {
         return primitives::box({1, 2, 3});
     },
     {1, 2, 3}},
    {"sphere", [] { return primitives::sphere(0.5f); }, {1, 1, 1}},
    {"cylinder", [] { return primitives::cylinder(0.5f, 2.0f); }, {1, 2, 1}},
    {"capsule", [] { return primitives::capsule(0.5f, 3.0f); }, {1, 3, 1}},
    {"cone", [] { return primitives::cone(0.5f, 1.0f); }, {1, 1, 1}},
};
}  // namespace

TEST(Primitives, FrontsOfAllTrianglesFaceOutward) {
    for (const Shape& s : kShapes) {
        MeshData m = s.make();
        ASSERT_FALSE(m.indices.empty()) << s.name;
        ASSERT_EQ(m.indices.size() % 3, 0u) << s.name;
        for (size_t i = 0; i < m.indices.size(); i += 3) {
            const Vertex& a = m.vertices[m.indices[i]];
            const Vertex& b = m.vertices[m.indices[i + 1]];
            const Vertex& c = m.vertices[m.indices[i + 2]];
            glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
            // A triangle collapsed to a line has no direction, and the strict check below would
            // fail on it.
            if (glm::length(face) < 1e-9f) continue;  // the poles
            EXPECT_GT(glm::dot(face, a.normal + b.normal + c.normal), 0.0f) << s.name << " triangle " << i / 3;
        }
        for (const Vertex& v : m.vertices) EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << s.name;
    }
}

TEST(Primitives, SizesAreAsAsked) {
    for (const Shape& s : kShapes) {
        glm::vec3 size = s.make().bounds().size();
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(size[k], s.size[k], 1e-4f) << s.name << " axis " << k;
    }
}

TEST(Primitives, QuadCornersComeBottomLeftBottomRightTopLeftTopRight) {
    MeshData q = primitives::quad();
    ASSERT_EQ(q.vertices.size(), 4u);
    const glm::vec2 pos[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}};
    const glm::vec2 uv[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(glm::vec2(q.vertices[i].position), pos[i]);
        EXPECT_EQ(q.vertices[i].uv, uv[i]);
    }
}

TEST(Primitives, MirroredPartsKeepTheirFrontsOutward) {
    MeshData body;
    // A scale of -1 along x reverses the winding, so append() has to put the index order right
    // again to keep cross product and normal in agreement.
    body.append(primitives::box(), glm::scale(glm::mat4(1.0f), {-1.0f, 1.0f, 1.0f}), glm::vec4(0.5f));
    for (size_t i = 0; i < body.indices.size(); i += 3) {
        const Vertex& a = body.vertices[body.indices[i]];
        glm::vec3 face = glm::cross(body.vertices[body.indices[i + 1]].position - a.position,
                                    body.vertices[body.indices[i + 2]].position - a.position);
        EXPECT_GT(glm::dot(face, a.normal), 0.0f);
    }
    EXPECT_EQ(body.vertices[0].color, glm::vec4(0.5f));
}
