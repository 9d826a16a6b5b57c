// Contact begin, stay and end: once per step, to both sides, solid versus trigger, who reports,
// and a world that is never changed while it steps.
#include "PhysicsFixture.h"

using namespace platform;
using namespace battlekit_test;

TEST_F(PhysicsTest, SolidContactBeginsAndEndsOnceForBothSides) {
    GameObject& a = box("a", {0, 0, 0});
    box("b", {0.9f, 0, 0}, glm::vec3(1.0f), Body::None);
    EXPECT_EQ(stepAndTake(), "a.enter(b) b.enter(a)");
    EXPECT_EQ(stepAndTake(), "");  // still touching: nothing more for solid contacts
    EXPECT_EQ(stepAndTake(), "");
    a.transform().setPosition({-3, 0, 0});
    EXPECT_EQ(stepAndTake(), "a.exit(b) b.exit(a)");
    EXPECT_EQ(stepAndTake(), "");
}

TEST_F(PhysicsTest, TriggerReportsEnterStayEveryStepAndExit) {
    GameObject& zone = box("zone", {0, 0, 0}, glm::vec3(2.0f), Body::None, /*trigger=*/true);
    ball("unit", {0.5f, 0, 0}, 0.3f);
    EXPECT_EQ(stepAndTake(), "zone.tenter(unit) unit.tenter(zone)");
    EXPECT_EQ(stepAndTake(), "zone.tstay(unit) unit.tstay(zone)");
    EXPECT_EQ(stepAndTake(), "zone.tstay(unit) unit.tstay(zone)");
    zone.transform().setPosition({10, 0, 0});
    EXPECT_EQ(stepAndTake(), "zone.texit(unit) unit.texit(zone)");
}

TEST_F(PhysicsTest, FrameWithSeveralStepsDeliversOncePerStep) {
    rt.setFrameRate(25);  // two physics steps per frame
    box("zone", {0, 0, 0}, glm::vec3(2.0f), Body::None, true);
    ball("unit", {0, 0, 0}, 0.3f);
    EXPECT_EQ(stepAndTake(), "zone.tenter(unit) unit.tenter(zone) zone.tstay(unit) unit.tstay(zone)");
}

struct WhoReports {
    const char* label;
    Body a, b;
    bool reports;
};

class ReportingRule : public PhysicsTest, public ::testing::WithParamInterface<WhoReports> {};

TEST_P(ReportingRule, AtLeastOneSideNeedsABody) {
    const WhoReports& c = GetParam();
    box("a", {0, 0, 0}, glm::vec3(1.0f), c.a);
    box("b", {0.5f, 0, 0}, glm::vec3(1.0f), c.b);
    EXPECT_EQ(stepAndTake(), c.reports ? "a.enter(b) b.enter(a)" : "") << c.label;
}

INSTANTIATE_TEST_SUITE_P(Bodies, ReportingRule,
                         ::testing::Values(WhoReports{"static-static", Body::None, Body::None, false},
                                           WhoReports{"kinematic-static", Body::Kinematic, Body::None, true},
                                           WhoReports{"kinematic-kinematic", Body::Kinematic, Body::Kinematic, true},
                                           WhoReports{"dynamic-static", Body::Dynamic, Body::None, true}));

TEST_F(PhysicsTest, LimbBelongsToItsBodyAndReportsToItsOwnObjectOnly) {
    GameObject& fighter = box("fighter", {0, 0, 0});
    GameObject& arm = rt.scene().createObject("arm", &fighter.transform());
    arm.transform().setLocalPosition({0.8f, 0, 0});
    arm.addComponent<SphereCollider>()->radius = 0.3f;
    arm.addComponent<ContactLog>(journal);
    // The arm overlaps its own body: same body, no report.
    EXPECT_EQ(stepAndTake(), "");
    box("enemy", {1.45f, 0, 0}, glm::vec3(0.8f), Body::None);
    EXPECT_EQ(stepAndTake(), "arm.enter(enemy) enemy.enter(arm)");
}

TEST_F(PhysicsTest, IgnoredLayersDoNotReport) {
    const int unit = LayerMask::Register("Unit");
    ASSERT_GE(unit, 8);
    GameObject& a = box("a", {0, 0, 0});
    GameObject& b = box("b", {0.5f, 0, 0});
    a.setLayer(unit);
    b.setLayer(unit);
    Physics::IgnoreLayerCollision(unit, unit);
    EXPECT_EQ(stepAndTake(), "");
    Physics::IgnoreLayerCollision(unit, unit, false);
    EXPECT_EQ(stepAndTake(), "a.enter(b) b.enter(a)");
}

TEST_F(PhysicsTest, DynamicBodyFallsAndRestsOnTheGround) {
    box("ground", {0, -0.5f, 0}, {20, 1, 20}, Body::None);
    GameObject& crate = box("crate", {0, 3, 0}, glm::vec3(1.0f), Body::Dynamic);
    int enters = 0;
    crate.getComponent<ContactLog>()->onEnter = [&](const Collision&) { ++enters; };
    rt.runFor(3.0);
    EXPECT_EQ(enters, 1);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(crate.getComponent<Rigidbody>()->velocity.y, 0.0f, 0.5f);
}

TEST_F(PhysicsTest, CollisionRecordCarriesOtherSideAndRelativeVelocity) {
    Physics::setGravity(glm::vec3(0.0f));
    GameObject& wall = box("wall", {0, 0, 0}, {1, 4, 4}, Body::None);
    GameObject& shot = ball("shot", {-1.5f, 0, 0}, 0.25f, Body::Dynamic);
    shot.getComponent<Rigidbody>()->velocity = {5, 0, 0};
    rt.runFor(0.4);
    const Collision& seenByWall = wall.getComponent<ContactLog>()->lastEnter;
    ASSERT_EQ(seenByWall.gameObject(), &shot);
    EXPECT_EQ(seenByWall.collider(), shot.getComponent<Collider>());
    EXPECT_EQ(seenByWall.rigidbody(), shot.getComponent<Rigidbody>());
    EXPECT_NEAR(seenByWall.relativeVelocity.x, 5.0f, 0.01f);
    ASSERT_FALSE(seenByWall.contacts.empty());
    EXPECT_NEAR(seenByWall.point().x, -0.5f, 0.1f);
    EXPECT_GT(seenByWall.contacts.front().normal.x, 0.9f);  // from the shot toward the wall
    EXPECT_NEAR(shot.getComponent<ContactLog>()->lastEnter.relativeVelocity.x, -5.0f, 0.01f);
}

// Destroys what it touches and makes a new collider, inside its contact callback.
TEST_F(PhysicsTest, CallbackMayDestroyAndCreateCollidersWithoutChangingTheStep) {
    GameObject& hammer = box("hammer", {0, 0, 0});
    box("nail1", {0.6f, 0, 0}, glm::vec3(0.5f), Body::None);
    box("nail2", {-0.6f, 0, 0}, glm::vec3(0.5f), Body::None);
    hammer.getComponent<ContactLog>()->onEnter = [&](const Collision& c) {
        if (GameObject* other = c.gameObject(); other && other->name() != "fresh") {
            Destroy(other);
            if (!rt.scene().find("fresh")) box("fresh", {0, 0.6f, 0}, glm::vec3(0.5f), Body::None);
        }
    };
    // A nail asked to be destroyed hears nothing more; the hammer hears both contacts begin, and
    // both end when the nails go at the end of the frame. The new collider joins at the next step.
    EXPECT_EQ(stepAndTake(), "hammer.enter(nail1) hammer.enter(nail2) hammer.exit(nail1) hammer.exit(nail2)");
    EXPECT_EQ(stepAndTake(), "hammer.enter(fresh) fresh.enter(hammer)");
    EXPECT_EQ(rt.scene().find("nail1"), nullptr);
    EXPECT_EQ(PhysicsWorld::current()->contactPairCount(), 1u);
}

TEST_F(PhysicsTest, DestroyedPartnerEndsTheContactForTheSurvivor) {
    box("king", {0, 0, 0});
    GameObject& fighter = box("fighter", {0.9f, 0, 0});
    rt.step();
    journal.entries.clear();
    Destroy(&fighter);
    rt.step();  // destroyed at the end of this frame; the king hears the end then
    EXPECT_EQ(journal.joined(), "king.exit(fighter)");
    EXPECT_EQ(stepAndTake(), "");
}

TEST_F(PhysicsTest, PartnerSwitchedOffInsideACallbackEndsAtOnce) {
    GameObject& a = box("a", {0, 0, 0});
    GameObject& b = box("b", {0.9f, 0, 0});
    GameObject& c = box("c", {-0.9f, 0, 0}, glm::vec3(1.0f), Body::None);
    a.getComponent<ContactLog>()->onEnter = [&](const Collision& col) {
        if (col.gameObject() == &b) b.setActive(false);
    };
    // b is switched off while a hears the contact: b hears nothing, a hears the end right after,
    // and the contact a-c carries on.
    EXPECT_EQ(stepAndTake(), "a.enter(b) a.exit(b) a.enter(c) c.enter(a)");
    EXPECT_EQ(stepAndTake(), "");
    b.setActive(true);
    EXPECT_EQ(stepAndTake(), "a.enter(b) a.exit(b)");  // switched off again by the same handler
    (void)c;
}

TEST_F(PhysicsTest, DisabledColliderEndsItsContactsAndRejoinsWhenEnabled) {
    GameObject& a = box("a", {0, 0, 0});
    box("b", {0.9f, 0, 0});
    rt.step();
    journal.entries.clear();
    a.getComponent<BoxCollider>()->setEnabled(false);
    EXPECT_EQ(journal.joined(), "b.exit(a)");
    EXPECT_EQ(stepAndTake(), "");
    a.getComponent<BoxCollider>()->setEnabled(true);
    EXPECT_EQ(stepAndTake(), "b.enter(a) a.enter(b)");  // a joined again, after b
}

TEST_F(PhysicsTest, ColliderFollowsScaleAndCenter) {
    GameObject& a = box("a", {0, 0, 0});
    box("b", {3, 0, 0}, glm::vec3(1.0f), Body::None);
    EXPECT_EQ(stepAndTake(), "");
    a.transform().setLocalScale({4.2f, 1, 1});  // reaches x = 2.1; b begins at 2.5
    EXPECT_EQ(stepAndTake(), "");
    a.getComponent<BoxCollider>()->center = {0.2f, 0, 0};  // scaled by 4.2: reaches 2.94
    EXPECT_EQ(stepAndTake(), "a.enter(b) b.enter(a)");
}

TEST_F(PhysicsTest, ZeroRotationCountsAsNoRotation) {
    GameObject& a = box("a", {0, 0, 0});
    a.transform().setRotation(glm::quat(0.0f, 0.0f, 0.0f, 0.0f));  // what `glm::quat{}` gives
    a.getComponent<BoxCollider>()->center = {1, 0, 0};
    box("b", {1.9f, 0, 0}, glm::vec3(1.0f), Body::None);
    EXPECT_EQ(stepAndTake(), "a.enter(b) b.enter(a)");
    EXPECT_EQ(stepAndTake(), "");
    EXPECT_NEAR(a.getComponent<BoxCollider>()->worldCenter().x, 1.0f, 1e-6f);
}
