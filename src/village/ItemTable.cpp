/*
 * Keeps the village's items in two structures that must change together: the ids in insertion
 * order, and a map from id to item. Adding runs in two steps, create registers and sets up the
 * item and settle marks its cells and joins walls, so a caller can act in between. Look-ups by
 * kind and the ground's footprints go through all, which keeps table order, while a look-up by
 * cell asks the ground for an id first.
 */
#include "village/ItemTable.h"

#include <algorithm>
#include <string>

#include <glm/geometric.hpp>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "village/BaseItemScript.h"
#include "village/Items.h"
#include "village/VillageCore.h"
#include "village/VillageNames.h"

namespace village {

const ItemsCollection::ItemData* ItemTable::kindToAdd(int kindId) const {
    const ItemsCollection::ItemData* kind = Items::GetItem(kindId);
    if (kind == nullptr || !links_.itemTemplate) {
        platform::log("No item kind " + std::to_string(kindId) + " to add");
        return nullptr;
    }
    return kind;
}

BaseItemScript* ItemTable::add(const ItemPlacement& placement) {
    BaseItemScript* item = create(placement);
    if (item) settle(*item);
    return item;
}

BaseItemScript* ItemTable::create(const ItemPlacement& placement) {
    if (kindToAdd(placement.kindId) == nullptr) return nullptr;
    platform::GameObject* object = core_.scene().instantiate(
        links_.itemTemplate, links_.itemsContainer ? &links_.itemsContainer->transform() : nullptr);
    BaseItemScript* item = object ? object->getComponent<BaseItemScript>() : nullptr;
    if (item == nullptr) return nullptr;
    object->setActive(true);
    int instanceId = placement.instanceId;
    // An id already held is replaced as well, so no map entry is overwritten and no id stands
    // twice in the order: a second placement with id 12345 gets a fresh draw.
    if (instanceId == -1 || instances_.contains(instanceId)) instanceId = unusedInstanceId();
    item->villageCore = &core_;
    item->instanceId = instanceId;
    order_.push_back(instanceId);
    instances_[instanceId] = item;
    // Ownership first, so the companions made during set-up share it.
    item->ownedItem = placement.owned;
    // The item is already registered here, so anything that looks it up by id during set-up finds
    // it.
    item->SetItemData(placement.kindId, placement.cellX, placement.cellZ);
    item->SetState(Common::State::IDLE);
    return item;
}

void ItemTable::settle(BaseItemScript& item) {
    if (!item.isCharacter() && links_.ground) {
        links_.ground->UpdateBaseItemNodes(item.Footprint(), GroundGrid::Action::ADD);
    }
    // A whole village being loaded joins its walls once, at the end.
    if (item.kindName() == kWallKind && !loadingVillage_) updateWalls();
}

void ItemTable::addVillage(const std::vector<ItemPlacement>& placements,
                           const std::function<void(BaseItemScript&)>& added) {
    // Settling walls one by one would update every wall standing so far each time: 100 walls would
    // cost 5050 updates instead of 100. The caller runs updateWalls afterwards, as nothing here
    // does.
    loadingVillage_ = true;
    for (const ItemPlacement& placement : placements) {
        BaseItemScript* item = add(placement);
        if (item && added) added(*item);
    }
    loadingVillage_ = false;
}

void ItemTable::remove(BaseItemScript& item) {
    const auto found = instances_.find(item.instanceId);
    // Only the item itself leaves: a cleared village's stragglers never touch the new table.
    if (found == instances_.end() || found->second.get() != &item) {
        core_.scene().destroy(item.gameObject());
        return;
    }
    // The item leaves both structures before the listeners run, so they see a table without it,
    // while its object still exists for them to read.
    instances_.erase(found);
    std::erase(order_, item.instanceId);
    for (const auto& leave : onLeave) leave(&item);
    // The cells of a removed building are free at once, not only after the next load.
    if (!item.isCharacter() && !item.isDestroyed && links_.ground) {
        links_.ground->UpdateBaseItemNodes(item.Footprint(), GroundGrid::Action::REMOVE);
    }
    // This walks the live map, so AbandonBuilding must not add or remove table entries, which
    // could invalidate the loop.
    for (const auto& [id, other] : instances_) {
        if (other && other->buildingItem.get() == &item) other->AbandonBuilding();
    }
    // Destroyed last, because the steps above still read the item's id and footprint.
    core_.scene().destroy(item.gameObject());
}

void ItemTable::clear() {
    // Runs before the containers are emptied, since all reads both of them. The ground's cells are
    // not freed here; they stay marked until the grids are rebuilt or cleared.
    for (BaseItemScript* item : all()) core_.scene().destroy(item->gameObject());
    order_.clear();
    instances_.clear();
    for (const auto& leave : onLeave) leave(nullptr);
}

// Draws again until an id is free, so the table must stay far smaller than the roughly 90,000 ids
// of the range. The range also keeps -1, the mark for a new item, from being drawn.
int ItemTable::unusedInstanceId() const {
    int id = 0;
    do {
        id = platform::Random::Range(10000, 99999);
    } while (instances_.contains(id));
    return id;
}

std::vector<BaseItemScript*> ItemTable::all() const {
    std::vector<BaseItemScript*> items;
    items.reserve(order_.size());
    for (int id : order_) {
        // An item whose object was destroyed elsewhere leaves an empty reference behind; it is
        // skipped, so the result can be shorter than the order list.
        if (BaseItemScript* item = get(id)) items.push_back(item);
    }
    return items;
}

BaseItemScript* ItemTable::get(int instanceId) const {
    const auto found = instances_.find(instanceId);
    return found == instances_.end() ? nullptr : found->second.get();
}

BaseItemScript* ItemTable::at(glm::vec3 position) const {
    if (!links_.ground) return nullptr;
    const auto id = links_.ground->GetItemInPosition(position);
    return id ? get(*id) : nullptr;
}

std::vector<BaseItemScript*> ItemTable::ofKind(std::string_view kindName) const {
    std::vector<BaseItemScript*> found;
    for (BaseItemScript* item : all()) {
        if (item->kindName() == kindName) found.push_back(item);
    }
    return found;
}

std::vector<BaseItemScript*> ItemTable::armyCamps() const { return ofKind(kArmyCampKind); }

BaseItemScript* ItemTable::nearestArmyCamp(glm::vec3 from) const {
    const std::vector<BaseItemScript*> camps = armyCamps();
    if (camps.empty()) return nullptr;
    if (camps.size() == 1) return camps.front();
    BaseItemScript* best = nullptr;
    float bestDistance = 999999.0f;
    for (BaseItemScript* camp : camps) {
        const float distance = glm::distance(camp->GetPosition(), from);
        // The strict comparison gives a tie to the camp earlier in the table: with distances 5, 3
        // and 3 the second camp wins.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = camp;
        }
    }
    return best;
}

void ItemTable::updateWalls() {
    for (BaseItemScript* item : ofKind(kWallKind)) item->UpdateWall();
}

std::vector<GroundFootprint> ItemTable::GroundFootprints() const {
    std::vector<GroundFootprint> footprints;
    footprints.reserve(order_.size());
    for (BaseItemScript* item : all()) footprints.push_back(item->Footprint());
    return footprints;
}

platform::Ref<platform::Component> ItemTable::host() const { return &core_; }

bool ItemTable::HasInstance(int instanceId) const { return get(instanceId) != nullptr; }

}  // namespace village
