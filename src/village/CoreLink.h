#pragma once
// How a component made apart from the village's items (a window, the ground's grid) reaches the
// village core of its scene: looked up in the scene the first time and kept while it stands.
// Items are handed their core as they are made and need no look-up.
#include "platform/core/Component.h"

namespace village {

class VillageCore;

class CoreLink {
public:
    // The village core of `component`'s scene, or nullptr when the scene has none.
    VillageCore* of(const platform::Component& component);

private:
    platform::Ref<VillageCore> core_;
};

}  // namespace village
