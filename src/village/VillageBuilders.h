#pragma once
// The builders of the village: one a builder hut, free while it has no building to work on. A
// building that takes time to build is placed with a free builder, who walks to it and works on
// it; without a free builder nothing is placed and the player is told.
#include "village/ItemTable.h"
#include "village/VillageLinks.h"

namespace village {

class VillageBuilders {
public:
    VillageBuilders(ItemTable& items, const VillageLinks& links) : items_(items), links_(links) {}

    // The first builder, hut by hut, with no building to work on; nullptr when all are at work.
    BaseItemScript* freeBuilder() const;
    // Places an item with a free builder (a unit or an instant building only needs one free);
    // nullptr, with nothing placed, when every builder is at work.
    BaseItemScript* build(const ItemPlacement& placement);
    // The same at a random place on the ground where the kind fits; nullptr when it fits nowhere.
    BaseItemScript* buildAnywhere(int kindId, bool owned);

private:
    ItemTable& items_;
    const VillageLinks& links_;
};

}  // namespace village
