/*
 * Exercises the 44 x 44 village ground: marking item footprints on a grid, testing where an item
 * fits, finding free spots and walking paths. A cell holds an item id, with -1 for none, and two
 * path answers: pathNodeWithoutWall leaves walls open but closes the solid part of buildings,
 * while pathNodeWithWall closes only wall cells. A bare GroundGrid is changed one footprint at a
 * time; a GroundManager rebuilds its grid from a list or an attached item table, so the marks must
 * be made before a place or path is asked for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "TempDataDir.h"
#include "platform/core/Random.h"
#include "village/BuiltInVillages.h"
#include "village/GroundManager.h"
#include "village/Items.h"
#include "village/SceneData.h"

using Action = GroundManager::Action;

namespace {

// The position is the corner with the lowest x and z, not the middle: size 3 at (20, 20) covers 20
// to 22 on both axes. The name matters because the grid picks its blocking rule by it.
GroundFootprint building(int id, float x, float z, int size, std::string_view name = "Tower") {
    return GroundFootprint{id, glm::vec3(x, 0, z), glm::vec3(static_cast<float>(size)), name, false};
}

// The walls-passable grid of a footprint's cells as text, one string per z row ('#' blocked).
std::vector<std::string> blockedRows(const GroundGrid& g, int x0, int z0, int n) {
    std::vector<std::string> rows;
    for (int z = z0; z < z0 + n; ++z) {
        std::string row;
        for (int x = x0; x < x0 + n; ++x) row += g.pathNodeWithoutWall(x, z) ? '.' : '#';
        rows.push_back(row);
    }
    return rows;
}

// Tests edit items directly without telling the grid, so the table and the marked cells can be
// made to disagree.
struct TableItems : GroundItemTable {
    std::vector<GroundFootprint> items;
    std::vector<GroundFootprint> GroundFootprints() const override { return items; }
    bool HasInstance(int id) const override {
        for (const auto& i : items)
            if (i.instanceId == id) return true;
        return false;
    }
};

}  // namespace

TEST(GroundGrid, AnEmptyGroundIsFreeAndWalkable) {
    GroundManager ground;
    ground.UpdateAllNodes();
    for (int x = 0; x < 44; ++x)
        for (int z = 0; z < 44; ++z) {
            ASSERT_EQ(ground.grid().instanceNode(x, z), -1);
            ASSERT_TRUE(ground.grid().pathNodeWithoutWall(x, z));
            ASSERT_TRUE(ground.grid().pathNodeWithWall(x, z));
        }
}

struct RuleCase {
    const char* name;
    int size;
    std::vector<std::string> passable;  // walls-passable grid over the footprint
    // One answer for the whole footprint. It is true for the wall alone: even a tower, closed on
    // the walls-passable grid, leaves the other grid open.
    bool blocksWithWalls;
};
// Names the case in test listings by its kind.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class CellRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(CellRules, FootprintCellsFollowTheTable) {
    const RuleCase& c = GetParam();
    GroundGrid g;
    g.UpdateFootprint(building(77, 10, 10, c.size, c.name), Action::ADD);
    EXPECT_EQ(blockedRows(g, 10, 10, c.size), c.passable);
    for (int x = 10; x < 10 + c.size; ++x)
        for (int z = 10; z < 10 + c.size; ++z) {
            EXPECT_EQ(g.instanceNode(x, z), 77);
            EXPECT_EQ(g.pathNodeWithWall(x, z), !c.blocksWithWalls);
        }
    EXPECT_EQ(g.instanceNode(10 + c.size, 10), -1);
    g.UpdateFootprint(building(77, 10, 10, c.size, c.name), Action::REMOVE);
    EXPECT_EQ(blockedRows(g, 10, 10, c.size),
              std::vector<std::string>(static_cast<size_t>(c.size), std::string(static_cast<size_t>(c.size), '.')));
    EXPECT_TRUE(g.pathNodeWithWall(10, 10));
    EXPECT_EQ(g.instanceNode(10, 10), -1);
}

// For a Barrack at (10, 10) only the centre (11, 11) is closed, and for a TownCenter the inner 2 x
// 2 from 11 to 12, so the outer ring of both can be walked. An ArmyCamp is open all over, though
// its cells still carry its id.
INSTANTIATE_TEST_SUITE_P(Table, CellRules,
                         ::testing::Values(RuleCase{"Wall", 1, {"."}, true}, RuleCase{"Tower", 1, {"#"}, false},
                                           RuleCase{"BuilderHut", 2, {"##", "##"}, false},
                                           RuleCase{"Barrack", 3, {"...", ".#.", "..."}, false},
                                           RuleCase{"TownCenter", 4, {"....", ".##.", ".##.", "...."}, false},
                                           RuleCase{"ArmyCamp", 3, {"...", "...", "..."}, false}));

TEST(GroundGrid, UnitsNeverTouchTheGrids) {
    GroundGrid g;
    GroundFootprint unit = building(5, 3, 3, 1, "SwordMan");
    unit.isCharacter = true;
    g.UpdateFootprint(unit, Action::ADD);
    EXPECT_EQ(g.instanceNode(3, 3), -1);
    GroundManager ground;
    ground.UpdateAllNodes({unit});
    EXPECT_EQ(ground.grid().instanceNode(3, 3), -1);
}

// REMOVE clears a cell only while it still holds the removed id. The barrack covers 10 to 12 and
// the wall then takes its corner (12, 12), so removal frees (11, 11) but has to leave the wall's
// id and blocking in place.
TEST(GroundGrid, RemoveLeavesCellsThatAnotherItemTook) {
    GroundGrid g;
    g.UpdateFootprint(building(1, 10, 10, 3, "Barrack"), Action::ADD);
    g.UpdateFootprint(building(2, 12, 12, 1, "Wall"), Action::ADD);
    g.UpdateFootprint(building(1, 10, 10, 3, "Barrack"), Action::REMOVE);
    EXPECT_EQ(g.instanceNode(11, 11), -1);
    EXPECT_EQ(g.instanceNode(12, 12), 2);
    EXPECT_FALSE(g.pathNodeWithWall(12, 12));
}

TEST(GroundGrid, LaterItemsWinOverlappingCellsOnRebuild) {
    GroundManager ground;
    ground.UpdateAllNodes({building(1, 10, 10, 3, "Barrack"), building(2, 11, 11, 1, "Wall")});
    // The wall replaces the barrack's path rule as well as its id: (11, 11) was the barrack's
    // closed centre and is now open wherever walls are passable. List order therefore decides the
    // result.
    EXPECT_EQ(ground.grid().instanceNode(11, 11), 2);
    EXPECT_TRUE(ground.grid().pathNodeWithoutWall(11, 11));
    EXPECT_FALSE(ground.grid().pathNodeWithWall(11, 11));
}

TEST(GroundGrid, PlacementAtTheEdgeAndAgainstOwnCells) {
    GroundGrid g;
    // A 3 x 3 at 42 would need cells 42 to 44, but the last cell is 43; at 41 it ends exactly
    // there. The last argument is the id whose own cells count as free, with -1 for nobody.
    EXPECT_FALSE(g.IsPositionPlacable({42, 0, 42}, 3, 3, -1));
    EXPECT_TRUE(g.IsPositionPlacable({41, 0, 41}, 3, 3, -1));
    EXPECT_TRUE(g.IsPositionPlacable({0, 0, 0}, 3, 3, -1));
    EXPECT_FALSE(g.IsPositionPlacable({-1, 0, 0}, 3, 3, -1));
    EXPECT_TRUE(g.IsPositionPlacable({-0.5f, 0, 0}, 3, 3, -1)) << "truncation toward zero makes -0.5 cell 0";

    const GroundFootprint tower = building(9, 20, 20, 3);
    g.UpdateFootprint(tower, Action::ADD);
    EXPECT_FALSE(g.IsPositionPlacable({21, 0, 21}, 3, 3, -1));
    EXPECT_TRUE(g.IsPositionPlacable({21, 0, 21}, 3, 3, 9)) << "its own cells count as free";
    EXPECT_FALSE(g.IsPositionPlacable({21, 0, 21}, 3, 3, 8));
    // Dragging: its cells are freed first, then the new spot is tested with its own id.
    g.UpdateFootprint(tower, Action::REMOVE);
    EXPECT_TRUE(g.IsPositionPlacable({19, 0, 19}, 3, 3, 9));
    EXPECT_TRUE(g.IsPositionPlacable({19, 0, 19}, 3, 3, -1));
}

TEST(GroundGrid, CellLookUpTruncatesTowardZero) {
    GroundManager ground;
    TableItems table;
    table.items = {building(4, 0, 3, 1, "Wall")};
    ground.itemTable = &table;
    ground.UpdateAllNodes();
    EXPECT_EQ(ground.GetItemInPosition({-0.5f, 0, 3}), 4);
    EXPECT_EQ(ground.GetItemInPosition({0.99f, 0, 3.99f}), 4);
    // -1.0 truncates to cell -1, off the ground, while -0.5 became cell 0. NaN has no integer
    // value and casting it is undefined in C++, so it has to be turned away before the cast.
    EXPECT_EQ(ground.GetItemInPosition({-1.0f, 0, 3}), std::nullopt);
    EXPECT_EQ(ground.GetItemInPosition({1, 0, 3}), std::nullopt);
    EXPECT_EQ(ground.GetItemInPosition({NAN, 0, 3}), std::nullopt);
    table.items.clear();  // removed from the table but its cell still marked
    EXPECT_EQ(ground.GetItemInPosition({0, 0, 3}), std::nullopt);
}

TEST_F(TempDataDir, PathsFollowTheGridContract) {
    GroundManager ground;
    // A wall line across z = 5 from x = 0 to 10 with a 3 x 3 building beside it.
    std::vector<GroundFootprint> items;
    for (int x = 0; x <= 10; ++x) items.push_back(building(100 + x, static_cast<float>(x), 5, 1, "Wall"));
    items.push_back(building(200, 20, 20, 3, "Barrack"));
    ground.UpdateAllNodes(items);

    // Walls passable: straight through the wall line.
    auto through = ground.GetPath({2.5f, 0, 2.5f}, {2.5f, 0, 8.5f}, false);
    // From cell (2, 2) to (2, 8) is six steps, and the path lists z = 3 to 8 without the start
    // cell. Measured between the listed nodes that leaves five steps, hence the 5.0 below.
    ASSERT_EQ(through.nodes.size(), 6u);
    EXPECT_EQ(through.nodes.back(), glm::vec3(2, 0, 8));
    EXPECT_FLOAT_EQ(through.GetDistanceAlongPath(), 5.0f);
    // Walls blocking: around the end of the line at x = 11.
    auto around = ground.GetPath({2.5f, 0, 2.5f}, {2.5f, 0, 8.5f}, true);
    ASSERT_FALSE(around.nodes.empty());
    for (const auto& n : around.nodes) EXPECT_FALSE(n.z == 5 && n.x <= 10);
    // The line starts at the edge, so the way round is past x = 11: 9 columns and 3 rows each way,
    // about 10.2 per leg even with diagonal steps.
    EXPECT_GT(around.GetDistanceAlongPath(), 10.0f);

    EXPECT_TRUE(ground.GetPath({0, 0, 0}, {21, 0, 21}, false).nodes.empty()) << "the barrack's centre is blocked";
    EXPECT_FALSE(ground.GetPath({0, 0, 0}, {20, 0, 21}, false).nodes.empty()) << "its ring is walkable";
    EXPECT_TRUE(ground.GetPath({7.2f, 0, 7.9f}, {7.9f, 0, 7.1f}, false).nodes.empty()) << "the walker's own cell";
    // Has to run before the off-grid targets below. A blocked target and the walker's own cell
    // also give an empty path, but without this message.
    EXPECT_FALSE(logged("out of the grid"));

    EXPECT_TRUE(ground.GetPath({0, 0, 0}, {44, 0, 10}, false).nodes.empty());
    EXPECT_TRUE(logged("The target point is out of the grid!"));
    // Here -0.5 counts as off the ground, unlike in placement and cell look-up, which truncate it
    // to cell 0.
    EXPECT_TRUE(ground.GetPath({0, 0, 0}, {-0.5f, 0, 10}, false).nodes.empty());
    EXPECT_TRUE(logged("The target point is out of the grid!"));
}

TEST(GroundPath, DistanceAlongPathSkipsTheWalkersOwnStretch) {
    GroundPath p;
    EXPECT_EQ(p.GetDistanceAlongPath(), 0.0f);
    p.nodes = {{1, 0, 1}};
    EXPECT_EQ(p.GetDistanceAlongPath(), 0.0f);
    p.nodes = {{1, 0, 1}, {2, 0, 2}, {2, 0, 3}};
    EXPECT_FLOAT_EQ(p.GetDistanceAlongPath(), std::sqrt(2.0f) + 1.0f);
}

TEST(GroundGrid, RandomPlacesStayInRangeAndEndOnAFullGround) {
    platform::Random::InitState(11);
    GroundGrid g;
    for (int i = 0; i < 200; ++i) {
        auto p = g.GetRandomFreePosition().value();
        EXPECT_GE(p.x, 5);
        EXPECT_LT(p.x, 39);
        EXPECT_GE(p.z, 5);
        EXPECT_LT(p.z, 39);
        EXPECT_EQ(p.y, 0);
        auto q = g.GetRandomFreePositionForItem(3, 3).value();
        EXPECT_TRUE(g.IsPositionPlacable(q, 3, 3, -1));
    }
    // Fill the inner range except one cell: the search still finds it.
    for (int x = 5; x < 39; ++x)
        for (int z = 5; z < 39; ++z)
            if (x != 30 || z != 7)
                g.UpdateFootprint(building(1, static_cast<float>(x), static_cast<float>(z), 1), Action::ADD);
    // The range 5 to 38 holds 34 x 34 = 1156 cells and one is free, so a limited number of random
    // draws could miss it; the search has to find it whatever the seed.
    EXPECT_EQ(g.GetRandomFreePosition(), glm::vec3(30, 0, 7));
    g.UpdateFootprint(building(2, 30, 7, 1), Action::ADD);
    platform::logsink::setEchoToStderr(false);
    EXPECT_EQ(g.GetRandomFreePosition(), std::nullopt);
    EXPECT_EQ(g.GetRandomFreePositionForItem(44, 44), std::nullopt);
    // The border strip is 5 cells wide, 0 to 4 and 39 to 43, just enough for a 5 x 5. The item
    // search is thus not held to the 5 to 38 range of the single-cell search.
    EXPECT_TRUE(g.GetRandomFreePositionForItem(5, 5).has_value()) << "the border is still free";
}

TEST(GroundGrid, RingSearchStartsAtTheCentre) {
    GroundGrid g;
    EXPECT_EQ(g.GetFreePositionForItem(3, 3), glm::vec3(22, 0, 22));
    g.UpdateFootprint(building(1, 22, 22, 1), Action::ADD);
    // Ring 1 is visited x ascending, then z ascending: (21, 21) is first and fits a 1 x 1.
    EXPECT_EQ(g.GetFreePositionForItem(1, 1), glm::vec3(21, 0, 21));
    // A 2 x 2 at (21, 21) would cover (22, 22); the next ring cell is (21, 22), also covering it;
    // (21, 23) does not.
    EXPECT_EQ(g.GetFreePositionForItem(2, 2), glm::vec3(21, 0, 23));
    EXPECT_EQ(g.GetFreePositionForItem(45, 45), std::nullopt);
}

TEST(GroundGrid, BuiltInVillagesMarkTheirWalls) {
    Items::LoadItems();
    for (const char* text : {BuiltInVillages::kDefaultVillage, BuiltInVillages::kEnemyVillage}) {
        GroundManager ground;
        std::vector<GroundFootprint> items;
        std::set<int> walls;
        const SceneData village = SceneData::FromJson(text).value();
        for (const ItemData& r : village.items) {
            const auto* kind = Items::GetItem(r.itemId);
            ASSERT_NE(kind, nullptr);
            items.push_back({r.instanceId, glm::vec3(r.posX, 0, r.posZ), glm::vec3(static_cast<float>(kind->gridSize)),
                             kind->name, kind->configuration.isCharacter});
            if (kind->name == "Wall") walls.insert(r.posX * 44 + r.posZ);
        }
        ground.UpdateAllNodes(items);
        int blockedWithWalls = 0;
        for (int x = 0; x < 44; ++x)
            for (int z = 0; z < 44; ++z)
                if (!ground.grid().pathNodeWithWall(x, z)) {
                    ++blockedWithWalls;
                    EXPECT_TRUE(walls.count(x * 44 + z));
                }
        // The loop showed that each closed cell is a wall; equal counts add that no wall is
        // missing. A building listed after a wall on the same cell would take it over and lower
        // the count.
        EXPECT_EQ(blockedWithWalls, static_cast<int>(walls.size()));
    }
}
