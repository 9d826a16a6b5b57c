#pragma once
// Critically damped smoothing toward a moving goal: the value reaches the goal in about
// smoothTime seconds without overshooting. `velocity` carries the motion from call to call.
#include <glm/vec3.hpp>

namespace platform {

float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt);
glm::vec3 smoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity, float smoothTime,
                     float dt);

}  // namespace platform
