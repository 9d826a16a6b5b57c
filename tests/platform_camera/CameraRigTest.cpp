// The camera shake (returns to rest, adds up) and the two-target follow camera (framing,
// smoothing, the jump).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/camera/CameraControl.h"
#include "platform/camera/CameraShaker.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Motion.h"
#include "platform/core/Time.h"

using namespace platform;

namespace {

// --- camera shake ------------------------------------------------------------------------------

// Moves its object along x by one unit a second, as a camera rig's own motion would.
class Drifter : public Component {
protected:
    void Update() override {
        // Builds on the position it finds, so the shaker has to take its offset off again before
        // this runs; otherwise part of each shake would stay in the drift for good.
        transform().setLocalPosition(transform().localPosition() + glm::vec3(Time::deltaTime(), 0, 0));
    }
};

// The rest pose is deliberately not zero, so a shaker that went back to the origin instead of the
// camera's own pose would fail.
class ShakeTest : public ::testing::Test {
protected:
    void SetUp() override {
        logsink::setEchoToStderr(false);
        cam = &rt.scene().createObject("Main Camera");
        cam->transform().setLocalPosition({0, 10, -10});
        cam->transform().setLocalEulerAngles({30, 0, 0});
        shaker = cam->addComponent<CameraShaker>();
    }
    Runtime rt;
    GameObject* cam = nullptr;
    CameraShaker* shaker = nullptr;
};

TEST_F(ShakeTest, ShakeMovesTheCameraAndReturnsItToRest) {
    EXPECT_EQ(CameraShaker::instance(), shaker);
    const glm::quat rest = cam->transform().localRotation();
    CameraShaker::instance()->shakeOnce(4.0f, 3.0f, 0.5f, 0.5f);
    float biggest = 0.0f;
    for (int f = 0; f < 60; ++f) {
        rt.step();
        // Keeps the largest distance from rest, since the offset at any single frame may happen to
        // be small.
        biggest = std::max(biggest, glm::distance(cam->transform().localPosition(), glm::vec3(0, 10, -10)));
    }
    EXPECT_GT(biggest, 0.05f);
    // The product is 0.54 units.
    EXPECT_LT(biggest, 4.0f * 0.15f * 0.5f * 1.8f);  // within magnitude x influence x noise range
    // A little more time, so that the half second of fading in and the half second of fading out
    // are both over.
    rt.runFor(0.1);
    EXPECT_EQ(shaker->activeShakeCount(), 0u);
    EXPECT_NEAR(glm::distance(cam->transform().localPosition(), glm::vec3(0, 10, -10)), 0.0f, 1e-5f);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(cam->transform().localRotation(), rest)), 1.0f, 1e-6f);
}

// The player asked for a still camera: a shake leaves it where it stands.
TEST_F(ShakeTest, ReducedMotionKeepsTheCameraStill) {
    platform::Motion::setReduced(true);
    shaker->shakeOnce(4.0f, 3.0f, 0.5f, 0.5f);
    EXPECT_EQ(shaker->activeShakeCount(), 0u);
    rt.runFor(0.5);
    EXPECT_EQ(cam->transform().localPosition(), glm::vec3(0, 10, -10));
    // The setting is shared by the whole process; left on, it would switch off the shakes in the
    // tests that follow.
    platform::Motion::setReduced(false);
}

TEST_F(ShakeTest, ShakesAddUpAndOtherMotionIsKept) {
    cam->addComponent<Drifter>();
    // This shake lasts 0.2 + 1.0 = 1.2 s and the second, begun at 0.5 s, ends at 1.0 s. At 0.8 s
    // both are running, at 1.8 s neither.
    shaker->shakeOnce(3.0f, 4.0f, 0.2f, 1.0f);
    rt.runFor(0.5);
    shaker->shakeOnce(4.0f, 2.0f, 0.2f, 0.3f);
    EXPECT_EQ(shaker->activeShakeCount(), 2u);
    rt.runFor(0.3);
    EXPECT_EQ(shaker->activeShakeCount(), 2u);
    rt.runFor(1.0);
    EXPECT_EQ(shaker->activeShakeCount(), 0u);
    // The drift of 1 unit a second carried on under the shakes.
    const float drifted = static_cast<float>(Time::time());
    // At one unit a second x equals the elapsed time, so any leftover of the shakes would show up
    // as a difference here.
    EXPECT_NEAR(cam->transform().localPosition().x, drifted, 1e-4f);
    EXPECT_NEAR(cam->transform().localPosition().y, 10.0f, 1e-5f);
}

TEST_F(ShakeTest, SameShakesGiveTheSameMotion) {
    auto run = [](std::vector<glm::vec3>& out) {
        // A fresh runtime for each pass, so nothing from the first can carry over into the second.
        Runtime runtime;
        GameObject& camera = runtime.scene().createObject("cam");
        auto* s = camera.addComponent<CameraShaker>();
        s->shakeOnce(4.0f, 3.0f, 1.0f, 1.0f);
        for (int f = 0; f < 30; ++f) {
            runtime.step();
            out.push_back(camera.transform().localPosition());
        }
    };
    std::vector<glm::vec3> a, b;
    run(a);
    run(b);
    // All 30 positions have to match exactly, so the noise may not depend on a clock or on random
    // state shared between shakers.
    EXPECT_EQ(a, b);
}

// --- follow camera -----------------------------------------------------------------------------

class FollowTest : public ::testing::Test {
protected:
    void SetUp() override {
        logsink::setEchoToStderr(false);
        rt.setFrameRate(50);
        red = &rt.scene().createObject("RedKing");
        blue = &rt.scene().createObject("BlueKing");
        red->transform().setPosition({-10, 0, 8});
        blue->transform().setPosition({10, 0, -8});
        GameObject& rigObj = rt.scene().createObject("CameraRig");
        rigObj.transform().setPosition({0, 5, 0});
        rig = rigObj.addComponent<CameraControl>();
        rig->aspect = 2.0f;
        // Records what the rig hands on to the camera; the starting value of -1 cannot be mistaken
        // for a real size.
        rig->applySize = [this](float s) { appliedSize = s; };
        rig->m_Targets = {red, blue};
    }
    Runtime rt;
    GameObject* red = nullptr;
    GameObject* blue = nullptr;
    CameraControl* rig = nullptr;
    float appliedSize = -1.0f;
};

TEST_F(FollowTest, JumpFramesBothTargetsAtOnce) {
    rig->SetStartPositionAndSize();
    EXPECT_EQ(rig->transform().position(), glm::vec3(0, 5, 0));  // the average, at the rig's height
    // Widest need: 10 across / aspect 2 = 5, or 5 up (the kings are 5 below the rig) -> 5, + 4.
    EXPECT_FLOAT_EQ(rig->size(), 9.0f);
    EXPECT_FLOAT_EQ(appliedSize, 9.0f);
}

TEST_F(FollowTest, GlidesTowardTheNewFramingEachPhysicsStep) {
    rig->SetStartPositionAndSize();
    // The average moves to (-30 + 10) / 2 = -10, and each king is then 20 units from it. That
    // gives the final size: 20 / aspect 2 + 4 = 14.
    red->transform().setPosition({-30, 0, 8});
    blue->transform().setPosition({10, 0, -8});
    rt.step();
    const float afterOneStep = rig->transform().position().x;
    EXPECT_LT(afterOneStep, 0.0f);
    EXPECT_GT(afterOneStep, -10.0f);  // smoothed, not jumped
    // Long enough for the smoothing to die out, so position and size can be compared closely with
    // their final values.
    rt.runFor(3.0);
    EXPECT_NEAR(rig->transform().position().x, -10.0f, 0.05f);
    EXPECT_NEAR(rig->size(), 20.0f / 2.0f + 4.0f, 0.05f);
    EXPECT_NEAR(appliedSize, rig->size(), 1e-6f);
}

TEST_F(FollowTest, MinimumSizeAndInactiveOrMissingTargets) {
    red->transform().setPosition({1, 5, 0});
    blue->setActive(false);
    // Neither the hidden king nor the empty reference may count, not even in the number the sum is
    // divided by; the average is then red's own position.
    rig->m_Targets.push_back(Ref<GameObject>());
    rig->SetStartPositionAndSize();
    EXPECT_EQ(rig->transform().position(), glm::vec3(1, 5, 0));
    // With its one target at the centre the rig needs no room beyond the margin, so the lower
    // limit decides.
    EXPECT_FLOAT_EQ(rig->size(), rig->m_MinSize);
}

TEST_F(FollowTest, DistanceModeMovesTheCameraChildBack) {
    GameObject& cam = rt.scene().createObject("Camera", &rig->transform());
    rig->zoomMode = CameraControl::ZoomMode::Distance;
    rig->fieldOfView = 60.0f;
    rig->SetStartPositionAndSize();
    // The size is half the height of the view. At 60 degrees the half angle is 30, so 9 / tan 30
    // puts the camera about 15.6 units behind the rig.
    EXPECT_NEAR(cam.transform().localPosition().z, -9.0f / std::tan(glm::radians(30.0f)), 1e-4f);
}

// The rig and the shaker both write the camera's local position. The shaker may take away only its
// own offset; going back to the position from before the shake would undo the zoom.
TEST_F(FollowTest, ShakeOnTheZoomedCameraSettlesAtTheZoomedDistance) {
    GameObject& cam = rt.scene().createObject("Camera", &rig->transform());
    auto* shaker = cam.addComponent<CameraShaker>();
    rig->zoomMode = CameraControl::ZoomMode::Distance;
    rig->SetStartPositionAndSize();
    // The centre moves to x = -5 with 15 units to each side, so the size settles at 15 / 2 + 4 =
    // 11.5 and the camera about 19.9 units back.
    red->transform().setPosition({-20, 0, 8});  // the zoom changes while the camera shakes
    shaker->shakeOnce(4.0f, 3.0f, 0.3f, 0.7f);
    // The shake is over after 1 s; the rest of the time lets the rig's smoothing settle as well.
    rt.runFor(4.0);
    ASSERT_EQ(shaker->activeShakeCount(), 0u);
    EXPECT_NEAR(cam.transform().localPosition().z, -rig->size() / std::tan(glm::radians(30.0f)), 1e-3f);
    EXPECT_NEAR(cam.transform().localPosition().x, 0.0f, 1e-4f);
}

}  // namespace
