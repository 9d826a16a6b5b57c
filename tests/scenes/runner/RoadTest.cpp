// The road: five tiles at the start, sixteen and the end creature after three road events and
// nothing after, road events set off by the runner's distance down the road, and the lanes of
// the runner, the cubes and the screen agreeing with each other.
#include <set>

#include "RunnerFixture.h"
#include "platform/render/Camera.h"
#include "runner/RunnerNames.h"

namespace runner_test {
namespace {

using RoadTest = RunnerFixture;

TEST_F(RoadTest, FiveTilesAtStartThenSixteenAndTheSerpentAfterThreeEvents) {
    runner::endlessRoadManager* r = road();
    EXPECT_EQ(r->tilesConstructed, 5);
    EXPECT_EQ(count("RoadTile(Clone)"), 5);
    EXPECT_FALSE(r->Snake);
    for (int i = 0; i < 12; ++i) r->spawnTile();  // three road events of four tiles
    frames(1);
    EXPECT_EQ(r->tilesConstructed, 16);
    EXPECT_EQ(count("RoadTile(Clone)"), 16);
    ASSERT_TRUE(r->Snake);
    EXPECT_TRUE(r->Snake->compareTag(runner::kEndOfRoadTag));
    // The serpent stands where the last tile ends, at the runner's height.
    const glm::vec3 end = r->currentTile->transform().GetChild(0)->position();
    EXPECT_FLOAT_EQ(r->Snake->transform().position().z, end.z);
    EXPECT_FLOAT_EQ(r->Snake->transform().position().y, player()->transform().position().y);
    for (int i = 0; i < 8; ++i) r->spawnTile();
    frames(1);
    EXPECT_EQ(r->tilesConstructed, 16);
    EXPECT_EQ(count("BigSnake(Clone)"), 1);
}

TEST_F(RoadTest, TilesFollowOneAnotherWithoutGaps) {
    runner::endlessRoadManager* r = road();
    ASSERT_EQ(r->tilesConstructedObjects.size(), 5u);
    for (size_t i = 1; i < r->tilesConstructedObjects.size(); ++i) {
        const glm::vec3 previousEnd = r->tilesConstructedObjects[i - 1]->transform().GetChild(0)->position();
        EXPECT_EQ(r->tilesConstructedObjects[i]->transform().position(), previousEnd) << i;
    }
}

// The road grows with the runner's world z on a multiple of 500 or 700, and not elsewhere.
TEST(RoadEvents, RoadEventsComeAtTheRunnersDistanceDownTheRoad) {
    const struct {
        float z;
        int tilesAfterOneFrame;
        int markers;
    } cases[] = {{499.2f, 5, 0}, {500.4f, 9, 3}, {700.9f, 9, 3}, {1000.1f, 9, 3}, {612.0f, 5, 0}};
    for (const auto& c : cases) {
        RunnerGame other;
        runner::MainPlayer* p = other.player();
        p->play = false;
        p->transform().setPosition({0.0f, 0.0f, c.z});
        other.frames(1);
        EXPECT_EQ(other.road()->tilesConstructed, c.tilesAfterOneFrame) << c.z;
        EXPECT_EQ(other.count("FarMarker(Clone)"), c.markers) << c.z;
    }
}

TEST_F(RoadTest, TheRunnerRunsDownTheRoadAtTheMatchSpeed) {
    runner::MainPlayer* p = player();
    const glm::vec3 before = p->transform().position();
    runner::CubeMatchManager::moveSpeed = 3.0f;
    manager()->time = 100.0f;  // no rise meanwhile
    run(2.0);
    const glm::vec3 after = p->transform().position();
    EXPECT_NEAR(after.z - before.z, 6.0f, 0.1f);
    EXPECT_NEAR(after.x, before.x, 1e-4f);
}

// Lane presses: the runner moves once per press up to an outer lane, and no further.
TEST(RoadLanes, LaneChangesStopAtTheOuterLanes) {
    const struct {
        std::vector<std::string> presses;
        int lane;
    } cases[] = {
        {{"left"}, -1},
        {{"left", "left"}, -1},
        {{"left", "left", "left"}, -1},
        {{"right", "right", "right"}, 1},
        {{"left", "right"}, 0},
        {{"right", "left", "left"}, -1},
        {{"none"}, 0},
    };
    for (const auto& c : cases) {
        RunnerGame other;
        runner::MainPlayer* p = other.player();
        p->play = false;
        for (const std::string& press : c.presses) {
            p->DirectionSetter(press);
            other.frames(1);
        }
        EXPECT_EQ(p->DirectionNbr, c.lane);
        EXPECT_NEAR(p->transform().position().x, p->xz * static_cast<float>(c.lane), 1e-4f);
        EXPECT_EQ(p->direction, "none");
    }
}

TEST_F(RoadTest, TheButtonsAndKeysChangeLane) {
    game.press("RightButton");
    EXPECT_EQ(player()->DirectionNbr, 1);
    platform::Input::injectKey("left", true);
    frames(1);
    platform::Input::injectKey("left", false);
    frames(1);
    EXPECT_EQ(player()->DirectionNbr, 0);
    // A swipe to the left across the road (not over a button).
    const glm::vec2 from{700.0f, 300.0f};
    platform::Input::injectPointer(0, platform::Input::PointerEvent::Down, from);
    frames(1);
    platform::Input::injectPointer(0, platform::Input::PointerEvent::Move, from + glm::vec2(-120.0f, 5.0f));
    frames(1);
    platform::Input::injectPointer(0, platform::Input::PointerEvent::Up, from + glm::vec2(-120.0f, 5.0f));
    frames(1);
    EXPECT_EQ(player()->DirectionNbr, -1);
}

// The runner's right is the screen's right, and its lanes are the lanes the cubes come down.
TEST_F(RoadTest, RunnerCubesAndScreenAgreeOnTheLanes) {
    runner::MainPlayer* p = player();
    p->play = false;
    frames(2);
    platform::Camera* camera = platform::Camera::main();
    ASSERT_NE(camera, nullptr);
    const float middle = camera->WorldToScreenPoint(p->transform().position()).x;
    p->DirectionSetter("right");
    frames(2);
    EXPECT_GT(camera->WorldToScreenPoint(p->transform().position()).x, middle);
    const std::set<float> lanes{-p->xz, 0.0f, p->xz};

    spawner()->setEnabled(true);
    spawner()->time = 0.0f;
    frames(1);
    std::vector<platform::GameObject*> cubes = game.scene().findGameObjectsWithTag(runner::kEnemiesTag);
    ASSERT_EQ(cubes.size(), 1u);
    platform::GameObject* cube = cubes.front();
    EXPECT_TRUE(lanes.count(cube->transform().position().x)) << cube->transform().position().x;
    // The cube comes up the road towards the runner.
    const float z0 = cube->transform().position().z;
    EXPECT_NEAR(z0 - p->transform().position().z, 70.0f, 0.5f);
    frames(10);
    EXPECT_LT(cube->transform().position().z, z0);
    EXPECT_FLOAT_EQ(cube->transform().position().x, cubes.front()->transform().position().x);
}

}  // namespace
}  // namespace runner_test
