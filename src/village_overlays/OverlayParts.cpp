/*
 * Finds the item an overlay belongs to and cancels that item's scale.
 */
#include "village_overlays/OverlayParts.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "village/BaseItemScript.h"

namespace village_overlays {

BaseItemScript* OwningItem(const platform::Component& overlay) {
    return overlay.gameObject().getComponentInParent<BaseItemScript>();
}

// The floor of 1e-4 keeps a size of 0 from becoming a zero divisor in DivideScale.
float ItemScale(const BaseItemScript& item) { return std::max(item.GetSize().x, 1e-4f); }

void DivideScale(platform::GameObject* object, float s) {
    if (object) object->transform().setLocalScale(object->transform().localScale() / s);
}

}  // namespace village_overlays
