/*
 * Chains road tiles end to end and sets far markers ahead of the runner. Each new tile stands at
 * the first child of currentTile and then takes its place, so a first tile must be set before
 * Start.
 */
#include "runner/endlessRoadManager.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "runner/MainPlayer.h"
#include "runner/RunnerNames.h"

namespace runner {

using platform::GameObject;

void endlessRoadManager::Start() {
    if (GameObject* runnerObject = scene().findWithTag(kRunnerTag)) player = runnerObject->getComponent<MainPlayer>();
    for (int i = 0; i < kTilesAtStart; ++i) spawnTile();
}

void endlessRoadManager::spawnTile() {
    platform::log("tilesConstructed :" + std::to_string(tilesConstructed));
    if (!currentTile || currentTile->transform().childCount() == 0) return;
    const glm::vec3 end = currentTile->transform().GetChild(0)->position();
    // Five tiles at the start and four per road event make 9, then 13; the third event lays the
    // last three, and its fourth call places Snake.
    if (tilesConstructed < kMaxTiles) {
        GameObject* tile = platform::Instantiate(topTile, end, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        // Nothing has changed yet, so the next call tries the same spot again.
        if (!tile) return;
        currentTile = tile;
        tilesConstructed += 1;
        tilesConstructedObjects.emplace_back(tile);
    } else if (!Snake && BigSnake) {
        const float height = player ? player->transform().position().y : end.y;
        Snake = scene().instantiate(BigSnake, nullptr);
        if (Snake) Snake->transform().setPosition({end.x, height, end.z});
        platform::log("SNAKE");
    }
}

void endlessRoadManager::spawnProjector() {
    if (!player || !projector) return;
    const glm::vec3 at = player->transform().position();
    // Measured from where the runner is now: at z 500 the markers stand at 1200, 1900 and 2600.
    for (float ahead : {700.0f, 1400.0f, 2100.0f})
        platform::Instantiate(projector, at + glm::vec3(0.0f, 0.0f, ahead), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

}  // namespace runner
