#pragma once
// The village's effects: particles at a point, the grid overlay for a while, a sound, the camera's
// shake. Each goes through the scene's links and is skipped where the link is missing.
#include <string_view>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "village/VillageLinks.h"

namespace village {

class VillageEffects {
public:
    // The grid's timed routine runs on `host`.
    VillageEffects(platform::Component& host, const VillageLinks& links) : host_(host), links_(links) {}

    // A copy of a particle template under the particles' container at a world point.
    platform::GameObject* showParticle(const platform::PrefabRef& particle, glm::vec3 position);
    // Shows the grid overlay for 3 seconds (from now, when it already shows).
    void showGrid();
    // Plays a named clip once.
    void playSound(std::string_view clip);
    // Shakes the view by `amount` for `duration` seconds.
    void shakeCamera(float amount, float duration);

private:
    platform::Routine showGridRoutine();

    platform::Component& host_;
    const VillageLinks& links_;
    platform::RoutineId gridRoutine_ = 0;
};

}  // namespace village
