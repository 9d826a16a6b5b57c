// Camera conversions between world points, screen pixels and rays, perspective and orthographic.
#include "platform/gfx/CameraMath.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

using platform::gfx::CameraSetup;

namespace {
// The sides differ, so a conversion that swaps width and height gives a visibly wrong result. The
// aspect is 1200 / 540, about 2.22.
const glm::vec2 kScreen{1200.0f, 540.0f};

// Pitch and yaw are both set, so no axis of the camera lines up with a world axis and a sign or
// order mistake cannot cancel out.
CameraSetup perspectiveLookingDown() {
    CameraSetup c;
    c.position = {3.0f, 10.0f, -8.0f};
    c.rotation = glm::quat(glm::radians(glm::vec3(40.0f, 25.0f, 0.0f)));
    c.fieldOfView = 50.0f;
    return c;
}

CameraSetup orthographicVillage() {
    CameraSetup c;
    c.orthographic = true;
    // Half the visible height, so this camera shows 15 world units from bottom to top.
    c.orthographicSize = 7.5f;
    c.position = {22.0f, 30.0f, -8.0f};
    c.rotation = glm::quat(glm::radians(glm::vec3(30.0f, 45.0f, 0.0f)));
    return c;
}

// The tolerance applies to each component by itself, not to the distance between the points.
void expectNear(const glm::vec3& a, const glm::vec3& b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}
}  // namespace

TEST(CameraMath, WorldToScreenAndBackReturnsThePoint) {
    const glm::vec3 points[] = {{0, 0, 0}, {5, 1, 3}, {-4, 2.5f, 10}, {12, 0, 20}};
    // Cameras are taken by value because the inner loop changes their rect.
    for (CameraSetup cam : {perspectiveLookingDown(), orthographicVillage()}) {
        // The second rect starts at half the width and a quarter of the height and covers half of
        // each, so both its offset and its size must be undone on the way back.
        for (glm::vec4 rect : {glm::vec4(0, 0, 1, 1), glm::vec4(0.5f, 0.25f, 0.5f, 0.5f)}) {
            cam.rect = rect;
            for (const glm::vec3& p : points) {
                glm::vec3 s = cam.worldToScreenPoint(p, kScreen);
                // The z in s carries the depth; without it a pixel would only fix a line and not a
                // point.
                expectNear(cam.screenToWorldPoint(s, kScreen), p, 1e-3f);
            }
        }
    }
}

TEST(CameraMath, ScreenDepthIsDistanceAlongTheViewDirection) {
    CameraSetup cam = perspectiveLookingDown();
    // The step to the side makes the straight distance about 7.16, the root of 49 + 2.25, so a
    // depth measured that way would fail the check for 7.
    glm::vec3 p = cam.position + cam.forward() * 7.0f + cam.right() * 1.5f;
    EXPECT_NEAR(cam.worldToScreenPoint(p, kScreen).z, 7.0f, 1e-4f);
}

TEST(CameraMath, TheScreenCentreLooksStraightAhead) {
    for (const CameraSetup& cam : {perspectiveLookingDown(), orthographicVillage()}) {
        // The centre is pixel (600, 270), which no field of view or orthographic size can move.
        platform::gfx::Ray ray = cam.screenPointToRay(kScreen * 0.5f, kScreen);
        expectNear(ray.direction, cam.forward(), 1e-5f);
        // The ray starts on the near plane, on the camera's axis.
        expectNear(ray.origin, cam.position + cam.forward() * cam.nearClipPlane, 1e-4f);
    }
}

TEST(CameraMath, ARayThroughAPixelPassesThroughWhatIsDrawnThere) {
    CameraSetup cam = perspectiveLookingDown();
    glm::vec3 target{2.0f, 0.0f, 6.0f};
    glm::vec3 s = cam.worldToScreenPoint(target, kScreen);
    platform::gfx::Ray ray = cam.screenPointToRay(glm::vec2(s), kScreen);
    glm::vec3 toTarget = target - ray.origin;
    // With a unit direction the dot product is the distance along the ray to the point nearest the
    // target. If the ray missed, that nearest point would differ from the target and the check
    // would fail.
    float along = glm::dot(toTarget, ray.direction);
    expectNear(ray.getPoint(along), target, 1e-3f);
}

TEST(CameraMath, OrthographicSizeIsHalfTheVisibleHeight) {
    CameraSetup cam;
    cam.orthographic = true;
    cam.orthographicSize = 5.0f;
    // Rotation stays at its default, which looks along +z, so the plane z = 0 lies 10 units ahead.
    cam.position = {0, 0, -10};
    // Top edge of the screen: 5 units up; right edge: 5 * aspect units across.
    EXPECT_NEAR(cam.worldToScreenPoint({0, 5, 0}, kScreen).y, kScreen.y, 1e-3f);
    EXPECT_NEAR(cam.worldToScreenPoint({0, -5, 0}, kScreen).y, 0.0f, 1e-3f);
    // The right edge is at 5 * 1200 / 540, about 11.11 units.
    EXPECT_NEAR(cam.worldToScreenPoint({5.0f * kScreen.x / kScreen.y, 0, 0}, kScreen).x, kScreen.x, 1e-2f);
    // Depth does not shrink anything.
    EXPECT_NEAR(cam.worldToScreenPoint({0, 5, 40}, kScreen).y, kScreen.y, 1e-3f);
}

TEST(CameraMath, RightOfTheCameraIsRightOnTheScreenAndUpIsUp) {
    // The default camera looks along +z with x to the right and y up; screen y also grows upwards,
    // so a higher point gets a larger y.
    CameraSetup cam;
    cam.position = {0, 0, -10};
    glm::vec3 right = cam.worldToScreenPoint({2, 0, 0}, kScreen);
    glm::vec3 up = cam.worldToScreenPoint({0, 2, 0}, kScreen);
    EXPECT_GT(right.x, kScreen.x * 0.5f);
    EXPECT_NEAR(right.y, kScreen.y * 0.5f, 1e-3f);
    EXPECT_GT(up.y, kScreen.y * 0.5f);
}

TEST(CameraMath, FieldOfViewSetsTheVerticalExtent) {
    CameraSetup cam;
    cam.fieldOfView = 90.0f;  // at distance d the screen spans d up and d down
    // Half of 90 degrees has a tangent of 1, so at depth 4 the top edge is 4 units up, exactly at
    // the point.
    EXPECT_NEAR(cam.worldToScreenPoint({0, 4, 4}, kScreen).y, kScreen.y, 1e-2f);
    cam.fieldOfView = 60.0f;
    // At 60 degrees the half height at depth 4 is 4 * tan 30, about 2.31, so the same point now
    // lies above the screen.
    EXPECT_GT(cam.worldToScreenPoint({0, 4, 4}, kScreen).y, kScreen.y);
}

TEST(CameraMath, ProjectionMatrixAgreesWithTheScreenConversion) {
    for (const CameraSetup& cam : {perspectiveLookingDown(), orthographicVillage()}) {
        glm::vec3 p{1.0f, 0.5f, 7.0f};
        glm::vec4 clip = cam.viewProjection(kScreen) * glm::vec4(p, 1.0f);
        // Dividing by w gives coordinates from -1 to 1. For the orthographic camera w stays 1 and
        // the division changes nothing.
        glm::vec2 ndc = glm::vec2(clip) / clip.w;
        // Maps -1 to 0 and 1 to the full size. Y needs no flip, since both systems count upwards
        // from the bottom.
        glm::vec2 pixels = (ndc * 0.5f + 0.5f) * kScreen;
        glm::vec3 s = cam.worldToScreenPoint(p, kScreen);
        EXPECT_NEAR(pixels.x, s.x, 1e-2f);
        EXPECT_NEAR(pixels.y, s.y, 1e-2f);
        EXPECT_GT(clip.z / clip.w, -1.0f);  // between the clip planes
        EXPECT_LT(clip.z / clip.w, 1.0f);
    }
}

TEST(CameraMath, ViewportRectPlacesTheCameraOnPartOfTheScreen) {
    CameraSetup cam;
    // The rect is x, y, width and height as fractions of the screen.
    cam.rect = {0.5f, 0.0f, 0.5f, 1.0f};  // right half
    glm::vec3 centre = cam.worldToScreenPoint(cam.position + cam.forward() * 5.0f, kScreen);
    // The middle of the right half is 0.5 + 0.5 / 2 = 0.75 of the width, pixel 900.
    EXPECT_NEAR(centre.x, kScreen.x * 0.75f, 1e-3f);
    // The aspect follows the 600 by 540 pixels the camera covers, not the whole screen; otherwise
    // the picture would be stretched.
    EXPECT_NEAR(cam.aspect(kScreen), 600.0f / 540.0f, 1e-5f);
    glm::vec4 px = cam.pixelRect(kScreen);
    EXPECT_FLOAT_EQ(px.x, 600.0f);
    EXPECT_FLOAT_EQ(px.z, 600.0f);
}
