#include "runner/CubeMatchManager.h"

#include <string>
#include <utility>

#include "platform/core/Saturating.h"
#include "platform/core/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "progression/ProfileKeys.h"

namespace runner {

float CubeMatchManager::moveSpeed = CubeMatchManager::kStartSpeed;

namespace {
// A profile entry that does not exist yet counts as 7 before the match adds to it.
constexpr int kMissingEntry = 7;

void addToProfile(std::string_view key, int amount) {
    const std::string k(key);
    const int before = platform::PlayerPrefs::HasKey(k) ? platform::PlayerPrefs::GetInt(k) : kMissingEntry;
    platform::PlayerPrefs::SetInt(k, platform::saturatingAdd(before, amount));
}
}  // namespace

void CubeMatchManager::Awake() {
    if (resetSpeedAtStart) moveSpeed = kStartSpeed;
}

void CubeMatchManager::Update() {
    time -= platform::Time::deltaTime();
    if (time <= 0.0f) {
        moveSpeed += 1.0f;
        time = 3.0f;
    }
}

void CubeMatchManager::turboSpeed() {
    if (platform::Time::timeScale() == 0.0f) return;
    moveSpeedBase = moveSpeed;
    moveSpeed += 1.0f;
    if (!progressBar) return;
    progressBar->TakeOutprogress(5);
    if (progressBar->getprogress() <= 5.0f) moveSpeed = moveSpeedBase;
}

void CubeMatchManager::scoreHandler() {
    // A coin met after the match has paid (at the end of the road, in the same step) counts no
    // more: the count on screen stays what the result shows and pays.
    if (paid_) return;
    scoreXp += 1;
    gold += 1;
    if (scoresTxt) scoresTxt->setText(std::to_string(gold));
}

void CubeMatchManager::finalResultHandler() {
    if (paid_) return;  // the end of the road is met once
    if (goldEarned) goldEarned->setText(std::to_string(gold));
    if (pointsEarned) pointsEarned->setText(std::to_string(scoreXp));
    if (canvasResultFinal) canvasResultFinal->Show();
    payOut();
}

void CubeMatchManager::payOut() {
    if (std::exchange(paid_, true)) return;
    // The gold and the points land together, or neither does.
    platform::PlayerPrefs::Batch batch;
    addToProfile(progression::kGoldKey, gold);
    addToProfile(progression::kExperienceKey, scoreXp);
}

void CubeMatchManager::resultFailPauseHandler() {
    if (!canvasResult) return;
    // Both checks must hold to count as open, so a panel whose object is inactive is shown again.
    if (canvasResult->gameObject().activeSelf() && canvasResult->isShown()) return;
    canvasResult->Show();
}

void CubeMatchManager::resumePlay() {
    if (canvasResult && canvasResult->gameObject().activeSelf()) canvasResult->Hide();
}

}  // namespace runner
