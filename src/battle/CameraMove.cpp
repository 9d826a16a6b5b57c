/*
 * Moves and turns objects once a frame: axis input drives one camera and switches between two, one
 * rotator works against a yaw limit, and another turns by a curve read over time. Both rotators
 * measure their heading with yawOf.
 */
#include "battle/CameraMove.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace battle {

namespace {
const glm::vec3 kUp(0.0f, 1.0f, 0.0f);
constexpr float kDriveStep = 0.15f;
constexpr float kTurnDegreesPerSecond = 8.0f;
constexpr float kMostYaw = 60.0f;
}  // namespace

// Heading of the rotated +Z axis in degrees: facing +X gives 90, facing -X gives -90 and so 270.
float yawOf(const platform::Transform& t) {
    const glm::vec3 f = t.rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    float yaw = glm::degrees(std::atan2(f.x, f.z));
    if (yaw < 0.0f) yaw += 360.0f;
    return yaw;
}

void CameraMove::Update() {
    const float h = platform::Input::getAxis("Horizontal");
    const float v = platform::Input::getAxis("Vertical");
    const bool driving = h != 0.0f || v != 0.0f;
    if (cameraPerspective) cameraPerspective->setActive(driving);
    if (cameraOrthograpic) cameraOrthograpic->setActive(!driving);
    if (cameraPerspective) {
        platform::Transform& t = cameraPerspective->transform();
        t.translate(t.rotation() * glm::vec3(h * kDriveStep, 0.0f, v * kDriveStep));
    }
}

void CameraRotator::Update() {
    const float step = kTurnDegreesPerSecond * platform::Time::deltaTime();
    platform::Transform& t = transform();
    // Multiplying on the left turns about the fixed vertical axis, whatever the object's tilt.
    auto turn = [&t](float degrees) { t.setRotation(glm::angleAxis(glm::radians(degrees), kUp) * t.rotation()); };
    if (yawOf(t) < kMostYaw) turn(step);
    // Yaw is measured again after the turn: from 59.9 a step of 0.2 reaches 60.1 and is undone in
    // the same frame.
    if (yawOf(t) >= kMostYaw) {
        turn(-step);
        platform::log(">=60");
    }
}

// Keys must be sorted by time. Outside them the end values hold; between (0, 0) and (2, 10), t =
// 0.5 gives 2.5.
float Curve::Evaluate(float t) const {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        const auto& [t1, v1] = keys[i];
        if (t <= t1) {
            const auto& [t0, v0] = keys[i - 1];
            return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
        }
    }
    return keys.back().second;
}

void Rotator::Update() {
    time += platform::Time::deltaTime();
    const float a = curve.Evaluate(time);
    // Rebuilt from yaw alone, so any tilt is dropped; a * speed is the degrees added this frame.
    transform().setRotation(glm::angleAxis(glm::radians(yawOf(transform()) + a * speed), kUp));
}

}  // namespace battle
