/*
 * Compares the match's values with those of the previous frame, and sets a label or plays a sound
 * when one has changed. Working in LateUpdate, it sees what this frame's Update calls did. The
 * last values start at -1 for distance and speed, so both labels are written on the first pass.
 */
#include "runner/RunnerHud.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runner/CubeMatchManager.h"
#include "runner/MainPlayer.h"

namespace runner {

namespace {
void play(const platform::Ref<platform::SoundSource>& sound) {
    if (sound) sound->Play();
}
}  // namespace

void RunnerHud::Start() {
    if (player) startZ = player->transform().position().z;
    // Takes over the gold the match starts with, so that amount does not play the coin sound.
    if (matchManager) lastGold_ = matchManager->gold;
}

void RunnerHud::LateUpdate() {
    if (player) {
        // Whole metres, rounded down and never negative: 12.9 shows as 12.
        const int metres = static_cast<int>(std::max(0.0f, player->transform().position().z - startZ));
        if (distanceTxt && metres != lastDistance_) distanceTxt->setText(std::to_string(metres) + " m");
        lastDistance_ = metres;
        if (player->failTime != lastFails_) {
            play(hitSound);
            // The same limit of 4 stands in MainPlayer.cpp and RunnerReferee.cpp; change all three
            // together.
            if (player->failTime > 4 && pauseTitle) pauseTitle->setText("Too many bumps!");
        }
        lastFails_ = player->failTime;
    }
    const int speed = static_cast<int>(std::lround(CubeMatchManager::moveSpeed));
    if (speedTxt && speed != lastSpeed_) speedTxt->setText(std::to_string(speed) + " m/s");
    lastSpeed_ = speed;
    if (!matchManager) return;
    if (matchManager->gold != lastGold_ && lastGold_ >= 0) play(coinSound);
    lastGold_ = matchManager->gold;
    if (matchManager->progressBar) {
        const float amount = matchManager->progressBar->getprogress();
        if (turboFill) turboFill->setFillAmount(std::clamp(amount / 100.0f, 0.0f, 1.0f));
    }
    if (!ended_ && matchManager->canvasResultFinal && matchManager->canvasResultFinal->gameObject().activeSelf() &&
        matchManager->canvasResultFinal->isShown()) {
        // Remembered because the panel stays shown; otherwise the end sound would start again
        // every frame.
        ended_ = true;
        play(endSound);
    }
}

}  // namespace runner
