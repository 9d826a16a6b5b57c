#pragma once
// The spell bar (0 to 100) that pays for spells, and its twin, the turbo meter of the side game.
// Both fill every frame up to 100.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace battle {

class MagicSpellsPBar : public platform::Component {
public:
    // The picture whose fill shows currentAmount / 100.
    platform::Ref<platform::ui::Image> LoadingBar;
    // The fill, 0 to 100 (the last step may take it a little above).
    float currentAmount = 0.0f;
    // Fill gained per second.
    float speed = 10.0f;

    // Sets the fill to val (a spell takes the whole bar with 0).
    virtual void TakeOutprogress(int val);
    // Fills the bar at once (the player paid for it).
    void moneyJumpProgress();
    float getprogress() const { return currentAmount; }

protected:
    void Update() override;
};

// The side game's turbo meter: the same bar, except that taking out subtracts.
class MagicPBar final : public MagicSpellsPBar {
public:
    void TakeOutprogress(int val) override;
};

// A slider that fills itself by 0.25 a frame up to a little above 100 and then stops.
class ProgressBar final : public platform::Component {
public:
    // The slider of its own object, taken before the first frame.
    platform::Ref<platform::ui::Slider> mainSlider;

    // Sets the slider to 5 whatever the argument.
    void progress(int cardLevel);
    float getprogress() const;

protected:
    void Start() override;
    void Update() override;

private:
    bool trigger = false;
};

}  // namespace battle
