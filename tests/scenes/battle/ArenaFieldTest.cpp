// The ground's picture shows the road down the middle with its ruts and a row of stones along
// each edge, on a green meadow; and the field's props never get in the fight's way: on the fighters' ground (the road
// and the grass either side of it, where they walk) nothing rises above an ankle (tufts, stones), and the near edge,
// between the camera and the fight, stays low enough to hide no fighter; the tall things (fence, trees) stand only past
// the far edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "scenes/battle/ArenaField.h"
#include "scenes/battle/FighterFigures.h"

namespace {

using scenes::battle::Layer;
using scenes::battle::Limb;

TEST(ArenaField, PropsStayOffTheFightersGroundAndLowBetweenTheCameraAndTheFight) {
    constexpr float length = 100.0f, width = 36.0f, walk = 12.0f;
    const auto kit = scenes::battle::fieldKit(length, width, walk);
    const auto& mesh = kit.mesh(Limb::Root, Layer::Fixed);
    ASSERT_FALSE(mesh.vertices.empty());
    float highOnWalk = 0.0f, highNear = 0.0f, highFar = 0.0f;
    for (const auto& v : mesh.vertices) {
        const glm::vec3& p = v.position;
        if (std::abs(p.z) <= walk) {
            highOnWalk = std::max(highOnWalk, p.y);
        } else if (p.z < 0.0f) {
            highNear = std::max(highNear, p.y);
        } else {
            highFar = std::max(highFar, p.y);
        }
    }
    EXPECT_LE(highOnWalk, 0.6f) << "nothing above a fighter's ankle where fighters walk";
    EXPECT_LE(highNear, scenes::battle::kFighterFigureHeight * 0.25f) << "the near edge hides no fighter";
    EXPECT_GT(highFar, 3.0f) << "trees stand past the far edge";
}

TEST(ArenaField, TheGroundShowsTheRoadWithItsRutsAndEdgeStonesOnAGreenMeadow) {
    constexpr float length = 100.0f, width = 36.0f, walk = 12.0f;
    constexpr int texels = 10;
    const platform::gfx::Image ground = scenes::battle::fieldGround(length, width, walk, texels);
    ASSERT_EQ(ground.width, 1000);
    ASSERT_EQ(ground.height, 360);
    const auto at = [&](float x, float z) {
        return ground.at(static_cast<int>((x + length * 0.5f) * texels), static_cast<int>((z + width * 0.5f) * texels));
    };
    const auto brown = [](glm::vec4 c) { return c.r > c.g + 0.05f; };
    const auto green = [](glm::vec4 c) { return c.g > c.r + 0.08f && c.g > c.b; };
    int road = 0, ruts = 0, stones = 0, samples = 0;
    for (float x = -length * 0.5f + 6.0f; x < length * 0.5f - 6.0f; x += 0.7f, ++samples) {
        road += brown(at(x, 0.6f)) ? 1 : 0;
        const glm::vec4 rut = at(x, -1.2f), beside = at(x, -0.6f);
        ruts += brown(rut) && rut.r < beside.r - 0.05f ? 1 : 0;
        for (float z : {-3.15f, 3.15f}) stones += std::abs(at(x, z).r - at(x, z).g) < 0.05f ? 1 : 0;
        EXPECT_TRUE(green(at(x, 10.0f))) << "meadow at x " << x;
        EXPECT_TRUE(green(at(x, -10.0f))) << "meadow at x " << x;
    }
    EXPECT_GE(road, samples * 9 / 10) << "a pebble here and there, else the road";
    EXPECT_GE(ruts, samples * 9 / 10);
    EXPECT_GE(stones, samples / 2) << "stones close together along both edges";
    EXPECT_TRUE(green(at(-length * 0.5f + 1.0f, 0.0f))) << "the road ends short of the arena's ends";
}

}  // namespace
