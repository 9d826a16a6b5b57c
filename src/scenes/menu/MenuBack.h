#pragma once
// The back key on the menu: it closes the open window (back to the home window), and on the home
// window asks "Quit?" before the game ends.
namespace platform {
class GameObject;
class Scene;
}  // namespace platform
namespace shell {
class WindowManager;
}

namespace scenes {

// Builds the quit question on `canvas` and the menu's answers to the back key.
void buildMenuBack(platform::Scene& scene, platform::GameObject& canvas, shell::WindowManager& windows);

}  // namespace scenes
