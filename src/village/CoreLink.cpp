/*
 * Finds the scene's village core on demand; an empty result is not remembered, so the next call
 * searches again.
 */
#include "village/CoreLink.h"

#include "platform/core/Scene.h"
#include "village/VillageCore.h"

namespace village {

VillageCore* CoreLink::of(const platform::Component& component) {
    if (!core_) core_ = component.scene().findObjectOfType<VillageCore>();
    return core_.get();
}

}  // namespace village
