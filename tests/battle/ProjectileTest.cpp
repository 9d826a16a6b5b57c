// Missiles: the arc, the flight to the enemy king and the hit effect, a missile lost in flight,
// and the pools going away with a dead shooter. Also the effects that go away by themselves.
#include <glm/geometric.hpp>

#include "BattleUnits.h"
#include "battle/Deactivator.h"
#include "battle/DestroyByTime.h"
#include "battle/ObjectPooler.h"
#include "battle/triggerProjectile.h"
#include "support/BattleFixture.h"

namespace battle_test {
namespace {

using battle::arcPoint;
using battle::triggerProjectile;
using platform::GameObject;

// Expected values follow from the two ends: the middle of the line is x = 10 / 2 = 5 and z = 20 /
// 2 = 10, and both ends are at height 1, so a lift of 3 puts the top at 4.
TEST(MissileArc, RunsFromOriginToTargetThreeUnitsAboveTheLineHalfWay) {
    const glm::vec3 a{0.0f, 1.0f, 0.0f}, b{10.0f, 1.0f, 20.0f};
    // Compared exactly, without a tolerance: the lift has to be zero at 0 and at 1, so a missile
    // leaves from its start and reaches its target without a visible hop.
    EXPECT_EQ(arcPoint(a, b, 0.0f), a);
    EXPECT_EQ(arcPoint(a, b, 1.0f), b);
    const glm::vec3 mid = arcPoint(a, b, 0.5f);
    EXPECT_FLOAT_EQ(mid.x, 5.0f);
    EXPECT_FLOAT_EQ(mid.z, 10.0f);
    EXPECT_FLOAT_EQ(mid.y, 4.0f);
    // Past the end the point stays over the target and sinks below it.
    const glm::vec3 past = arcPoint(a, b, 1.1f);
    // Going straight on would give x = 11. The horizontal part is held at the target while the
    // lift runs on past its zero and turns negative, which is why y drops below 1.
    EXPECT_FLOAT_EQ(past.x, 10.0f);
    EXPECT_LT(past.y, 1.0f);
}

// One king 20 units down the z axis and one archer at the origin. The tests follow slot 0 of the
// launcher's two pools: the missile while it flies, then the hit effect.
class LauncherTest : public BattleFixture {
protected:
    LauncherTest() {
        king = &makeKing(scene(), "RedKing", 1000.0f);
        king->transform().setPosition({0.0f, 0.0f, 20.0f});
        auto archer = platform::makePrefab("HumanArcher", [](GameObject& root) {
            root.addComponent<battle::CharacterManager>();
            GameObject& point = root.scene().createObject("ShootPoint", &root.transform());
            point.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
            auto* bow = root.addComponent<triggerProjectile>();
            bow->projectile = platform::makePrefab("ArrowMissile", [](GameObject&) {});
            bow->hitEffect = platform::makePrefab("ArrowHit", [](GameObject&) {});
            // The shoot point is a child built in the same prefab, one unit above the root, so
            // flights start at (0, 1, 0) for an archer standing at the origin.
            bow->shootPoint = &point;
            bow->attackLenght = 2.0f;
        });
        shooter = scene().instantiate(archer, {0.0f, 0.0f, 0.0f}, {});
        launcher = shooter->getComponent<triggerProjectile>();
        // After this frame the tests expect both pools of the launcher to exist, and they read
        // slot 0 without waiting any longer.
        rt.step();
    }
    battle::KingManager* king = nullptr;
    GameObject* shooter = nullptr;
    triggerProjectile* launcher = nullptr;
};

TEST_F(LauncherTest, AMissileFliesTwoSecondsInAnArcAndShowsItsHitAtTheKing) {
    ASSERT_TRUE(launcher->magicMissilePool);
    launcher->shoot();
    GameObject* missile = launcher->magicMissilePool->at(0);
    ASSERT_TRUE(missile);
    EXPECT_TRUE(missile->activeSelf());
    EXPECT_EQ(missile->name(), "ArrowMissile(Clone)");
    run(1.0);
    // Half-way between (0, 1, 0) and the king at (0, 0, 20) is (0, 0.5, 10), so the missile should
    // be near height 3.5. The z tolerance is wider because the missile covers about 10 units a
    // second along z, while the arc is flat at its top.
    const glm::vec3 line = (glm::vec3(0.0f, 1.0f, 0.0f) + king->transform().position()) * 0.5f;
    EXPECT_NEAR(missile->transform().position().y, line.y + 3.0f, 0.05f);
    EXPECT_NEAR(missile->transform().position().z, line.z, 0.3f);
    // This makes 1.95 s, just short of the landing; the next 0.1 s crosses the 2 s mark. Together
    // they pin the flight time from both sides.
    run(0.95);
    EXPECT_TRUE(missile->activeSelf());
    run(0.1);  // 2 s and a frame
    EXPECT_FALSE(missile->activeSelf());
    GameObject* hit = launcher->hitEffectPool->at(0);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->activeSelf());
    EXPECT_EQ(hit->transform().position(), king->transform().position());
    // The hit effect has to hide itself about 2 s after the landing, without another call from the
    // test.
    run(2.1);
    EXPECT_FALSE(hit->activeSelf());
}

TEST_F(LauncherTest, AMissileLostInFlightEndsItsFlight) {
    launcher->shoot();
    GameObject* missile = launcher->magicMissilePool->at(0);
    run(0.5);
    scene().destroy(*missile);
    // 3.5 s after the shot. A landing at 2 s would show the hit effect until about 4 s, so finding
    // it still hidden here proves that there was no landing, not just that the effect has already
    // gone.
    run(3.0);
    EXPECT_EQ(launcher->magicMissilePool->count(), 0u);
    EXPECT_FALSE(launcher->hitEffectPool->at(0)->activeSelf());  // no landing
}

TEST_F(LauncherTest, AShotWhileTheMissileFliesLaunchesItAgainFromTheShootPoint) {
    launcher->shoot();
    run(1.0);
    launcher->shoot();
    GameObject* missile = launcher->magicMissilePool->at(0);
    EXPECT_NEAR(missile->transform().position().y, 1.0f, 0.2f);
    EXPECT_NEAR(missile->transform().position().z, 0.0f, 0.3f);
    // 2.5 s after the first shot but 1.5 s after the second. Had the first flight kept running
    // beside the new one, it would have hidden the shared missile at 2 s.
    run(1.5);
    EXPECT_TRUE(missile->activeSelf());  // the new flight lasts its full 2 s
}

TEST_F(LauncherTest, ADeadShooterTakesItsPoolsWithIt) {
    GameObject* missile = launcher->magicMissilePool->at(0);
    // The Ref turns false once its object is destroyed, which the plain pointer cannot show.
    platform::Ref<GameObject> m = missile;
    shooter->getComponent<battle::CharacterManager>()->die();
    rt.step();
    EXPECT_FALSE(m);
    EXPECT_TRUE(launcher->magicMissilePool->destroyed());
}

class EffectTest : public BattleFixture {};

TEST_F(EffectTest, ADeactivatorHidesAfterASecondAndAtOnceWhenShownAgain) {
    GameObject& flash = object("Flash");
    flash.addComponent<battle::Deactivator>();
    run(0.9);
    EXPECT_TRUE(flash.activeSelf());
    run(0.2);
    EXPECT_FALSE(flash.activeSelf());
    // The one-second wait is spent once: showing the object again does not start it anew, so a
    // single frame is enough to hide it.
    flash.setActive(true);
    rt.step();
    EXPECT_FALSE(flash.activeSelf());
}

TEST_F(EffectTest, DestructorAndDestroyByTimeRemoveTheirObjects) {
    platform::Ref<GameObject> a = &object("Smoke");
    a->addComponent<battle::Destructor>();
    platform::Ref<GameObject> b = &object("Spark");
    // Half a second here against about a second for the Destructor on the other object. The check
    // at 0.6 s falls between the two, the one at 1.2 s after both.
    b->addComponent<battle::DestroyByTime>()->lifetime = 0.5f;
    run(0.6);
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
    run(0.6);
    EXPECT_FALSE(a);
}

TEST_F(EffectTest, ObjectPoolerFilesHiddenCopiesByTag) {
    auto* pooler = object("Pooler").addComponent<battle::ObjectPooler>();
    pooler->pools.push_back({.tag = "coins", .prefab = platform::makePrefab("Coin", [](GameObject&) {}), .size = 4});
    pooler->pools.push_back({.tag = "stars", .prefab = platform::makePrefab("Star", [](GameObject&) {}), .size = 2});
    // The pool entries are pushed before this frame runs; the copies counted below are made from
    // them, 4 and 2, and filed under each entry's tag.
    rt.step();
    ASSERT_EQ(pooler->copiesByTag["coins"].size(), 4u);
    ASSERT_EQ(pooler->copiesByTag["stars"].size(), 2u);
    EXPECT_FALSE(pooler->copiesByTag["coins"].front()->activeSelf());
}

}  // namespace
}  // namespace battle_test
