#pragma once
// The village ground in the scene: for every cell, which placed item occupies it and whether a
// walking unit may step on it, with walls passable and with walls blocking. It answers where a
// footprint may be placed, what stands in a cell, where a random free spot is and how to walk
// from one point to another.
#include <optional>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "village/GroundGrid.h"

// What the ground needs of the village's item table; the village core provides it.
class GroundItemTable {
public:
    virtual ~GroundItemTable() = default;
    // Every item of the table, units included, in table order.
    virtual std::vector<GroundFootprint> GroundFootprints() const = 0;
    // True when an item with this instance id is in the table.
    virtual bool HasInstance(int instanceId) const = 0;
};

class GroundManager : public platform::Component {
public:
    using Action = GroundGrid::Action;
    using Path = GroundPath;

    bool showNodes = false;  // debug overlay of the walls-passable grid
    static constexpr int nodeWidth = GroundGrid::nodeWidth;
    static constexpr int nodeHeight = GroundGrid::nodeHeight;
    glm::vec4 color{0.0f, 1.0f, 0.0f, 1.0f};  // colour of the last overlay cube drawn

    // The item table the rebuild and the cell look-up read; set by the village core.
    const GroundItemTable* itemTable = nullptr;

    // Rebuilds the grids from the item table (an empty ground when there is none): every item
    // that is not a unit is marked in table order, so where footprints overlap the later wins.
    void UpdateAllNodes();
    // The same from an explicit list of items.
    void UpdateAllNodes(const std::vector<GroundFootprint>& items);

    // Marks (ADD) or frees (REMOVE) one item's footprint at its current position.
    void UpdateBaseItemNodes(const GroundFootprint& item, Action action);

    // True when the sizeX x sizeZ footprint at `position` lies on the ground on cells that are
    // free or held by `instanceId` (-1 for a new item).
    bool IsPositionPlacable(glm::vec3 position, int sizeX, int sizeZ, int instanceId) const;

    // The instance id of the item standing in the cell of `position`; nothing when the cell is
    // free, off the ground, or its item is no longer in the table.
    std::optional<int> GetItemInPosition(glm::vec3 position) const;

    // A random point (x, 0, z) on a free cell away from the border; nothing when none is free.
    std::optional<glm::vec3> GetRandomFreePosition() const;
    // A random point where a new sizeX x sizeZ footprint fits; nothing when it fits nowhere.
    std::optional<glm::vec3> GetRandomFreePositionForItem(int sizeX, int sizeZ) const;
    // The placable point nearest the centre by rings; nothing when it fits nowhere.
    std::optional<glm::vec3> GetFreePositionForItem(int sizeX, int sizeZ) const;

    // A walk from `startPoint` to `endPoint`; walls are obstacles when `considerWalls`.
    Path GetPath(glm::vec3 startPoint, glm::vec3 endPoint, bool considerWalls);

    // The grids themselves (read-only).
    const GroundGrid& grid() const { return grid_; }

private:
    GroundGrid grid_;
};
