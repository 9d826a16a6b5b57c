#include "battle/WarTimer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "battle/BattleNames.h"
#include "battle/FightManager.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace battle {
namespace {

// The remaining time in whole steps of `step` seconds, rounded once (halves away from zero). A
// clock never shows less than nothing.
// The frame the clock gives back at each tick: one of 60 a second (the game's reference rate).
constexpr float kTickGiveBack = static_cast<float>(1.0 / 60.0);

long long wholeSteps(float time, double step) { return std::max(0LL, std::llround(static_cast<double>(time) / step)); }

}  // namespace

std::string WarTimer::clockLabel(float time) {
    const long long s = wholeSteps(time, 1.0);
    return fmt::format("{:02d} : {:02d}", s / 60, s % 60);
}

std::string WarTimer::clockLabelWithHundredths(float time) {
    const long long h = wholeSteps(time, 0.01);
    return fmt::format("{:02d} : {:02d} : {:02d}", h / 6000, h / 100 % 60, h % 100);
}

void WarTimer::Start() {
    if (platform::GameObject* label = scene().find(kTimerLabelName))
        timerLabel = label->getComponent<platform::ui::Text>();
    registerMethod("tiktok", [this] { tiktok(); });
    invokeRepeating("tiktok", 0.9f, 0.35f);
}

// The countdown step of every frame. Below one second it stops and marks the battle as over
// (again each frame); the controller notices at its next periodic check.
void WarTimer::Update() {
    if (time > 1.0f) {
        time -= platform::Time::deltaTime();
    } else if (platform::GameObject* fm = scene().findWithTag(kFightManagerTag)) {
        if (auto* manager = fm->getComponent<FightManager>()) manager->FightOver = true;
    }
    if (timerLabel) timerLabel->setText(clockLabel(time));
}

void WarTimer::tiktok() {
    time += kTickGiveBack;
    minutes = std::floor(time / 60.0f);
    seconds = std::fmod(time, 60.0f);
    fraction = std::fmod(time * 100.0f, 100.0f);
    if (timerLabel) timerLabel->setText(clockLabelWithHundredths(time));
}

}  // namespace battle
