// What makes a figure stand out from the meadow: a dark outline that shows only round its
// silhouette (its triangles face inward, so the figure itself is never covered), and a base on
// the ground, darker than the grass, round on the player's side and toothed on the computer's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <string>

#include "platform/gfx/Primitives.h"
#include "scenes/battle/FigureOutline.h"

namespace {

namespace gfx = platform::gfx;
using scenes::battle::figureOutline;
using scenes::battle::sideBase;

// The normal of a triangle by the order of its corners (the side it is drawn from).
glm::vec3 faceNormal(const gfx::MeshData& m, std::size_t i) {
    const glm::vec3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                    c = m.vertices[m.indices[i + 2]].position;
    return glm::cross(b - a, c - a);
}

float luminance(const glm::vec4& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

TEST(FigureOutline, StandsOutAlongTheNormalsFacingInwardAndLeavesOutTheSmallestShapes) {
    // A body-sized box of part 2 and an eye-sized ball of part 3.
    gfx::MeshData figure;
    gfx::MeshData body = gfx::primitives::box(glm::vec3(1.0f, 2.0f, 0.8f));
    for (auto& v : body.vertices) v.part = 2.0f;
    gfx::MeshData eye = gfx::primitives::sphere(0.05f, 6, 4);
    for (auto& v : eye.vertices) v.part = 3.0f;
    figure.append(body);
    figure.append(eye, glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.5f, 0.5f)));

    const gfx::MeshData outline = figureOutline(figure, 0.1f, 0.004f);
    ASSERT_EQ(outline.vertices.size(), figure.vertices.size());
    // Only the body's triangles: the eye's are too small to edge.
    EXPECT_EQ(outline.indices.size(), body.indices.size());
    for (std::size_t i = 0; i + 2 < outline.indices.size(); i += 3) {
        const glm::vec3 n = outline.vertices[outline.indices[i]].normal;
        EXPECT_LT(glm::dot(faceNormal(outline, i), n), 0.0f) << "triangle " << i / 3 << " faces outward";
        EXPECT_GT(glm::dot(faceNormal(figure, i), n), 0.0f) << "the figure's own triangle " << i / 3;
    }
    for (std::size_t i = 0; i < outline.vertices.size(); ++i) {
        const gfx::Vertex &o = outline.vertices[i], &f = figure.vertices[i];
        EXPECT_NEAR(glm::length(o.position - (f.position + f.normal * 0.1f)), 0.0f, 1e-5f);
        EXPECT_EQ(o.part, f.part);
        EXPECT_EQ(o.color, scenes::battle::kOutlineColour);
    }
}

TEST(SideBase, DarkerThanTheGrassRoundForThePlayerToothedForTheComputer) {
    const glm::vec4 grass{0.39f, 0.56f, 0.29f, 1.0f};
    for (const float ring : {scenes::battle::kFighterRingRadius, scenes::battle::kKingRingRadius}) {
        for (const bool red : {false, true}) {
            SCOPED_TRACE(std::string(red ? "computer" : "player") + " ring " + std::to_string(ring));
            const gfx::MeshData base = sideBase(red, ring);
            ASSERT_FALSE(base.indices.empty());
            float inner = 1e9f, outer = 0.0f, lowest = 1e9f, highest = -1e9f;
            // How far the base reaches at each angle of its corners (in tenths of a degree).
            std::map<long, float> rim;
            const float reach = scenes::battle::sideBaseRadius(red, ring);
            for (const auto& v : base.vertices) {
                const float r = std::hypot(v.position.x, v.position.z);
                lowest = std::min(lowest, v.position.y);
                highest = std::max(highest, v.position.y);
                EXPECT_GT(v.normal.y, 0.99f);
                if (r < 1e-4f) inner = std::min(inner, luminance(v.color));
                outer = std::max(outer, r);
                if (r > 1e-4f) {
                    float& far = rim[std::lround(std::atan2(v.position.z, v.position.x) * 1800.0 / M_PI)];
                    far = std::max(far, r);
                }
            }
            EXPECT_NEAR(outer, reach, 1e-4f);
            // Under the bright ring (0.06 up), over the grass.
            EXPECT_GT(lowest, 0.0f);
            EXPECT_LT(highest, 0.06f);
            // The middle is dark against the grass, for every kind of colour vision.
            EXPECT_LT(inner, luminance(grass) * 0.4f);
            // Every triangle faces up.
            for (std::size_t i = 0; i + 2 < base.indices.size(); i += 3) EXPECT_GE(faceNormal(base, i).y, 0.0f);
            // The player's rim is a circle; the computer's has teeth.
            float rimMin = 1e9f, rimMax = 0.0f;
            for (const auto& [angle, far] : rim) {
                rimMin = std::min(rimMin, far);
                rimMax = std::max(rimMax, far);
            }
            if (red)
                EXPECT_GT(rimMax / rimMin, 1.3f);
            else
                EXPECT_LT(rimMax / rimMin, 1.01f);
        }
    }
}

}  // namespace
