/*
 * Meters fill frame by frame until about 100, the bars by elapsed time and the slider by a fixed
 * step per frame.
 */
#include "battle/MagicSpellsPBar.h"

#include "platform/core/Time.h"
#include "platform/ui/Selectable.h"

namespace battle {

void MagicSpellsPBar::Update() {
    // The check comes before the addition, so 99.9 plus 0.2 ends at 100.1 and then stays.
    if (currentAmount < 100.0f) currentAmount += speed * platform::Time::deltaTime();
    if (LoadingBar) LoadingBar->setFillAmount(currentAmount / 100.0f);
}

void MagicSpellsPBar::TakeOutprogress(int val) { currentAmount = static_cast<float>(val); }

void MagicSpellsPBar::moneyJumpProgress() {
    if (currentAmount < 100.0f) currentAmount = 100.0f;
}

// There is no lower limit: taking 30 from 20 leaves -10.
void MagicPBar::TakeOutprogress(int val) { currentAmount -= static_cast<float>(val); }

void ProgressBar::Start() { mainSlider = getComponent<platform::ui::Slider>(); }

void ProgressBar::Update() {
    if (trigger || !mainSlider) return;
    if (mainSlider->value() <= 100.0f) {
        mainSlider->setValue(mainSlider->value() + 0.25f);
    } else {
        // Filling ends for good, since progress does not clear trigger.
        trigger = true;
    }
}

void ProgressBar::progress(int) {
    if (mainSlider) mainSlider->setValue(5.0f);
}

float ProgressBar::getprogress() const { return mainSlider ? mainSlider->value() : 0.0f; }

}  // namespace battle
