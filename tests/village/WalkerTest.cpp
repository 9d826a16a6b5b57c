// Walking: the pace along a path, the two actions, cancelling, and the raid's way around walls.
#include <gtest/gtest.h>

#include <algorithm>

#include "VillageFixture.h"

namespace {

constexpr int kRunner = 9903;  // a unit walking 5 cells a second
constexpr int kWall = 7666;

class WalkerTest : public VillageFixture {
protected:
    // The default village is built and then emptied, and the ground is updated after that, so
    // paths meet only what a test places. The added kind lasts until TearDown reloads the
    // catalogue.
    void SetUp() override {
        VillageFixture::SetUp();
        build();
        manager().items().clear();
        ground().UpdateAllNodes();
        addKind(kRunner, "Runner", 1, {.isCharacter = true, .speed = 5.0f, .healthPoints = 10.0f, .product = {}});
    }
    BaseItemScript& unit(int x, int z) { return *manager().items().add({.kindId = kRunner, .cellX = x, .cellZ = z}); }
    // Both ends are included, so 9 to 11 places three walls. They are marked as not owned.
    void wallColumn(int x, int zFrom, int zTo) {
        for (int z = zFrom; z <= zTo; ++z)
            manager().items().add({.kindId = kWall, .cellX = x, .cellZ = z, .owned = false});
    }
    // A straight path of `cells` unit steps along x.
    static GroundPath straight(int cells) {
        // Nodes start at 1 because a path leaves out the cell the walker stands on. Zero cells
        // give an empty path, which means there is no way.
        GroundPath path;
        for (int i = 1; i <= cells; ++i) path.nodes.emplace_back(static_cast<float>(i), 0.0f, 0.0f);
        return path;
    }
};

TEST_F(WalkerTest, ThreeCellsAtFiveCellsASecondTakeSixTenthsWithTwoStopsBetween) {
    BaseItemScript& runner = unit(10, 10);
    WalkerScript& walker = *runner.Walker;
    walker.WalkToPosition({13, 0, 10});
    int between = 0;
    int finished = 0;
    // The callbacks are set after the walk is ordered and still count every stop, since no frame
    // has run yet.
    walker.OnBetweenWalk = [&between] { ++between; };
    walker.OnFinishWalk = [&finished] { ++finished; };
    EXPECT_EQ(walker.path().nodes.size(), 3u);
    EXPECT_EQ(runner.state, Common::State::WALK);
    EXPECT_EQ(runner.direction, Common::Direction::TOP_RIGHT);  // +x, as seen on screen

    // Three cells at 5 a second take 0.6 s, which is 36 frames at 60 a second. The checks stand
    // two frames either side of that, so rounding in the frame times cannot upset them.
    runtime->runFrames(34);  // 0.567 s
    EXPECT_TRUE(walker.isWalking());
    EXPECT_EQ(finished, 0);
    runtime->runFrames(4);  // 0.633 s
    EXPECT_FALSE(walker.isWalking());
    EXPECT_EQ(between, 2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(runner.GetPosition(), glm::vec3(13, 0, 10));  // exactly on the last node
    EXPECT_EQ(runner.state, Common::State::IDLE);
}

TEST_F(WalkerTest, AWalkToTheOwnCellEndsAtOnceAndCancelLeavesTheStateAlone) {
    BaseItemScript& runner = unit(10, 10);
    WalkerScript& walker = *runner.Walker;
    // The point 10.5 lies within cell 10, the runner's own, so there is nothing to walk.
    walker.WalkToPosition({10.5f, 0, 10.5f});
    EXPECT_FALSE(walker.isWalking());
    EXPECT_EQ(runner.state, Common::State::IDLE);

    walker.WalkToPosition({20, 0, 10});
    int finished = 0;
    walker.OnFinishWalk = [&finished] { ++finished; };
    // Ten frames are about 0.167 s, less than the 0.2 s one cell takes, so the walk is cancelled
    // between two nodes. The runner stays there, keeps the WALK state and gets no finish callback;
    // a caller that wants another state must set it.
    runtime->runFrames(10);
    const glm::vec3 stopped = runner.GetPosition();
    walker.CancelWalk();
    runtime->runFrames(10);
    EXPECT_EQ(runner.GetPosition(), stopped);
    EXPECT_EQ(runner.state, Common::State::WALK);
    EXPECT_EQ(finished, 0);
}

TEST_F(WalkerTest, RaidTakesTheWayAroundOnlyWhenAtMostFourCellsLonger) {
    struct Case {
        int through;  // cells of the walls-passable path (0: none)
        int around;   // cells of the walls-blocking path (0: none)
        bool takesAround;
    };
    // With 10 cells through the walls, 14 around is 4 longer and taken, 15 is not, and a tie goes
    // through. An empty way through counts as length 0, so 3 around is taken and 6 is not. An
    // empty way around is never chosen.
    const std::vector<Case> cases = {
        {10, 13, true}, {10, 14, true}, {10, 15, false}, {10, 10, false}, {0, 3, true}, {0, 6, false}, {10, 0, false},
    };
    for (const Case& c : cases) {
        const GroundPath through = straight(c.through);
        const GroundPath around = straight(c.around);
        const GroundPath& chosen = WalkerScript::ChooseRaidPath(through, around);
        // The choice is returned as a reference to one of the two arguments, so the addresses tell
        // which path was picked.
        EXPECT_EQ(&chosen == &around, c.takesAround) << c.through << " vs " << c.around;
    }
}

// A short wall is walked around; a long one is walked through, and its first wall is the one in
// the way.
TEST_F(WalkerTest, RaidersGoAroundAShortWallAndThroughALongOne) {
    manager().modes().setMode(Common::GameMode::ATTACK);
    wallColumn(10, 9, 11);
    wallColumn(30, 2, 40);
    ground().UpdateAllNodes();
    auto crossesWall = [this](const GroundPath& path) {
        return std::any_of(path.nodes.begin(), path.nodes.end(), [this](glm::vec3 n) {
            const BaseItemScript* item = manager().items().at(n);
            return item && item->kindName() == "Wall";
        });
    };

    // Passing the short wall means two rows out and two back, at most four cells more than the
    // straight ten.
    BaseItemScript& first = unit(5, 10);
    first.Walker->WalkToPosition({15, 0, 10});
    EXPECT_FALSE(crossesWall(first.Walker->path()));
    EXPECT_EQ(first.Walker->GetNearestWallOnPath(), nullptr);

    // The long wall runs from z 2 to 40, so from z 20 the nearest end is 19 rows away, far beyond
    // the four extra cells allowed.
    BaseItemScript& second = unit(25, 20);
    second.Walker->WalkToPosition({35, 0, 20});
    EXPECT_TRUE(crossesWall(second.Walker->path()));
    BaseItemScript* wall = second.Walker->GetNearestWallOnPath();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->GetPositionX(), 30);
}

}  // namespace
