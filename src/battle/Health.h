#pragma once
// A fighter's hit points, shown on the small slider above it. Every fighter starts with 100.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"

namespace battle {

class Health final : public platform::Component {
public:
    // The hit points every fighter starts with.
    static constexpr int kMaxHealth = 100;

    int currentHealth = kMaxHealth;
    // The slider it drives; its own object's slider when the scene sets none.
    platform::Ref<platform::ui::Slider> mainSlider;

    int CurrentHealth() const { return currentHealth; }
    void setCurrentHealth(int value) { currentHealth = value; }
    platform::ui::Slider* MainSlider() const { return mainSlider.get(); }
    void setMainSlider(platform::ui::Slider* slider) { mainSlider = slider; }

    // Takes the damage, shows it, and at 0 or below lets the fighter die (again at every later hit).
    void TakeDamage(int amount);
    // Reads the fighter's stored health ("health" + its name) when the profile has an entry under
    // its name. The battle does not call it: fighters fight with 100.
    void HealthAmountInitializer();

protected:
    void Awake() override;
};

}  // namespace battle
