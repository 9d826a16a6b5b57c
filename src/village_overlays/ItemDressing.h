#pragma once
// What the village presentation adds to the scene: the overlays and effects of every item (a
// `dress` for village::MakeBaseItemTemplate) and the sound manager with the village's clips.
#include "village_overlays/SoundManager.h"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace village_overlays {

// Gives an item copy its UIScript and ParticlesScript with their templates.
void DressItem(platform::GameObject& root);
// The object "SoundManager" with its clips and the "AudioListener" object its sources go on.
SoundManager& BuildSoundManager(platform::Scene& scene);

}  // namespace village_overlays
