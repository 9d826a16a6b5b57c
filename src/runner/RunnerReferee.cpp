/*
 * Decides when the runner may run, and moves the camera that follows it. The referee is not called
 * by the others: each frame it reads the result panel, then the runner's play and failTime. The
 * end of the match comes first, so no stumble timer can start the runner after it.
 */
#include "runner/RunnerReferee.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "runner/AiEnemySpawner.h"
#include "runner/CubeMatchManager.h"
#include "runner/MainPlayer.h"
#include "runner/RunnerNames.h"

namespace runner {

namespace {
constexpr int kFailsWithoutPanel = 4;
}

void RunnerReferee::Update() {
    if (!player) return;
    if (!over_ && matchManager && matchManager->canvasResultFinal &&
        matchManager->canvasResultFinal->gameObject().activeSelf() && matchManager->canvasResultFinal->isShown()) {
        over_ = true;
        if (spawner) spawner->setEnabled(false);
        for (platform::GameObject* cube : scene().findGameObjectsWithTag(kEnemiesTag)) cube->setActive(false);
    }
    if (over_) {
        // Repeated every frame, so a resumePlay from elsewhere cannot set the runner going after
        // the result.
        player->play = false;
        return;
    }
    if (player->play || player->failTime > kFailsWithoutPanel) {
        // Held at zero while running or while the pause panel is in charge, so each stumble lasts
        // its full time.
        down_ = 0.0f;
        return;
    }
    down_ += platform::Time::deltaTime();
    if (down_ >= stumbleSeconds) {
        down_ = 0.0f;
        player->resumePlay();
    }
}

void RunnerCamera::Start() {
    if (target) x_ = target->transform().position().x;
}

void RunnerCamera::LateUpdate() {
    if (!target) return;
    const glm::vec3 at = target->transform().position();
    // At 60 frames a second this is 12 / 60 = 0.2 of the gap. The cap at 1 keeps a long frame from
    // overshooting.
    const float t = std::min(1.0f, glide * platform::Time::deltaTime());
    x_ += (at.x - x_) * t;
    // The camera follows only part of the sideways move: with x_ at 4 it stands at 2.4 and looks
    // at 3.2.
    transform().setPosition({x_ * 0.6f, at.y + height, at.z - back});
    transform().lookAt({x_ * 0.8f, at.y + 1.0f, at.z + lookAhead});
}

}  // namespace runner
