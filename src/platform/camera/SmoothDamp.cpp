/*
 * Moves a value part of the way to its target on each call with a damped-spring step, keeping the
 * speed in the caller's velocity, which must be the same variable from call to call.
 */
#include "platform/camera/SmoothDamp.h"

#include <algorithm>

namespace platform {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    if (dt <= 0.0f) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // From rest at 0 toward 10 with smoothTime 0.2 and dt 0.02, omega is 10, x is 0.2 and decay
    // about 0.819, so out is about 0.17.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Never overshoot the goal.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = 0.0f;
    }
    return out;
}

glm::vec3 smoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float dt) {
    return glm::vec3(smoothDamp(current.x, target.x, velocity.x, smoothTime, dt),
                     smoothDamp(current.y, target.y, velocity.y, smoothTime, dt),
                     smoothDamp(current.z, target.z, velocity.z, smoothTime, dt));
}

}  // namespace platform
