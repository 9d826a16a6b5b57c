#pragma once
// The settings screen, in the menu's look, opened from the menu and from a match's pause panel:
// the music and sound volumes (sliders), reduced motion and battery mode (switches), and the
// reset of the progress behind a question. Every change is applied at once and stored.
namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace scenes {

// Builds the settings screen (hidden) on a canvas of its own above the screen's, and puts its
// answers to the back key first (the question closes, then the screen).
platform::GameObject& buildSettingsPanel(platform::Scene& scene);

// A new profile and a new village exactly as at the first launch (the settings stay), then the
// menu as the first launch shows it.
void resetProgress();

}  // namespace scenes
