#pragma once
// The runner's scene: the road, the runner, the cubes and coins, the match and its screen.
namespace platform {
class Scene;
}

namespace scenes {
void buildRunnerScene(platform::Scene& scene);
void registerRunnerScene();
}  // namespace scenes
