/*
 * Turns a view direction into the rotation, stretch and anchor that sprite quads share.
 * QuadsAnchor relies on the unit-length forward that FacingOf produces.
 */
#include "village_sprites/VillageView.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace village_sprites {

ViewFacing FacingOf(glm::vec3 forward) {
    ViewFacing f;
    if (glm::length(forward) < 1e-6f) return f;
    f.forward = glm::normalize(forward);
    glm::vec3 up(0.0f, 1.0f, 0.0f);
    // Looking straight up or down, world up is parallel to the view and defines no rotation, so z
    // replaces it.
    if (std::abs(glm::dot(f.forward, up)) > 0.9999f) up = glm::vec3(0.0f, 0.0f, 1.0f);
    f.rotation = glm::quatLookAtLH(f.forward, up);
    const float sinElevation = std::clamp(-f.forward.y, 0.0f, 1.0f);
    f.artStretch = sinElevation > 1e-3f ? 2.0f * sinElevation : 1.0f;
    return f;
}

ViewFacing ViewFacingOf(const platform::Scene& scene) {
    if (const platform::GameObject* camera = scene.findWithTag("MainCamera")) {
        ViewFacing f = FacingOf(camera->transform().forward());
        // Keeps any roll of the camera, which the direction alone cannot carry.
        f.rotation = camera->transform().rotation();
        return f;
    }
    return FacingOf({1.0f, -1.0f, 1.0f});
}

glm::vec3 QuadsAnchor(const ViewFacing& facing) {
    const glm::vec3 centre(0.5f, 0.0f, 0.5f);
    // For the view along (1, -1, 1) this gives (1/3, -1/3, 1/3).
    return facing.forward * glm::dot(centre, facing.forward);
}

}  // namespace village_sprites
