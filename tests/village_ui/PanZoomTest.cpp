// How the view moves: the pan keeps the grabbed ground under the finger and glides on after the
// release, the wheel and the pinch change the size within its limits and the elastic band pulls
// it back, and the pointer over the UI or off the ground never throws the view.
#include <cmath>

#include "support/VillageCameraFixture.h"

namespace village_ui_test {
namespace {

class PanZoom : public CameraFixture {
protected:
    // A press at the middle that moves the finger `steps` times by `stepPixels` to the left.
    glm::vec2 panLeft(int steps, float stepPixels) {
        glm::vec2 at = screenOf(kCentre);
        pointer(Pointer::Down, at);
        for (int i = 0; i < steps; ++i) {
            at.x -= stepPixels;
            pointer(Pointer::Move, at);
        }
        return at;
    }
    static bool finite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
    static constexpr float kFrame = 1.0f / 60.0f;
};

// The pan grabs the ground under the finger where it crossed 1 world unit, and every frame puts
// that ground point back under the finger.
TEST_F(PanZoom, TheGrabbedGroundStaysUnderTheFinger) {
    glm::vec2 at = panLeft(5, 25.0f);
    ASSERT_TRUE(manager->isPanningScene());
    const glm::vec3 grabbed = manager->TryGetRaycastHitBaseGround(at);
    for (glm::vec2 step : {glm::vec2(-30.0f, 0.0f), glm::vec2(0.0f, 40.0f), glm::vec2(15.0f, -25.0f)}) {
        const glm::vec3 view = cameraPosition();
        at += step;
        pointer(Pointer::Move, at);
        EXPECT_NE(cameraPosition(), view);
        EXPECT_NEAR(glm::distance(manager->TryGetRaycastHitBaseGround(at), grabbed), 0.0f, 1e-3f);
    }
    pointer(Pointer::Move, at);
    EXPECT_LT(glm::length(manager->panVelocity()), 1e-3f) << "a finger standing still gives no glide";
}

// After the release the view goes on by the last pan frame's displacement, shrinking by
// 2 x frame time each frame, until it falls below 0.05 and stops for good.
TEST_F(PanZoom, TheViewGlidesOnAfterTheReleaseAndStops) {
    const glm::vec2 at = panLeft(10, 20.0f);
    const float fade = 1.0f - 2.0f * kFrame;
    glm::vec3 expected = manager->panVelocity();
    ASSERT_GT(glm::length(expected), 0.3f);
    glm::vec3 before = cameraPosition();
    pointer(Pointer::Up, at);  // the release frame glides already
    int gliding = 0;
    for (;;) {
        ASSERT_LT(++gliding, 400);
        expected *= fade;
        EXPECT_NEAR(glm::distance(cameraPosition() - before, expected), 0.0f, 1e-4f) << "frame " << gliding;
        before = cameraPosition();
        rt.step();
        if (manager->panVelocity() == glm::vec3(0.0f)) break;
    }
    EXPECT_EQ(cameraPosition(), before) << "the frame that stops moves nothing";
    EXPECT_LT(glm::length(expected), 0.05f);
    EXPECT_GE(glm::length(expected), 0.05f * fade - 1e-4f);
    frames(30);
    EXPECT_EQ(cameraPosition(), before);
    EXPECT_EQ(events, std::vector<std::string>{}) << "a pan taps nothing";
}

TEST_F(PanZoom, OneWheelStepChangesTheSizeByTwiceItsValueWithinTheLimits) {
    const float band = 2.0f * kFrame;
    const struct {
        float size, wheel, expected;
    } cases[] = {
        {10.0f, 0.1f, 9.8f},
        {10.0f, -0.5f, 11.0f},
        {10.0f, 0.0f, 10.0f},
        {6.0f, 2.0f, 3.0f + (5.0f - 3.0f) * band},       // pushed to the smallest size, pulled back
        {27.0f, -3.0f, 30.0f + (28.0f - 30.0f) * band},  // pushed to the largest size, pulled back
        {4.0f, 0.0f, 4.0f + (5.0f - 4.0f) * band},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " by " << c.wheel);
        camera->orthographicSize = c.size;
        Input::injectScroll(c.wheel);
        rt.step();
        EXPECT_NEAR(camera->orthographicSize, c.expected, 1e-4f);
    }
}

TEST_F(PanZoom, ASizeInTheElasticBandSpringsBackToItsEdge) {
    for (const auto& [from, edge] : {std::pair{30.0f, 28.0f}, std::pair{3.0f, 5.0f}}) {
        SCOPED_TRACE(from);
        camera->orthographicSize = from;
        float previous = from;
        for (int frame = 0; frame < 240; ++frame) {
            rt.step();
            const float size = camera->orthographicSize;
            EXPECT_NEAR(size, previous + (edge - previous) * 2.0f * kFrame, 1e-4f);
            EXPECT_LE(std::abs(size - edge), std::abs(previous - edge));
            previous = size;
        }
        EXPECT_NEAR(camera->orthographicSize, edge, 0.01f);
    }
}

// The pinch keeps its starting distance: each frame the size changes by the ground distance the
// fingers gained, over 2 x screenRatio, so a 2400-wide screen zooms half as fast.
TEST_F(PanZoom, APinchZoomsByTheGroundDistanceTheFingersGained) {
    const glm::vec2 middle = screenOf(kCentre);
    float change[3] = {0, 0, 0};
    for (int ratio : {1, 2}) {
        SCOPED_TRACE(ratio);
        camera->orthographicSize = 10.0f;
        rt.step();
        manager->screenRatio = static_cast<float>(ratio);
        pointer(Pointer::Down, middle - glm::vec2(200.0f, 0.0f), 0);
        pointer(Pointer::Down, middle + glm::vec2(200.0f, 0.0f), 1);
        EXPECT_TRUE(manager->isZoomingStarted());
        const float startDistance = glm::distance(manager->TryGetRaycastHitBaseGround(middle - glm::vec2(200, 0)),
                                                  manager->TryGetRaycastHitBaseGround(middle + glm::vec2(200, 0)));
        Input::injectPointer(0, Pointer::Move, middle - glm::vec2(300.0f, 0.0f));
        Input::injectPointer(1, Pointer::Move, middle + glm::vec2(300.0f, 0.0f));
        const float spread = glm::distance(manager->TryGetRaycastHitBaseGround(middle - glm::vec2(300, 0)),
                                           manager->TryGetRaycastHitBaseGround(middle + glm::vec2(300, 0)));
        rt.step();
        change[ratio] = camera->orthographicSize - 10.0f;
        EXPECT_NEAR(change[ratio], (startDistance - spread) / (2.0f * static_cast<float>(ratio)), 1e-3f);
        frames(120);  // the ground under the fingers comes back to the starting distance
        EXPECT_NEAR(glm::distance(manager->TryGetRaycastHitBaseGround(middle - glm::vec2(300, 0)),
                                  manager->TryGetRaycastHitBaseGround(middle + glm::vec2(300, 0))),
                    startDistance, 0.05f);
        pointer(Pointer::Up, middle - glm::vec2(300.0f, 0.0f), 0);
        pointer(Pointer::Up, middle + glm::vec2(300.0f, 0.0f), 1);
        frames(2);
    }
    EXPECT_LT(change[1], 0.0f) << "spreading the fingers zooms in";
    EXPECT_NEAR(change[2], change[1] / 2.0f, 1e-3f);
}

// With one finger left after a pinch the size stays where the pinch left it: the two stale
// ground points would otherwise zoom the view on by itself.
TEST_F(PanZoom, LiftingOneFingerOfAPinchEndsIt) {
    const glm::vec2 middle = screenOf(kCentre);
    pointer(Pointer::Down, middle - glm::vec2(200.0f, 0.0f), 0);
    pointer(Pointer::Down, middle + glm::vec2(200.0f, 0.0f), 1);
    pointer(Pointer::Move, middle + glm::vec2(350.0f, 0.0f), 1);
    pointer(Pointer::Up, middle + glm::vec2(350.0f, 0.0f), 1);
    rt.step();
    EXPECT_FALSE(manager->isZoomingStarted());
    const float size = camera->orthographicSize;
    ASSERT_LT(size, 10.0f);
    frames(60);
    EXPECT_EQ(camera->orthographicSize, size);
}

// While the pointer rests over a control the camera reads no input, but a glide and the elastic
// band still come to rest.
TEST_F(PanZoom, TheViewSettlesWhileThePointerRestsOverTheUi) {
    const glm::vec2 button = screenOf(kCentre) + glm::vec2(500.0f, 300.0f);
    buttonAt("AttackButton", button);
    const glm::vec2 at = panLeft(10, 20.0f);
    pointer(Pointer::Up, at);
    tap(button);
    ASSERT_GT(glm::length(manager->panVelocity()), 0.05f);
    camera->orthographicSize = 30.0f;
    frames(240);
    EXPECT_EQ(manager->panVelocity(), glm::vec3(0.0f));
    EXPECT_NEAR(camera->orthographicSize, 28.0f, 0.01f);
    Input::injectScroll(1.0f);
    rt.step();
    EXPECT_NEAR(camera->orthographicSize, 28.0f, 0.01f) << "the wheel over the UI does not zoom";
}

// A pointer that leaves the ground grabs nothing and moves nothing; back on the ground it grabs
// again where it is, so the view never jumps or runs off to infinity.
TEST_F(PanZoom, APointerOffTheGroundMovesNothing) {
    const glm::vec2 at = panLeft(8, 20.0f);
    const glm::vec3 view = cameraPosition();
    pointer(Pointer::Move, {-60000.0f, at.y});
    pointer(Pointer::Move, {-60000.0f, at.y - 10.0f});
    EXPECT_EQ(cameraPosition(), view);
    pointer(Pointer::Move, at);
    EXPECT_TRUE(finite(cameraPosition()));
    EXPECT_LT(glm::distance(cameraPosition(), view), 1.0f);
    pointer(Pointer::Up, at);
    frames(120);
    EXPECT_TRUE(finite(cameraPosition()));
}

}  // namespace
}  // namespace village_ui_test
