#include "battle/WarTimer.h"

#include <fmt/format.h>

#include <cmath>

#include "battle/BattleNames.h"
#include "battle/FightManager.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace battle {
namespace {

// A number rounded to the nearest whole number (halves away from zero), at least two digits.
std::string twoDigits(double value) {
    const long long whole = std::llround(value);
    if (whole < 0) return fmt::format("-{:02d}", -whole);
    return fmt::format("{:02d}", whole);
}

}  // namespace

std::string WarTimer::clockLabel(float time) {
    return twoDigits(std::floor(time / 60.0f)) + " : " + twoDigits(std::fmod(time, 60.0f));
}

std::string WarTimer::clockLabel(float minutes, float seconds, float fraction) {
    return twoDigits(minutes) + " : " + twoDigits(seconds) + " : " + twoDigits(fraction);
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
    time += platform::Time::deltaTime();
    minutes = std::floor(time / 60.0f);
    seconds = std::fmod(time, 60.0f);
    fraction = std::fmod(time * 100.0f, 100.0f);
    if (timerLabel) timerLabel->setText(clockLabel(minutes, seconds, fraction));
}

}  // namespace battle
