#pragma once
// The village item template the scene hands to the village core: an object with the item, its
// walker, attacker, defender, production and training, and a box collider over its footprint on
// the physics layer "BaseItemCollider", which the camera's ray casts pick items from. The
// presentation adds its companions (renderer, overlays, particles) through `dress`.
#include <functional>
#include <utility>

#include "platform/core/Prefab.h"

namespace village {

// Physics layer names of the village: item colliders and the one collider over the ground.
inline constexpr const char* kBaseItemColliderLayer = "BaseItemCollider";
inline constexpr const char* kGroundColliderLayer = "GroundCollider";

// Names the two layers with the engine (once; later calls find them) and returns
// {item layer, ground layer}.
std::pair<int, int> RegisterVillageLayers();

// The template "BaseItem"; `dress`, when given, adds more to each copy after the item's own parts.
platform::PrefabRef MakeBaseItemTemplate(std::function<void(platform::GameObject&)> dress = {});

}  // namespace village
