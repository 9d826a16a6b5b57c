/*
 * Switches the runtime between fixed and wall-clock frames by the active scene's name, first when
 * constructed and again at each unload notice it gets as a registered system.
 */
#include "app/MatchFrames.h"

#include "shell/SceneNames.h"

namespace app {

bool runsOnFixedFrames(const std::string& sceneName) {
    return sceneName == shell::kBattleArena || sceneName == shell::kVillage;
}

MatchFrames::MatchFrames(platform::Runtime& runtime) : runtime_(runtime) {
    runtime_.addSystem(this);
    runtime_.setFixedFrames(runsOnFixedFrames(runtime_.activeSceneName()));
}

MatchFrames::~MatchFrames() { runtime_.removeSystem(this); }

void MatchFrames::sceneUnloaded() { runtime_.setFixedFrames(runsOnFixedFrames(runtime_.activeSceneName())); }

}  // namespace app
