#pragma once
// "Main Menu": the splash, the menu and its windows, the profile seeder and the scene loader.
namespace platform {
class Scene;
}

namespace scenes {
void buildMenuScene(platform::Scene& scene);
// Gives every scene the object "EventSystem" that routes the pointer to its UI.
void addEventSystem(platform::Scene& scene);
}  // namespace scenes
