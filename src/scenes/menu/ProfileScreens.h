#pragma once
// The profile window of the main menu, in three tabs: the profile (the king's mood picture, name,
// level, gems, gold, wins), the achievements (five counters against their targets, as bars) and
// the mood picker (the seven moods, a large preview with its caption, the choose button).
namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace scenes {

void buildProfileScreens(platform::GameObject& profileWindow, platform::Scene& scene);

}  // namespace scenes
