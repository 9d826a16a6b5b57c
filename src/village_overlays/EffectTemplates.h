#pragma once
// The templates of the item effects: the cloud of a fallen building (smoke and debris) and the
// bursts of a collection (coins, elixir drops). Each plays once where it is put and ends by
// itself.
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"

namespace village_overlays {

inline constexpr const char* kSmokePicture = "village/particles/smoke.png";
inline constexpr const char* kDebrisPicture = "village/particles/debris.png";
inline constexpr const char* kCoinPicture = "village/particles/coin.png";
inline constexpr const char* kDropPicture = "village/particles/drop.png";

platform::PrefabRef DestructionParticleTemplate();
// The flash of a hit: a bright spot and a few sparks, gone in a third of a second.
platform::PrefabRef HitFlashTemplate();
// Puts an effect and its parts on the layer of things only looked at, which the state
// fingerprint leaves out.
void markLookOnly(platform::GameObject& root);
platform::PrefabRef GoldCollectionParticleTemplate();
platform::PrefabRef ElixirCollectionParticleTemplate();

}  // namespace village_overlays
