#pragma once
// What the four item overlays share: the item they float over and the division of a container's
// scale by the item's size, which keeps an overlay the same size on screen for every footprint
// (the item's root is scaled by its size in cells).
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class BaseItemScript;

namespace village_overlays {

// The nearest village item among the overlay's parents, or nullptr.
BaseItemScript* OwningItem(const platform::Component& overlay);
// The item's size on x (its footprint's side in cells), at least a tiny positive number.
float ItemScale(const BaseItemScript& item);
// Divides the object's local scale by `s`.
void DivideScale(platform::GameObject* object, float s);

}  // namespace village_overlays
