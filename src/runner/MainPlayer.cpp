#include "runner/MainPlayer.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "runner/CubeMatchManager.h"
#include "runner/RunnerNames.h"
#include "runner/endlessRoadManager.h"

namespace runner {

namespace {
// Fails the runner takes without the pause panel.
constexpr int kFailsBeforePause = 4;
// Tiles laid at each road event.
constexpr int kTilesPerEvent = 4;
}  // namespace

void MainPlayer::Start() {
    if (platform::GameObject* o = scene().findWithTag(kMatchManagerTag))
        matchManager = o->getComponent<CubeMatchManager>();
}

void MainPlayer::DirectionSetter(const std::string& direc) {
    if (platform::Time::timeScale() == 0.0f) return;  // a paused match takes no lane change
    direction = direc;
}

void MainPlayer::Update() {
    platform::Transform& t = transform();
    // A lane change is a step along the runner's own z.
    const glm::vec3 side = t.rotation() * glm::vec3(0.0f, 0.0f, xz);
    if (direction == "left") {
        // Cleared before the lane check, so a request refused at the edge is dropped. At
        // DirectionNbr -1 a further "left" does nothing, and the next "right" leads to 0.
        direction = "none";
        if (DirectionNbr > -1) {
            t.translate(-side);
            DirectionNbr -= 1;
        }
    } else if (direction == "right") {
        direction = "none";
        if (DirectionNbr < 1) {
            t.translate(side);
            DirectionNbr += 1;
        }
    }
    if (play) t.translate(t.rotation() * glm::vec3(-CubeMatchManager::moveSpeed * platform::Time::deltaTime(), 0, 0));

    // The road grows when the runner's distance down the road stands on a multiple of 700 or 500.
    const int z = static_cast<int>(std::trunc(t.position().z));
    if (z % 700 == 0 || z % 500 == 0) {
        if (EndlessRoadManager) {
            EndlessRoadManager->spawnProjector();
            for (int i = 0; i < kTilesPerEvent; ++i) EndlessRoadManager->spawnTile();
        }
    }
}

void MainPlayer::OnTriggerEnter(platform::Collider& other) {
    platform::GameObject& o = other.gameObject();
    if (o.compareTag(kEnemiesTag)) {
        // Taken out of play at once, so the same cube cannot cause a second fail.
        o.setActive(false);
        fail();
    } else if (o.compareTag(kCoinTag)) {
        platform::Destroy(&o);
        if (matchManager) matchManager->scoreHandler();
    } else if (o.compareTag(kEndOfRoadTag)) {
        if (matchManager) matchManager->finalResultHandler();
    }
}

void MainPlayer::fail() {
    platform::log("fail");
    failTime += 1;
    // failTime is already raised here, so the fifth fail is the first to pass the test (5 > 4).
    if (failTime > kFailsBeforePause && matchManager) matchManager->resultFailPauseHandler();
    play = false;
}

// failTime is kept, so once the limit is passed the next fail brings the pause panel up again.
void MainPlayer::resumePlay() {
    play = true;
    if (matchManager) matchManager->resumePlay();
}

}  // namespace runner
