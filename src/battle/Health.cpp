/*
 * Hit points drop with each hit, the slider follows, and the fighter found among the parents is
 * told to die once nothing is left.
 */
#include "battle/Health.h"

#include "battle/CharacterManager.h"
#include "platform/store/PlayerPrefs.h"
#include "progression/ProfileKeys.h"

namespace battle {

void Health::Awake() {
    if (!mainSlider) mainSlider = getComponent<platform::ui::Slider>();
}

void Health::TakeDamage(int amount) {
    currentHealth -= amount;
    if (mainSlider) mainSlider->setValue(static_cast<float>(currentHealth));
    if (currentHealth <= 0) {
        // The slider has already received the unclamped value: 30 points minus a hit of 45 sends
        // it -15, while the stored health restarts from 0.
        currentHealth = 0;
        if (auto* fighter = gameObject().getComponentInParent<CharacterManager>()) fighter->die();
    }
}

void Health::HealthAmountInitializer() {
    auto* fighter = gameObject().getComponentInParent<CharacterManager>();
    if (!fighter || !platform::PlayerPrefs::HasKey(fighter->CharName)) return;
    currentHealth = platform::PlayerPrefs::GetInt(progression::healthKey(fighter->CharName));
}

}  // namespace battle
