// Raid defenders: the half-second look-out, the choice of the last enemy unit in range, the strike
// every second, and defeat when the whole army has fallen to them.
#include <gtest/gtest.h>

#include "CombatFixture.h"

using namespace combat;

namespace {

constexpr int kFortress = 9911;  // a keep no troop can fell, whose one hit kills any troop

class DefenderTest : public CombatFixture {
protected:
    // A player's unit standing still at a point (not sent to attack).
    BaseItemScript& standing(int itemId, glm::vec3 point, bool owned = true) {
        BaseItemScript* unit = manager().items().add({.kindId = itemId, .cellX = 0, .cellZ = 0, .owned = owned});
        unit->SetPosition(point);
        return *unit;
    }
};

// The tower at (20, 20) reaches 7 cells from its corner. Of the two player units in range it shoots
// the one later in the table, never the enemy's own unit, its top piece or a building, nor the
// player's unit out of range; its first strike lands a second after the look-out that found it.
TEST_F(DefenderTest, TheTowerShootsTheLastPlayerUnitInRange) {
    BaseItemScript& tower = enemy(kTower, 20, 20);
    BaseItemScript& barrack = enemy(kBarrack, 24, 20);
    BaseItemScript& first = standing(kSwordMan, {17, 0, 20});
    BaseItemScript& second = standing(kArcher, {20, 0, 15});
    BaseItemScript& theirs = standing(kSwordMan, {19, 0, 19}, false);
    BaseItemScript& far = standing(kSwordMan, {20, 0, 28});  // 8 cells away
    run(0.45);
    EXPECT_EQ(tower.Defender->currentTarget(), nullptr);
    run(0.1);
    EXPECT_EQ(tower.Defender->currentTarget(), &second);
    EXPECT_EQ(tower.Defender->currentTargetPoint(), glm::vec3(20, 0, 15));
    EXPECT_EQ(tower.state, Common::State::ATTACK);
    run(1.0);
    EXPECT_EQ(second.healthPoints, 70.0f - 12.0f);
    run(7.0);  // the archer falls at the sixth hit (6.5 s); the sword man is found at 7 s, hit at 8 s
    EXPECT_TRUE(second.isDestroyed);
    EXPECT_EQ(tower.Defender->currentTarget(), &first);
    EXPECT_EQ(first.healthPoints, 108.0f);
    EXPECT_EQ(theirs.healthPoints, 120.0f);
    EXPECT_EQ(far.healthPoints, 120.0f);
    EXPECT_EQ(barrack.healthPoints, 400.0f);
}

// A tower that has taken aim stays on its target until it falls, even once the unit has walked
// out of its range; only then does it look out again.
TEST_F(DefenderTest, ATowerStaysOnItsTargetWhenItWalksOutOfRange) {
    BaseItemScript& tower = enemy(kTower, 20, 20);
    BaseItemScript& unit = standing(kSwordMan, {17, 0, 20});
    run(1.55);
    EXPECT_EQ(unit.healthPoints, 108.0f);
    unit.SetPosition({5, 0, 5});
    run(3.0);
    EXPECT_EQ(unit.healthPoints, 72.0f);  // three more strikes, out of range
    EXPECT_EQ(tower.Defender->currentTarget(), &unit);
    EXPECT_EQ(tower.state, Common::State::ATTACK);
}

// A fallen tower shoots no more.
TEST_F(DefenderTest, AFallenTowerStopsShooting) {
    BaseItemScript& tower = enemy(kTower, 20, 20);
    enemy(kBarrack, 35, 35);
    BaseItemScript& unit = standing(kSwordMan, {17, 0, 20});
    run(1.55);
    EXPECT_EQ(unit.healthPoints, 108.0f);
    tower.healthPoints = 1.0f;
    tower.OnReceiveHit(unit);
    ASSERT_TRUE(tower.isDestroyed);
    run(5.0);
    EXPECT_EQ(unit.healthPoints, 108.0f);
    EXPECT_EQ(tower.state, Common::State::DESTROYED);
}

// The whole army deployed against a keep that kills a troop at each strike, one strike a second
// after each half-second look-out (a death every 1.5 s): after the twentieth death,
// and only then, the raid is lost, once.
TEST_F(DefenderTest, TheRaidIsLostWhenTheTwentiethTroopFalls) {
    addKind(kFortress, "Fortress", 4,
            {.defenceRange = 60.0f, .healthPoints = 1.0e7f, .hitPoints = 1000.0f, .product = {}});
    enemy(kFortress, 20, 20);
    for (int i = 0; i < 10; ++i) deploy(kSwordManType, {2, 0, 2.0f + 4.0f * static_cast<float>(i)});
    for (int i = 0; i < 10; ++i) deploy(kArcherType, {41, 0, 2.0f + 4.0f * static_cast<float>(i)});
    run(29.0);
    EXPECT_EQ(manager().raid().fallen(), 19);
    EXPECT_TRUE(windows->results.empty());
    ASSERT_TRUE(runUntil([&] { return !windows->results.empty(); }, 3.0));
    EXPECT_EQ(manager().raid().fallen(), 20);
    EXPECT_FALSE(windows->results[0].victory);
    EXPECT_EQ(windows->results[0].swordMen, 10);
    EXPECT_EQ(windows->results[0].archers, 10);
    run(5.0);
    EXPECT_EQ(windows->results.size(), 1u);
}

}  // namespace
