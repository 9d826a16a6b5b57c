// The view kept inside the bound rectangle, the bound's corners following its object, the shake
// coming back to rest, and the screen ratio the pinch is divided by.
#include "support/VillageCameraFixture.h"

namespace village_ui_test {
namespace {

class BoundAndShake : public CameraFixture {
protected:
    glm::vec3 topLeftOnScreen() const { return camera->WorldToScreenPoint(bound->CameraClampTopLeftPosition); }
    glm::vec3 bottomRightOnScreen() const { return camera->WorldToScreenPoint(bound->CameraClampBottomRightPosition); }
};

// However far the view is pushed, after the clamp the bound's corners are at or beyond the
// screen's edges, and the side that was out is exactly at its edge (the camera looks down at 45
// degrees, where the diagonal correction is exact).
TEST_F(BoundAndShake, TheClampKeepsTheViewInsideTheBound) {
    const glm::vec3 right = camera->transform().right();
    const glm::vec3 diagonal(1.0f, 0.0f, 1.0f);
    const glm::vec3 home = cameraPosition();
    const struct {
        const char* name;
        glm::vec3 push;
    } cases[] = {
        {"right", right * 500.0f},
        {"left", right * -500.0f},
        {"up", diagonal * 300.0f},
        {"down", diagonal * -300.0f},
        {"up and left", (diagonal - right) * 300.0f},
        {"inside", right * 5.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        camera->transform().setLocalPosition(home + c.push);
        manager->ClampCamera();
        const glm::vec3 tl = topLeftOnScreen();
        const glm::vec3 br = bottomRightOnScreen();
        EXPECT_LE(tl.x, 0.5f);
        EXPECT_GE(tl.y, 1080.0f - 0.5f);
        EXPECT_GE(br.x, 1920.0f - 0.5f);
        EXPECT_LE(br.y, 0.5f);
        const bool touching = std::abs(tl.x) < 0.5f || std::abs(tl.y - 1080.0f) < 0.5f ||
                              std::abs(br.x - 1920.0f) < 0.5f || std::abs(br.y) < 0.5f;
        EXPECT_EQ(touching, std::string(c.name) != "inside");
        if (std::string(c.name) == "inside") {
            EXPECT_EQ(cameraPosition(), home + c.push);
        }
    }
}

TEST_F(BoundAndShake, AZoomOrAPanIsClampedAtOnce) {
    camera->transform().setLocalPosition(cameraPosition() + camera->transform().right() * 100.0f);
    Input::injectScroll(-2.0f);  // zoom out by 4: the view widens past the bound's right edge
    rt.step();
    EXPECT_NEAR(bottomRightOnScreen().x, 1920.0f, 0.5f);
}

// Top-left = position + o and bottom-right = position - o, with o = (-width/2, +height/2, 0)
// turned by the object's rotation and scale; moving the object moves them at the frame's end.
TEST_F(BoundAndShake, TheBoundCornersFollowItsObject) {
    platform::Transform& t = bound->transform();
    t.setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    t.setLocalScale({2.0f, 1.0f, 1.0f});
    t.setPosition({10.0f, 0.0f, 20.0f});
    bound->setBound({5.0f, 7.0f, 8.0f, 6.0f});
    const glm::vec3 o = t.rotation() * glm::vec3(-8.0f, 3.0f, 0.0f);
    EXPECT_NEAR(glm::distance(bound->CameraClampTopLeftPosition, glm::vec3(10, 0, 20) + o), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(bound->CameraClampBottomRightPosition, glm::vec3(10, 0, 20) - o), 0.0f, 1e-4f);
    EXPECT_NEAR(std::abs(o.y), 0.0f, 1e-4f) << "turned flat onto the ground";

    t.setPosition({12.0f, 0.0f, 20.0f});
    rt.step();
    EXPECT_NEAR(glm::distance(bound->CameraClampTopLeftPosition, glm::vec3(12, 0, 20) + o), 0.0f, 1e-4f);
    EXPECT_EQ(bound->Bound().width, 8.0f);
}

// Two shakes within half a second: one routine, the second call renews amount and duration, and
// the object ends where it stood when the first began.
TEST_F(BoundAndShake, TheShakeComesBackToRest) {
    platform::Transform& rig = manager->transform();
    const glm::vec3 rest(3.0f, 1.0f, -2.0f);
    rig.setLocalPosition(rest);
    manager->ShakeCamera(2.0f, 1.0f);
    EXPECT_TRUE(manager->isShaking());
    bool moved = false;
    for (int i = 0; i < 15; ++i) {
        EXPECT_LE(glm::distance(rig.localPosition(), rest), 2.0f + 1e-4f);
        moved = moved || rig.localPosition() != rest;
        rt.step();
    }
    EXPECT_TRUE(moved);
    manager->ShakeCamera();
    EXPECT_EQ(manager->_shakeAmount, 0.5f);
    int frames = 0;
    while (manager->isShaking() && frames < 200) {
        rt.step();
        ++frames;
        EXPECT_LE(glm::distance(rig.localPosition(), rest), 0.5f + 1e-4f);
    }
    EXPECT_NEAR(frames, 30, 1) << "half a second after the second call";
    EXPECT_EQ(rig.localPosition(), rest);
    EXPECT_EQ(manager->_shakeDuration, 0.0f);
    frames = 0;
    manager->ShakeCamera(1.0f, 0.1f);
    while (manager->isShaking() && frames < 200) {
        rt.step();
        ++frames;
    }
    EXPECT_EQ(rig.localPosition(), rest) << "a later shake starts from the same rest";
}

TEST_F(BoundAndShake, AShakeCutShortByDeactivationLeavesTheObjectAtRest) {
    platform::Transform& rig = manager->transform();
    const glm::vec3 rest = rig.localPosition();
    manager->ShakeCamera(3.0f, 5.0f);
    frames(3);
    manager->gameObject().setActive(false);
    EXPECT_EQ(rig.localPosition(), rest);
    manager->gameObject().setActive(true);
    manager->ShakeCamera(1.0f, 0.2f);
    EXPECT_TRUE(manager->isShaking()) << "a new shake can start";
}

// screenRatio = width / height in whole pixels, divided as integers.
TEST(CameraScreenRatio, IsTheTruncatedWholeRatioOfTheScreen) {
    const struct {
        int width, height;
        float ratio;
    } cases[] = {{1920, 1080, 1.0f}, {2400, 1080, 2.0f}, {1200, 540, 2.0f}, {3240, 1080, 3.0f}, {1080, 1920, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        platform::Runtime rt;
        platform::Screen::setSize(c.width, c.height);
        auto* manager = rt.scene().createObject("CameraManager").addComponent<CameraManager>();
        EXPECT_EQ(manager->screenRatio, c.ratio);
    }
    platform::Screen::setSize(1200, 540);
}

}  // namespace
}  // namespace village_ui_test
