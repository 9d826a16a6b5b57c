// Trails: the remembered positions of a moving head and their ribbon.
#include "platform/gfx/Trail.h"

#include <gtest/gtest.h>

using namespace platform::gfx;

TEST(Trail, KeepsPointsOnlyForItsTime) {
    Trail t({0.5f, 0.2f, 0.0f, glm::vec4(1), glm::vec4(0), 0.1f});
    for (int i = 0; i < 20; ++i) t.update({static_cast<float>(i) * 0.5f, 0, 0}, 0.1f);
    // Points a tenth of a second apart, none older than half a second.
    for (const TrailPoint& p : t.points()) EXPECT_LE(p.age, 0.5f + 1e-5f);
    EXPECT_GE(t.points().size(), 5u);
    EXPECT_LE(t.points().size(), 7u);
    EXPECT_EQ(t.points().back().position, glm::vec3(9.5f, 0, 0));
}

TEST(Trail, SmallMovesDoNotAddPoints) {
    Trail t({5.0f, 0.2f, 0.0f, glm::vec4(1), glm::vec4(0), 1.0f});
    for (int i = 0; i < 10; ++i) t.update({static_cast<float>(i) * 0.05f, 0, 0}, 0.01f);
    EXPECT_EQ(t.points().size(), 2u);  // the start and the head
    t.update({2.0f, 0, 0}, 0.01f);
    EXPECT_EQ(t.points().size(), 3u);
}

TEST(Trail, RibbonRunsFromHeadToTailAndNarrows) {
    Trail t({5.0f, 1.0f, 0.0f, glm::vec4(1), glm::vec4(1, 1, 1, 0), 0.1f});
    for (int i = 0; i <= 4; ++i) t.update({static_cast<float>(i), 0, 0}, 0.1f);
    MeshData m = t.buildRibbon({2.0f, 0.0f, -10.0f});
    ASSERT_EQ(m.vertices.size(), 10u);  // two per point
    ASSERT_EQ(m.indices.size(), 24u);
    // Tail first: u = 1 and zero width at the tail, u = 0 and full width at the head.
    EXPECT_FLOAT_EQ(m.vertices.front().uv.x, 1.0f);
    EXPECT_FLOAT_EQ(m.vertices.back().uv.x, 0.0f);
    EXPECT_NEAR(glm::distance(m.vertices[0].position, m.vertices[1].position), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(m.vertices[8].position, m.vertices[9].position), 1.0f, 1e-5f);
    // It faces the camera: the two sides differ across the view, not along it.
    EXPECT_NEAR(m.vertices[8].position.z, m.vertices[9].position.z, 1e-5f);
}

TEST(Trail, ClearForgetsEverything) {
    Trail t;
    t.update({0, 0, 0}, 0.1f);
    t.update({1, 0, 0}, 0.1f);
    t.clear();
    EXPECT_TRUE(t.points().empty());
    EXPECT_TRUE(t.buildRibbon({0, 0, -5}).vertices.empty());
}
