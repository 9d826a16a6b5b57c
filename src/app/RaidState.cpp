#include "app/RaidState.h"

#include <fmt/format.h>

#include <cmath>

#include "app/ReplayLines.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/ui/Screen.h"
#include "village/BaseItemScript.h"
#include "village/BuiltInVillages.h"
#include "village/SceneManagerCBT.h"
#include "village_ui/CameraManager.h"

namespace app {
namespace {

long long thousandths(float v) { return std::llround(static_cast<double>(v) * 1000.0); }

platform::Camera* villageCamera() {
    CameraManager* cameras = CameraManager::instance.get();
    return cameras ? cameras->MainCamera.get() : nullptr;
}

}  // namespace

uint64_t enemyVillageHash() { return replay_lines::checksum(BuiltInVillages::kEnemyVillage); }

RaidStart captureRaidStart(const SceneManagerCBT& manager) {
    RaidStart s;
    s.screenWidth = platform::Screen::width();
    s.screenHeight = platform::Screen::height();
    s.villageHash = enemyVillageHash();
    s.swordMen = manager._swordManCount;
    s.archers = manager._archerCount;
    s.unit = manager.selectedUnit;
    s.randomSeed = platform::Random::seed();
    s.drawn = platform::Random::drawn();
    s.drawnAfterFirstFrame = s.drawn;
    if (const platform::Runtime* runtime = platform::Runtime::current()) s.frameRate = runtime->frameRate();
    s.clock = platform::Time::state();
    s.clock.inFixedStep = false;
    if (platform::Camera* camera = villageCamera()) {
        s.camera = camera->transform().position();
        s.cameraSize = camera->orthographicSize;
    }
    return s;
}

void applyRaidStart(const RaidStart& start, SceneManagerCBT& manager) {
    platform::Time::state() = start.clock;
    platform::Random::InitState(start.randomSeed, start.drawn);
    manager._swordManCount = start.swordMen;
    manager._archerCount = start.archers;
    manager.selectedUnit = start.unit;
    if (platform::Camera* camera = villageCamera()) {
        camera->transform().setPosition(start.camera);
        camera->orthographicSize = start.cameraSize;
    }
}

uint64_t raidStateHash(const SceneManagerCBT& manager) {
    std::string state;
    for (const BaseItemScript* item : manager.GetAllItems()) {
        const glm::vec3 p = item->GetPosition();
        state += fmt::format("{} {} {} {} {} {} {} {}\n", item->instanceId, item->kindName(), thousandths(p.x),
                             thousandths(p.z), thousandths(item->healthPoints), static_cast<int>(item->state),
                             item->isDestroyed ? 1 : 0, item->ownedItem ? 1 : 0);
    }
    state += fmt::format("sent {} {} fallen {} ended {} won {}\n", manager._swordManExpended, manager._archerExpended,
                         manager._diedUnitCount, manager.raidEnded() ? 1 : 0, manager.raidWon() ? 1 : 0);
    return replay_lines::checksum(state);
}

}  // namespace app
