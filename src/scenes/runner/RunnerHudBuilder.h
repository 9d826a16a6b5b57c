#pragma once
// The runner's screen: the coins, the distance and speed, the lane and turbo buttons with the
// turbo gauge, the pause button, the pause and result panels, and the dark cover of the fades.
#include <functional>

#include "platform/audio/SoundSource.h"
#include "platform/ui/Graphic.h"

namespace platform {
class Scene;
}
namespace runner {
class MainPlayer;
class CubeMatchManager;
class gameContoller;
}  // namespace runner

namespace scenes {

struct RunnerHudParts {
    // What the screen drives (given).
    runner::MainPlayer* player = nullptr;
    runner::CubeMatchManager* manager = nullptr;
    runner::gameContoller* controller = nullptr;
    platform::SoundSource* turboSound = nullptr;
    // What the screen made (filled in).
    platform::ui::Text* distance = nullptr;
    platform::ui::Text* speed = nullptr;
    platform::ui::Text* pauseTitle = nullptr;
    // The turbo, as its button fires it.
    std::function<void()> turbo;
};

void buildRunnerHud(platform::Scene& scene, RunnerHudParts& parts);

}  // namespace scenes
