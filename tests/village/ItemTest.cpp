// The village item: facing, cells around it, wall joints, damage, the drag and the tower's top.
#include <gtest/gtest.h>

#include <algorithm>

#include "VillageFixture.h"
#include "village/CameraEvent.h"

using Direction = Common::Direction;
using State = Common::State;

namespace {

// Checks single village items against an emptied ground, so every expected cell, position and
// health value follows from the coordinates a test picks. The fixture builds the village, empties
// its item table and registers two extra kinds; each test then places what it needs through one
// helper and drives the item directly. Results are read both from the item and from what it shares
// with the village: the ground's free cells, the save file and the recorded view shakes. Drags run
// start, move, stop, and a refused drop also needs the deselection that ends it.
constexpr int kTownCenter = 2496;
constexpr int kWall = 7666;
constexpr int kTower = 4764;
constexpr int kBarrack = 8833;  // 3 x 3
constexpr int kDummy = 9901;    // 100 health, a test kind
constexpr int kHitter = 9902;   // hits for 30

class ItemTest : public VillageFixture {
protected:
    void SetUp() override {
        VillageFixture::SetUp();
        build();
        manager().items().clear();
        // Refreshed after the table is emptied, so that tests can place items where the default
        // village stood.
        ground().UpdateAllNodes();
        addKind(kDummy, "Dummy", 3, {.healthPoints = 100.0f, .product = {}});
        addKind(kHitter, "Hitter", 1, {.isCharacter = true, .healthPoints = 10.0f, .hitPoints = 30.0f, .product = {}});
    }
    BaseItemScript& add(int kind, int x, int z, bool owned = true) {
        BaseItemScript* item = manager().items().add({.kindId = kind, .cellX = x, .cellZ = z, .owned = owned});
        EXPECT_NE(item, nullptr);
        return *item;
    }
    CameraEvent at(BaseItemScript& item, glm::vec3 point) { return CameraEvent{point, &item}; }
};

TEST_F(ItemTest, AngleChoosesTheNearestEntryWithoutWrappingAndTheEarlierOnATie) {
    BaseItemScript& item = add(kBarrack, 10, 10);
    const std::vector<std::pair<float, Direction>> cases = {
        {359.0f, Direction::RIGHT},       {30.0f, Direction::BOTTOM},      {180.0f, Direction::TOP_LEFT},
        {25.5f, Direction::BOTTOM_RIGHT}, {0.0f, Direction::BOTTOM_RIGHT}, {130.0f, Direction::BOTTOM_LEFT},
        {255.0f, Direction::TOP},         {323.5f, Direction::TOP_RIGHT},
    };
    for (const auto& [angle, expected] : cases) {
        // The angle is compared as a plain number, not around the circle: 359 is one degree from
        // 0, yet gives RIGHT while 0 gives BOTTOM_RIGHT.
        item.SetAngle(angle);
        EXPECT_EQ(item.direction, expected) << angle;
    }
}

// The village camera looks down the world diagonal: -z lies toward the bottom right of the screen,
// +x toward the top right, +z toward the top left and -x toward the bottom left.
TEST_F(ItemTest, LookAtFacesTheTargetAsSeenOnScreen) {
    BaseItemScript& unit = add(6704, 20, 20);
    // The first two targets differ by one unit in x, at offsets (-0.5, -5) and (0.5, -5) from the
    // unit, and fall on either side of the seam.
    const std::vector<std::pair<glm::vec3, Direction>> cases = {
        {{19.5f, 0.0f, 15.0f}, Direction::BOTTOM_RIGHT},
        {{20.5f, 0.0f, 15.0f}, Direction::RIGHT},  // just past the seam at 360
        {{25.0f, 0.0f, 20.0f}, Direction::TOP_RIGHT},
        {{20.0f, 0.0f, 25.0f}, Direction::TOP_LEFT},
        {{15.0f, 0.0f, 20.0f}, Direction::BOTTOM_LEFT},
        {{25.0f, 0.0f, 25.0f}, Direction::TOP},
        {{15.0f, 0.0f, 15.0f}, Direction::BOTTOM},
    };
    for (const auto& [target, expected] : cases) {
        unit.LookAt(target);
        EXPECT_EQ(unit.direction, expected) << target.x << "," << target.z;
    }
}

TEST_F(ItemTest, CellsAroundABuilding) {
    BaseItemScript& building = add(kBarrack, 10, 10);
    // The building covers 10 to 12 on both axes, so its front cells are the row at z = 13, the
    // column at x = 13 and, last, the corner where they meet.
    const std::vector<glm::vec3> front = {{10, 0, 13}, {11, 0, 13}, {12, 0, 13}, {13, 0, 10},
                                          {13, 0, 11}, {13, 0, 12}, {13, 0, 13}};
    EXPECT_EQ(building.GetFrontCells(), front);
    for (int i = 0; i < 50; ++i) {
        const auto cell = building.GetRandomFrontCellPosition();
        ASSERT_TRUE(cell);
        // The search leaves out the last entry and returns its position when nothing matches, so
        // this fails if the random pick is ever the corner (13, 13), or no front cell at all.
        EXPECT_NE(std::find(front.begin(), front.end() - 1, *cell), front.end() - 1);
    }
    const std::vector<glm::vec3> outer = building.GetOuterCells();
    // The border of the 4 x 4 square from 10 to 13: 16 cells less the 4 inside.
    EXPECT_EQ(outer.size(), 12u);
    for (const glm::vec3& c : outer) {
        EXPECT_TRUE(c.x == 10 || c.x == 13 || c.z == 10 || c.z == 13) << c.x << "," << c.z;
        EXPECT_TRUE(c.x >= 10 && c.x <= 13 && c.z >= 10 && c.z <= 13);
    }
    EXPECT_TRUE(add(kWall, 5, 5).GetOuterCells().empty());

    // Covers 41 to 43, so its front cells would lie at 44, off the ground; the list is then empty
    // and the random pick holds no value.
    BaseItemScript& corner = add(kBarrack, 41, 41);
    EXPECT_TRUE(corner.GetFrontCells().empty());
    EXPECT_FALSE(corner.GetRandomFrontCellPosition());
}

TEST_F(ItemTest, WallsShowTheirJointsTowardPlusXAndPlusZ) {
    BaseItemScript& wall = add(kWall, 10, 10);
    add(kWall, 11, 10);
    add(kWall, 10, 11);
    BaseItemScript& lone = add(kWall, 20, 20);
    BaseItemScript& left = add(kWall, 19, 20);
    manager().items().updateWalls();
    EXPECT_EQ(wall.wallFrame, 3);
    // Its one neighbour, at 19, is on the -x side, which sets no joint here; that neighbour shows
    // the joint instead, as frame 1.
    EXPECT_EQ(lone.wallFrame, 0);
    EXPECT_EQ(left.wallFrame, 1);
}

TEST_F(ItemTest, FourthHitDestroysOnceFreesTheCellsAndShakesTheView) {
    BaseItemScript& building = add(kDummy, 10, 10);
    BaseItemScript& hitter = add(kHitter, 5, 5);
    int raised = 0;
    building.OnItemDestroy.emplace_back([&raised](BaseItemScript&) { ++raised; });
    std::vector<float> health;
    // Hits of 30 take 100 to 70, 40 and 10; the fourth would reach -20 but stops at 0, and the
    // fifth must neither change the health nor raise the event again.
    for (int i = 0; i < 5; ++i) {
        building.OnReceiveHit(hitter);
        health.push_back(building.healthPoints);
    }
    EXPECT_NEAR(health[0], 70.0f, 1e-4f);
    EXPECT_NEAR(health[1], 40.0f, 1e-4f);
    EXPECT_NEAR(health[2], 10.0f, 1e-4f);
    EXPECT_EQ(health[3], 0.0f);
    EXPECT_EQ(health[4], 0.0f);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(building.isDestroyed);
    EXPECT_EQ(building.state, State::DESTROYED);
    EXPECT_EQ(shake->shakes, 1);
    EXPECT_TRUE(ground().IsPositionPlacable({10, 0, 10}, 3, 3, -1));
    // Still in the table, drawn fallen.
    EXPECT_EQ(manager().items().get(building.instanceId), &building);

    BaseItemScript& wall = add(kWall, 30, 30);
    for (int i = 0; i < 10; ++i) wall.OnReceiveHit(hitter);
    EXPECT_TRUE(wall.isDestroyed);
    EXPECT_EQ(shake->shakes, 1);  // a wall falls without shaking the view
}

TEST_F(ItemTest, DragSnapsToCellsAndDropsOnlyWhereTheBuildingFits) {
    BaseItemScript& building = add(kBarrack, 10, 10);
    add(kTownCenter, 20, 10);
    building.OnItemDragStart(at(building, {11.5f, 0, 11.5f}));
    EXPECT_TRUE(ground().IsPositionPlacable({10, 0, 10}, 3, 3, -1));  // picked up: its cells are free

    // The item keeps the offset at which it was grabbed and rounds down: 10 + (15.2 - 11.5) = 13.7
    // gives 13, and 10 + (16.9 - 11.5) = 15.4 gives 15.
    building.OnItemDrag(at(building, {15.2f, 0, 16.9f}));
    EXPECT_EQ(building.GetPosition(), glm::vec3(13, 0, 15));
    EXPECT_TRUE(building._IsInPlacablePosition());
    building.OnItemDragStop();
    EXPECT_FALSE(ground().IsPositionPlacable({13, 0, 15}, 1, 1, -1));
    // The drop itself writes the new cell to the save file.
    EXPECT_NE(saveFile().find("\"posX\":13,\"posZ\":15"), std::string::npos);

    // Onto the town centre: refused; it stays there unmarked until it is put down again.
    building.OnItemDragStart(at(building, {14.5f, 0, 16.5f}));
    // Grabbed 1.5 from its origin at (13, 15), it lands on (19, 10) and covers x 19 to 21,
    // overlapping the town centre that starts at 20.
    building.OnItemDrag(at(building, {20.5f, 0, 11.5f}));
    EXPECT_FALSE(building._IsInPlacablePosition());
    building.OnItemDragStop();
    EXPECT_EQ(building.GetPosition(), glm::vec3(19, 0, 10));
    EXPECT_TRUE(ground().IsPositionPlacable({13, 0, 15}, 3, 3, -1));
    // Deselecting ends the refused drop: the building returns to the last cell where it fitted and
    // takes its cells again.
    building.SetSelected(false);
    EXPECT_EQ(building.GetPosition(), glm::vec3(13, 0, 15));
    EXPECT_FALSE(ground().IsPositionPlacable({13, 0, 15}, 1, 1, -1));
}

TEST_F(ItemTest, TowerTopFollowsTheTowerWithItsStateAndFacing) {
    BaseItemScript& tower = add(kTower, 10, 10);
    ASSERT_EQ(tower.connectedItems.size(), 1u);
    BaseItemScript* top = tower.connectedItems.front().get();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetPosition(), glm::vec3(11.5f, 1.2f, 11.5f));
    tower.OnItemDragStart(at(tower, {10.5f, 0, 10.5f}));
    // The tower moves by (5, 2) to (15, 12), and the top keeps its offset of (1.5, 1.2, 1.5) from
    // it.
    tower.OnItemDrag(at(tower, {15.5f, 0, 12.5f}));
    EXPECT_EQ(top->GetPosition(), glm::vec3(16.5f, 1.2f, 13.5f));
    tower.SetState(State::ATTACK);
    tower.SetAngle(220.0f);
    EXPECT_EQ(top->state, State::ATTACK);
    EXPECT_EQ(top->direction, Direction::TOP);

    // Removing the tower takes the top piece with it.
    const int topId = top->instanceId;
    manager().items().remove(tower);
    // A moment of game time passes before the lookup, so the test does not require the top to
    // vanish within the call.
    run(0.05);
    EXPECT_EQ(manager().items().get(topId), nullptr);
}

}  // namespace
