/*
 * Passes each request on to the scene's link for it. Only the grid keeps state: the id of its
 * running timer, where 0 means none.
 */
#include "village/VillageEffects.h"

#include <string>

#include "platform/core/Scene.h"

namespace village {

platform::GameObject* VillageEffects::showParticle(const platform::PrefabRef& particle, glm::vec3 position) {
    if (!particle) return nullptr;
    platform::GameObject* effect = host_.scene().instantiate(
        particle, links_.particlesContainer ? &links_.particlesContainer->transform() : nullptr);
    if (effect) {
        effect->setActive(true);
        effect->transform().setPosition(position);
    }
    return effect;
}

void VillageEffects::showGrid() {
    // The old timer is stopped first, or it would hide the grid too early: shown at 0 and again at
    // 2 seconds, the grid goes at 5, not 3.
    if (gridRoutine_ != 0) host_.stopCoroutine(gridRoutine_);
    gridRoutine_ = host_.startCoroutine(showGridRoutine());
}

platform::Routine VillageEffects::showGridRoutine() {
    if (links_.grid) links_.grid->setActive(true);
    co_await platform::WaitForSeconds(3.0f);
    // The link is checked again, as the grid may have gone during the wait.
    if (links_.grid) links_.grid->setActive(false);
    gridRoutine_ = 0;
}

void VillageEffects::playSound(std::string_view clip) {
    if (links_.sounds) links_.sounds->PlaySound(std::string(clip));
}

void VillageEffects::shakeCamera(float amount, float duration) {
    if (links_.cameraShake) links_.cameraShake->ShakeCamera(amount, duration);
}

}  // namespace village
