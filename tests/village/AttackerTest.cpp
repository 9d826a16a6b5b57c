// Raid attackers: the choice of target, the strikes, the walls broken or walked around, the stop
// at range, and what a unit does when nothing is left.
#include <gtest/gtest.h>

#include <vector>

#include "CombatFixture.h"

using namespace combat;

namespace {

class AttackerTest : public CombatFixture {
protected:
    // A barrack at (30, 20) behind a wall line along x = 25 too long to walk around, and a unit of
    // this type deployed at (15, 21) in front of it; the unit's first target must be a wall.
    struct LongWallRaid {
        BaseItemScript* barrack;
        BaseItemScript* unit;
        BaseItemScript* wall;
    };
    LongWallRaid raidBehindALongWall(int unitType) {
        LongWallRaid raid{&enemy(kBarrack, 30, 20), nullptr, nullptr};
        wallColumn(25, 2, 41);
        raid.unit = &deploy(unitType, {15, 0, 21});
        raid.wall = raid.unit->Attacker->currentTarget();
        EXPECT_TRUE(raid.wall && raid.wall->kindName() == "Wall" && raid.wall->GetPositionX() == 25);
        return raid;
    }
};

// The nearest building by lower corners wins; on a tie the one earlier in the table; walls,
// fallen buildings and units are never chosen.
TEST_F(AttackerTest, TheNearestStandingBuildingIsChosenAndTiesGoToTheEarlierOne) {
    struct Placed {
        int id;
        int x;
        int z;
        bool fallen;
    };
    struct Case {
        const char* name;
        std::vector<Placed> buildings;
        int expected;  // index in `buildings`, -1 for none
    };
    const std::vector<Case> cases = {
        {"a tie, the east one first", {{kBarrack, 13, 10, false}, {kBarrack, 7, 10, false}}, 0},
        {"a tie, the west one first", {{kBarrack, 7, 10, false}, {kBarrack, 13, 10, false}}, 0},
        {"a later one strictly nearer", {{kBarrack, 14, 10, false}, {kBarrack, 12, 10, false}}, 1},
        {"a nearer wall is passed over", {{kWall, 11, 10, false}, {kBarrack, 20, 10, false}}, 1},
        {"a fallen building is passed over", {{kBarrack, 11, 10, true}, {kBarrack, 20, 10, false}}, 1},
        {"a tower's top piece is a unit", {{kTower, 11, 11, false}}, 0},
        {"only walls left", {{kWall, 11, 10, false}, {kWall, 12, 12, false}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager().items().clear();
        ground().UpdateAllNodes();
        std::vector<BaseItemScript*> placed;
        for (const Placed& p : c.buildings) {
            placed.push_back(&enemy(p.id, p.x, p.z));
            if (p.fallen) placed.back()->healthPoints = 0.0f, placed.back()->isDestroyed = true;
        }
        BaseItemScript& unit = deploy(kSwordManType, {10, 0, 10});
        BaseItemScript* chosen = unit.Attacker->_GetNearestTargetItem();
        EXPECT_EQ(chosen, c.expected < 0 ? nullptr : placed[static_cast<size_t>(c.expected)]);
        EXPECT_EQ(unit.Attacker->currentTarget(), chosen);
        if (!chosen) {
            EXPECT_FALSE(unit.Walker->isWalking());
        }
    }
}

// With nothing left to strike a new unit stands where it landed, idle.
TEST_F(AttackerTest, AUnitWithNothingToStrikeStaysIdle) {
    BaseItemScript& barrack = enemy(kBarrack, 20, 20);
    wallColumn(15, 18, 22);
    barrack.healthPoints = 0.0f;
    barrack.isDestroyed = true;
    BaseItemScript& unit = deploy(kArcherType, {5.5f, 0, 5.5f});
    run(3.0);
    EXPECT_EQ(unit.GetPosition(), glm::vec3(5.5f, 0, 5.5f));
    EXPECT_EQ(unit.state, Common::State::IDLE);
    EXPECT_EQ(unit.Attacker->currentTarget(), nullptr);
}

// A building left with no health that has not fallen (as a kind without health would stand) is
// never a target: a unit beside it goes for the next building instead of turning back to it
// without end.
TEST_F(AttackerTest, ABuildingWithoutHealthIsNeverATarget) {
    for (glm::vec3 landing : {glm::vec3(13, 0, 11), glm::vec3(5, 0, 5)}) {
        SCOPED_TRACE(landing.x);
        manager().items().clear();
        ground().UpdateAllNodes();
        BaseItemScript& hollow = enemy(kBarrack, 10, 10);
        hollow.healthPoints = 0.0f;
        BaseItemScript& next = enemy(kBarrack, 30, 30);
        BaseItemScript& unit = deploy(kSwordManType, landing);
        EXPECT_EQ(unit.Attacker->currentTarget(), &next);
        unit.Attacker->Attack(&hollow);  // sent at it anyway, it turns to the next once there
        EXPECT_TRUE(runUntil([&] { return unit.Attacker->currentTarget() == &next; }, 30.0));
        EXPECT_EQ(hollow.healthPoints, 0.0f);
    }
}

// A unit already within reach strikes without moving: the first blow one second after it lands,
// then one a second, each for the kind's hitPoints, with the kind's sound.
TEST_F(AttackerTest, TheFirstStrikeComesASecondAfterTheStopAndThenOneASecond) {
    struct Case {
        const char* name;
        int type;
        glm::vec3 point;  // the barrack at (10, 10) has its centre at (11.5, 11.5)
        float hit;
        const char* sound;
    };
    const std::vector<Case> cases = {
        {"a sword man on the barrack's edge", kSwordManType, {13, 0, 11}, 20.0f, "Sword"},
        {"an archer within 4 of the centre", kArcherType, {14.5f, 0, 12.5f}, 12.0f, "Bow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager().modes().enterRaid();
        manager().items().clear();
        ground().UpdateAllNodes();
        BaseItemScript& barrack = enemy(kBarrack, 10, 10);
        BaseItemScript& unit = deploy(c.type, c.point);
        sounds->played.clear();
        EXPECT_EQ(unit.state, Common::State::ATTACK);
        run(0.95);
        EXPECT_EQ(barrack.healthPoints, 400.0f);
        run(0.1);
        EXPECT_EQ(barrack.healthPoints, 400.0f - c.hit);
        run(2.0);
        EXPECT_EQ(barrack.healthPoints, 400.0f - 3 * c.hit);
        EXPECT_EQ(unit.GetPosition(), c.point);
        EXPECT_EQ(sounds->played, std::vector<std::string>(3, c.sound));
    }
}

// Behind a wall line too long to walk around, a sword man stops on the cell before the wall,
// breaks it, then walks through the gap and fells the building; the other walls stay standing.
TEST_F(AttackerTest, ASwordManBreaksTheWallInItsWayAndWalksThroughTheGap) {
    const LongWallRaid raid = raidBehindALongWall(kSwordManType);
    ASSERT_NE(raid.wall, nullptr);
    BaseItemScript& barrack = *raid.barrack;
    BaseItemScript& unit = *raid.unit;
    BaseItemScript* wall = raid.wall;

    ASSERT_TRUE(runUntil([&] { return wall->healthPoints < 300.0f; }));
    EXPECT_LT(unit.GetPosition().x, 25.0f);  // in front of the wall, not on it
    EXPECT_LE(distance(unit.GetPosition(), wall->GetCenterPosition()), 2.2f);
    EXPECT_EQ(barrack.healthPoints, 400.0f);

    ASSERT_TRUE(runUntil([&] { return barrack.isDestroyed; }));
    EXPECT_TRUE(wall->isDestroyed);
    EXPECT_EQ(itemsNamed("Wall").size(), 40u);
    int standing = 0;
    for (BaseItemScript* w : itemsNamed("Wall")) standing += w->isDestroyed ? 0 : 1;
    EXPECT_EQ(standing, 39);
    ASSERT_EQ(windows->results.size(), 1u);
    EXPECT_TRUE(windows->results[0].victory);  // with 39 walls standing
}

// A short wall is walked around: no wall is struck.
TEST_F(AttackerTest, AShortWallIsWalkedAround) {
    BaseItemScript& barrack = enemy(kBarrack, 30, 20);
    wallColumn(25, 20, 22);
    BaseItemScript& unit = deploy(kSwordManType, {15, 0, 21});
    EXPECT_EQ(unit.Attacker->currentTarget(), &barrack);
    ASSERT_TRUE(runUntil([&] { return barrack.isDestroyed; }));
    for (BaseItemScript* w : itemsNamed("Wall")) EXPECT_EQ(w->healthPoints, 300.0f);
}

// An archer walking at a wall stops at the first node from which the wall's centre is within its
// range of 4, strikes the wall, and once it falls goes for the building behind it.
TEST_F(AttackerTest, AnArcherStopsAtRangeBeforeTheWallAndThenTurnsToTheBuilding) {
    const LongWallRaid raid = raidBehindALongWall(kArcherType);
    ASSERT_NE(raid.wall, nullptr);
    BaseItemScript& barrack = *raid.barrack;
    BaseItemScript& unit = *raid.unit;
    BaseItemScript* wall = raid.wall;

    ASSERT_TRUE(runUntil([&] { return unit.state == Common::State::ATTACK; }));
    const float reach = distance(unit.GetPosition(), wall->GetCenterPosition());
    EXPECT_FALSE(unit.Walker->isWalking());
    EXPECT_LE(reach, 4.0f);
    EXPECT_GT(reach, 4.0f - 1.5f);  // the first node within range, not a later one
    run(1.05);
    EXPECT_EQ(wall->healthPoints, 300.0f - 12.0f);
    EXPECT_EQ(barrack.healthPoints, 400.0f);

    ASSERT_TRUE(runUntil([&] { return wall->isDestroyed; }, 60.0));
    EXPECT_EQ(unit.Attacker->currentTarget(), &barrack);
    ASSERT_TRUE(runUntil([&] { return barrack.healthPoints < 400.0f; }));
    EXPECT_LE(distance(unit.GetPosition(), barrack.GetCenterPosition()), 4.0f);
    EXPECT_LT(unit.GetPosition().x, 30.0f);
}

// Buildings of one and two cells, whose own cells cannot be stepped on, are reached and felled
// from their free corners.
TEST_F(AttackerTest, ASwordManFellsASingleCellTreeAndATwoCellHut) {
    BaseItemScript& tree = enemy(kTree3, 20, 20);
    BaseItemScript& hut = enemy(kBuilderHut, 30, 30);
    for (glm::vec3 cell : AttackerScript::ApproachCells(hut)) {
        EXPECT_FALSE(cell.x < 32 && cell.z < 32) << cell.x << ", " << cell.z;  // none on the hut
    }
    BaseItemScript& unit = deploy(kSwordManType, {10, 0, 10});
    EXPECT_EQ(unit.Attacker->currentTarget(), &tree);
    ASSERT_TRUE(runUntil([&] { return tree.isDestroyed && hut.isDestroyed; }));
    ASSERT_EQ(windows->results.size(), 1u);
    EXPECT_TRUE(windows->results[0].victory);
}

// The last building falls to one unit while another is still breaking a wall: the raid is won
// once, and the wall falling later brings no second result.
TEST_F(AttackerTest, AWallFallingAfterTheVictoryBringsNoSecondResult) {
    BaseItemScript& tree = enemy(kTree3, 30, 21);
    wallColumn(25, 2, 41);
    BaseItemScript& breaker = deploy(kSwordManType, {15, 0, 21});
    BaseItemScript* wall = breaker.Attacker->currentTarget();
    ASSERT_NE(wall, nullptr);
    deploy(kArcherType, {33.5f, 0, 21.5f});
    ASSERT_TRUE(runUntil([&] { return tree.isDestroyed; }));
    ASSERT_EQ(windows->results.size(), 1u);
    EXPECT_FALSE(wall->isDestroyed);
    ASSERT_TRUE(runUntil([&] { return wall->isDestroyed; }));
    run(2.0);
    EXPECT_EQ(windows->results.size(), 1u);
    EXPECT_EQ(breaker.state, Common::State::IDLE);
}

}  // namespace
