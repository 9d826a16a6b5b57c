// The field's props never get in the fight's way: on the fighters' ground (the road and the grass
// either side of it, where they walk) nothing rises above an ankle (tufts, stones), and the near edge, between
// the camera and the fight, stays low enough to hide no fighter; the tall things (fence, trees)
// stand only past the far edge.
#include <gtest/gtest.h>

#include <algorithm>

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

}  // namespace
