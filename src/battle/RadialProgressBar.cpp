#include "battle/RadialProgressBar.h"

#include <string>

#include "platform/core/Time.h"

namespace battle {

void RadialProgressBar::showLevel() {
    if (TextIndicator) TextIndicator->setText(std::to_string(static_cast<int>(level)));
}

void RadialProgressBar::progress(int cardLevel) {
    if (level >= static_cast<float>(cardLevel)) level -= static_cast<float>(cardLevel);
    currentAmount = 0.0f;
    showLevel();
}

// A fill that lands exactly on 100 also counts as passed, so the dial can never stall there.
void RadialProgressBar::Update() {
    if (currentAmount < 100.0f) {
        currentAmount += speed * platform::Time::deltaTime();
    } else if (level < kMaxLevel) {
        currentAmount = 0.0f;
        level += 1.0f;
        showLevel();
    }
    if (LoadingBar) LoadingBar->setFillAmount(currentAmount / 100.0f);
}

}  // namespace battle
