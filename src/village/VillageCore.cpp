/*
 * Starts the village once its links are set and lets go of the ground at the end.
 */
#include "village/VillageCore.h"

#include "village/BaseItemScript.h"
#include "village/DataBaseManager.h"
#include "village/GroundManager.h"

namespace village {

void VillageCore::Awake() {
    if (links.design) links.design->setActive(false);
    items_.onLeave.push_back([this](BaseItemScript* item) { selection_.forget(item); });
    if (links.ground) {
        links.ground->itemTable = &items_;
        links.ground->UpdateAllNodes();
    }
    economy_.load();
    modes_.enterHome();
}

void VillageCore::OnDestroy() {
    // A ground that already holds another village's table keeps it.
    if (links.ground && links.ground->itemTable == &items_) links.ground->itemTable = nullptr;
}

}  // namespace village
