/*
 * Adds items to the village only when a builder is free, where a builder counts as busy while its
 * buildingItem is set. buildAnywhere picks a free spot and passes it to build, which checks the
 * kind, finds a builder, creates the item and settles it. Nothing is created before a builder is
 * found, so a refused request leaves no item behind.
 */
#include "village/VillageBuilders.h"

#include "platform/core/Log.h"
#include "village/BaseItemScript.h"
#include "village/Items.h"
#include "village/VillageNames.h"

namespace village {

// One builder a hut: the first connected item of each hut, free while it has no building.
BaseItemScript* VillageBuilders::freeBuilder() const {
    for (BaseItemScript* hut : items_.ofKind(kBuilderHutKind)) {
        if (hut->connectedItems.empty()) continue;
        BaseItemScript* builder = hut->connectedItems.front().get();
        if (builder && !builder->buildingItem) return builder;
    }
    return nullptr;
}

BaseItemScript* VillageBuilders::build(const ItemPlacement& placement) {
    // The kind is checked first, so one that cannot be added never brings up the busy window.
    const ItemsCollection::ItemData* kind = items_.kindToAdd(placement.kindId);
    if (kind == nullptr) return nullptr;
    BaseItemScript* builder = freeBuilder();
    if (builder == nullptr) {
        platform::log(kBuildersBusyLog);
        if (links_.windows) links_.windows->ShowBuildersBusyWindow();
        return nullptr;
    }
    BaseItemScript* item = items_.create(placement);
    if (item == nullptr) return nullptr;
    if (item->UI) item->UI->ShowProgressUI(true);
    // The builder sets out before the building's cells are marked.
    if (!kind->configuration.isCharacter && kind->configuration.buildTime > 0.0f) builder->BuilderAction(*item);
    // Characters and kinds with no build time reach this point without occupying the builder,
    // although a free one was still required.
    items_.settle(*item);
    return item;
}

BaseItemScript* VillageBuilders::buildAnywhere(int kindId, bool owned) {
    const ItemsCollection::ItemData* kind = Items::GetItem(kindId);
    if (kind == nullptr || !links_.ground) return nullptr;
    const auto place = links_.ground->GetRandomFreePositionForItem(kind->gridSize, kind->gridSize);
    // The place is sought before the builder, so a full ground is reported even when all builders
    // are busy.
    if (!place) {
        platform::log("No room on the ground for a " + kind->name);
        return nullptr;
    }
    return build(
        {.kindId = kindId, .cellX = static_cast<int>(place->x), .cellZ = static_cast<int>(place->z), .owned = owned});
}

}  // namespace village
