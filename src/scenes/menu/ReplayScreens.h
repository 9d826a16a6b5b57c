#pragma once
// The menu's list of kept replays: a panel over the menu with the last battles and raids (name,
// date, result, length), five to a page, a line when there are none, and a back control; the
// back key closes it. Tapping an entry watches it inside the game.
namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace scenes {

// Builds the panel on its own canvas (hidden) with the back key's answer; returns the panel.
platform::GameObject& buildReplaysPanel(platform::Scene& scene);

}  // namespace scenes
