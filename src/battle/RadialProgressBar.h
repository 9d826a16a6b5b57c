#pragma once
// The battle-gold dial: whole units from 0 to 13 that pay for fighters. Its fill grows every
// frame; each time it passes 100 the dial gains one unit and the fill starts again.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

namespace battle {

class RadialProgressBar final : public platform::Component {
public:
    // The most units the dial holds.
    static constexpr float kMaxLevel = 13.0f;

    // The radial picture whose fill shows currentAmount / 100.
    platform::Ref<platform::ui::Image> LoadingBar;
    // Shows the units as a whole number (optional).
    platform::Ref<platform::ui::Text> TextIndicator;
    // Progress toward the next unit, 0 to 100 (a little above while the dial is full).
    float currentAmount = 0.0f;
    // Fill gained per second.
    float speed = 10.0f;
    // The battle gold in whole units.
    float level = 3.0f;

    // Pays a card: takes cardLevel units when there are enough, and starts the fill again.
    void progress(int cardLevel);

protected:
    void Update() override;

private:
    void showLevel();
};

}  // namespace battle
