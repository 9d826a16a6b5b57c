#pragma once
// The table of every placed item of the village (buildings, walls, trees and walking units) by
// instance id in insertion order: adding an item at a cell, removing it, finding it by id or by
// cell, and the ground's view of the table. An item marks its cells on the ground as it is added
// and frees them as it is removed.
#include <functional>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Object.h"
#include "village/GroundManager.h"
#include "village/ItemsCollection.h"
#include "village/VillageLinks.h"

class BaseItemScript;

namespace village {

class VillageCore;

// Where an item of which kind goes. An instance id of -1 (or one the table holds) draws a new one.
struct ItemPlacement {
    int kindId = 0;       // the item catalogue's id
    int instanceId = -1;  // the id in the table and in the save file
    int cellX = 0;        // the lower corner of the footprint
    int cellZ = 0;
    bool owned = true;  // the player's; false for the enemy village's items
};

class ItemTable final : public GroundItemTable {
public:
    // The items are made in the core's scene from the links' item template, each knowing its core.
    ItemTable(VillageCore& core, const VillageLinks& links) : core_(core), links_(links) {}

    // Adds an item at once (no builder needed) and marks its cells; nullptr when the kind is
    // unknown or the template is missing.
    BaseItemScript* add(const ItemPlacement& placement);
    // The first half of add: the item made, in the table, set up and idle, its cells not marked
    // yet (a builder is sent to it in between).
    BaseItemScript* create(const ItemPlacement& placement);
    // The second half: marks the item's cells and joins the walls.
    void settle(BaseItemScript& item);
    // The kind an item is made of; logs and gives nullptr for an unknown kind or without template.
    const ItemsCollection::ItemData* kindToAdd(int kindId) const;

    // Takes an item out of the table, frees its cells and destroys its object. A builder at work
    // on it gives up the job and goes home.
    void remove(BaseItemScript& item);
    // Destroys every item's object and empties the table.
    void clear();
    // Called with each item as it leaves the table, and once as the table is cleared (nullptr).
    std::vector<std::function<void(BaseItemScript*)>> onLeave;

    // Adds a whole village at once, its walls left for one updateWalls when it stands; `added` is
    // called with each item made.
    void addVillage(const std::vector<ItemPlacement>& placements,
                    const std::function<void(BaseItemScript&)>& added = {});

    // Every item in table order, and the table itself (instance id to item).
    std::vector<BaseItemScript*> all() const;
    const std::unordered_map<int, platform::Ref<BaseItemScript>>& instances() const { return instances_; }
    // The item under this instance id, or nullptr.
    BaseItemScript* get(int instanceId) const;
    // The item standing in the cell of a point, or nullptr.
    BaseItemScript* at(glm::vec3 position) const;
    // The items of one kind, in table order.
    std::vector<BaseItemScript*> ofKind(std::string_view kindName) const;
    // The army camps, and the one nearest a point (the only one without measuring; nullptr
    // without camps).
    std::vector<BaseItemScript*> armyCamps() const;
    BaseItemScript* nearestArmyCamp(glm::vec3 from) const;
    // Picks every wall's joint picture from its neighbours.
    void updateWalls();
    // A random instance id the table does not hold.
    int unusedInstanceId() const;

    // The component that owns the table: empty once it is gone (callbacks check it).
    platform::Ref<platform::Component> host() const;

    // --- GroundItemTable -----------------------------------------------------------------------
    std::vector<GroundFootprint> GroundFootprints() const override;
    bool HasInstance(int instanceId) const override;

private:
    VillageCore& core_;
    const VillageLinks& links_;
    // The ids in insertion order, and the item of each id.
    std::vector<int> order_;
    std::unordered_map<int, platform::Ref<BaseItemScript>> instances_;
    // A whole village is being added (its walls are joined once it stands).
    bool loadingVillage_ = false;
};

}  // namespace village
