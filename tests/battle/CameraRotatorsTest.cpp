// The camera switch and the two rotators: which camera shows and how the driven one moves, the
// slow turn that holds at a yaw of 60, and the spin read from a curve that drops any tilt.
#include <glm/gtc/quaternion.hpp>

#include "battle/CameraMove.h"
#include "platform/input/Input.h"
#include "support/BattleFixture.h"

namespace battle_test {
namespace {

using platform::GameObject;

// Steps the simulated game frame by frame and compares positions, yaws and active flags with
// values worked out by hand. The camera switch is driven through injected input axes, while the
// two rotators need nothing but the passing of frames. Injected axes are global, so the destructor
// resets the input to keep a held axis out of the next test. The curve that feeds one rotator is
// also checked alone, without a scene.
class CameraRotatorsTest : public BattleFixture {
protected:
    ~CameraRotatorsTest() override { platform::Input::reset(); }
};

TEST_F(CameraRotatorsTest, TheOverviewShowsWhileTheAxesRestAndTheDrivenCameraMovesInItsOwnAxes) {
    GameObject& ortho = object("Overview");
    GameObject& persp = object("Driven");
    persp.transform().setEulerAngles({0.0f, 90.0f, 0.0f});  // its forward is the world's +x
    persp.transform().setPosition({1.0f, 2.0f, 3.0f});
    auto* move = object("Switch").addComponent<battle::CameraMove>();
    move->cameraOrthograpic = &ortho;
    move->cameraPerspective = &persp;
    for (int i = 0; i < 5; ++i) rt.step();
    EXPECT_TRUE(ortho.activeSelf());
    EXPECT_FALSE(persp.activeSelf());
    EXPECT_EQ(persp.transform().position(), glm::vec3(1.0f, 2.0f, 3.0f));

    platform::Input::injectAxis("Vertical", 1.0f);
    for (int i = 0; i < 10; ++i) rt.step();
    EXPECT_FALSE(ortho.activeSelf());
    // Ten frames at 0.15 add 1.5 along the camera's own forward, so x goes from 1 to 2.5 while z
    // stays at 3.
    EXPECT_TRUE(persp.activeSelf());
    // 0.15 a frame forward, whatever the frame's length.
    EXPECT_NEAR(persp.transform().position().x, 1.0f + 1.5f, 1e-4f);
    EXPECT_NEAR(persp.transform().position().z, 3.0f, 1e-4f);
    platform::Input::injectAxis("Vertical", 0.0f);
    rt.step();
    EXPECT_TRUE(ortho.activeSelf());
    EXPECT_FALSE(persp.activeSelf());
}

TEST_F(CameraRotatorsTest, TheCameraRotatorReachesSixtyAfterSevenAndAHalfSecondsAndHolds) {
    GameObject& rig = object("Rig");
    rig.addComponent<battle::CameraRotator>();
    run(7.4);
    EXPECT_LT(battle::yawOf(rig.transform()), 60.0f);
    // The turn runs at 8 degrees a second: 7.4 s give 59.2, and 60 is reached at 7.5 s.
    EXPECT_NEAR(battle::yawOf(rig.transform()), 59.2f, 0.2f);
    run(0.2);
    EXPECT_NEAR(battle::yawOf(rig.transform()), 60.0f, 0.15f);
    for (int i = 0; i < 200; ++i) {
        rt.step();
        // One frame turns 8 / 60, about 0.13 degrees, so the tolerance admits an overshoot of a
        // single frame but no further turning.
        EXPECT_NEAR(battle::yawOf(rig.transform()), 60.0f, 0.15f);
    }
    EXPECT_TRUE(logged(">=60"));
}

TEST_F(CameraRotatorsTest, ARotatorOnAFlatCurveHoldsItsYawAndDropsItsTilt) {
    GameObject& prop = object("Prop");
    // The yaw is the outer factor, so the tilt is made about the already turned x axis and the
    // heading stays at 30.
    prop.transform().setRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)) *
                                 glm::angleAxis(glm::radians(20.0f), glm::vec3(1, 0, 0)));
    auto* spin = prop.addComponent<battle::Rotator>();
    // A single key of value 0 adds no turn, so whatever changes in this frame comes from
    // rebuilding the rotation out of its yaw.
    spin->curve.keys = {{0.0f, 0.0f}};
    rt.step();
    EXPECT_NEAR(battle::yawOf(prop.transform()), 30.0f, 1e-3f);
    const glm::vec3 up = prop.transform().up();
    EXPECT_NEAR(up.y, 1.0f, 1e-5f);
}

TEST_F(CameraRotatorsTest, ARotatorTurnsByTheCurveTimesItsSpeedEachFrame) {
    GameObject& prop = object("Prop");
    auto* spin = prop.addComponent<battle::Rotator>();
    spin->curve.keys = {{0.0f, 1.0f}, {10.0f, 1.0f}};
    spin->speed = 2.0f;
    for (int i = 0; i < 10; ++i) rt.step();
    // Curve value 1 times speed 2 is 2 degrees a frame, so ten frames give 20; the 180 below add a
    // full 360.
    EXPECT_NEAR(battle::yawOf(prop.transform()), 20.0f, 1e-3f);
    // Past 360 the yaw goes round again.
    for (int i = 0; i < 180; ++i) rt.step();
    EXPECT_NEAR(battle::yawOf(prop.transform()), 20.0f, 1e-2f);
}

TEST(CurveTest, StraightLinesBetweenKeysHeldFlatOutside) {
    battle::Curve c{{{1.0f, 0.0f}, {3.0f, 4.0f}, {4.0f, 4.0f}}};
    const struct {
        // Between the keys at 1 and 3 the value climbs 2 per unit of time, so t = 2.5 gives 3.
        // Before the first key and after the last, the end values hold.
        float t, v;
    } cases[] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {2.0f, 2.0f}, {2.5f, 3.0f}, {3.5f, 4.0f}, {9.0f, 4.0f}};
    for (const auto& k : cases) EXPECT_FLOAT_EQ(c.Evaluate(k.t), k.v) << k.t;
    // A curve without keys evaluates to 0 rather than reading a missing key.
    EXPECT_FLOAT_EQ(battle::Curve{}.Evaluate(3.0f), 0.0f);
}

}  // namespace
}  // namespace battle_test
