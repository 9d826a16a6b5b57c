/*
 * Places the figure from the runner's position, adding glide, bob and lean. It only reads the
 * runner, and keeps its own smoothed values between frames.
 */
#include "runner/RunnerStride.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Time.h"
#include "runner/MainPlayer.h"

namespace runner {

void RunnerStride::Start() {
    if (player) x_ = player->transform().position().x;
}

void RunnerStride::LateUpdate() {
    if (!player) return;
    const float dt = platform::Time::deltaTime();
    const glm::vec3 at = player->transform().position();
    x_ += (at.x - x_) * std::min(1.0f, glide * dt);
    // The phase wraps from 1 to 0, where the sine is zero at both ends, so the bob does not jump.
    if (player->play) phase_ = std::fmod(phase_ + stridesPerSecond * dt, 1.0f);
    const float bob = player->play ? lift * std::abs(std::sin(phase_ * 3.14159265f)) : 0.0f;
    lean_ += ((player->play ? 0.0f : -25.0f) - lean_) * std::min(1.0f, 10.0f * dt);
    transform().setPosition({x_, at.y + bob, at.z});
    // Facing down the road, leaning back after a bump and into a lane change.
    const float roll = std::clamp((at.x - x_) * 8.0f, -15.0f, 15.0f);
    // The roll follows the remaining gap, 8 degrees a unit up to 15, and fades as the figure
    // arrives.
    transform().setRotation(glm::quat(glm::radians(glm::vec3(lean_, 0.0f, -roll))));
}

}  // namespace runner
