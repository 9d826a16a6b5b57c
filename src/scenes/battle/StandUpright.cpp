#include "scenes/battle/StandUpright.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"

namespace scenes::battle {

void StandUpright::LateUpdate() {
    // The way the figure faces, flattened onto the ground (kept as it was when it looks straight
    // up or down).
    glm::vec3 facing = transform().forward();
    facing.y = 0.0f;
    if (glm::length(facing) < 1e-3f) return;
    const glm::quat upright = glm::quatLookAtLH(glm::normalize(facing), glm::vec3(0.0f, 1.0f, 0.0f));
    for (auto& part : parts) {
        if (part) part->transform().setRotation(upright);
    }
}

}  // namespace scenes::battle
