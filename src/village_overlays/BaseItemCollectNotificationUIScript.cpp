/*
 * Fits the bubble to its owning item's scale on waking, and switches the icons so that at most one
 * shows; without an owning item the scale stays as it was.
 */
#include "village_overlays/BaseItemCollectNotificationUIScript.h"

#include "village/BaseItemScript.h"
#include "village_overlays/OverlayParts.h"

void BaseItemCollectNotificationUIScript::Awake() {
    BaseItemScript* item = village_overlays::OwningItem(*this);
    _baseItem = item;
    if (!item) return;
    village_overlays::DivideScale(Container.get(), village_overlays::ItemScale(*item));
}

void BaseItemCollectNotificationUIScript::SetIcon(const std::string& type) {
    if (GoldIcon) GoldIcon->setActive(type == "gold");
    if (ElixirIcon) ElixirIcon->setActive(type == "elixir");
}
